/*
 * Decides when the early login streak can be claimed, pays its next reward and tells the hero
 * panels which heroes it can still give. The saved index is both the number of rewards claimed and
 * the position of the next one in the configured list. Day checks compare local calendar dates,
 * taken from the last server time and the savegame's creation time. ClaimCurrentEarlyLoginStreak
 * does not check the rules itself, so callers have to ask CanClaim first.
 */
#include "game/shop/login_streak/early_login_streak_model.h"

#include "base/time/i_clock.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/meta/heroes/hero_panel_triggers.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/online/i_server_time_provider.h"
#include "game/persistence/savegame.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/run/player/heroes/i_hero_model.h"
#include "game/shop/login_streak/i_login_streak_persistence.h"
#include "game/shop/login_streak/login_streak_config.h"

#include <algorithm>

namespace brackwold {

const ReactiveProperty<int>& EarlyLoginStreakModel::EarlyLoginStreakIndex() const {
    return _persistence.EarlyLoginStreakIndex();
}

DateOnly EarlyLoginStreakModel::Today() const {
    return GetDateOnly(_clock.ToLocal(_serverTime.LastReceivedTime().Value()));
}

DateOnly EarlyLoginStreakModel::CreationDate() const {
    return GetDateOnly(_clock.ToLocal(_metadata.CreatedUtc));
}

bool EarlyLoginStreakModel::WithinEarlyLoginStreakWindow() const {
    // The last day is included: with a window of 7, a savegame created on the 1st can claim up to
    // and including the 8th.
    return Today() <= CreationDate().AddDays(_config.EarlyLoginStreakWindow);
}

bool EarlyLoginStreakModel::HasCollectedAllRewards() const {
    return _persistence.EarlyLoginStreakIndex().Value() >= static_cast<int>(_config.EarlyLoginStreakRewards.size());
}

bool EarlyLoginStreakModel::HasHeroAsReward(HeroId hero) const {
    const int id = _catalog.GetHeroConfig(hero).Id;
    return std::ranges::any_of(_config.EarlyLoginStreakRewards, [id](const ItemDto& item) { return item.Id == id; });
}

bool EarlyLoginStreakModel::CanClaim() const {
    const DateOnly today = Today();
    // The strict comparisons allow one claim per local day and none on the day of creation, so the
    // first is possible a day later. A last claim dated after today also blocks.
    return _persistence.LastEarlyLoginStreakClaimDate() < today &&
           _progress.Normal().CurrentChapter().Value() >= _unlocks.LoginStreakUnlockChapter && today > CreationDate() &&
           !HasCollectedAllRewards() && WithinEarlyLoginStreakWindow();
}

bool EarlyLoginStreakModel::CanUnlockHero(HeroId hero) const {
    // Find gives a pointer to the stored model pointer, or null for a hero that is not in the
    // list, hence the check before the double dereference.
    const IHeroModel* const* model = _heroes.Heroes().Find(hero);
    return HasHeroAsReward(hero) && WithinEarlyLoginStreakWindow() && model && !(*model)->IsUnlocked().Value() &&
           !HasCollectedAllRewards();
}

std::optional<HeroOffer> EarlyLoginStreakModel::OfferOf(HeroId hero) const {
    if (!CanUnlockHero(hero))
        return std::nullopt;
    return HeroOffer{.Term = "unlock_in_early_login_streak", .Panel = TypeIdOf<EarlyLoginStreakPanelView>};
}

void EarlyLoginStreakModel::ClaimCurrentEarlyLoginStreak() {
    ReactiveProperty<int>& index = _persistence.EarlyLoginStreakIndex();
    // The index has to be below the number of rewards, which CanClaim ensures through
    // HasCollectedAllRewards.
    const ItemDto& next = _config.EarlyLoginStreakRewards.at(static_cast<std::size_t>(index.Value()));
    const ItemDto scaled = _calculator.ReplaceDTOs(next, ScalableMethod::GameRewards, true);
    _transactions.Process(TransactionData::EarlyLoginStreakReward(ItemList{scaled}));
    const ItemData& item = _catalog.GetItem(scaled.Id);
    // A hero reward also gets the unlock celebration, after the transaction has been processed.
    if (item.Item.ItemType == ItemType::Heroes) {
        if (IHeroModel* const* hero = _heroes.Heroes().Find(item.Item.HeroId))
            _heroCelebration.Show(**hero, HeroCelebration::Unlock);
    }
    // The date is saved before the index moves: the panel refreshes on the index and asks
    // CanClaim, which has to see today's claim already. The other way round, the next tile could
    // show as claimable.
    _persistence.SetLastEarlyLoginStreakClaimDate(Today());
    index.Set(index.Value() + 1);
}

} // namespace brackwold
