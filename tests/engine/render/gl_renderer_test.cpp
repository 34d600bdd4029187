#include "engine/device/gl_surface.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/texture.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

constexpr Rect View{{-8, -8}, {8, 8}};
constexpr Color Ground{0, 0, 0.5f};
constexpr Color Red{1, 0, 0};

TEST(GlRenderer, PaintsEveryEffectAsDescribed) {
    const GlSurface surface(GlSurface::Kind::Offscreen);
    GlRenderer renderer;

    // Red above, clear below.
    Texture page(TextureFormat::Rgba, 1, 2);
    page.Write(0, 0, 1, 1, std::array<std::uint8_t, 4>{255, 0, 0, 255});
    const Sprite sprite{.Page = &page, .Uv = {{0, 1}, {1, 0}}, .Size = View.Size()};
    const auto painted = [&](Paint paint) { return [&, paint](DrawList& list) { list.AddSprite({}, sprite, paint); }; };
    const auto masked = [&](bool inverted) {
        return [&, inverted](DrawList& list) {
            list.PushMask({.Shape = &sprite, .Area = View, .Inverted = inverted});
            list.AddRect({}, View, Red);
        };
    };

    const struct {
        const char* Name;
        std::function<void(DrawList&)> Draw;
        Color Above;
        Color Below;
    } cases[] = {
        {"plain", painted({}), Red, Ground},
        {"faded", painted({.Tint = {1, 1, 1, 0.5f}}), {0.5f, 0, 0.25f}, Ground},
        {"additive", painted({.Additive = true}), {1, 0, 0.5f}, Ground},
        {"filled", painted({.FillColor = {0, 1, 0}, .FillPhase = 0.5f}), {0.5f, 0.5f, 0}, Ground},
        {"grey", painted({.Grey = 1}), {0.3f, 0.3f, 0.3f}, Ground},
        {"dissolved", painted({.Dissolve = 1}), Ground, Ground},
        {"masked", masked(false), Red, Ground},
        {"cut out", masked(true), Ground, Red},
        {"softly clipped",
         [](DrawList& list) {
             list.PushClip({{-8, 0}, {8, 8}}, {0, 3});
             list.AddRect({}, View, Red);
         },
         {0.5f, 0, 0.25f},
         Ground},
        {"sector", [](DrawList& list) { list.AddDisc(Affine::From({}, 90, {1, 1}), 8, {Red}, 2, 300); }, Red, Ground},
        {"tall box with a border",
         [](DrawList& list) { list.AddRoundedBox({}, {{-3, -20}, {4, 8}}, 1, {Red, Color::White(), 2.5f}); },
         Color::White(), Red},
    };
    for (const auto& [name, draw, above, below] : cases) {
        DrawList list;
        list.Reset(Ground);
        list.SetView(View);
        draw(list);
        const Picture picture = renderer.Capture(list, 16, 16);
        for (const auto& [row, wanted] : {std::pair{1, above}, std::pair{14, below}}) {
            const auto [r, g, b, a] = picture.At(8, row);
            const Color off = Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f} - wanted;
            EXPECT_LT(std::abs(off.R) + std::abs(off.G) + std::abs(off.B) + std::abs(off.A), 0.03f)
                << name << ", row " << row;
        }
    }
}

} // namespace
} // namespace brackwold
