/*
 * Counts the revives of a run, prices the next one in gems and takes the payment. Paying and
 * counting are separate: TryReviveWithGems only charges, and IncreaseReviveCount then has to be
 * called for the revive to be counted and announced.
 */
#include "game/run/level/level_revive_model.h"

#include "base/math/rounding.h"
#include "base/tasks/waits.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/online/remote_config/i_remote_config_service.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/player/i_player_stats_model.h"
#include "game/run/player/player_config.h"
#include "game/shop/i_shop_panel_trigger.h"
#include "game/ui/panels/i_panel_management_service.h"

#include <cmath>

namespace brackwold {

class ShopPanelView;

LevelReviveModel::LevelReviveModel() {
    if (const RunSavegame* run = _progress.ResumableRun()) {
        _revivedCount = run->RevivedCount;
        _freeRevivesUsed = run->FreeRevivesUsed;
    }
}

int LevelReviveModel::FreeRevivesTotal() const {
    return static_cast<int>(_stats.Get(StatType::FreeRevives).Value());
}

// The price depends on the revives already paid for. With a base of 30, a step of 20 and two paid
// revives, doubling gives 30 * 4 = 120 and the linear rule 30 + 2 * 20 = 70.
int LevelReviveModel::GemsCostToRevive() const {
    const auto base = static_cast<float>(_config.ReviveBaseGemPrice);
    const float price = _remoteConfig.ReviveUseExponentialPriceIncrease()
                            ? std::ldexp(base, PaidRevivesCount())
                            : base + static_cast<float>(PaidRevivesCount() * _config.ReviveIncreaseGemPrice);
    // The stat is a factor on the price, so 1 leaves it whole; 70 at 0.75 is 52.5 and rounds up to
    // 53.
    return SaturatingCast<int>(
        std::ceil(price * static_cast<float>(_stats.Get(StatType::RunGemCostReduction).Value())));
}

void LevelReviveModel::IncreaseReviveCount() {
    // A free revive is used up first if one is left. Both counts change before the event, so that
    // its subscribers read the new values.
    if (FreeRevivesRemaining() > 0)
        ++_freeRevivesUsed;
    ++_revivedCount;
    _events.OnRevive().OnNext();
}

Task<bool> LevelReviveModel::TryReviveWithGems() {
    if (TryPay())
        co_return true;
    // Without a shop in this scene there is nothing to wait for.
    if (!_panels.HasPanel<ShopPanelView>())
        co_return false;
    _shop.Show(ShopCategoryType::Gems);
    // Waits for a single closing of the shop, then tries once more at a price worked out afresh.
    co_await FirstValue(ForPanel<ShopPanelView>(_panels.OnClosed()));
    co_return TryPay();
}

bool LevelReviveModel::TryPay() {
    const ItemDto price = _catalog.Currency(CurrencyType::Gems, GemsCostToRevive());
    if (!_transactions.CanProcessPayment(price))
        return false;
    _transactions.Process(TransactionData::Revive(price));
    return true;
}

} // namespace brackwold
