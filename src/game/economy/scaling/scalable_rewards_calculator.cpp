/*
 * Turns placeholder rewards, whose worth depends on progress, into concrete items and amounts.
 * ReplaceDTOs for a single item is the core, and the list, combined and reactive forms are built
 * on it. The amounts rest on RewardPerWave, which reads the chapter tables, and coins are further
 * scaled by the player's bonus and by the method. OnRewardsChanged must cover each input that
 * these calculations read, or reactive payouts would go stale.
 */
#include "game/economy/scaling/scalable_rewards_calculator.h"

#include "base/collections/sequences.h"
#include "base/math/rounding.h"
#include "base/reactive/combine.h"
#include "game/app/time/i_time_provider.h"
#include "game/economy/igp_catalogue.h"
#include "game/economy/item_catalog.h"
#include "game/meta/chapters/chapter_config.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/meta/weapon_smith/i_weapon_smith_persistence.h"
#include "game/modes/arena/i_arena_schedule.h"
#include "game/online/i_server_time_provider.h"
#include "game/run/player/i_player_stats_model.h"

#include <cmath>

namespace brackwold {
namespace {

/// Coins by the wave are authored in hundredths of a wave.
constexpr float SharesPerWave = 100;

} // namespace

ItemDto ScalableRewardsCalculator::ReplaceDTOs(const ItemDto& item, ScalableMethod method, bool applyBonusStats) const {
    const Item& what = _catalog.GetItem(item.Id).Item;
    const auto amount = static_cast<float>(item.Amount);
    if (what.Is(CurrencyType::Coins)) {
        const float factor = applyBonusStats ? CoinBonusFactor() : 1;
        return {item.Id, SaturatingCast<std::int64_t>(amount * factor * MethodFactor(method))};
    }
    // The bonus applies here whatever applyBonusStats says. An amount of 250 is 2.5 waves: at 40
    // coins a wave, a bonus of 0.2 and a method factor of 1, that makes 2.5 * 40 * 1.2 = 120
    // coins. Fractions are rounded up.
    if (what.Is(CustomItemType::CoinsWaveRewardMultiplier)) {
        const float coins =
            amount / SharesPerWave * static_cast<float>(CoinRewardPerWave()) * CoinBonusFactor() * MethodFactor(method);
        return _catalog.Currency(CurrencyType::Coins, CeilToLong(coins));
    }
    // The result is still a random scroll, with a fixed count: 3 of these at 4 scrolls a wave
    // become 12 random scrolls.
    if (what.Is(CustomItemType::ScalableRandomScroll))
        return {_catalog.RandomScrollID(), ScrollsMultiplier() * item.Amount};
    if (what.Is(CustomItemType::ScalableHeroOrbs)) {
        const int orbs = _catalog.GetCurrencyId(CurrencyType::HeroOrb);
        return {orbs, RewardPerWave(orbs) * item.Amount};
    }
    if (what.Is(CustomItemType::CurrentWeaponCard))
        return {CardOrJokerId(_arena->LatestFeaturedWeapon().Value()), item.Amount};
    if (what.Is(CustomItemType::CurrentOfferWeaponCard))
        return {CardOrJokerId(_weaponSmith->CurrentOfferWeapon()), item.Amount};
    // Anything else passes through untouched, so a list may mix placeholders with ordinary items.
    return item;
}

ItemList ScalableRewardsCalculator::ReplaceDTOs(const ItemList& items, ScalableMethod method,
                                                bool applyBonusStats) const {
    return Mapped(items, [&](const ItemDto& item) { return ReplaceDTOs(item, method, applyBonusStats); });
}

// Merging first makes the rounding happen once: two entries of 50 hundredths at 5 coins a wave,
// without bonus, give 5 coins together but 3 + 3 = 6 apart. The second merge joins results that
// now share an id, such as plain coins and coins by the wave.
ItemList ScalableRewardsCalculator::CombineAndReplaceDTOs(const ItemList& items, ScalableMethod method,
                                                          bool applyBonusStats) const {
    return CombineRewards(ReplaceDTOs(CombineRewards(items), method, applyBonusStats));
}

ReactiveProperty<ItemList> ScalableRewardsCalculator::CreateReactivePayout(const ItemList& payout,
                                                                           ScalableMethod method, IDisposer& disposer,
                                                                           bool applyBonusStats) const {
    // The lambda keeps its own copy of the payout but a bare pointer to this calculator, which
    // must outlive the property's subscription.
    return OnRewardsChanged()
        .Map([=, this] { return ReplaceDTOs(payout, method, applyBonusStats); })
        .ToProperty(disposer);
}

std::int64_t ScalableRewardsCalculator::CoinRewardPerWave() const {
    return RewardPerWave(_catalog.GetCurrencyId(CurrencyType::Coins));
}

std::int64_t ScalableRewardsCalculator::ScrollsMultiplier() const {
    return RewardPerWave(_catalog.RandomScrollID());
}

// A new input to the replacement rules needs its stream added here. The normal chapter serves both
// the wave reward and the method factor.
Observable<Unit> ScalableRewardsCalculator::OnRewardsChanged() const {
    const auto progress =
        CombineLatestNonAlloc(_progress.Normal().CurrentChapter(), _progress.Hard().CurrentChapter(),
                              _stats->Get(StatType::CoinsBonus).Current(), _arena->LatestFeaturedWeapon());
    // A feature whose weapon changes with the date is heard on its own stream once it has changed: the arena's
    // above, the forge's card of the day here.
    const auto dates = Merge(_time.LocalDateOnly().AsUnit(), _serverTime.LastReceivedTime().AsUnit(),
                             _weaponSmith->OnCurrentOfferChanged());
    return Merge(progress, dates);
}

ItemList ScalableRewardsCalculator::CombineRewards(const ItemList& items) const {
    return MergeDuplicates(items, [this](int id) {
        using enum CustomItemType;
        const Item& item = _catalog.GetItem(id).Item;
        return item.ItemType == ItemType::Currencies || item.Is(RandomScroll) || item.Is(CoinsWaveRewardMultiplier) ||
               item.Is(ScalableHeroOrbs) || item.Is(ScalableRandomScroll);
    });
}

std::int64_t ScalableRewardsCalculator::RewardPerWave(int itemId) const {
    const int chapter = _progress.Normal().CurrentChapter().Value();
    const std::int64_t normal = _chapters.GetChapterData(chapter, GameMode::Normal).GetMultiplierItemId(itemId);
    // Below the unlocking chapter the hard tables are not consulted. With an unlock at 10, chapter
    // 9 uses the normal reward alone, while from chapter 10 on the larger of the two counts, so
    // hard mode cannot lower a reward.
    if (chapter < _unlocks.HardModeUnlockChapter)
        return normal;
    const int hardChapter = _progress.Hard().CurrentChapter().Value();
    return std::max(normal, _chapters.GetChapterData(hardChapter, GameMode::Hard).GetMultiplierItemId(itemId));
}

// The stat is a fraction added to one: 0.2 gives a factor of 1.2.
float ScalableRewardsCalculator::CoinBonusFactor() const {
    return 1 + static_cast<float>(_stats->Get(StatType::CoinsBonus).Value());
}

// Grows exponentially with the normal chapter, even when the wave reward came from the hard one: a
// packages factor of 1.1 gives 1.331 in chapter 3. Methods other than Monetization leave the
// amount as it is.
float ScalableRewardsCalculator::MethodFactor(ScalableMethod method) const {
    const auto chapter = static_cast<float>(_progress.Normal().CurrentChapter().Value());
    return method == ScalableMethod::Monetization ? std::pow(_packages.CoinPackagesFactor, chapter) : 1;
}

// With no weapon featured or on offer, the reward becomes the same number of super tokens, so it
// is not lost.
int ScalableRewardsCalculator::CardOrJokerId(std::optional<WeaponId> weapon) const {
    return weapon ? _catalog.GetWeaponTokenId(*weapon).Id : _catalog.GetCurrencyId(CurrencyType::SuperToken);
}

} // namespace brackwold
