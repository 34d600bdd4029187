/*
 * Binds a savegame model whose no-ads flag stays false, so code that reads INoAdsModel goes on as
 * if the player had not removed ads.
 */
#include "base/inject/container.h"
#include "game/pending/pending_installer.h"
#include "game/services/ads/i_no_ads_model.h"

namespace brackwold {
namespace {

class AdsAlwaysOn final : public INoAdsModel {
public:
    const ReactiveProperty<bool>& NoAdsActive() const override { return AlwaysFalseProperty(); }
};

const Pending noAds(PendingScope::Savegame,
                    [](Container& container) { container.BindInterfacesAsSingleTo<AdsAlwaysOn, INoAdsModel>(); });

} // namespace
} // namespace brackwold
