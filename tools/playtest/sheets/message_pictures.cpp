/*
 * Asks the message service for an error, a question, a text input and a toast, and leaves each
 * standing for its picture. The openers return at once; the panels section then waits a second
 * before the picture is due.
 */
#include "game/ui/blockers/i_raycast_blocker_service.h"
#include "game/ui/messages/i_generic_message_service.h"
#include "playtest/sheets/panel_picture.h"

namespace brackwold {

namespace {

IGenericMessageService& Messages(Harness& game) {
    return game.Resolve<IGenericMessageService>();
}

void AskQuestion(Harness& game) {
    // Nobody answers during the picture, so Forget drops the result and the opener returns with
    // the question still open.
    Messages(game)
        .AskForConfirmation2Buttons("Reset talents?", "You get back every coin that you spent on them.", "Keep",
                                    "Reset", "items/coins", {}, ButtonColor::Red, 1, ButtonColor::Grey)
        .Forget();
}

void AskName(Harness& game) {
    Messages(game).AskForInputAsync("Your name", "What shall the bards call you?", "Save", "Wren").Forget();
}

void ToastWhileWaiting(Harness& game) {
    Messages(game).ShowToaster("Reach chapter 3 to unlock");
    // The block is raised after the toast and is not lifted here.
    game.Resolve<IRaycastBlockerService>().Block(true);
}

const Registered<PanelPicture> Error({"message_error", [](Harness& game) { Messages(game).ShowError(); }});
const Registered<PanelPicture> Question({"message_question", AskQuestion});
const Registered<PanelPicture> Name({"message_input", AskName});
const Registered<PanelPicture> Toast({"message_toast", ToastWhileWaiting});

} // namespace

} // namespace brackwold
