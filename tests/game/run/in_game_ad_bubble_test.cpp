#include "game/run/ad_bubble/i_in_game_ad_strategy.h"
#include "game/run/player/i_player_health_model.h"
#include "game/shop/iap/i_iap_persistence.h"
#include "tests/game/game_fixture.h"

namespace brackwold {

namespace {

class InGameAdBubbleTest : public GameTest {
protected:
    IPlayerHealthModel& Health() const { return Resolve<IPlayerHealthModel>(); }

    /// Late in a run, hurt below the bubble's share: a later wave's start offers the heal, which slides in.
    void HurtUntilTheHealIsOffered() {
        Play("run --chapter 2 \n strength 10 \n autoplay 95");
        bool offered = false;
        const Disposable offers =
            Resolve<IInGameAdBubbleModel>().DisplayAdBubble().Subscribe([&offered] { offered = true; });
        // The hero regains health as he fights: keep him low until a wave starts.
        auto& cheats = Resolve<ICheatPlayerHealthModel>();
        for (int chunk = 0; chunk < 60 && !offered; ++chunk) {
            cheats.SetGodModeEnabled(false);
            Health().ApplyDamage(Health().CurrentHealth().Value() - Health().MaxHealth() * 0.2f);
            cheats.SetGodModeEnabled(true);
            Play("autoplay 2");
        }
        ASSERT_TRUE(offered);
        ASSERT_FALSE(Health().IsFullHealth());
        Play("wait 1");
    }
};

TEST_F(InGameAdBubbleTest, AWaveStartLowOnHealthOffersAHealThatTheAdCardGrants) {
    HurtUntilTheHealIsOffered();
    Play("tap adBubble \n until AdCard/closeButton 10 \n until-gone AdCard/closeButton 10 \n wait 1");
    EXPECT_TRUE(Health().IsFullHealth());
}

// Closing the card early is the player's choice, not a fault of the game.
TEST_F(InGameAdBubbleTest, AnAdClosedEarlyHealsNothing) {
    HurtUntilTheHealIsOffered();
    Play("tap adBubble \n tap AdCard/closeButton \n until-gone AdCard/closeButton 10 \n wait 1");
    EXPECT_FALSE(Health().IsFullHealth());
}

TEST_F(InGameAdBubbleTest, UnderNoAdsATapHealsAtOnce) {
    Resolve<IIapPersistence>().EnableNoAds();
    HurtUntilTheHealIsOffered();
    Play("tap adBubble \n wait 0.2");
    EXPECT_TRUE(Health().IsFullHealth());
}

} // namespace

} // namespace brackwold
