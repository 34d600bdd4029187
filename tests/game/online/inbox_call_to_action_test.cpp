#include "engine/scene/node.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/online/inbox/local/i_local_inbox_persistence.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "game/ui/panels/panel_view.h"
#include "tests/game/game_fixture.h"

namespace brackwold {

namespace {

class InboxCallToActionTest : public GameTest {
protected:
    void Post(const std::string& header, int cta, std::string data = {}) {
        auto message = std::make_shared<LocalMessageData>();
        // The newest first: each one goes to the top of the list.
        message->Timestamp = ++_posted;
        message->Header = header;
        message->Message = "Look here";
        message->CtaType = static_cast<CtaType>(cta);
        if (!data.empty())
            message->CtaData = data;
        Resolve<ILocalInboxPersistence>().AddMessage(std::move(message));
    }
    bool Visible(std::string_view node) const {
        const Node* found = Find(node);
        return found && found->IsActive();
    }
    bool AnyPanelOpen() const { return Resolve<IPanelManagementService>().AnyPanelsOpen().Value(); }
    /// The views of the panels open, bottom first.
    std::string OpenPanels() const {
        std::string names;
        for (const auto& [type, view] : Resolve<IPanelManagementService>().OpenPanels())
            names += (names.empty() ? "" : " ") + type->Name();
        return names;
    }

private:
    std::int64_t _posted = 0;
};

TEST_F(InboxCallToActionTest, AMessageLeadsOnlyWhereItsEventRuns) {
    Post("Our community", 1);
    Post("An old adventure", 8, "no-such-adventure");
    Post("No such place", 3);
    // An operator's message, as the device's own notice of an event goes once its event has ended.
    Play("chapter 5 \n wait 2 \n inbox global 24 {\"type\":200,\"headline\":\"Try the lucky draw\",\"ctaType\":5} \n "
         "until inboxButton/notification \n tap inboxButton \n tap Try the lucky draw \n until genericCta");
    EXPECT_TRUE(Visible("genericCta/button"));
    EXPECT_FALSE(Visible("genericCta/islandsGroup"));
    EXPECT_FALSE(Visible("communityCta"));
    // The draw has not begun: the tap closes the inbox and opens nothing.
    Play("tap genericCta/button \n wait 1");
    EXPECT_FALSE(AnyPanelOpen());

    // A type that is no call to action, and an adventure that the schedule does not know, show none; the view of the
    // message before does not stay.
    Play("tap inboxButton \n tap No such place \n wait 1");
    EXPECT_FALSE(Visible("genericCta"));
    Play("key back \n wait 1 \n tap An old adventure \n wait 1");
    EXPECT_FALSE(Visible("genericCta"));
    Play("key back \n wait 1 \n tap Our community \n until communityCta");
    EXPECT_FALSE(Visible("genericCta"));
}

TEST_F(InboxCallToActionTest, EachCallToActionOpensThePlaceItNamesWhileItsEventRuns) {
    // At chapter 30 on the test clock the timed features run, the offer list once it is scheduled; the player is in
    // no guild.
    Play("chapter 30 \n wait 3 \n schedule offer-list offer_list_single.json \n wait 1");
    const std::string adventure = Resolve<IAdventureModel>().AdventureId();
    struct Case {
        int Cta;
        std::string Data;
        std::string Tap;
        std::string Opens;
    };
    const Case cases[] = {
        // The lucky draw has no schedule on the test clock: its button closes the inbox and opens nothing.
        {5, {}, "genericCta/button", ""},
        {6, {}, "bossEventCtaIcon", "BossEventPanelView"},
        // The button under an island does what a tap on the island does.
        {6, {}, "genericCta/islandButton", "BossEventPanelView"},
        {7, {}, "arenaEventCtaIcon", "ArenaTowerPanelView"},
        {8, adventure, "adventureEventCtaIcon", "AdventurePanelView"},
        {20, {}, "bigButton", "LuckyWheelMegaPanelView"},
        {21, {}, "bigButton", "LuckyWheelNormalPanelView"},
        {22, {}, "guildEventCtaIcon", "GuildPanelView"},
        {23, {}, "bigButton", "EndlessTreasureRoadPanelView"},
        {24, {}, "bigButton", "OfferRoadPanelView"},
        {25, {}, "bigButton", "OfferListPanelView"},
        {26, {}, "dungeonEventCtaIcon", "DungeonEventPanelView"},
        {10, {}, "genericCta/storeButton", "StorePagePanelView"},
    };
    int posted = 0;
    for (const Case& c : cases) {
        const std::string header = "Go there " + std::to_string(++posted);
        Post(header, c.Cta, c.Data);
        Play("wait 1 \n tap inboxButton \n tap " + header + " \n until genericCta \n tap " + c.Tap + " \n wait 2");
        EXPECT_EQ(OpenPanels(), c.Opens) << c.Cta;
        // A mode's first visit brings its introduction after its panel.
        for (int closing = 0; closing < 2; ++closing) {
            Resolve<IPanelManagementService>().CloseAllPanels();
            Play("wait 2");
        }
    }
}

} // namespace

} // namespace brackwold
