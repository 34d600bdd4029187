/*
 * Builds the question shown before a run is given up and carries out the answer. The text is put
 * together afresh before each opening, from the game mode and the last payment. Confirming hides
 * the pause button, hands over to the level presenter and closes the panel, while staying only
 * closes it.
 */
#include "game/run/pause/quit_level_confirm_panel.h"

#include "base/format/format_text.h"
#include "base/text/decoration.h"
#include "engine/text/label.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/run/hud/gameplay_hud_view.h"
#include "game/run/level/i_level_model.h"
#include "game/run/level/i_level_payment_model.h"
#include "game/run/level/i_level_presenter.h"
#include "game/run/pause/gameplay_pause_menu_view.h"
#include "game/ui/format/formatter.h"
#include "game/ui/format/item_formatter.h"

namespace brackwold {

void QuitLevelConfirmPanelPresenter::InitializeView() {
    View().ConfirmButton->OnButtonClicked().Subscribe([this] { Confirm(); }).AddTo(Lifetime());
    View().StayButton->OnButtonClicked().Subscribe([this] { Close(); }).AddTo(Lifetime());
}

void QuitLevelConfirmPanelPresenter::OnBeforeOpen() {
    std::string text = _level.GameMode() == GameMode::Dungeon ? ScriptLocalization::quit_confirmation_dungeon()
                                                              : ScriptLocalization::quit_confirmation_normal();
    std::string price;
    // No recorded payment counts as an empty list, and amounts of 0 or less are skipped. A run
    // that cost nothing therefore leaves the price empty and gets no second line.
    for (const ItemDto& item : _payment.LastPayment().value_or(ItemList{}))
        if (item.Amount > 0)
            price += (price.empty() ? "" : " ") + Formatter::GetItemInlineIcon(_catalog.GetItem(item.Id)) +
                     Formatter::Amount(item.Amount);
    // The price is coloured before it goes into the sentence, so the words around it keep the
    // label's own colour.
    if (!price.empty())
        text += "\n" + FormatText(_levelPresenter.IsQuitRefunded() ? ScriptLocalization::quit_entry_refunded()
                                                                   : ScriptLocalization::quit_entry_lost(),
                                  Colorize(price, Colors::BattlePassYellow));
    View().DescriptionText->SetText(text);
}

void QuitLevelConfirmPanelPresenter::Confirm() {
    _hud.PauseButton().SetVisible(false);
    // A dungeon run goes on to its rewards, and needs the game running for that.
    if (_level.GameMode() == GameMode::Dungeon)
        _menu.SetVisible(false);
    _levelPresenter.QuitLevel();
    Close();
}

} // namespace brackwold
