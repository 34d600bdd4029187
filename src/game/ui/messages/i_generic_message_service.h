/*
 * Declares the one way for features to put up messages, questions and toasts. An implementation
 * supplies Show, OnShow and ShowToaster; the other forms are not virtual and build on Show, so
 * they behave alike in each implementation. Askers get their answer through a callback or a task,
 * while the panel's presenter listens to OnShow.
 */
#pragma once

#include "base/tasks/task.h"
#include "game/ui/messages/generic_message_data.h"
#include "game/ui/messages/i_toaster_message_model.h"

namespace brackwold {

/// Messages, questions and toasts for any feature. A new request replaces the one on show, which is answered as if
/// it had been closed. A cancelled token leaves the panel up, and cancels the task when the answer comes.
class IGenericMessageService {
public:
    using Response = std::function<void(bool)>;

    virtual ~IGenericMessageService() = default;

    /// What every form below comes down to.
    virtual void Show(const GenericMessageData& data) = 0;
    virtual Observable<GenericMessageData> OnShow() const = 0;
    // A default argument comes from the static type of the call, so it holds for calls through
    // this interface and not through an override that leaves it out.
    virtual void ShowToaster(std::string message, float secondsDuration = DefaultToastSeconds) = 0;

    void ShowMessage(std::string title, std::string message, Anchor textAlign = Anchor::Center);
    void ShowError(std::string message);
    void ShowError();

    // The callback gets true only for the confirm button. False covers a close as well as a newer
    // request taking the panel, so it should not be read as a deliberate no.
    void AskForConfirmation(std::string message, Response onResponse, ButtonColor color = {});
    void AskForConfirmation(std::string title, std::string body, Response onResponse, ButtonColor color = {});
    void AskForConfirmation(std::string title, std::string body, SpriteRef icon, Response onResponse,
                            ButtonColor color = {});
    void AskForConfirmation(std::string title, std::string body, std::string buttonLabel, SpriteRef icon,
                            Response onResponse, ButtonColor color = {}, float iconScale = 1);

    // Awaiting without a token gives just true or false; with one, the await can also end in
    // cancellation, but not before the panel is answered.
    Task<bool> AskForConfirmationAsync(std::string body, CancellationToken token = {}, ButtonColor color = {});
    Task<bool> AskForConfirmationAsync(std::string title, std::string body, CancellationToken token = {},
                                       ButtonColor color = {});
    Task<bool> AskForConfirmationAsync(std::string title, std::string body, SpriteRef icon, CancellationToken token,
                                       ButtonColor color = {});
    Task<bool> AskForConfirmationAsync(std::string title, std::string body, std::string buttonLabel, SpriteRef icon,
                                       CancellationToken token, ButtonColor color = {});
    // Mind the order of the arguments: the labels go left then right (no, yes), but the colours go
    // right then left.
    Task<ButtonClickResult> AskForConfirmation2Buttons(std::string title, std::string body, std::string buttonNoLabel,
                                                       std::string buttonYesLabel, SpriteRef icon = {},
                                                       CancellationToken token = {}, ButtonColor rightColor = {},
                                                       float iconScale = 1, ButtonColor leftColor = {});
    // Gives the trimmed text, or an empty one if the panel was closed or the request replaced.
    // Hiding the close button does not rule out the empty text.
    Task<std::string> AskForInputAsync(std::string title, std::string body, std::string buttonLabel,
                                       std::string defaultValue, CancellationToken token = {},
                                       bool hideCloseButton = false);
    Task<bool> AskToRetry(std::string message, CancellationToken token = {});
    Task<bool> AskToRetry(CancellationToken token = {});
};

} // namespace brackwold
