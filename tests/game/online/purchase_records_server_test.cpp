#include "base/crypto/signature.h"
#include "base/json/json.h"
#include "base/records/serialization.h"
#include "engine/assets/assets.h"
#include "game/online/schedule/recurring_schedule.h"
#include "tests/game/online/server_node.h"
#include "tests/game/shop/purchase_records.h"

#include <tuple>

namespace brackwold {
namespace {

/// How the offer lists of the bundle that the node serves recur.
RecurringSchedule ListRecurrence() {
    const Json bundle = ParseJson(Assets::Installed().Read("baked/bundles/offer_list.json"), "offer_list.json");
    return FromJson<RecurringSchedule>(bundle.at("Recurrence"), JsonFormat::Tuning(), "offer_list.json");
}

/// An hour after the start of the list that runs at the time, or of the next one if that hour has passed.
DateTimeOffset AnHourIntoAList(const RecurringSchedule& recurrence, DateTimeOffset time) {
    const TimeSpan hour = TimeSpan::FromHours(1);
    RecurringEvent list = NextRecurringEvent(recurrence, time);
    if (list.Start + hour <= time)
        list = NextRecurringEvent(recurrence, list.End);
    return list.Start + hour;
}

/// The sample store's key, which the node checks receipts with.
std::string SigningKey() {
    return std::string(SigningKeyBytes, 'k');
}

class PurchaseRecordsServerTest : public ServerNodeGameTest, public testing::WithParamInterface<std::tuple<int, int>> {
protected:
    PurchaseRecordsServerTest()
        : ServerNodeGameTest({.Name = "purchases",
                              .ServesBundles = true,
                              .DefaultSchedules = {{"offer-list", "offer_list.json"}},
                              .StoreSigningKey = SigningKey()}) {
        // The node's clock goes on to an hour into one of that bundle's lists, where the list sells whatever the day
        // the test runs on. The other offers keep the day they were bought on.
        if (std::string_view(PurchaseRecordCases[std::get<0>(GetParam())].Name) != "OfferListBundle")
            return;
        const DateTimeOffset now = SystemClock().UtcNow();
        MoveClock(AnHourIntoAList(ListRecurrence(), now) - now);
    }
};

// As on the game's own service: a crash in any of the ten frames after the payment, and the shared server checks the
// receipt again at the next start. The grant and every record of it come once.
TEST_P(PurchaseRecordsServerTest, APurchaseAndItsRecordsComeOnceWhateverFrameACrashEndsTheGameIn) {
    const auto [which, frames] = GetParam();
    WaitForTheSignIn();
    BuyAndCrash(
        *this, PurchaseRecordCases[which], frames,
        [this](std::string_view steps) {
            Play(steps);
            // Time for what the steps asked of the node: a schedule's bundle, the sign-in after a chapter's restart.
            WaitWithTheNode(0.5F);
        },
        [this](const std::function<bool()>& isSettled) {
            WaitForTheNode(isSettled, "the purchase");
            WaitWithTheNode(1);
        });
}

INSTANTIATE_TEST_SUITE_P(, PurchaseRecordsServerTest,
                         testing::Combine(testing::Range(0, static_cast<int>(std::size(PurchaseRecordCases))),
                                          testing::Range(0, 10)),
                         [](const testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return fmt::format("{}_frame{}", PurchaseRecordCases[std::get<0>(info.param)].Name,
                                                std::get<1>(info.param));
                         });

} // namespace
} // namespace brackwold
