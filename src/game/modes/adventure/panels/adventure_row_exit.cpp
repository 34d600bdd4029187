/*
 * Keeps the leave button of a trader or shrine in step with the purchases of the current row, and
 * asks the question put before a row is left empty-handed. Neither function keeps state: the
 * caller owns the controls and the disposer, and acts on the answer itself.
 */
#include "game/modes/adventure/panels/adventure_row_exit.h"

#include "engine/text/label.h"
#include "game/localisation/script_localization.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/messages/i_generic_message_service.h"

namespace brackwold {

void FollowRowExit(ReactiveButton& button, Label& text, const IAdventurePersistence& persistence, IDisposer& disposer) {
    // The handler refers to the button and the label, so both must live until the disposer drops
    // the subscription.
    persistence.ItemPurchasedInCurrentRow()
        .ObserveCountChanged(true)
        .Subscribe([&button, &text](int count) {
            const bool bought = count > 0;
            text.SetText(bought ? ScriptLocalization::adventure_trader_move_on()
                                : ScriptLocalization::adventure_trader_abandom());
            button.SetTheme(bought ? ButtonTheme::LightBlue : ButtonTheme::Red);
        })
        .AddTo(disposer);
}

Task<ButtonClickResult> AskToLeaveRow(IGenericMessageService& messages, std::string title, std::string body,
                                      SpriteRef icon) {
    // No is passed before yes, and the shrine panel takes the right button as the wish to leave;
    // swapping the two texts would turn the answer round.
    return messages.AskForConfirmation2Buttons(
        std::move(title), std::move(body), ScriptLocalization::loadOut_transfer_level_no(),
        ScriptLocalization::loadOut_transfer_level_yes(), std::move(icon), {}, ButtonColor::Red, 1.25f);
}

} // namespace brackwold
