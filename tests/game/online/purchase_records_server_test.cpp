#include "base/crypto/signature.h"
#include "tests/game/online/server_node.h"
#include "tests/game/shop/purchase_records.h"

#include <tuple>

namespace brackwold {
namespace {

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
        // That bundle's offer lists run 96 hours and rest 24, from its origin: for the list's bundle, the node's clock
        // goes to an hour into one, where the list sells. The other offers keep the day they were bought on.
        if (std::string_view(PurchaseRecordCases[std::get<0>(GetParam())].Name) != "OfferListBundle")
            return;
        const std::int64_t cycle = TimeSpan::FromHours(96 + 24).Ticks();
        const std::int64_t phase = (SystemClock().UtcNow() - DateTimeOffset(2026, 6, 2)).Ticks() % cycle;
        MoveClock(TimeSpan::FromTicks((cycle - phase + TimeSpan::FromHours(1).Ticks()) % cycle));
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
