#pragma once

#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "game/economy/currency_type.h"
#include "game/shop/panel/shop_category_view.h"
#include "game/ui/controls/ad_reactive_button.h"

#include <vector>

namespace brackwold {

NAMED_ENUM(DailyRewardState, Unlocked, Locked);

/// One of the day's free rewards. It stands at its place in today's order.
class DailyRewardsAdButton final : public Component {
public:
    int Index() const { return _index; }
    void SetIndex(int index);
    IAdButton& AdButton() const { return *_adButton; }
    CurrencyType Currency() const { return _currencyType; }
    /// Says why the key cannot be claimed yet.
    ReactiveButton& InfoButton() const { return *_infoButton; }
    void SetAmount(std::int64_t amount);
    void SetNoAdsEnabled(bool noAds);
    void SetState(DailyRewardState state, const SpriteRef& iconState);

protected:
    void Awake() override;

private:
    /// The tile that it dims and lets taps through while locked.
    Widget& Frame() const;

    AdReactiveButton* _adButton = nullptr;
    Image* _iconState = nullptr;
    CurrencyType _currencyType = CurrencyType::Coins;
    Label* _amountText = nullptr;
    ReactiveButton* _infoButton = nullptr;
    int _index = 0;

    COMPONENT(DailyRewardsAdButton, _adButton, _iconState, _currencyType, _amountText, _infoButton, _index);
};

/// The shop's row of the day's free rewards: claimed ones show a tick, the next one its button, the rest a lock.
class ShopDailyRewardsView final : public ShopCategoryView {
public:
    const std::vector<DailyRewardsAdButton*>& DailyRewardsAdButtons() const { return _dailyRewardsAdButtons; }
    void SetState(bool canCollect, int collected);
    /// Throws when the row has no button for it.
    DailyRewardsAdButton& GetRewardViewOfType(CurrencyType currency) const;

private:
    std::vector<DailyRewardsAdButton*> _dailyRewardsAdButtons;
    SpriteRef _lockedSprite;
    SpriteRef _collectedSprite;

    COMPONENT(ShopDailyRewardsView, _dailyRewardsAdButtons, _lockedSprite, _collectedSprite);
};

} // namespace brackwold
