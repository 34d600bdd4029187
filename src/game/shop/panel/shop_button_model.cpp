#include "game/shop/panel/shop_button_model.h"

#include "base/reactive/combine.h"
#include "game/meta/talents/i_talents_model.h"
#include "game/shop/i_ad_free_daily_rewards_model.h"

#include <algorithm>

namespace brackwold {

ShopButtonModel::ShopButtonModel() {
    _freeIndicatorVisible.Follow(_adFreeDailyRewardsModel.CanCollect()).AddTo(_disposer);
}

void ShopButtonModel::Initialize() {
    const auto dailyPart = [](int collected, int talentLevel) -> std::int64_t {
        return collected < 3 && talentLevel >= 1 ? 1 : 0;
    };
    _notificationCount
        .Follow(CombineLatest(dailyPart, _adFreeDailyRewardsModel.DailyRewardsCollected(), _talents.Level())
                    .Map([](std::int64_t count) { return std::min(count, MaxCount); }))
        .AddTo(_disposer);
    _notificationVisible.Set(_notificationCount.Value() > 0);
    // Only a new count brings the badge back after a dismissal.
    _notificationCount.Changes()
        .Subscribe([this](std::int64_t count) { _notificationVisible.Set(count > 0); })
        .AddTo(_disposer);
}

} // namespace brackwold
