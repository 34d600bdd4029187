#include "game/economy/i_currencies_persistence.h"
#include "game/economy/item_catalog.h"
#include "game/modes/boss_event/i_boss_event_feature_persistence.h"
#include "game/modes/boss_event/i_boss_event_model.h"
#include "game/modes/boss_event/ui/boss_event_panel_view.h"
#include "game/online/inbox/local/i_local_inbox_model.h"
#include "game/online/inbox/local/i_local_inbox_persistence.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "tests/game/online/on_both_services.h"

#include <algorithm>

namespace brackwold {
namespace {

/// The boss event played to its end and past it, through restarts, on the game's own service and on a shared server:
/// the fight is scored once, the event is settled once, and its reward, the first place of the first league (150 gems
/// and some coins), reaches the inbox once and is paid once.
template <class Base>
class BossEventToItsEnd : public Base {
protected:
    using Base::Base;

    std::int64_t Holding(CurrencyType currency) const {
        return this->template Resolve<ICurrenciesPersistence>().GetCurrency(currency).Value();
    }
    const BossEventSavegame* Record(const std::string& id) const {
        return this->template Resolve<IBossEventFeaturePersistence>().TryGetSavegame(id);
    }
    std::vector<LocalMessage> Rewards() const {
        std::vector<LocalMessage> found;
        for (const LocalMessage& message : this->template Resolve<ILocalInboxPersistence>().Messages().Items())
            if (message->Header == "local_inbox_boss_event_collect_header")
                found.push_back(message);
        return found;
    }
    std::int64_t Amount(const LocalMessage& message, CurrencyType currency) const {
        const int id = this->template Resolve<ItemCatalog>().GetCurrencyId(currency);
        std::int64_t amount = 0;
        for (const MsgItemDto& item : message->Items.value_or(std::vector<MsgItemDto>{}))
            amount += item.Id == id ? item.Amount : 0;
        return amount;
    }
    void OpenPanel() {
        this->template Resolve<IPanelManagementService>().template Open<BossEventPanelView>();
        this->Play("wait 2");
    }

    void PlayToItsEndAndPast() {
        // The Knight fights it: a day of an event of his faction.
        this->StartOn(this->FirstDay);
        this->Play("chapter 21 \n give Heroes/Knight 1 \n wait 4");
        OpenPanel();
        const std::string id = this->template Resolve<IBossEventFeatureModel>().CurrentId().Value();
        ASSERT_FALSE(id.empty());
        this->Await([&] { return Record(id) && !Record(id)->GroupId.empty(); }, "the event's group");
        this->Play("tap playButton \n tap Knight \n wait 1 \n tap playButton \n until pauseButton \n strength 30 \n"
                   "autoplay 125 \n until collectButton 20 \n tap collectButton \n until playButton 20");
        const std::int64_t best = Record(id)->BestScore;
        ASSERT_GT(best, 0);
        EXPECT_EQ(Record(id)->RunsCompleted, 1);
        this->Await([&] { return Record(id)->ScoreSynced; }, "the score on the board");
        this->Restart();
        EXPECT_EQ(Record(id)->BestScore, best);
        EXPECT_EQ(Record(id)->RunsCompleted, 1);

        // Past the event's end its result is settled once: by the panel, and not again by a later launch.
        this->ComeBackAfter(4);
        this->Await([&] { return this->template Resolve<IBossEventFeaturePersistence>().CanCollectReward().Value(); },
                    "the ended event's result");
        OpenPanel();
        this->Await([&] { return !Rewards().empty(); }, "the event's reward");
        ASSERT_EQ(Rewards().size(), 1u);
        EXPECT_EQ(Amount(Rewards().front(), CurrencyType::Gems), 150);
        const std::int64_t coins = Amount(Rewards().front(), CurrencyType::Coins);
        EXPECT_GT(coins, 0);
        this->Restart();
        this->Play("wait 3");
        EXPECT_FALSE(this->template Resolve<IBossEventFeaturePersistence>().CanCollectReward().Value());
        EXPECT_EQ(Rewards().size(), 1u);

        // Claimed, it pays its table once, across a restart and another claim too.
        const std::int64_t gems = Holding(CurrencyType::Gems);
        const std::int64_t coinsHeld = Holding(CurrencyType::Coins);
        auto& inbox = this->template Resolve<ILocalInboxModel>();
        inbox.ClaimMessage(Rewards().front());
        inbox.ClaimMessage(Rewards().front());
        EXPECT_EQ(Holding(CurrencyType::Gems), gems + 150);
        EXPECT_EQ(Holding(CurrencyType::Coins), coinsHeld + coins);
        this->Restart();
        this->Play("wait 3");
        ASSERT_EQ(Rewards().size(), 1u);
        EXPECT_TRUE(Rewards().front()->IsClaimed);
        EXPECT_EQ(Holding(CurrencyType::Gems), gems + 150);
        this->ComeBackAfter(1);
        EXPECT_EQ(Rewards().size(), 1u);
        EXPECT_EQ(Holding(CurrencyType::Gems), gems + 150);
    }
};

class BossEventToItsEndTest : public OnTheGamesOwnService<BossEventToItsEnd> {};

TEST_F(BossEventToItsEndTest, OnTheGamesOwnService) {
    PlayToItsEndAndPast();
}

class BossEventToItsEndOnAServerTest : public OnASharedServer<BossEventToItsEnd> {
protected:
    BossEventToItsEndOnAServerTest() : OnASharedServer({.Name = "boss-event-end", .ServesBundles = true}) {}
};

TEST_F(BossEventToItsEndOnAServerTest, OnASharedServer) {
    WaitForTheSignIn();
    PlayToItsEndAndPast();
}

} // namespace
} // namespace brackwold
