/*
 * Checks how gained currency flies to its counter, and which counter it flies to. The amount owned
 * and the amount shown are separate: the fixture records each change of the shown Dust total, and
 * the tests compare that record with the expected steps. Later tests look at the targets
 * themselves, first with an override laid over a target, then for each panel that brings counters
 * of its own.
 */
#include "base/random/random.h"
#include "base/reactive/long_delayed_reactive.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "game/economy/currency_type_extensions.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/meta/rewards/i_particles_service.h"
#include "game/meta/rewards/i_reward_targets_service.h"
#include "game/ui/resources/hud_resources_view.h"
#include "tests/game/game_fixture.h"

namespace brackwold {

namespace {

using Amounts = std::vector<std::int64_t>;

// Shown collects totals, not steps, and starts empty because the subscription begins only after
// the main screen has settled.
class FlyingRewardsTest : public GameTest {
protected:
    FlyingRewardsTest() {
        // Soon after it appears, the main screen flies in whatever has not been counted yet.
        Wait(0.6f);
        const auto& shown = Resolve<ICurrenciesPersistence>().GetDelayed(CurrencyType::Dust).DelayedAmount();
        shown.Changes().Subscribe([this](std::int64_t amount) { Shown.push_back(amount); }).AddTo(Watching);
    }

    // Goes through the transaction processor like a real gain, so the amount is owned at once
    // while the counter follows with the icons.
    void Grant(int amount) {
        const ItemDto dust = Resolve<ItemCatalog>().Currency(CurrencyType::Dust, amount);
        Resolve<ITransactionProcessor>().Process(TransactionData::RateUs(dust));
    }

    Amounts Shown;
    // Declared after Shown and so destroyed before it: the subscription's holder goes first, while
    // the vector that the callback fills still exists.
    Disposer Watching;
};

TEST_F(FlyingRewardsTest, TheCounterClimbsWithEachIconAndEndsExact) {
    Grant(25);
    EXPECT_TRUE(Shown.empty());
    Wait(1.5f);
    // Ten icons share 25. Each brings 25 / 10 = 2 in whole numbers, nine of them reach 18, and the
    // last one brings the remaining 7, so the total ends exact.
    EXPECT_EQ(Shown, (Amounts{2, 4, 6, 8, 10, 12, 14, 16, 18, 25}));
}

// The icons' scatter is for the eye alone: a cloud on the main screen must not shift the draws of the next run.
TEST_F(FlyingRewardsTest, TheScatterLeavesTheSharedRandomSourceAlone) {
    // A copy of the generator's state, not a reference, or the comparison below would hold the
    // object against itself.
    const Random before = Resolve<Random>();
    Grant(25);
    Wait(1.5f);
    // Makes sure that the icons really flew; without them an untouched generator would prove
    // nothing.
    ASSERT_EQ(Shown.size(), 10u);
    EXPECT_EQ(Resolve<Random>(), before);
}

TEST_F(FlyingRewardsTest, ABurstOfGainsIsCappedAndStillCountedInFull) {
    for (int gain = 0; gain < 6; ++gain)
        Grant(1);
    Wait(1.5f);
    // Six gains make only five steps. The last step goes from 4 to 6 and carries the gain that had
    // no icon of its own.
    EXPECT_EQ(Shown, (Amounts{1, 2, 3, 4, 6}));
}

TEST_F(FlyingRewardsTest, WhileDisabledOnlyRequestsFlyAndACancelledOneSnapsTheCounter) {
    IParticlesService& particles = Resolve<IParticlesService>();
    // From here an ordinary gain neither flies nor moves the counter; only an explicit request
    // does.
    particles.DisableParticles();
    Grant(100);
    Wait(1.5f);
    EXPECT_TRUE(Shown.empty());

    Disposer panel;
    particles.AnimateCurrencyGained(100, CurrencyType::Dust, ParticleAnimationCallbackType::WaitForSpawn, panel)
        .Forget();
    Wait(0.2f);
    // Ends the request 0.2 seconds in, while it is still under way. The counter then jumps to 100
    // in one step, and no icon may stay in the scene.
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
    // With the override cancelled and its own node destroyed, the target must read as null and not
    // as a pointer to a dead node.
    counter.DestroyNow();
    EXPECT_EQ(targets.GetTarget(RewardTargetType::Runes), nullptr);
}

// One case: the scripts that lead to a panel and the currencies it must show. Panel also names the
// test, so it has to be unique and made of letters and digits.
struct PanelCounters {
    const char* Panel;
    /// Brings the main screen to where the panel opens from.
    const char* Setup;
    const char* Open;
    std::vector<CurrencyType> Currencies;

    // GoogleTest finds this by argument lookup and prints the panel's name instead of the raw
    // bytes of the struct.
    friend void PrintTo(const PanelCounters& counters, std::ostream* out) { *out << counters.Panel; }
};

class PanelCountersTest : public GameTest, public testing::WithParamInterface<PanelCounters> {};

// A panel that covers the main screen shows counters of its own: what it pays flies to them while it is open, not to
// those hidden beneath it.
TEST_P(PanelCountersTest, CatchTheCurrenciesThatThePanelShows) {
    // Reads the first character, so Setup may be empty but not null.
    if (*GetParam().Setup)
        Play(GetParam().Setup);
    const IRewardTargetsService& targets = Resolve<IRewardTargetsService>();
    // The targets as they were before the panel opened. They are only compared by address later,
    // never read through.
    std::vector<const Node*> beneath;
    for (const CurrencyType currency : GetParam().Currencies)
        beneath.push_back(targets.GetTarget(ToRewardTargetType(currency)));
    Play(GetParam().Open);
    for (std::size_t index = 0; index < beneath.size(); ++index) {
        const CurrencyType currency = GetParam().Currencies[index];
        SCOPED_TRACE(EnumName(currency));
        const Node* target = targets.GetTarget(ToRewardTargetType(currency));
        ASSERT_NE(target, nullptr);
        // The same node as before would mean that rewards still fly to the counter hidden under
        // the panel.
        EXPECT_NE(target, beneath[index]);
        EXPECT_TRUE(target->IsActive());
        const auto* counter = target->GetInParent<HudResourceItemView>();
        ASSERT_NE(counter, nullptr);
        EXPECT_EQ(counter->Currency, currency);
        // The target must be the icon itself, not just some node inside the right counter.
        EXPECT_EQ(&counter->Icon->GetNode(), target);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Panels, PanelCountersTest,
    testing::Values(
        PanelCounters{"Shop", "", "tap shopButton \n until noAds \n wait 1", {CurrencyType::Coins, CurrencyType::Gems}},
        PanelCounters{"Quests",
                      "",
                      "tap questsButton \n wait 1",
                      {CurrencyType::Coins, CurrencyType::Gems, CurrencyType::Energy}},
        PanelCounters{"Talents",
                      "chapter 3 \n talent-offer-seen \n wait 1",
                      "tap talentsButton \n wait 1",
                      {CurrencyType::Coins}},
        PanelCounters{"LuckyWheel",
                      "chapter 4 \n wait 2",
                      "tap 4d 17h \n until spinOnceButton \n wait 1",
                      {CurrencyType::Gems, CurrencyType::EventLuckyWheelCurrencyRare}},
        PanelCounters{"MegaLuckyWheelQuests",
                      "chapter 4 \n restart \n wait 2",
                      "tap 2d 21h \n until toggleQuests \n tap toggleQuests \n until adButton \n wait 1",
                      {CurrencyType::Gems, CurrencyType::EventMegaLuckyWheelTicket}}),
    [](const testing::TestParamInfo<PanelCounters>& info) { return std::string(info.param.Panel); });

} // namespace

} // namespace brackwold
