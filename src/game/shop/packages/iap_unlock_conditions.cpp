// The unlock conditions of an offer, each a stream that follows the state it reads, folded into one in authored order.
#include "base/reactive/combine.h"
#include "base/time/i_clock.h"
#include "game/app/time/i_time_provider.h"
#include "game/economy/item_catalog.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/meta/talents/i_talents_model.h"
#include "game/meta/weapon_smith/i_weapon_smith_persistence.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/modes/arena/i_arena_persistence.h"
#include "game/modes/boss_event/i_boss_event_feature_persistence.h"
#include "game/modes/dungeon/i_time_limited_event_model.h"
#include "game/online/i_server_time_provider.h"
#include "game/persistence/flags/i_flags_persistence.h"
#include "game/persistence/savegame.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/run/player/heroes/i_hero_model.h"
#include "game/services/ads/i_no_ads_model.h"
#include "game/services/purchases/i_iap_service.h"
#include "game/shop/catalogue/i_iap_catalogue.h"
#include "game/shop/iap/i_iap_persistence.h"
#include "game/shop/iap/i_time_limited_offer_persistence.h"
#include "game/shop/iap/i_user_iap_group_info_provider.h"
#include "game/shop/packages/iap_package_model.h"

#include <algorithm>
#include <stdexcept>

namespace brackwold {
namespace {

// An empty list contains nothing, so a condition that tests against one does not hold.
bool Contains(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

Observable<bool> And(const Observable<bool>& first, const Observable<bool>& second) {
    return CombineLatest([](bool a, bool b) { return a && b; }, first, second);
}

Observable<bool> AnyOf(const std::vector<Observable<bool>>& streams) {
    // An empty list never satisfies a condition.
    return streams.empty() ? Observable<bool>::Return(false) : CombineLatestValuesIsAnyTrue(streams);
}

} // namespace

// Starts from true, so an offer without conditions is unlocked. The authored order counts: with A,
// then a hero's condition, then B, the result is the hero's condition and B, while A is dropped.
ReactiveProperty<bool> IapPackageModel::CreateUnlockConditionProperty() {
    Observable<bool> accumulated = AlwaysTrueProperty();
    for (const IapUnlockConditionData& condition : _definition.UnlockConditions()) {
        switch (condition.Type()) {
        // Receives the accumulated result instead of being joined with And, because it can open
        // the offer even when the earlier conditions are false. Conditions after it are still
        // joined with And.
        case IapUnlockType::TimeLimitedRediscoverableEveryChapterUntilBought:
            accumulated = RediscoverableCondition(condition, accumulated);
            break;
        case IapUnlockType::HeroUnlocked:
            // What comes before a hero's condition stops counting.
            accumulated = ConditionStream(condition);
            break;
        default: accumulated = And(accumulated, ConditionStream(condition)); break;
        }
    }
    // These rules come after the loop so that a hero's condition cannot discard them. Each hero in
    // the payout must still be locked, and an item that removes ads requires that this has not
    // been bought. A pack with two heroes therefore closes as soon as the player has either.
    for (const ItemDto& payout : _definition.Payouts()) {
        const Item& item = _itemCatalog.GetItem(payout.Id).Item;
        if (item.ItemType == ItemType::Heroes) {
            const Observable<bool> unlocked = _heroFeatureModel->GetHero(item.HeroId).IsUnlocked();
            accumulated = And(accumulated, unlocked.Map([](bool isUnlocked) { return !isUnlocked; }));
        } else if (item.Is(CustomItemType::NoAds)) {
            const Observable<bool> bought = _noAdsModel->NoAdsIapEnabled();
            accumulated = And(accumulated, bought.Map([](bool enabled) { return !enabled; }));
        }
    }
    // Ends the chain in one property, so that later readers share a single value tied to the
    // disposer.
    return accumulated.ToProperty(Disposer);
}

// Maps a condition to a stream instead of a plain answer, so the offer opens and closes while the
// game runs. The lambdas copy the condition's values they compare with, since they run long after
// this call has returned.
Observable<bool> IapPackageModel::ConditionStream(const IapUnlockConditionData& condition) {
    using enum IapUnlockType;
    const Observable<int> chapter = ProgressPersistence.Normal().CurrentChapter();
    // Not only a chapter: the hero count and the weekday cases compare with this same field.
    const int value = condition.Chapter();
    switch (condition.Type()) {
    // Inclusive: with a value of 5, chapter 5 already passes. MaxChapterUnlocked is inclusive too,
    // so both with 5 leave just chapter 5.
    case ChapterUnlocked: return chapter.Map([value](int current) { return current >= value; });
    case AnyOfferIdBought: return AnyBought(condition.OfferIds(), true);
    // Needs the other offer to be finished and unbought; buying it makes this false for as long as
    // its count is above 0.
    case TimeLimitedOfferExpired: return BoughtOrFinished(condition.ProgressionOfferId(), false, true, true);
    case UserGroup: {
        const Observable<IapUserGroupType> group = _userIapGroupInfoProvider->UserGroup();
        return group.Map([groups = condition.UserGroups()](IapUserGroupType current) {
            return std::ranges::find(groups, current) != groups.end();
        });
    }
    case TimeLimitedEventIsLive: return _timeLimitedEventModel->IsActive();
    // The claimed count must equal a listed tier, not merely reach it: with tiers 3 and 5, a count
    // of 4 does not pass.
    case TimeLimitedRewardTierReached: {
        const Observable<int> claimed = _timeLimitedEventModel->RewardsClaimed();
        return claimed.Map([tiers = condition.EventRewardTiers()](int count) { return Contains(tiers, count); });
    }
    case HeroesUnlockedCount: {
        const Observable<int> count = _heroFeatureModel->UnlockedHeroesCount();
        return count.Map([value](int unlocked) { return unlocked >= value; });
    }
    case DayOfWeek: return LocalDate().Map([value](DateOnly day) { return static_cast<int>(day.Weekday()) == value; });
    case TimeLimitedEventLeague: {
        const Observable<bool> active = _timeLimitedEventModel->IsActive();
        return active.Map([this, leagues = condition.EventLeagues()] {
            return Contains(leagues, _timeLimitedEventModel->CurrentLeague().Value());
        });
    }
    case TimeLimitedOfferBoughtOrExpired: return BoughtOrFinished(condition.ProgressionOfferId(), true, true, false);
    case MaxChapterUnlocked: return chapter.Map([value](int current) { return current <= value; });
    case OfferIdsNotBought: return AnyBought(condition.OfferIds(), false);
    // The exact opposite of the bought-or-expired case: true while the other offer is neither
    // bought nor finished, which includes the time before it starts.
    case TimeLimitedOffersNotExpiredAndNotBought: {
        const Observable<bool> either = BoughtOrFinished(condition.ProgressionOfferId(), true, true, false);
        return either.Map([](bool boughtOrFinished) { return !boughtOrFinished; });
    }
    // The start day counts and the end day does not: a start on the 10th and an end on the 12th
    // open the offer on the 10th and 11th.
    case StartDate: return LocalDate().Map([date = condition.Date()](DateOnly day) { return day >= date; });
    case EndDate: return LocalDate().Map([date = condition.Date()](DateOnly day) { return day < date; });
    case HeroUnlocked: return _heroFeatureModel->GetHero(static_cast<HeroId>(condition.HeroId())).IsUnlocked();
    // The list of today's offers is a plain read and not a stream, so three sources trigger a new
    // read: a completed purchase, a new local date and a new server time. The date only triggers;
    // the day looked up comes from the last server time.
    case AnyWeaponSmithOfferIdBoughtToday: {
        const Observable<Unit> changes =
            Merge(IapService.OnPurchaseCompleted().AsUnit(), LocalDate().AsUnit(),
                  static_cast<const Observable<DateTimeOffset>&>(ServerTimeProvider.LastReceivedTime()).AsUnit());
        return changes.Map([this, ids = condition.OfferIds()] {
            const DateOnly today = LocalDayOf(ServerTimeProvider.LastReceivedTime().Value());
            return std::ranges::any_of(_weaponSmithPersistence->GetOffersBoughtToday(today),
                                       [&ids](int bought) { return Contains(ids, bought); });
        });
    }
    case AnyArenaOfferIdBought: {
        std::vector<Observable<bool>> bought;
        for (int id : condition.OfferIds())
            bought.push_back(_arenaPersistence->GetPurchasedAmount(id).Map([](int amount) { return amount > 0; }));
        return AnyOf(bought);
    }
    // This limit and the one of TotalTalentLevelAbove are both strict: with a limit of 10, a total
    // of exactly 10 satisfies neither.
    case TotalTalentLevelBelow: {
        const Observable<int> level = _talentsModel->Level();
        return level.Map([value = condition.TalentLevel()](int total) { return total < value; });
    }
    case TotalTalentLevelAbove: {
        const Observable<int> level = _talentsModel->Level();
        return level.Map([value = condition.TalentLevel()](int total) { return total > value; });
    }
    case NoDiamondAdventurePassActive: {
        const Observable<AdventurePassType> pass = _adventurePersistence->AdventurePassState();
        return pass.Map([](AdventurePassType type) { return type != AdventurePassType::Diamond; });
    }
    case AnyBossBrawlOfferIdBought: {
        std::vector<Observable<bool>> bought;
        for (int id : condition.OfferIds())
            bought.push_back(_bossEventFeaturePersistence->GetIsPurchasedProperty(id));
        return AnyOf(bought);
    }
    case FirstJewelUsed: return _flagsPersistence->JewelsEquippedOnce();
    // Counts purchases of this very offer: with a maximum of 3, counts 0 to 2 pass and the third
    // purchase closes it.
    case OfferPurchasedCountBelow: {
        const Observable<int> amount = IapPersistence.GetPurchasedAmount(_definition.Id());
        return amount.Map([value = condition.MaxOfferPurchasedCount()](int bought) { return bought < value; });
    }
    // The target day is worked out once, when the stream is built. A save created on the 3rd with
    // 2 days passes from the 5th on, whatever the hour of its creation.
    case MinDaysSinceInstall: {
        const DateOnly target = LocalDayOf(_savegameMetadata->CreatedUtc).AddDays(condition.Days());
        return LocalDate().Map([target](DateOnly day) { return day >= target; });
    }
    case OfferNotBoughtToday: return NotBoughtOnServerDay(_definition.Id());
    // One purchase today of any offer of the kind makes this false, as all the streams must be
    // true. A kind that the catalogue does not list throws while the model is being set up.
    case OfferCategoryNotBoughtToday: {
        const IIapCatalogue::Entries* entries = _iapCatalogue.IapsByIapType().Find(condition.IapType());
        if (!entries)
            throw std::logic_error(fmt::format("The catalogue has no offer of kind {}", condition.IapType()));
        std::vector<Observable<bool>> notBought;
        for (const IIapDefinitionData* entry : *entries)
            notBought.push_back(NotBoughtOnServerDay(entry->Id()));
        return CombineLatestValuesAreAllTrue(notBought);
    }
    // The fold handles this type before it gets here, since it needs the accumulated result. A
    // direct call with it falls through to the throw, as does a value outside the enum.
    case TimeLimitedRediscoverableEveryChapterUntilBought: break;
    }
    throw std::out_of_range(fmt::format("IapUnlockType: {} is no condition", static_cast<int>(condition.Type())));
}

// Comparing with `bought` lets one function test either way: with false, a count of 0 passes and a
// count of 2 does not. AnyOf joins the ids, so one passing id is enough in both directions.
Observable<bool> IapPackageModel::AnyBought(const std::vector<int>& ids, bool bought) {
    std::vector<Observable<bool>> each;
    each.reserve(ids.size());
    for (int id : ids)
        each.push_back(
            IapPersistence.GetPurchasedAmount(id).Map([bought](int amount) { return (amount > 0) == bought; }));
    return AnyOf(each);
}

Observable<bool> IapPackageModel::BoughtOrFinished(int iapId, bool wantBought, bool wantFinished, bool both) {
    const Observable<int> amount = IapPersistence.GetPurchasedAmount(iapId);
    const Observable<ProgressionOfferState> state = _progressionOfferPersistence->GetStateProperty(iapId);
    // Both: finished and not bought. Otherwise: bought or finished.
    return CombineLatest(
        [wantBought, wantFinished, both](int bought, ProgressionOfferState current) {
            const bool isBought = bought > 0;
            const bool isFinished = current == ProgressionOfferState::Finished;
            // Returns early so that the `want` flags below cannot widen the result to either
            // state.
            if (both)
                return isFinished && !isBought;
            return (wantBought && isBought) || (wantFinished && isFinished);
        },
        amount, state);
}

// With chapters 4 and 8 listed, an unbought offer in the ReDiscoverable state shows in chapter 8
// but not in chapter 5, even if the earlier conditions hold. While InProgress and unbought it
// shows whatever they say, so a running countdown is not cut short by a chapter change. In any
// other state, or once bought while InProgress, the earlier conditions decide alone.
Observable<bool> IapPackageModel::RediscoverableCondition(const IapUnlockConditionData& condition,
                                                          const Observable<bool>& before) {
    const Observable<int> chapter = ProgressPersistence.Normal().CurrentChapter();
    const Observable<int> amount = IapPersistence.GetPurchasedAmount(_definition.Id());
    const Observable<ProgressionOfferState> state = _progressionOfferPersistence->GetStateProperty(_definition.Id());
    return CombineLatest(
        [chapters = condition.Chapters()](bool others, int current, int bought, ProgressionOfferState offer) {
            const bool rediscoverable = offer == ProgressionOfferState::ReDiscoverable;
            const bool inProgress = offer == ProgressionOfferState::InProgress;
            const bool own = bought <= 0 && (inProgress || (Contains(chapters, current) && rediscoverable));
            // The second half shuts out ReDiscoverable, so that state can open the offer only
            // through `own`.
            return own || (others && !rediscoverable);
        },
        before, chapter, amount, state);
}

// True when the last purchase falls on an earlier local day than the last server time; the same
// day, or a server time behind the purchase, gives false. If both times are still MinValue, the
// days are equal and the result is false.
Observable<bool> IapPackageModel::NotBoughtOnServerDay(int iapId) {
    const Observable<DateTimeOffset> serverTime = ServerTimeProvider.LastReceivedTime();
    const Observable<DateTimeOffset> lastPurchase = IapPersistence.GetLastPurchaseDate(iapId);
    return CombineLatest([this](DateTimeOffset now, DateTimeOffset last) { return LocalDayOf(last) < LocalDayOf(now); },
                         serverTime, lastPurchase);
}

// The provider's value is already local, so it is cut to a date directly, without the clock
// conversion that LocalDayOf makes.
Observable<DateOnly> IapPackageModel::LocalDate() const {
    const Observable<DateTimeOffset> midnight = TimeProvider.LocalDateOnly();
    return midnight.Map([](DateTimeOffset local) { return DateOnly::FromDateTimeOffset(local); });
}

// MinValue stands for no time and skips the conversion: an offset behind UTC would move it before
// the smallest date. It also stays below every real day in comparisons.
DateOnly IapPackageModel::LocalDayOf(DateTimeOffset time) const {
    if (time == DateTimeOffset::MinValue())
        return DateOnly::MinValue();
    return DateOnly::FromDateTimeOffset(Clock.ToLocal(time));
}

} // namespace brackwold
