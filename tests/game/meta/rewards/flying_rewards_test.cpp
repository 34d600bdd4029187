#include "base/random/random.h"
#include "base/reactive/long_delayed_reactive.h"
#include "engine/scene/node.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/meta/rewards/i_particles_service.h"
#include "game/meta/rewards/i_reward_targets_service.h"
#include "tests/game/game_fixture.h"

namespace brackwold {

namespace {

using Amounts = std::vector<std::int64_t>;

class FlyingRewardsTest : public GameTest {
protected:
    FlyingRewardsTest() {
        // Soon after it appears, the main screen flies in whatever has not been counted yet.
        Wait(0.6f);
        const auto& shown = Resolve<ICurrenciesPersistence>().GetDelayed(CurrencyType::Dust).DelayedAmount();
        shown.Changes().Subscribe([this](std::int64_t amount) { Shown.push_back(amount); }).AddTo(Watching);
    }

    void Grant(int amount) {
        const ItemDto dust = Resolve<ItemCatalog>().Currency(CurrencyType::Dust, amount);
        Resolve<ITransactionProcessor>().Process(TransactionData::RateUs(dust));
    }

    Amounts Shown;
    Disposer Watching;
};

TEST_F(FlyingRewardsTest, TheCounterClimbsWithEachIconAndEndsExact) {
    Grant(25);
    EXPECT_TRUE(Shown.empty());
    Wait(1.5f);
    EXPECT_EQ(Shown, (Amounts{2, 4, 6, 8, 10, 12, 14, 16, 18, 25}));
}

// The icons' scatter is for the eye alone: a cloud on the main screen must not shift the draws of the next run.
TEST_F(FlyingRewardsTest, TheScatterLeavesTheSharedRandomSourceAlone) {
    const Random before = Resolve<Random>();
    Grant(25);
    Wait(1.5f);
    ASSERT_EQ(Shown.size(), 10u);
    EXPECT_EQ(Resolve<Random>(), before);
}

TEST_F(FlyingRewardsTest, ABurstOfGainsIsCappedAndStillCountedInFull) {
    for (int gain = 0; gain < 6; ++gain)
        Grant(1);
    Wait(1.5f);
    EXPECT_EQ(Shown, (Amounts{1, 2, 3, 4, 6}));
}

TEST_F(FlyingRewardsTest, WhileDisabledOnlyRequestsFlyAndACancelledOneSnapsTheCounter) {
    IParticlesService& particles = Resolve<IParticlesService>();
    particles.DisableParticles();
    Grant(100);
    Wait(1.5f);
    EXPECT_TRUE(Shown.empty());

    Disposer panel;
    particles.AnimateCurrencyGained(100, CurrencyType::Dust, ParticleAnimationCallbackType::WaitForSpawn, panel)
        .Forget();
    Wait(0.2f);
    panel.Dispose();
    Step(3);
    EXPECT_EQ(Shown, Amounts{100});
    EXPECT_EQ(Find("ItemRewardView"), nullptr);
}

TEST_F(FlyingRewardsTest, AnOverrideHidesATargetUntilItIsCancelledOrGone) {
    IRewardTargetsService& targets = Resolve<IRewardTargetsService>();
    Node& counter = targets.SpawnParent().CreateChild();
    Node& cover = targets.SpawnParent().CreateChild();
    targets.SetTarget(RewardTargetType::Runes, counter);
    targets.OverrideTarget(RewardTargetType::Runes, cover);
    EXPECT_EQ(targets.GetTarget(RewardTargetType::Runes), &cover);
    targets.CancelOverrides();
    EXPECT_EQ(targets.GetTarget(RewardTargetType::Runes), &counter);
    counter.DestroyNow();
    EXPECT_EQ(targets.GetTarget(RewardTargetType::Runes), nullptr);
}

} // namespace

} // namespace brackwold
