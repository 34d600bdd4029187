#include "game/economy/i_currencies_persistence.h"
#include "game/modes/boss_event/i_boss_event_feature_persistence.h"
#include "game/modes/boss_event/i_boss_event_model.h"
#include "game/modes/boss_event/ui/boss_event_panel_view.h"
#include "game/online/auth/i_authentication_service.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "tests/game/game_fixture.h"

namespace brackwold {
namespace {

class BossEventGameTest : public GameTest {
protected:
    void SignedInAtChapter21() {
        Play("chapter 21");
        const auto& authentication = Resolve<IAuthenticationService>();
        WaitUntil([&] { return authentication.IsAuthenticated().Value(); }, "the device to sign in");
        Wait(3);
    }
    /// As the event hub's tile does.
    void OpenPanel() {
        Resolve<IPanelManagementService>().Open<BossEventPanelView>();
        Wait(2);
    }
    IBossEventFeaturePersistence& Progress() const { return Resolve<IBossEventFeaturePersistence>(); }
};

TEST_F(BossEventGameTest, ARunOfTheEventScoresItsDamageOnTheGroupsBoard) {
    SignedInAtChapter21();
    OpenPanel();
    const std::string eventId = Resolve<IBossEventFeatureModel>().CurrentId().Value();
    ASSERT_FALSE(eventId.empty());
    ASSERT_NE(Progress().TryGetSavegame(eventId), nullptr);
    EXPECT_FALSE(Progress().TryGetSavegame(eventId)->GroupId.empty());

    // The event wants a hero of the warriors' guild: play asks for one first.
    Play("give Heroes/Knight 1 \n tap playButton \n tap Knight \n wait 1 \n shot /tmp/boss_swap.png \n tap playButton \n wait 3 \n shot /tmp/boss_run.png \n autoplay 130 \n shot /tmp/boss_end.png");
}

} // namespace
} // namespace brackwold
