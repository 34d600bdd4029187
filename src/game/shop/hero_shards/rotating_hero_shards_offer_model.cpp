/*
 * Sells one pack size of the hero-shard offer, with the hero, the pack on offer and the on/off
 * state read from the shared rotation. Base set-up comes first and fixes this model's pack size
 * through the payout. The model is then enabled while the rotation offers that same size and the
 * unlock condition holds. A purchase is written to the rotation's record, after which the
 * determination model chooses again. The payout follows the current hero by itself, while texts
 * and icon are worked out when asked for.
 */
#include "game/shop/hero_shards/rotating_hero_shards_offer_model.h"

#include "base/format/format_text.h"
#include "base/log/log.h"
#include "base/reactive/combine.h"
#include "game/app/resets/i_reset_strategy.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/meta/heroes/shards/hero_shards_config.h"
#include "game/run/player/heroes/hero_id_extensions.h"
#include "game/run/player/heroes/i_hero_feature_model.h"

#include <fmt/format.h>

namespace brackwold {

RotatingHeroShardsOfferModel::RotatingHeroShardsOfferModel(const IapDefinitionData& definition)
    : GenericOfferModel(definition) {}

// An entry of the wrong kind does not throw: the error is logged and the caller goes on with
// Small.
RotatingHeroShardsOfferType RotatingHeroShardsOfferModel::GetOfferType(const HeroShardsConfig& config,
                                                                       const IIapDefinitionData& definition) {
    if (definition.IapType() != IapType::RotatingHeroShardsOffer) {
        LogError("Trying to get rotating offer type for non rotating offer IAP! IapId: {0}", definition.Id());
        return RotatingHeroShardsOfferType::Small;
    }
    return config.OfferTypeOf(definition.Id());
}

// The base set-up must run first, because the filter below copies the pack size when it is made.
// Copied earlier, it would be the default Small for a Medium entry too.
void RotatingHeroShardsOfferModel::Setup() {
    GenericOfferModel::Setup();
    _enabled
        .Follow(CombineLatest(
            [pack = _currentOfferType](bool rotating, bool unlocked, RotatingHeroShardsOfferType offered) {
                // With Medium on offer, the Small model is off and the Medium one on, so at most
                // one size shows at a time.
                return rotating && unlocked && offered == pack;
            },
            _determination.IsEnabled(), UnlockConditionReached(), _determination.CurrentOfferType()))
        .AddTo(Disposer);
    // The pack bought moves the rotation on with the grant: a crash before the store's confirmation must not offer
    // the same pack again.
    OnPurchaseRecorded()
        .Subscribe([this] {
            // The hero is read and recorded before the new choice, which may replace the current
            // hero and has to see this pack as bought.
            _persistence.AddBoughtHero(_currentOfferType, _persistence.CurrentHeroId().Value());
            // Off until an offer is set again: SetActiveOffer is what turns the rotation back on.
            _persistence.SetEnabled(false);
            _determination.UpdatedState();
        })
        .AddTo(Disposer);
}

ReactiveProperty<ItemList> RotatingHeroShardsOfferModel::CreateReactivePayout(const ItemList& payout) {
    // The set-up needs the pack here first. Looked up once the model is whole, a pack without settings fails it safely.
    _currentOfferType = GetOfferType(_heroShardsConfig, Definition());
    // The first-time bonus, which this kind has none of.
    if (payout.empty())
        return ReactiveProperty<ItemList>{};
    // The amount depends on the pack alone, so it is read once. The hero can change daily, so the
    // list is rebuilt from the hero's id on each change.
    const int amount = _heroShardsConfig.ShardsAmountInOffer(_currentOfferType);
    return _persistence.CurrentHeroId()
        .Map([this, amount](HeroId hero) {
            const ItemDto shards{_itemCatalog.GetHeroShardId(hero), amount, 0};
            return ItemList{ScalableRewardsCalculator.ReplaceDTOs(shards, ScalableMethod::Monetization, true)};
        })
        .ToProperty(Disposer);
}

// The daily reset's own countdown, shared by the pack sizes, so no start time is kept here.
const ReactiveProperty<double>& RotatingHeroShardsOfferModel::SecondsLeft() const {
    return _dailyReset.SecondsToReset();
}

// Looked up at each call. A caller that keeps the icon must ask again when the hero changes.
const SpriteRef& RotatingHeroShardsOfferModel::BubbleIcon() const {
    return _itemCatalog.GetHeroShardItemData(_persistence.CurrentHeroId().Value()).Icon;
}

IHeroModel& RotatingHeroShardsOfferModel::HeroModel() const {
    return _heroes.GetHero(_persistence.CurrentHeroId().Value());
}

std::string RotatingHeroShardsOfferModel::TitleText() const {
    return FormatText(ScriptLocalization::offer_rotating_hero_shards_title(), HeroModel().Data().Name());
}

std::string
RotatingHeroShardsOfferModel::GetRewardText(const RotatingHeroShardsOfferRewardTextSettings& settings) const {
    std::string text =
        fmt::format("<size={0}>{1}</size><voffset={2}em> ", settings.ShardSize,
                    ToHeroShardInlineSprite(_persistence.CurrentHeroId().Value()), settings.VerticalOffset);
    if (settings.UseRewardAmountSize)
        text += fmt::format("     <size={0}>", settings.RewardAmountSize);
    // The amount shown is that of the first item after scaling: 10 shards read "x10", and an empty
    // payout reads "x0".
    const ItemList& payout = Payouts().Value();
    return text + fmt::format("x{0}</size></voffset>", payout.empty() ? 0 : payout.front().Amount);
}

} // namespace brackwold
