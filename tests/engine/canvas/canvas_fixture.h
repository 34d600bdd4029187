#pragma once

#include "base/log/log.h"
#include "engine/assets/assets.h"
#include "engine/canvas/canvas_inspection.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/widget.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/scene/scene.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace brackwold {

/// One canvas with the given content, in a paused game, and a second one drawn in front of it with `Open`. Points are
/// screen pixels.
struct CanvasStage {
    explicit CanvasStage(const std::string& content, const std::string& front = "")
        : Files({{"templates/stage.xml", "<Canvas>" + content + "</Canvas>"},
                 {"templates/front.xml", "<Canvas>" + front + "</Canvas>"}}) {
        FrameLoop::Current().SetTimeScale(0);
        Host.RunFrame();
    }
    ~CanvasStage() { EXPECT_THAT(Log.Errors, testing::IsEmpty()); }

    template <typename T = Widget>
    T& Get(std::string_view name) {
        return Root.Find(name)->Require<T>();
    }

    /// "left,top width x height" from the screen's top-left corner, as one would read it off a picture.
    std::string Place(std::string_view name) {
        const Rect area = Get(name).WorldRect();
        const Vec2 corner = Display.FromCanvas({area.Min.X, area.Max.Y});
        const Vec2 size = area.Size() * Display.PixelsPerUnit();
        return fmt::format("{},{} {}x{}", RoundToInt(corner.X), RoundToInt(Display.Size().Y - corner.Y),
                           RoundToInt(size.X), RoundToInt(size.Y));
    }

    /// The canvas in front, as a panel opens over a screen.
    Node& Open() {
        Node& front = Host.PersistentScene().Instantiate("front");
        Host.RunFrame();
        return front;
    }

    Vec2 Middle(std::string_view name) { return Display.FromCanvas(Get(name).WorldRect().Center()); }

    void Tap(Vec2 point) {
        Controls.PressPointer(point);
        Host.RunFrame();
        Controls.ReleasePointer(point);
        Host.RunFrame();
    }

    /// Moves evenly, rests for a while, and lets go.
    void Drag(Vec2 from, Vec2 by, int frames, float restSeconds = 0) {
        Controls.PressPointer(from);
        for (int frame = 1; frame <= frames; ++frame) {
            Controls.MovePointer(from + by * (static_cast<float>(frame) / static_cast<float>(frames)));
            Host.RunFrame();
        }
        Host.Advance(restSeconds);
        Controls.ReleasePointer(from + by);
        Host.RunFrame();
    }

    /// Notes each value of a stream in `Heard`.
    template <typename T>
    void Listen(const Observable<T>& stream, std::string name) {
        stream
            .Subscribe([this, name](const T& value) {
                if constexpr (fmt::is_formattable<T>::value)
                    Heard.push_back(fmt::format("{} {}", name, value));
                else
                    Heard.push_back(name);
            })
            .AddTo(Root.Require<Widget>().Lifetime());
    }

    /// What was heard since the last call, joined by commas.
    std::string TakeHeard() { return fmt::format("{}", fmt::join(std::exchange(Heard, {}), ", ")); }

    LogCapture Log;
    std::vector<std::string> Heard;
    Assets Files;
    Engine Host{{.Files = &Files}};
    Input& Controls = Host.Services().Resolve<Input>();
    Screen& Display = Host.Services().Resolve<Screen>();
    CanvasSystem& Canvases = Host.Services().Resolve<CanvasSystem>();
    Node& Root = Host.PersistentScene().Instantiate("stage");
};

} // namespace brackwold
