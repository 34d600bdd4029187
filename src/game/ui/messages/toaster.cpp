#include "game/ui/messages/toaster.h"

#include "base/tasks/waits.h"
#include "engine/canvas/canvas_inspection.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/widget.h"
#include "engine/input/screen.h"
#include "engine/text/label.h"
#include "game/ui/messages/toast_placement.h"
#include "game/ui/panels/i_panel_management_service.h"

#include <vector>

namespace brackwold {

namespace {

/// In canvas units, between a toast and a button.
constexpr float ButtonGap = 24;
/// A control larger than this share of the screen is a ground that closes the panel on a tap, not a button; a text so
/// large is a sheet of them.
constexpr float LargestShare = 0.25f;

/// The buttons and texts of the panel as they are seen, cut to the screen and to the scroll views that hold them.
struct Shown {
    std::vector<Rect> Buttons;
    std::vector<Rect> Texts;
};

Shown ShownOn(const CanvasSystem& canvases, const Node& panel) {
    const Screen& screen = canvases.GetScreen();
    const Rect bounds = screen.CanvasBounds();
    const float largest = bounds.Width() * bounds.Height() * LargestShare;
    Shown shown;
    for (const VisibleWidget& widget : ListVisibleWidgets(canvases)) {
        if ((!widget.IsControl && widget.Text.empty()) || !widget.Source->GetNode().IsInside(panel))
            continue;
        const Rect area{screen.ToCanvas(widget.Bounds.Min), screen.ToCanvas(widget.Bounds.Max)};
        if (area.Width() * area.Height() > largest)
            continue;
        (widget.IsControl ? shown.Buttons : shown.Texts).push_back(area);
    }
    return shown;
}

} // namespace

void ToasterMessagePresenter::Initialize() {
    _model.OnShow()
        .SamplePerFrame()
        .Subscribe([this](const ToasterMessageData& toast) {
            StopTasks();
            Show(toast).Forget();
        })
        .AddTo(_disposer);
    _panels.OnOpened()
        .Subscribe([this](PanelView*) {
            if (_hasShown && _view->Visible())
                Place();
        })
        .AddTo(_disposer);
}

Task<> ToasterMessagePresenter::Show(ToasterMessageData toast) {
    _hasShown = true;
    _view->Text->SetText(toast.Message);
    Place();
    co_await _view->Show();
    co_await AwaitUnscaledSeconds(toast.SecondsDuration);
    _view->Hide();
}

void ToasterMessagePresenter::Place() {
    Widget& toast = _view->PanelRect();
    const float slid = toast.Offset().X;
    toast.SetOffset({slid, 0});
    const std::vector<PanelView*> open = _panels.OpenPanels().Entries().Values();
    const Widget* room = toast.ParentWidget();
    if (open.empty() || !room)
        return;
    // Where it stands at rest, whatever its slide has reached.
    const Rect own = toast.WorldRect();
    const float scale = own.Height() / std::max(toast.Height(), 1.0f);
    const Rect rest = Rect::FromCenter({room->WorldRect().Center().X, own.Center().Y}, own.Size());
    const Shown shown = ShownOn(_canvases, open.back()->GetNode());
    const float shift = ToastShift(
        rest, {.Screen = room->WorldRect(), .Buttons = shown.Buttons, .Texts = shown.Texts, .Gap = ButtonGap});
    toast.SetOffset({slid, shift / scale});
}

} // namespace brackwold
