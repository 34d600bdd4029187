/*
 * Puts every WeaponId through one trial with each of three kits: it must hurt a crowd, fire again,
 * hurt it once more at full level, clear away its views when disarmed, and survive a scene change
 * in mid-volley. The steps build on each other within one WeaponRange, and waiting is done by
 * walking the hero until a condition holds or patience runs out.
 */
#include "engine/scene/scene.h"
#include "game/powerups/power_ups_config.h"
#include "game/powerups/views/weapon_view.h"
#include "playtest/core/scenes.h"
#include "playtest/run/weapon_range.h"
#include "tests/game/game_fixture.h"

namespace brackwold {

namespace {

/// Every weapon goes through the same trial.
class EveryWeaponTest : public GameTest, public testing::WithParamInterface<WeaponId> {
protected:
    static constexpr float Stride = 0.5f;

    int ViewsInPlay() {
        const auto views = Resolve<Scene>().Root().GetAllInChildren<WeaponView>();
        return static_cast<int>(std::ranges::count_if(views, &WeaponView::IsActive));
    }

    // The condition is checked before each stride, so one that already holds costs no walking. It
    // is evaluated once more for the result, so it must stay true once met and have no side
    // effects.
    static bool WalkUntil(WeaponRange& range, const std::function<bool()>& condition) {
        for (float walked = 0; walked < PatienceSeconds && !condition(); walked += Stride)
            range.Walk(Stride);
        return condition();
    }

    static void ExpectDamage(WeaponRange& range) {
        // Damage is a running total, so only an increase from here on counts. That lets the same
        // check serve before and after the upgrade.
        const double before = range.Damage();
        EXPECT_TRUE(WalkUntil(range, [&] { return range.Damage() > before; })) << "It hurts nobody";
    }

    void Try(WeaponKit kit) {
        SCOPED_TRACE(fmt::format("kit {}", static_cast<int>(kit)));
        WeaponRange range(*this, GetParam(), kit);
        range.HoldStandardCrowd();
        ExpectDamage(range);

        range.Weapon().MaxOut();
        // A lasting weapon keeps its clock, and fires again only when it grows.
        if (!range.Weapon().WeaponData().ReinitializeOnUpgrade) {
            const int shots = range.Shots();
            EXPECT_TRUE(WalkUntil(range, [&] { return range.Shots() > shots; })) << "It does not fire again";
        }
        ExpectDamage(range);

        range.Disarm();
        range.ClearField();
        // The crowd has been cleared and the weapon disarmed first, as new shots would keep the
        // number of views from reaching 0.
        EXPECT_TRUE(WalkUntil(range, [&] { return ViewsInPlay() == 0; })) << ViewsInPlay() << " views stay in play";

        range.HoldStandardCrowd();
        range.Weapon().MaxOut();
        Step(2);
        range.Weapon().Shoot();
        // Leaves the run while the volley is still in flight. The range is destroyed only after
        // this, when Try returns.
        EnterScene(*this, SceneIndex::Main);
    }
};

TEST_P(EveryWeaponTest, HurtsFiresAgainTidiesUpAndEndsInMidVolley) {
    for (const WeaponKit kit : {WeaponKit::Plain, WeaponKit::FirstForgeOptions, WeaponKit::SecondForgeOptions})
        Try(kit);
}

// The values come from the enum itself, so a new weapon joins the trial without a change here. Its
// name becomes the test's name, which GoogleTest requires to be unique.
INSTANTIATE_TEST_SUITE_P(, EveryWeaponTest, testing::ValuesIn(EnumValues<WeaponId>()),
                         [](const auto& row) { return std::string(EnumName(row.param)); });

} // namespace

} // namespace brackwold
