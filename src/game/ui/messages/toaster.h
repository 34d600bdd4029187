#pragma once

#include "game/ui/messages/i_toaster_message_model.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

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

/// Shows the last toast of each frame, in place of the one before it.
class ToasterMessagePresenter final : public IInitializable, public TaskOwner {
public:
    void Initialize() override;

private:
    Task<> Show(ToasterMessageData toast);

    IDisposer& _disposer = Inject();
    IToasterMessageModel& _model = Inject();
    Lazy<ToasterMessageView> _view;
};

} // namespace brackwold
