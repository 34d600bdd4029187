/*
 * Tracks events through the analytics service and reads them back from the log file, which holds
 * one JSON object on each line. Most tests call Logged() first to pass over what is already there,
 * then track something and call it again, which returns the new names and leaves the whole lines
 * in _new. Other tests look at the file itself, when it is full or holds a torn line, and the last
 * one checks how level starts pace the interstitials.
 */
#include "base/files/i_file_system.h"
#include "base/json/json.h"
#include "game/economy/item_catalog.h"
#include "game/economy/transaction_data.h"
#include "game/run/game_mode.h"
#include "game/run/player/hero_id.h"
#include "game/run/wave_type.h"
#include "game/services/ads/ad_placement.h"
#include "game/services/ads/i_ad_service.h"
#include "game/services/ads/i_interstitial_model.h"
#include "game/services/analytics/analytics_event_log.h"
#include "game/services/analytics/i_analytics_persistence.h"
#include "game/services/analytics/i_analytics_service.h"
#include "tests/game/game_fixture.h"

#include <algorithm>
#include <sstream>

namespace brackwold {
namespace {

class AnalyticsTest : public GameTest {
protected:
    IAnalyticsService& Analytics() { return Resolve<IAnalyticsService>(); }

    /// The names or tokens logged since the last call.
    std::vector<std::string> Logged() {
        std::vector<std::string> names;
        _new.clear();
        // A log that does not exist yet reads as empty and gives no names.
        std::istringstream lines(Files().Read(AnalyticsEventLog::Path).value_or(""));
        int index = 0;
        for (std::string line; std::getline(lines, line); ++index) {
            if (index < _seen)
                continue;
            const Json event = Json::parse(line);
            _new.push_back(event);
            // A line with a token gives the token and its level, as in "w8bz5i level=3", and
            // nothing after the equals sign if it has no level. Other lines give the event's name.
            names.push_back(event.contains("token")
                                ? event.value("token", "") + " level=" + event["params"].value("level", "")
                                : event.value("event", ""));
        }
        _seen = index;
        return names;
    }

    /// Those lines, whole.
    std::vector<Json> _new;
    // The number of lines already read. It holds only while the file grows at its end, so a test
    // that replaces the log has to read the file directly.
    int _seen = 0;
};

TEST_F(AnalyticsTest, ChapterCompletionSendsItsMilestonesAndTheFastChapterTenOnce) {
    Logged();
    // Neither a chapter in Hard mode nor a negative chapter number sends anything, though chapter
    // 10 in Normal mode sends four lines below.
    Analytics().TrackChapterComplete(GameMode::Hard, 10);
    Analytics().TrackChapterComplete(GameMode::Normal, -1);
    EXPECT_TRUE(Logged().empty());

    Analytics().TrackChapterComplete(GameMode::Normal, 0);
    EXPECT_EQ(Logged(), (std::vector<std::string>{"c2ly6o level="}));
    Analytics().TrackChapterComplete(GameMode::Normal, 3);
    EXPECT_EQ(Logged(), (std::vector<std::string>{"w8bz5i level=3"}));

    // The first completion of chapter 10 sends all four in this order. A repeat sends the first
    // two again, while the event for the fast chapter and the token after it go out once.
    const std::vector<std::string> fast{"p3xn8e level=", "w8bz5i level=10", "chapter_10_complete_within_24_hours",
                                        "e5wq2j level="};
    Analytics().TrackChapterComplete(GameMode::Normal, 10);
    EXPECT_EQ(Logged(), fast);
    Analytics().TrackChapterComplete(GameMode::Normal, 10);
    EXPECT_EQ(Logged(), (std::vector<std::string>{"p3xn8e level=", "w8bz5i level=10"}));
}

TEST_F(AnalyticsTest, EventsAreTypedAndLeaveOutWhatTheModeLacks) {
    Logged();
    WaveReport wave{GameMode::Normal, 4, 2, WaveType::Boss, true, 12.5f, HeroId::Knight, -1, -1};
    Analytics().TrackWaveStart(wave);
    Logged();
    // A copy, since the next Logged() clears _new. The first new line is the wave's, because the
    // call at the top passed over the earlier ones.
    const Json params = _new.at(0).at("params");
    EXPECT_EQ(params.at("game_mode"), "Normal");
    EXPECT_EQ(params.at("chapter_number"), 4);
    EXPECT_EQ(params.at("wave_type"), "Boss");
    // The flag is logged as text, while the chapter and the playtime stay numbers. 12.5 has an
    // exact float value, so comparing for equality works.
    EXPECT_EQ(params.at("is_last_wave"), "True");
    EXPECT_EQ(params.at("playtime_seconds"), 12.5);
    EXPECT_FALSE(params.contains("league"));
    EXPECT_TRUE(params.contains("perf_ram_usage"));

    // League 0 is a real value: the key that was missing before must now appear with 0.
    wave.League = 0;
    Analytics().TrackWaveStart(wave);
    Logged();
    EXPECT_EQ(_new.at(0).at("params").at("league"), 0);
}

TEST_F(AnalyticsTest, AnAdWatchedInAWaveNamesTheAdAsOneOutsideARunAndAddsTheWave) {
    const AdWatchedEvent ad{AdPlacement::Revive, AdType::RewardedAd, "network", "spot", "unit", 0.25};
    const auto logged = [this] {
        Logged();
        // Searches by event name, so other lines logged by the same call do no harm. Each use has
        // to follow its own Track call, as it takes in the lines that are new at that moment.
        const auto found =
            std::ranges::find(_new, "ad_watched", [](const Json& line) { return line.value("event", ""); });
        // If the event is missing this is a null value, and the ASSERT on the first key then
        // fails.
        return found == _new.end() ? Json() : found->at("params");
    };
    Logged();
    Analytics().TrackAdWatched(ad);
    const Json alone = logged();
    Analytics().TrackAdWatched(ad, WaveReport{GameMode::Hard, 7, 3, WaveType::Boss, false, 1, HeroId::Knight, -1, -1});
    const Json inWave = logged();
    for (const char* key :
         {"ad_placement", "ad_type", "revenue", "ad_source", "ad_network_placement", "ad_unit_name"}) {
        SCOPED_TRACE(key);
        // Comes before at(), which throws on a missing key.
        ASSERT_TRUE(alone.contains(key));
        EXPECT_EQ(inWave.at(key), alone.at(key));
    }
    EXPECT_EQ(alone.at("ad_unit_name"), "unit");
    EXPECT_EQ(alone.at("ad_network_placement"), "spot");
    EXPECT_EQ(inWave.at("game_mode"), "Hard");
    EXPECT_EQ(inWave.at("wave_number"), 3);
    EXPECT_FALSE(alone.contains("wave_number"));
}

TEST_F(AnalyticsTest, ATransactionCarriesTenItemsASideAndNoPerformanceFigures) {
    const int coins = Resolve<const ItemCatalog>().FindByKey("Coins")->Id;
    // Twelve items are two more than a side may carry, so the keys end at ItemPayout10. The
    // payment has exactly ten, and its last one must still be there.
    ItemList payout(12, ItemDto{coins, 5});
    Logged();
    Analytics().TrackTransaction(
        TransactionData::PayAndReceive(ItemList(10, ItemDto{coins, 1}), payout, TransactionSource::RewardedAd));
    ASSERT_EQ(Logged(), (std::vector<std::string>{"economy_transaction"}));
    // A reference is enough here, as no later Logged() call clears _new.
    const Json& params = _new.at(0).at("params");
    EXPECT_EQ(params.at("source"), "RewardedAd");
    // An item is logged as JSON inside a string, so the order of its keys and the lack of spaces
    // matter. The doubled braces are fmt's way to write a single one.
    EXPECT_EQ(params.at("ItemPayout1"), fmt::format(R"({{"Id":{},"Name":"Currencies/Coins","Amount":5}})", coins));
    EXPECT_TRUE(params.contains("ItemPayment10"));
    EXPECT_TRUE(params.contains("ItemPayout10"));
    EXPECT_FALSE(params.contains("ItemPayout11"));
    // Outside a run there is no mode, and past the parameter limit no performance figures.
    EXPECT_FALSE(params.contains("game_mode"));
    EXPECT_FALSE(params.contains("perf_ram_usage"));
    EXPECT_TRUE(params.contains("current_gems"));
}

TEST_F(AnalyticsTest, AFullLogBecomesTheOlderOne) {
    Files().Write(AnalyticsEventLog::OlderPath, "gone\n");
    // With its newline this makes MaxBytes - 9 bytes, too many for another event to fit. The older
    // file must then have exactly that size, which shows that its former text was replaced and not
    // added to.
    Files().Write(AnalyticsEventLog::Path, std::string(AnalyticsEventLog::MaxBytes - 10, 'x') + "\n");
    Analytics().TrackAdDailyRewardWatched();
    EXPECT_EQ(Files().Size(AnalyticsEventLog::OlderPath), AnalyticsEventLog::MaxBytes - 9);
    const std::string fresh = Files().Read(AnalyticsEventLog::Path).value();
    // Parsing the whole file as one object also proves that the new log holds nothing but this
    // event.
    EXPECT_EQ(Json::parse(fresh).value("event", ""), "ad_daily_reward_watched");
}

// A line that a failed write tore, and that the next event went on with, as a launch after a full disk does, hides
// neither that event from a script nor the lines around it.
TEST_F(AnalyticsTest, AScriptReadsTheEventsAroundATornLine) {
    Analytics().TrackAdDailyRewardWatched();
    // The piece ends inside a string and without a newline, as a write that was cut off would
    // leave it.
    Files().Append(AnalyticsEventLog::Path, R"({"platform":"analytics","event":"wave_st)");
    Analytics().TrackUiPopupInteraction("profile", UiInteractionType::Close);
    Play("event ad_daily_reward_watched \n event ui_interaction panel_name=profile");
}

TEST_F(AnalyticsTest, InterstitialPacingCountsLevelStartsPerSession) {
    IInterstitialModel& interstitials = Resolve<IInterstitialModel>();
    IInterstitialPersistence& count = Resolve<IInterstitialPersistence>();
    IAdService& ads = Resolve<IAdService>();
    ASSERT_TRUE(ads.IsInterstitialAvailable().Value());

    // Every third start of a session, never sooner than the configured time after the last one.
    for (int start = 1; start <= 2; ++start) {
        // The first two starts play no ad, so their tasks need no waiting for.
        interstitials.TryPlayLevelStartInterstitial().Forget();
        EXPECT_EQ(ads.InterstitialState().Value(), VideoAdState::Available) << "start " << start;
    }
    // The task is kept because it completes only after the ad has been closed.
    const Task<> third = interstitials.TryPlayLevelStartInterstitial();
    EXPECT_NE(ads.InterstitialState().Value(), VideoAdState::Available);
    Tap("closeButton");
    WaitUntil([&] { return third.IsCompleted(); }, "the interstitial");
    // The sixth start is a third one again, but it comes too soon after the last ad, so none
    // plays. It is counted all the same.
    for (int start = 4; start <= 6; ++start)
        interstitials.TryPlayLevelStartInterstitial().Forget();
    EXPECT_EQ(ads.InterstitialState().Value(), VideoAdState::Available);
    EXPECT_EQ(count.SessionLevelStartCount(), 6);

    ReactiveProperty<int>& session = Resolve<IAnalyticsPersistence>().SessionNumber();
    session.Set(session.Value() + 1);
    // A new session number is enough to bring the count to 0, without another level start.
    EXPECT_EQ(count.SessionLevelStartCount(), 0);
    EXPECT_EQ(count.LastSessionNumber(), session.Value());
}

} // namespace
} // namespace brackwold
