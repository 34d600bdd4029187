/*
 * Shows a card about the notification permission and returns the player's choice to the caller.
 * Ask sets the kind, opens the card and waits until it is closed; OnBeforeOpen words the card by
 * that kind, and the buttons store an answer and close it. The kind and the answer are members, so
 * one asking at a time can use them.
 */
#include "game/app/notifications/permission_card.h"

#include "base/tasks/waits.h"
#include "game/localisation/script_localization.h"
#include "game/ui/panels/i_back_button_service.h"
#include "game/ui/panels/i_panel_management_service.h"

namespace brackwold {

Task<std::optional<NotificationPermission>> PermissionCardPresenter::Ask(PermissionCardKind kind,
                                                                         CancellationToken token) {
    // A card that is still open belongs to an earlier asking, whose kind and answer would be
    // overwritten below.
    co_await AwaitUntil([this] { return !IsOpen(); }, token);
    _kind = kind;
    // Closing without an answer leaves this empty, so the caller gets nullopt and not the answer
    // of an earlier card.
    _answer.reset();
    co_await OpenAsync();
    co_await AwaitUntil([this] { return !IsOpen(); }, token);
    co_return _answer;
}

void PermissionCardPresenter::InitializeView() {
    PermissionCardView& view = View();
    view.AllowButton->OnButtonClicked()
        .Subscribe([this] { Answer(NotificationPermission::Allowed); })
        .AddTo(Lifetime());
    view.DenyButton->OnButtonClicked()
        .Subscribe([this] {
            // The kind is read at the tap, so the same subscription serves both cards. On the
            // settings card this button only goes back, which counts as no answer.
            if (_kind == PermissionCardKind::Question)
                Answer(NotificationPermission::Denied);
            else
                Close();
        })
        .AddTo(Lifetime());
    view.NeverButton->OnButtonClicked()
        .Subscribe([this] { Answer(NotificationPermission::DeniedForever); })
        .AddTo(Lifetime());
    // The card has no X and closes by no close behaviour of its own, so the back button finds it unwilling: back
    // dismisses it without an answer, as a phone's back dismisses its question.
    _backButton.OnBackButtonPressed()
        .IfEqual(BackButtonActionType::Close)
        .Filter([this] { return IsTopMost(); })
        .Subscribe([this] { Close(); })
        .AddTo(Lifetime());
}

bool PermissionCardPresenter::IsTopMost() const {
    const auto& open = Panels().OpenPanels();
    // The last entry is taken as the topmost panel. The count is tested first, since an empty list
    // would give the index -1.
    return open.Count() > 0 && open.Entries().GetItem(open.Count() - 1).first == ViewType();
}

void PermissionCardPresenter::OnBeforeOpen() {
    PermissionCardView& view = View();
    const bool question = _kind == PermissionCardKind::Question;
    view.Headline->SetText(Translate(question ? "permission_card_question_title" : "permission_card_settings_title"));
    view.Body->SetText(Translate(question ? "permission_card_question_body" : "permission_card_settings_body"));
    view.AllowButton->SetText(Translate(question ? "permission_card_allow" : "permission_card_turn_on"));
    view.DenyButton->SetText(Translate(question ? "permission_card_deny" : "permission_card_back"));
    // Set in both directions, so a question that follows a settings card shows the button again.
    view.NeverButton->SetVisible(question);
}

void PermissionCardPresenter::Answer(NotificationPermission answer) {
    // Stored before closing, because Ask returns the answer once it finds the card closed.
    _answer = answer;
    Close();
}

} // namespace brackwold
