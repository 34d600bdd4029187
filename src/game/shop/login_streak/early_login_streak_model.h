#pragma once

#include "base/inject/inject.h"
#include "base/time/date_only.h"
#include "game/meta/heroes/i_hero_offers.h"
#include "game/shop/login_streak/i_early_login_streak_model.h"

namespace brackwold {

class EarlyLoginStreakPanelView;
class IClock;
class IHeroFeatureModel;
class IHeroUpgradePanelTrigger;
class ILoginStreakPersistence;
class IProgressPersistence;
class IScalableRewardsCalculator;
class IServerTimeProvider;
class ITransactionProcessor;
class ItemCatalog;
struct FeatureUnlockConfig;
struct LoginStreakConfig;
struct SavegameMetadata;

/// The early streak's rules. It keeps no state of its own: the index and the last claim's day are in the login
/// streak's section, and "today" is the last server time on the local calendar.
class EarlyLoginStreakModel final : public IEarlyLoginStreakModel, public IHeroOffers {
public:
    const ReactiveProperty<int>& EarlyLoginStreakIndex() const override;
    bool CanClaim() const override;
    bool HasCollectedAllRewards() const override;
    void ClaimCurrentEarlyLoginStreak() override;
    bool CanUnlockHero(HeroId hero) const override;

    /// The hero panels name the early streak for a hero that it can still give.
    std::optional<HeroOffer> OfferOf(HeroId hero) const override;

    bool WithinEarlyLoginStreakWindow() const;
    bool HasHeroAsReward(HeroId hero) const;

private:
    DateOnly Today() const;
    DateOnly CreationDate() const;

    const LoginStreakConfig& _config = Inject();
    const FeatureUnlockConfig& _unlocks = Inject();
    IServerTimeProvider& _serverTime = Inject();
    ILoginStreakPersistence& _persistence = Inject();
    IProgressPersistence& _progress = Inject();
    const SavegameMetadata& _metadata = Inject();
    IScalableRewardsCalculator& _calculator = Inject();
    IHeroUpgradePanelTrigger& _heroCelebration = Inject();
    IHeroFeatureModel& _heroes = Inject();
    ITransactionProcessor& _transactions = Inject();
    const ItemCatalog& _catalog = Inject();
    IClock& _clock = Inject();
};

} // namespace brackwold
