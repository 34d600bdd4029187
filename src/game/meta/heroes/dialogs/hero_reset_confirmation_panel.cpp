/*
 * Asks for confirmation, and then trades gems for a reset of the hero's level and a refund.
 * OpenForHero stores the hero, from which Price and GetPayout work out both sides of the trade.
 * They run once for display and again on confirmation, so the transaction uses the hero's state at
 * that moment.
 */
#include "game/meta/heroes/dialogs/hero_reset_confirmation_panel.h"

#include "base/format/format_text.h"
#include "engine/text/label.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/run/player/heroes/i_hero_model.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/format/formatter.h"
#include "game/ui/messages/i_toaster_message_model.h"

namespace brackwold {

void HeroResetConfirmationPanelPresenter::InitializeView() {
    _refund = &_rewardGroups.Create(*View().Refund);
    View().ConfirmButton->OnButtonClicked().Subscribe([this] { ConfirmReset(); }).AddTo(Lifetime());
}

void HeroResetConfirmationPanelPresenter::OpenForHero(IHeroModel& hero) {
    _hero = &hero;
    View().Title->SetText(FormatText(Translate("hero_reset_title"), hero.Data().Name()));
    View().ConfirmButton->SetText(ScriptLocalization::reset() + "\n" +
                                  Formatter::Gems(static_cast<double>(Price().Amount), true));
    _refund->SetupClaimableRewards(GetPayout(), false, false);
    Open();
}

ItemDto HeroResetConfirmationPanelPresenter::Price() const {
    return _catalog.Currency(CurrencyType::Gems, _hero->GetUpgradeCost(_hero->Level().Value()).ResetPriceInGems);
}

ItemList HeroResetConfirmationPanelPresenter::GetPayout() const {
    ItemDto coins = _catalog.Currency(CurrencyType::Coins, 0);
    ItemDto orbs = _catalog.Currency(CurrencyType::HeroOrb, 0);
    // The cost at a level is what it takes to leave it, so the present level is not counted. At
    // level 4, the costs of 1, 2 and 3 are added up; at level 1, there are none.
    for (int level = 1; level < _hero->Level().Value(); ++level) {
        const HeroUpgradeCostData cost = _hero->GetUpgradeCost(level);
        coins.Amount += cost.Coins;
        orbs.Amount += cost.UpgradeOrbs;
    }
    const SkillBookRefund books = _hero->GetSkillBookRefundAmount();
    ItemList payout{coins, orbs, _catalog.Currency(CurrencyType::SkillBookCore, books.Core),
                    _catalog.Currency(CurrencyType::SkillBookUltimate, books.Ultimate)};
    // Currencies that the hero never used get no tile and no part in the transaction.
    std::erase_if(payout, [](const ItemDto& item) { return item.Amount == 0; });
    return payout;
}

void HeroResetConfirmationPanelPresenter::ConfirmReset() {
    IHeroModel& hero = *_hero;
    // Price and payout are taken while the hero still has its level. After ResetLevel, the loop in
    // GetPayout would find nothing to add up.
    TransactionData reset = TransactionData::HeroReset(Price(), GetPayout()).With([&hero] { hero.ResetLevel(); });
    // Without enough gems, nothing changes and the panel stays open.
    if (!_transactions.CanProcessPayment(reset.Payment))
        return _toaster.Show(ScriptLocalization::not_enough_gems());
    _transactions.Process(reset);
    Close();
}

} // namespace brackwold
