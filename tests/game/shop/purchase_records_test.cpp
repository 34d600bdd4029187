#include "engine/device/local_store.h"
#include "game/shop/i_shop_model.h"
#include "game/shop/packages/i_iap_package_model.h"
#include "tests/game/game_fixture.h"
#include "tests/game/shop/purchase_records.h"

namespace brackwold {
namespace {

class PurchaseRecordsTest : public GameTest, public testing::WithParamInterface<std::tuple<int, int>> {};

// A crash in any of the frames after the payment: the store delivers the purchase again at the next start, and its
// grant and every record of it come once, whether the crash fell before the grant, between it and the store's
// confirmation, or after both.
TEST_P(PurchaseRecordsTest, APurchaseAndItsRecordsComeOnceWhateverFrameACrashEndsTheGameIn) {
    const auto [which, frames] = GetParam();
    BuyAndCrash(
        *this, PurchaseRecordCases[which], frames, [this](std::string_view steps) { Play(steps); },
        [this](const std::function<bool()>& isSettled) {
            Play("wait 2");
            EXPECT_TRUE(isSettled());
        });
}

INSTANTIATE_TEST_SUITE_P(, PurchaseRecordsTest,
                         testing::Combine(testing::Range(0, static_cast<int>(std::size(PurchaseRecordCases))),
                                          testing::Range(0, 10)),
                         [](const testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return fmt::format("{}_frame{}", PurchaseRecordCases[std::get<0>(info.param)].Name,
                                                std::get<1>(info.param));
                         });

class PurchaseRedeliveryTest : public GameTest {};

// The store could not close the purchase, and delivers it again at every start until it can: the savegame knows it
// granted, and only confirms it. Its records must not count it a second time.
TEST_F(PurchaseRedeliveryTest, APurchaseConfirmedASecondTimeRecordsNothingMore) {
    for (const PurchaseRecordCase& bought : PurchaseRecordCases) {
        SCOPED_TRACE(bought.Name);
        Play("reinstall");
        Play(bought.Setup);
        IIapPackageModel* const* package = Resolve<IShopModel>().IapsByStoreId().Find(bought.StoreId);
        ASSERT_TRUE(package);
        (*package)->InitiatePurchase();
        Play("until payButton \n tap payButton");
        Phone().Files.MakeUnwritable(LocalStore::AccountFile);
        Play("wait 2");
        Phone().Files.MakeWritable(LocalStore::AccountFile);
        EXPECT_EQ(bought.Records(*this), 1);
        Play("restart \n wait 2 \n restart \n wait 2");
        EXPECT_EQ(bought.Records(*this), 1);
    }
}

} // namespace
} // namespace brackwold
