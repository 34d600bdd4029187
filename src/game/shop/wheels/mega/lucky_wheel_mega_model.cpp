/*
 * Works out the mega wheel's ticket price, hero reward and notification from the current event,
 * and makes its fresh savegame.
 */
#include "game/shop/wheels/mega/lucky_wheel_mega_model.h"

#include "backend/protocol/backend_paths.h"
#include "base/random/i_random.h"
#include "game/shop/wheels/mega/lucky_wheel_mega_persistence.h"

#include <algorithm>

namespace brackwold {

LuckyWheelMegaSavegame LuckyWheelMegaSavegame::Create() {
    IRandom& random = Inject();
    LuckyWheelMegaSavegame savegame;
    savegame.Random = NewWheelGenerator(random);
    return savegame;
}

LuckyWheelMegaModel::LuckyWheelMegaModel()
    : LuckyWheelModelBase(static_cast<LuckyWheelMegaScheduleSource&>(Inject()), "LuckyWheelMegaScheduleConfig") {}

std::string LuckyWheelMegaModel::RemoteScheduleKey() const {
    return RealtimeDbKeys::GetEventMegaLuckyWheelPath(IsDebugBuild(), "Desktop");
}

int LuckyWheelMegaModel::TicketPriceForSpin() const {
    const std::vector<int>& prices = _current->SpinPrices;
    // The last price holds for all further spins: with prices 1, 2, 3 the first spin costs 1, and
    // after 5 spins the index is min(5, 2) = 2, so the price is 3. The list must not be empty, or
    // size() - 1 would wrap round.
    return prices[std::min<std::size_t>(SpinsToday(), prices.size() - 1)];
}

HeroId LuckyWheelMegaModel::HeroReward() const {
    for (const LuckyWheelEntry& sector : _current->Rewards) {
        // Sectors are judged by their payout after replacement, and the first hero found is the
        // answer.
        const ItemData& item =
            _catalog.GetItem(_scaling.ReplaceDTOs(sector.Payout, ScalableMethod::Monetization, true).Id);
        if (item.Item.ItemType == ItemType::Heroes)
            return item.Item.HeroId;
    }
    // The fallback when no sector pays a hero.
    return HeroId::Knight;
}

bool LuckyWheelMegaModel::ComputeNotification() const {
    if (!_isActive.Value() || !HasEvent())
        return false;
    // An event not yet visited notifies even without tickets; afterwards only an affordable spin
    // does.
    return !_persistence.HasVisitedBubbleNotification(Id()) || CanAffordSpin();
}

} // namespace brackwold
