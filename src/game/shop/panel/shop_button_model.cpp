#include "game/shop/panel/shop_button_model.h"

#include "base/reactive/combine.h"
#include "game/meta/equipment/i_equipment_model.h"
#include "game/meta/gacha/i_gacha_models.h"
#include "game/meta/talents/i_talents_model.h"
#include "game/shop/i_ad_free_daily_rewards_model.h"
#include "game/shop/i_shop_model.h"

#include <algorithm>

namespace brackwold {

namespace {

// A chest's count follows its keys and, through its claim type, its ad; either change recounts all chests of its kind.
template <typename Chests>
Observable<Unit> AnyChestChanged(const Chests& chests) {
    return Merge(
        CombineEachNonAlloc(chests, [](const auto& entry) -> const auto& { return entry.second->ClaimType(); }),
        CombineEachNonAlloc(chests,
                            [](const auto& entry) -> const auto& { return entry.second->PrimaryCurrencyAmount(); }));
}

} // namespace

ShopButtonModel::ShopButtonModel() {
    _freeIndicatorVisible.Follow(_adFreeDailyRewardsModel.CanCollect()).AddTo(_disposer);
}

void ShopButtonModel::Initialize() {
    const auto& equipmentChests = _shopModel.EquipmentGachaModelsById();
    const auto& jewelChests = _shopModel.JewelGachaPackagesById();

    // The unlock is read at each recount, not followed: unlocking alone counts from the chests' next change.
    const Observable<std::int64_t> chestPart = AnyChestChanged(equipmentChests).Map([this, &equipmentChests] {
        if (!_equipmentModel.IsUnlocked().Value())
            return std::int64_t{0};
        std::int64_t count = 0;
        for (const auto& [id, chest] : equipmentChests)
            count += chest->PrimaryCurrencyAmount().Value() + (chest->AvailableForAd().Value() ? 1 : 0);
        return count;
    });
    const Observable<std::int64_t> dailyPart = CombineLatest(
        [](int collected, int talentLevel) -> std::int64_t { return collected < 3 && talentLevel >= 1 ? 1 : 0; },
        _adFreeDailyRewardsModel.DailyRewardsCollected(), _talents.Level());
    // Jewel draws count whether or not jewels are unlocked.
    const Observable<std::int64_t> jewelPart = AnyChestChanged(jewelChests).Map([&jewelChests] {
        std::int64_t count = 0;
        for (const auto& [id, chest] : jewelChests) {
            const std::int64_t price = chest->PrimaryCurrencyPrice().Amount;
            if (price > 0)
                count += chest->PrimaryCurrencyAmount().Value() / price;
        }
        return count;
    });

    _notificationCount
        .Follow(CombineLatest([](std::int64_t chests, std::int64_t daily,
                                 std::int64_t jewels) { return std::min(chests + daily + jewels, MaxCount); },
                              chestPart, dailyPart, jewelPart))
        .AddTo(_disposer);
    _notificationVisible.Set(_notificationCount.Value() > 0);
    // Only a new count brings the badge back after a dismissal.
    _notificationCount.Changes()
        .Subscribe([this](std::int64_t count) { _notificationVisible.Set(count > 0); })
        .AddTo(_disposer);
}

} // namespace brackwold
