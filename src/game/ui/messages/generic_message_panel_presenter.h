#pragma once

#include "game/ui/messages/generic_message_data.h"
#include "game/ui/messages/generic_message_panel_view.h"
#include "game/ui/panels/panel_presenter.h"

#include <optional>
#include <vector>

namespace brackwold {

class IGenericMessageService;

/// Shows one request at a time, and sees that each is answered exactly once.
class GenericMessagePanelPresenter final : public PanelPresenter<GenericMessagePanelView> {
public:
    void Initialize() override;
    Task<> CloseAsync() override;

private:
    void InitializeView() override;
    void OnBeforeOpen() override { Fill(); }

    void Show(const GenericMessageData& data);
    void OpenOrDismiss();
    void Fill();
    void OnButton(bool isYes);
    /// A question that asks for a text takes no blank answer: its button stays grey until something is typed.
    bool IsAnswerMissing();
    void UpdateMainButton();
    void TrySendResponse(bool response, const std::string& input);
    /// A frame later, which keeps a caller that asks again from doing so inside the call that dismissed it.
    void DismissPendingSoon();
    void DismissReplaced();

    IGenericMessageService& _messages = Inject();
    /// The request that waits for its answer.
    std::optional<GenericMessageData> _pending;
    std::vector<GenericMessageData> _replaced;
    bool _isClosing = false;
};

} // namespace brackwold
