/*
 * Fills the description on the no-ads tile through three subscriptions that live as long as the
 * given disposer. Two follow the trial, its running state and its remaining time, and the third
 * rewrites the rewards text from the daily payouts. The callbacks hold the view, the rewards model
 * and the catalogue by pointer or reference, so these must outlive the disposer.
 */
#include "game/shop/panel/tiles/no_ads_package_description_setter.h"

#include "game/app/time/whole_seconds.h"
#include "game/economy/item_catalog.h"
#include "game/services/ads/i_no_ads_model.h"
#include "game/shop/i_ad_free_daily_rewards_model.h"
#include "game/shop/panel/tiles/no_ads_package_description_view.h"
#include "game/shop/panel/tiles/shop_simple_iap_package_view.h"
#include "game/ui/format/formatter.h"

namespace brackwold {

void NoAdsPackageDescriptionSetter::Setup(ShopSimpleIapPackageView& view, const IADFreeDailyRewardsModel& dailyRewards,
                                          const INoAdsModel& noAds, const ItemCatalog& catalog, IDisposer& disposer) {
    NoAdsPackageDescriptionView* description = view.GetNode().Get<NoAdsPackageDescriptionView>();
    if (!description)
        throw std::logic_error("The no-ads tile has no description");
    noAds.TrialState()
        .Subscribe([description](NoAdsTrialState state) {
            description->IsFreeNoAdsRunning(state == NoAdsTrialState::Running);
        })
        .AddTo(disposer);
    WholeSecondsLeft(noAds.NoAdsTrialSecondsLeft())
        .Subscribe([description](double seconds) { description->FreeNoAdsCountdown(Formatter::ShortTime(seconds)); })
        .AddTo(disposer);
    // The text is rebuilt whole on each notice. Two slots of one item each give two amounts, each
    // followed by three spaces, and then the 40 energy; with no slots only the energy is left.
    dailyRewards.Payouts()
        .ObserveCountChanged(true)
        .Subscribe([description, &dailyRewards, &catalog] {
            std::string text;
            for (const ItemList& slot : dailyRewards.Payouts())
                for (const ItemDto& item : slot)
                    text += Formatter::Currency(static_cast<double>(item.Amount),
                                                catalog.GetItem(item.Id).Item.CurrencyType, true) +
                            "   ";
            description->Rewards(text + Formatter::Currency(AdRefillEnergyOfADay, CurrencyType::Energy, true));
        })
        .AddTo(disposer);
}

} // namespace brackwold
