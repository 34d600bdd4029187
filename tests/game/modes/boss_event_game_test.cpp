#include "game/economy/i_currencies_persistence.h"
#include "game/modes/boss_event/i_boss_event_feature_persistence.h"
#include "game/modes/boss_event/i_boss_event_model.h"
#include "game/modes/boss_event/ui/boss_event_panel_view.h"
#include "game/online/auth/i_authentication_service.h"
#include "game/online/inbox/local/i_local_inbox_persistence.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "tests/game/game_fixture.h"

namespace brackwold {
namespace {

class BossEventGameTest : public GameTest {
protected:
    void SignedInAtChapter21() {
        Play("chapter 21 \n give Heroes/Knight 1");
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
    const BossEventSavegame& Current() const {
        return *Progress().TryGetSavegame(Resolve<IBossEventFeatureModel>().CurrentId().Value());
    }
    std::int64_t Holding(CurrencyType currency) const {
        return Resolve<ICurrenciesPersistence>().GetCurrency(currency).Value();
    }
};

TEST_F(BossEventGameTest, AnEventIsPlayedForItsTimeScoredOnTheBoardAndSettledIntoTheInbox) {
    SignedInAtChapter21();
    OpenPanel();
    const std::string eventId = Resolve<IBossEventFeatureModel>().CurrentId().Value();
    ASSERT_FALSE(eventId.empty());
    EXPECT_FALSE(Current().GroupId.empty());

    // The event wants a hero of the warriors' guild: play asks for one first. A run lasts the event's time.
    Play("tap playButton \n tap Knight \n wait 1 \n tap playButton \n wait 2 \n strength 30 \n autoplay 125 \n"
         "until collectButton \n expect Boss Level \n expect New best \n tap collectButton \n"
         "until playButton 20 \n wait 8");
    const std::int64_t best = Current().BestScore;
    EXPECT_GT(best, 0);
    EXPECT_TRUE(Current().ScoreSynced);
    EXPECT_EQ(Holding(CurrencyType::BossEventTicket), 2);
    Play("expect Rank \n restart \n wait 3");
    EXPECT_EQ(Progress().TryGetSavegame(eventId)->BestScore, best);

    // Past the event's end the panel settles it once: the result, the league, the reward in the inbox.
    Play("clock +4d \n restart \n wait 3");
    EXPECT_TRUE(Progress().CanCollectReward().Value());
    OpenPanel();
    Play("until rankingButton \n shot /tmp/boss_result.png \n tap continueButton \n wait 2");
    EXPECT_FALSE(Progress().CanCollectReward().Value());
    EXPECT_EQ(Resolve<ILocalInboxPersistence>().Messages().Count(), 1);
    const std::int64_t gems = Holding(CurrencyType::Gems);
    Play("tap closeButton \n wait 1 \n tap inboxButton \n tap Boss event rewards \n tap claimButton \n wait 1");
    EXPECT_GT(Holding(CurrencyType::Gems), gems);
}

} // namespace
} // namespace brackwold
