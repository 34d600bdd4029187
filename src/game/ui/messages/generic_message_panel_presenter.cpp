/*
 * Shows the latest request in the panel and answers each one through its callbacks. A request
 * waits in _pending until a button, a close or a newer request takes it out, and it leaves there
 * before its callback runs, so no second path can answer it again. Replaced requests gather in
 * _replaced and are answered a frame later. One that arrives while the panel closes is only
 * stored, and opened when the close has ended.
 */
#include "game/ui/messages/generic_message_panel_presenter.h"

#include "base/log/log.h"
#include "base/reactive/frame_streams.h"
#include "base/text/strings.h"
#include "engine/canvas/text_field.h"
#include "engine/text/label.h"
#include "game/ui/messages/i_generic_message_service.h"

namespace brackwold {

namespace {

// Default shares the green theme, through the last case.
ButtonTheme ThemeOf(ButtonColor color) {
    switch (color) {
    case ButtonColor::Red: return ButtonTheme::Red;
    case ButtonColor::Grey: return ButtonTheme::Gray;
    case ButtonColor::Purple: return ButtonTheme::Purple;
    default: return ButtonTheme::Green;
    }
}

void Respond(const GenericMessageData& request, bool response, const std::string& input) {
    RunGuarded("Answering a message", [&] {
        if (request.OnResponse)
            request.OnResponse(response);
        if (request.OnInputResponse)
            request.OnInputResponse(input);
    });
}

} // namespace

void GenericMessagePanelPresenter::Initialize() {
    _messages.OnShow().Subscribe([this](const GenericMessageData& data) { Show(data); }).AddTo(Lifetime());
    // When all panels close, the askers' scope may be about to end, so no answer waits for an animation.
    Panels()
        .OpenPanels()
        .ObserveReset()
        .Subscribe([this] {
            // Replaced requests are older than the pending one, so they get their answers first.
            DismissReplaced();
            TrySendResponse(false, {});
        })
        .AddTo(Lifetime());
}

void GenericMessagePanelPresenter::InitializeView() {
    View().MainButton->OnButtonClicked().Subscribe([this] { OnButton(true); }).AddTo(Lifetime());
    View().NoButton->OnButtonClicked().Subscribe([this] { OnButton(false); }).AddTo(Lifetime());
    View().InputField->OnSubmitted().Subscribe([this] { OnButton(true); }).AddTo(Lifetime());
    View().InputField->OnValueChanged().Subscribe([this](const std::string&) { UpdateMainButton(); }).AddTo(Lifetime());
}

Task<> GenericMessagePanelPresenter::CloseAsync() {
    // A close during the opening is held by the base, as every panel's is.
    if (_isClosing)
        co_return;
    {
        // Clears the flag on every way out of the block, and before the check below, so that a
        // request shown after it opens normally again.
        const Finally closed([this] { _isClosing = false; });
        // Set before the answer goes out: a callback that asks again then only stores its request,
        // rather than filling a panel that is about to vanish.
        _isClosing = true;
        TrySendResponse(false, {});
        co_await PanelPresenter::CloseAsync();
    }
    // Something was asked during the close, by the callback or by another caller, and has waited
    // for the panel since.
    if (_pending)
        OpenOrDismiss();
}

void GenericMessagePanelPresenter::Show(const GenericMessageData& data) {
    DismissPendingSoon();
    _pending = data;
    if (_isClosing)
        return;
    // A panel already on screen is refilled in place; otherwise opening it fills it through
    // OnBeforeOpen.
    if (View().Visible())
        Fill();
    else
        OpenOrDismiss();
}

void GenericMessagePanelPresenter::OpenOrDismiss() {
    Open();
    // If the panel did not open, nobody could press a button, so the request is answered false
    // instead of being left waiting.
    if (!IsOpen())
        DismissPendingSoon();
}

void GenericMessagePanelPresenter::DismissPendingSoon() {
    if (!_pending)
        return;
    _replaced.push_back(*std::exchange(_pending, std::nullopt));
    // Several requests replaced within one frame each start a timer; the first to fire answers
    // them all and the rest find the list empty.
    FrameTimer(1).Subscribe([this] { DismissReplaced(); }).AddTo(Lifetime());
}

void GenericMessagePanelPresenter::Fill() {
    // Opened without a request, the panel shows blank defaults.
    const GenericMessageData data = _pending.value_or(GenericMessageData());
    GenericMessagePanelView& view = View();
    view.Title->SetText(data.Title);
    view.Message->SetText(data.Body);
    view.Message->SetAlign(data.TextAlign);
    view.Picture->SetActive(static_cast<bool>(data.Icon));
    view.Picture->SetSprite(data.Icon);
    view.Picture->SetLocalScale(data.IconScale);
    view.InputField->SetActive(data.IsInputMsg);
    view.InputField->SetText(data.DefaultInputText);
    view.MainButton->SetText(data.ButtonLabel);
    view.MainButton->SetTheme(ThemeOf(data.MainButtonColor));
    view.NoButton->SetVisible(data.IsYesOrNoMsg);
    view.NoButton->SetText(data.ButtonNoLabel);
    view.NoButton->SetTheme(ThemeOf(data.SecondButtonColor));
    view.SetCloseButtonVisible(!data.IsYesOrNoMsg && !data.HideCloseButton);
    UpdateMainButton();
}

bool GenericMessagePanelPresenter::IsAnswerMissing() {
    return _pending && _pending->IsInputMsg && IsNullOrWhitespace(View().InputField->Text());
}

void GenericMessagePanelPresenter::UpdateMainButton() {
    View().MainButton->SetInteractable(!IsAnswerMissing());
}

void GenericMessagePanelPresenter::OnButton(bool isYes) {
    // Submitting from the text field also comes here, without passing the greyed button, so the
    // check is repeated.
    if (isYes && IsAnswerMissing())
        return;
    TrySendResponse(isYes, std::string(Trim(View().InputField->Text())));
    // The answer may have brought a further request, which then has the panel.
    if (!_pending)
        Close();
}

void GenericMessagePanelPresenter::TrySendResponse(bool response, const std::string& input) {
    // Emptied before the callback runs, as that may call Show: the new request then lands in an
    // empty slot and is not taken for a replaced one.
    if (const std::optional<GenericMessageData> request = std::exchange(_pending, std::nullopt))
        Respond(*request, response, input);
}

void GenericMessagePanelPresenter::DismissReplaced() {
    // Takes the whole list first, so a callback that gets another request replaced adds to a fresh
    // list, not to the one being walked.
    for (const GenericMessageData& request : std::exchange(_replaced, {}))
        Respond(request, false, {});
}

} // namespace brackwold
