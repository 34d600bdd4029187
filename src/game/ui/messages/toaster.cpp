#include "game/ui/messages/toaster.h"

#include "base/tasks/waits.h"
#include "engine/text/label.h"

namespace brackwold {

void ToasterMessagePresenter::Initialize() {
    _model.OnShow()
        .SamplePerFrame()
        .Subscribe([this](const ToasterMessageData& toast) {
            StopTasks();
            Show(toast).Forget();
        })
        .AddTo(_disposer);
}

Task<> ToasterMessagePresenter::Show(ToasterMessageData toast) {
    _view->Text->SetText(toast.Message);
    co_await _view->Show();
    co_await AwaitUnscaledSeconds(toast.SecondsDuration);
    _view->Hide();
}

} // namespace brackwold
