#include "base/crypto/signature.h"
#include "base/time/date_time_offset.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/item_catalog.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/online/auth/i_authentication_service.h"
#include "game/online/i_server_time_provider.h"
#include "game/online/inbox/local/i_local_inbox_persistence.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "tests/game/online/away_rounds.h"
#include "tests/game/online/on_both_services.h"

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace brackwold {

class AdventurePanelView;

namespace {

/// The adventure played to its end and past it, through restarts, on both services: a stage won takes its ticket
/// once and records what it paid as the adventure's loot, which a restart keeps; past the adventure's end that loot is
/// listed in the inbox once, the next adventure starts cleared with its tickets full, and the late pass bought from
/// the message pays the loot once more and doubles the message once, across a restart and a later launch too.
template <class Base>
class AdventureToItsEnd : public Base {
protected:
    using Base::Base;

    IAdventurePersistence& Progress() const { return this->template Resolve<IAdventurePersistence>(); }
    std::int64_t Held(CurrencyType currency) const {
        return this->template Resolve<ICurrenciesPersistence>().GetCurrency(currency).Value();
    }
    /// What the player holds of each currency among the loot.
    std::map<CurrencyType, std::int64_t> HeldOf(const OrderedDictionary<int, std::int64_t>& loot) const {
        std::map<CurrencyType, std::int64_t> held;
        for (const auto& [id, amount] : loot)
            if (const Item& item = this->template Resolve<ItemCatalog>().GetItem(id).Item;
                item.ItemType == ItemType::Currencies)
                held[item.CurrencyType] = Held(item.CurrencyType);
        return held;
    }
    /// The held amounts with the loot's currencies added.
    std::map<CurrencyType, std::int64_t> Plus(std::map<CurrencyType, std::int64_t> held,
                                              const OrderedDictionary<int, std::int64_t>& loot) const {
        for (const auto& [id, amount] : loot)
            if (const Item& item = this->template Resolve<ItemCatalog>().GetItem(id).Item;
                item.ItemType == ItemType::Currencies)
                held[item.CurrencyType] += amount;
        return held;
    }
    /// The first stage past the start that pays a reward of its own, which the adventure records as loot.
    AdventureTileId FirstPayingStage() const {
        const IAdventureConfig& map = this->template Resolve<IAdventureModel>().CurrentAdventure()->AdventureConfig();
        for (int row = 1; row < map.RowCount(); ++row) {
            const auto& tiles = map.TileRows()[static_cast<std::size_t>(row)].Tiles;
            for (int index = 0; index < static_cast<int>(tiles.size()); ++index) {
                const AdventureTileSettings& tile = tiles[static_cast<std::size_t>(index)];
                if (tile.TileType == AdventureTileType::Level && !tile.ChapterData.OneTimeRewards.empty())
                    return {row, index};
            }
        }
        throw std::logic_error("the adventure has no stage that pays");
    }
    static OrderedDictionary<int, std::int64_t> Listed(const LocalMessage& message) {
        OrderedDictionary<int, std::int64_t> listed;
        for (const MsgItemDto& item : message->Items.value_or(std::vector<MsgItemDto>{}))
            listed[item.Id] += item.Amount;
        return listed;
    }
    static OrderedDictionary<int, std::int64_t> Plus(OrderedDictionary<int, std::int64_t> sum,
                                                     const OrderedDictionary<int, std::int64_t>& more) {
        for (const auto& [id, amount] : more)
            sum[id] += amount;
        return sum;
    }
    std::vector<LocalMessage> Ended() const {
        std::vector<LocalMessage> ended;
        for (const LocalMessage& message : this->template Resolve<ILocalInboxPersistence>().Messages())
            if (message->MessageType == LocalMessageType::AdventureEnd)
                ended.push_back(message);
        return ended;
    }

    /// Over the map after the stage come the panels named: the offer road's where its week's event runs, an offer's
    /// popup where it does not (its weeks begin with a day without one).
    void PlayToItsEndAndPast(int roundsAway = 0,
                             std::initializer_list<std::string_view> overTheMap = {"offer_road_panel", "popup"}) {
        // The roads judge the chapter reached only at their next evaluation, which a new server time or a return from
        // the background brings: without it the road's turn would depend on how soon the service's next answer comes.
        this->Play("chapter 16 \n wait 2 \n background \n foreground \n wait 1");
        this->Await([&] { return !Progress().AdventureId().Value().empty(); }, "the adventure");
        const std::string adventure = Progress().AdventureId().Value();
        // The rows before the first stage that pays are skipped; what that stage pays of its own is the loot.
        const AdventureTileId stage = FirstPayingStage();
        if (stage.Row > 1)
            Progress().UpdateProgress(stage, 0, adventure, true);
        Progress().SetAdventureInfoSeen(DateTimeOffset::UnixEpoch());
        this->template Resolve<IPanelManagementService>().template Open<AdventurePanelView>();
        this->Play(fmt::format("until mapScroll \n wait 2 \n tap tile{}_{}/button \n tap canEnterRoot/playButton \n"
                               "until touchArea \n strength 50 \n wait 2 \n win \n results \n tap openChestButton \n"
                               "wait 3 \n tap ChapterCompletePanel/closeButton",
                               stage.Row, stage.TileIndex));
        // The map opens again, and the launch's one unasked panel over it.
        this->CloseWhatOpensOver("mapScroll", overTheMap);
        this->Play("wait 2");
        EXPECT_EQ(Progress().GetCurrentTileId(), stage);
        EXPECT_EQ(Held(CurrencyType::AdventureTicket), 4);
        const OrderedDictionary<int, std::int64_t> loot = Progress().CollectedLoot();
        ASSERT_FALSE(HeldOf(loot).empty()) << "the stage's loot holds a currency";
        this->Restart();
        this->Play("wait 2");
        EXPECT_EQ(Progress().AdventureId().Value(), adventure);
        EXPECT_EQ(Progress().GetCurrentTileId(), stage);
        EXPECT_EQ(Held(CurrencyType::AdventureTicket), 4);
        EXPECT_EQ(Progress().CollectedLoot(), loot);

        // Back on the day after the adventure's end, while its late pass is still for sale, or whole adventures later.
        const AdventureSettings& played = *this->template Resolve<IAdventureModel>().CurrentAdventure();
        const std::int64_t day = TimeSpan::FromDays(1).Ticks();
        const std::int64_t left =
            played.EndTimeTicks - this->template Resolve<IServerTimeProvider>().LastReceivedTime().Value().Ticks();
        const auto daysEach = static_cast<int>((played.EndTimeTicks - played.StartTimeTicks + day / 2) / day);
        this->ComeBackAfter(static_cast<int>(left / day) + 1 + roundsAway * daysEach);
        this->Await([&] { return Progress().AdventureId().Value() != adventure && !Ended().empty(); },
                    "the next adventure");
        EXPECT_EQ(Progress().Progress().Count(), 1);
        EXPECT_EQ(Held(CurrencyType::AdventureTicket), 5);
        ASSERT_EQ(Ended().size(), 1u);
        EXPECT_EQ(Listed(Ended().front()), loot);
        this->Restart();
        this->Play("wait 2");
        ASSERT_EQ(Ended().size(), 1u);
        if (roundsAway > 0)
            return;

        // The late pass bought from the message pays the loot once more, and doubles the message once. The launch's
        // offer comes first.
        this->Play("wait 2");
        if (this->Find("popup"))
            this->Play("tap popup/closeButton \n until-gone popup");
        const std::map<CurrencyType, std::int64_t> held = HeldOf(loot);
        this->Play("tap inboxButton \n wait 2 \n tap Adventure \n until buyButton \n tap buyButton \n tap payButton");
        this->Await([&] { return HeldOf(loot) != held; }, "the late pass");
        this->Play("wait 2");
        const std::map<CurrencyType, std::int64_t> paid = Plus(held, loot);
        EXPECT_EQ(HeldOf(loot), paid);
        ASSERT_EQ(Ended().size(), 1u);
        EXPECT_EQ(Listed(Ended().front()), Plus(loot, loot));
        this->Restart();
        this->Play("wait 2");
        EXPECT_EQ(HeldOf(loot), paid);
        this->ComeBackAfter(1);
        ASSERT_EQ(Ended().size(), 1u);
        EXPECT_EQ(Listed(Ended().front()), Plus(loot, loot)) << "the message is doubled once";
    }
};

class AdventureToItsEndTest : public OnTheGamesOwnService<AdventureToItsEnd> {};

TEST_F(AdventureToItsEndTest, OnTheGamesOwnService) {
    // The wheel's and the draw's panels would come first after a run.
    WaitUntil([&] { return Resolve<IAuthenticationService>().IsAuthenticated().Value(); }, "the sign-in");
    Play("schedule event-lucky-wheel off \n schedule lucky-draw off");
    PlayToItsEndAndPast();
}

/// The shared server holds the game's own schedules, as its operators' script gives it, but the wheel's and the draw's,
/// which the game's own service turns off above: on the same date the same panel comes over the map.
class AdventureToItsEndOnAServerTest : public OnASharedServer<AdventureToItsEnd> {
protected:
    explicit AdventureToItsEndOnAServerTest(std::string database = {})
        : OnASharedServer({.Name = "adventure-end",
                           .ServesBundles = true,
                           .DefaultSchedules = {{"offer-road", "offer_road.json"},
                                                {"endless-treasure-road", "endless_treasure_road.json"},
                                                {"offer-list", "offer_list.json"},
                                                {"event-mega-lucky-wheel", "mega_lucky_wheel.json"},
                                                {"guildMission", "guild_missions.json"}},
                           .StoreSigningKey = std::string(SigningKeyBytes, 'k'),
                           .Database = std::move(database)}) {}
};

TEST_F(AdventureToItsEndOnAServerTest, OnASharedServer) {
    WaitForTheSignIn();
    PlayToItsEndAndPast();
}

/// The panel over the map on an away case's date, on either service: the road's week begins on a Monday with a day
/// without an event.
std::string_view OverTheMapOn(const AwayRounds& away) {
    const std::optional<DateTimeOffset> date = DateTimeOffset::TryParse(away.Date);
    return date && date->Weekday() == DayOfWeek::Monday ? "popup" : "offer_road_panel";
}

/// Played on a date, then missed for one and for two whole adventures: the played one's loot is listed once.
class AdventureAwayTest : public AdventureToItsEndTest, public testing::WithParamInterface<AwayRounds> {};

TEST_P(AdventureAwayTest, MissingWholeRounds) {
    StartOn(GetParam().Date);
    WaitUntil([&] { return Resolve<IAuthenticationService>().IsAuthenticated().Value(); }, "the sign-in");
    Play("schedule event-lucky-wheel off \n schedule lucky-draw off");
    PlayToItsEndAndPast(GetParam().Rounds, {OverTheMapOn(GetParam())});
}

INSTANTIATE_TEST_SUITE_P(Dates, AdventureAwayTest, testing::ValuesIn(AwayCases), AwayTestName);

/// The same on a shared server whose clock stands at the date as the device's, on each of its stores.
class AdventureAwayOnAServerTest : protected AwayDatabase,
                                   public AdventureToItsEndOnAServerTest,
                                   public testing::WithParamInterface<AwayRounds> {
protected:
    AdventureAwayOnAServerTest() : AwayDatabase(GetParam()), AdventureToItsEndOnAServerTest(Connection()) {}
};

TEST_P(AdventureAwayOnAServerTest, MissingWholeRounds) {
    if (IsMissing())
        GTEST_SKIP() << "no PostgreSQL cluster; ctest starts one with scripts/pg_cluster.sh";
    StartOn(GetParam().Date);
    PlayToItsEndAndPast(GetParam().Rounds, {OverTheMapOn(GetParam())});
}

INSTANTIATE_TEST_SUITE_P(Dates, AdventureAwayOnAServerTest, testing::ValuesIn(AwayServerCases), AwayTestName);

} // namespace
} // namespace brackwold
