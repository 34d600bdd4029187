#pragma once

#include "game/ui/messages/i_toaster_message_model.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

class CanvasSystem;
class IPanelManagementService;
class Label;

class ToasterMessageModel final : public IToasterMessageModel {
public:
    void Show(std::string message, float secondsDuration) override {
        _queued.OnNext({std::move(message), secondsDuration});
    }
    Observable<ToasterMessageData> OnShow() const override { return _queued; }

private:
    Subject<ToasterMessageData> _queued;
};

/// It moves like a panel, but never counts as an open one.
class ToasterMessageView final : public PanelView {
public:
    Label* Text = nullptr;

    COMPONENT(ToasterMessageView, Text);
};

/// Shows the last toast of each frame, in place of the one before it. A toast stands where it covers no button of the
/// foremost panel: low on the screen where that is free, else just above or below the buttons that are there, where
/// it hides least of the panel's texts. It moves so when a panel opens under it, too.
class ToasterMessagePresenter final : public IInitializable, public TaskOwner {
public:
    void Initialize() override;

private:
    Task<> Show(ToasterMessageData toast);
    void Place();

    IDisposer& _disposer = Inject();
    IToasterMessageModel& _model = Inject();
    IPanelManagementService& _panels = Inject();
    const CanvasSystem& _canvases = Inject();
    Lazy<ToasterMessageView> _view;
    /// The view is made for the first toast, and not before.
    bool _hasShown = false;
};

} // namespace brackwold
