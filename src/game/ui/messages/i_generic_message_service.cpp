/*
 * Builds the requests behind the short forms of asking. Each shorter overload fills in one or more
 * defaults, such as a localised title or button label, and calls a longer one, until the last
 * calls Show. The task forms put a callback in the request that completes a TaskCompletionSource,
 * and return its task at once. The task therefore ends only when the panel answers, whether by a
 * button, a close or a replacement.
 */
#include "game/ui/messages/i_generic_message_service.h"

#include "game/localisation/script_localization.h"

namespace brackwold {

namespace {

using Text = ScriptLocalization;

// The token is looked at only here, when the answer arrives. If it was cancelled by then, the task
// ends as cancelled and the answer is dropped, even a yes; nothing listens for the cancellation
// itself.
template <typename T>
void Answer(const TaskCompletionSource<T>& question, const CancellationToken& token, T answer) {
    if (token.IsCancellationRequested())
        question.TrySetCanceled();
    else
        question.TrySetResult(std::move(answer));
}

} // namespace

// Sets no callback, so the caller is not told when the message is closed.
void IGenericMessageService::ShowMessage(std::string title, std::string message, Anchor textAlign) {
    Show({.Title = std::move(title), .Body = std::move(message), .ButtonLabel = Text::ok(), .TextAlign = textAlign});
}

void IGenericMessageService::ShowError(std::string message) {
    ShowMessage(Text::error_oops(), std::move(message));
}

void IGenericMessageService::ShowError() {
    ShowError(Text::error_generic_message());
}

void IGenericMessageService::AskForConfirmation(std::string message, Response onResponse, ButtonColor color) {
    AskForConfirmation(Text::are_you_sure(), std::move(message), std::move(onResponse), color);
}

void IGenericMessageService::AskForConfirmation(std::string title, std::string body, Response onResponse,
                                                ButtonColor color) {
    AskForConfirmation(std::move(title), std::move(body), SpriteRef(), std::move(onResponse), color);
}

void IGenericMessageService::AskForConfirmation(std::string title, std::string body, SpriteRef icon,
                                                Response onResponse, ButtonColor color) {
    AskForConfirmation(std::move(title), std::move(body), Text::confirm(), std::move(icon), std::move(onResponse),
                       color);
}

// The callback forms all end here. There is one button and, with HideCloseButton left false, a
// close button, so the callback gets true for the first and false for the second.
void IGenericMessageService::AskForConfirmation(std::string title, std::string body, std::string buttonLabel,
                                                SpriteRef icon, Response onResponse, ButtonColor color,
                                                float iconScale) {
    Show({.Title = std::move(title),
          .Body = std::move(body),
          .ButtonLabel = std::move(buttonLabel),
          .Icon = std::move(icon),
          .OnResponse = std::move(onResponse),
          .MainButtonColor = color,
          .IconScale = iconScale});
}

Task<bool> IGenericMessageService::AskForConfirmationAsync(std::string body, CancellationToken token,
                                                           ButtonColor color) {
    return AskForConfirmationAsync(Text::are_you_sure(), std::move(body), token, color);
}

Task<bool> IGenericMessageService::AskForConfirmationAsync(std::string title, std::string body, CancellationToken token,
                                                           ButtonColor color) {
    return AskForConfirmationAsync(std::move(title), std::move(body), SpriteRef(), token, color);
}

Task<bool> IGenericMessageService::AskForConfirmationAsync(std::string title, std::string body, SpriteRef icon,
                                                           CancellationToken token, ButtonColor color) {
    return AskForConfirmationAsync(std::move(title), std::move(body), Text::confirm(), std::move(icon), token, color);
}

// The task forms with a yes or no answer end here. They have no parameter for the icon's scale, so
// it stays at 1.
Task<bool> IGenericMessageService::AskForConfirmationAsync(std::string title, std::string body, std::string buttonLabel,
                                                           SpriteRef icon, CancellationToken token, ButtonColor color) {
    const TaskCompletionSource<bool> question;
    // Captures copies, since this function has returned long before the player answers; the
    // request's callback keeps the question for as long as it is needed.
    const Response respond = [question, token](bool yes) { Answer(question, token, yes); };
    AskForConfirmation(std::move(title), std::move(body), std::move(buttonLabel), std::move(icon), respond, color);
    return question.GetTask();
}

Task<ButtonClickResult>
IGenericMessageService::AskForConfirmation2Buttons(std::string title, std::string body, std::string buttonNoLabel,
                                                   std::string buttonYesLabel, SpriteRef icon, CancellationToken token,
                                                   ButtonColor rightColor, float iconScale, ButtonColor leftColor) {
    const TaskCompletionSource<ButtonClickResult> question;
    const Response respond = [question, token](bool yes) {
        // The main button answers true and is the right one. False stands for the left button, but
        // also for a panel closed from elsewhere or a replaced request, so LeftButtonClick does
        // not prove a press: make the left button the harmless choice.
        Answer(question, token, yes ? ButtonClickResult::RightButtonClick : ButtonClickResult::LeftButtonClick);
    };
    // Designated initialisers must follow the order of the fields in GenericMessageData, so a
    // field moved there has to move here too.
    Show({.Title = std::move(title),
          .Body = std::move(body),
          .ButtonLabel = std::move(buttonYesLabel),
          .Icon = std::move(icon),
          .OnResponse = respond,
          .MainButtonColor = rightColor,
          .IsYesOrNoMsg = true,
          .ButtonNoLabel = std::move(buttonNoLabel),
          .IconScale = iconScale,
          .SecondButtonColor = leftColor});
    return question.GetTask();
}

Task<std::string> IGenericMessageService::AskForInputAsync(std::string title, std::string body, std::string buttonLabel,
                                                           std::string defaultValue, CancellationToken token,
                                                           bool hideCloseButton) {
    const TaskCompletionSource<std::string> question;
    // Only the input callback is set, so the yes or no never reaches the asker. The main button
    // refuses a blank text and sends a trimmed one: " Ann " arrives as "Ann", while a closed or
    // replaced request gives "". An empty result thus means that nothing was entered.
    const auto respond = [question, token](std::string text) { Answer(question, token, std::move(text)); };
    Show({.Title = std::move(title),
          .Body = std::move(body),
          .ButtonLabel = std::move(buttonLabel),
          .DefaultInputText = std::move(defaultValue),
          .OnInputResponse = respond,
          .HideCloseButton = hideCloseButton,
          .IsInputMsg = true});
    return question.GetTask();
}

// True means that the player pressed retry; closing the panel gives false. The retry itself is
// left to the caller.
Task<bool> IGenericMessageService::AskToRetry(std::string message, CancellationToken token) {
    return AskForConfirmationAsync(Text::error_oops(), std::move(message), Text::btn_retry(), SpriteRef(), token);
}

Task<bool> IGenericMessageService::AskToRetry(CancellationToken token) {
    return AskToRetry(Text::error_generic_message(), token);
}

} // namespace brackwold
