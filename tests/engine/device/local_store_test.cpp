/*
 * Plays purchases through a LocalStore: they are paid, delivered, confirmed, restored, refused and
 * deferred, across launches that share a set of files. A Launch stands for one run of the game,
 * and its Listener records what the store reports. The harder tests make file operations fail one
 * after the other, or kill a process in the middle of its work. They then look at the files that
 * are left and at what a new Launch on them delivers.
 */
#include "base/crypto/encoding.h"
#include "base/crypto/entropy.h"
#include "base/crypto/signature.h"
#include "base/files/disk_file_system.h"
#include "base/files/memory_file_system.h"
#include "base/files/temporary_folder.h"
#include "base/frame/frame_loop.h"
#include "base/random/random.h"
#include "base/records/serialization.h"
#include "base/time/manual_clock.h"
#include "engine/device/local_store.h"
#include "tests/base/process/until_killed.h"

#include <csignal>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace brackwold {
namespace {

constexpr const char* Gems = "gems";
constexpr const char* NoAds = "no_ads";

/// Writes down what the store says.
struct Listener final : IStoreListener {
    void OnInitialized() override { IsInitialized = true; }
    void OnInitializeFailed(StoreInitializationFailureReason, const std::string&) override {}
    // Sorts the purchase by the state of its first receipt, so there must be at least one. The
    // answer Pending keeps the purchase open: a later launch gets it again unless the test calls
    // ConfirmPendingPurchase.
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& purchase,
                                             const std::vector<StoreReceiptRecord>& receipts) override {
        (receipts.front().State == StorePurchaseState::Deferred ? Deferred : Delivered).push_back(purchase);
        return PurchaseProcessingResult::Pending;
    }
    void OnPurchaseFailed(const StoreProduct& product, StorePurchaseFailureReason reason, const std::string&) override {
        Failed.emplace_back(product, reason);
    }

    bool IsInitialized = false;
    std::vector<StoreProduct> Delivered;
    std::vector<StoreProduct> Deferred;
    std::vector<std::pair<StoreProduct, StorePurchaseFailureReason>> Failed;
};

/// One launch of the game on the phone's files: a store, started with the two products.
struct Launch {
    // Starts the store and runs the frames in which it answers, so that a test finds purchases
    // left open by an earlier launch already in Heard. Two launches that stand for different
    // devices need different seeds.
    explicit Launch(IFileSystem& files, std::string signingKey = {}, std::uint64_t seed = 3)
        : Entropy(seed), Store(files, Entropy, Clock, std::move(signingKey)) {
        // Prices are in cents: 499 shows as 4.99 €.
        Store.Stock({{Gems, StoreProductKind::Consumable, 499}, {NoAds, StoreProductKind::NonConsumable, 299}});
        Attachment =
            Store.Initialize({{Gems, StoreProductKind::Consumable}, {NoAds, StoreProductKind::NonConsumable}}, Heard);
        Settle();
        // The key is read once, before any test fails the files.
        Store.ReceiptPublicKey();
    }
    // Lets go of the attachment while Store and Heard both still exist.
    ~Launch() { Attachment.Dispose(); }

    /// The store answers in later frames, and some answers lead to others.
    void Settle() {
        for (int frame = 0; frame < 3; ++frame)
            Loop.Step();
    }

    // InitiatePurchase only asks, and the purchase waits for Pay. The frames at the end let the
    // outcome reach Heard before the caller looks.
    void Buy(const char* product) {
        Store.InitiatePurchase(product);
        Store.Pay();
        Settle();
    }

    // The order counts: members are built from top to bottom, and Store is given Entropy and
    // Clock, so both must stand above it.
    FrameLoop Loop;
    SeededEntropy Entropy;
    ManualClock Clock;
    LocalStore Store;
    Listener Heard;
    Disposable Attachment;
};

TEST(LocalStoreTest, KeepsEachPurchaseUntilItIsConfirmedAndSignsItsReceipts) {
    MemoryFileSystem files;
    std::string publicKey;
    {
        Launch first(files);
        ASSERT_TRUE(first.Heard.IsInitialized);
        EXPECT_EQ(first.Store.Products().at(0).PriceText, "4.99 €");
        first.Buy(Gems);
        first.Buy(NoAds);
        ASSERT_EQ(first.Heard.Delivered.size(), 2u);
        // Confirms the non-consumable alone. The gems stay open for the second launch to find.
        first.Store.ConfirmPendingPurchase(first.Heard.Delivered[1]);
        publicKey = *FromBase64(first.Store.ReceiptPublicKey());
        EXPECT_TRUE(VerifiedContent(publicKey, first.Heard.Delivered[0].Receipt));
    }
    Launch second(files);
    ASSERT_EQ(second.Heard.Delivered.size(), 1u) << "the unconfirmed one comes again";
    EXPECT_EQ(second.Heard.Delivered[0].Definition.StoreId, Gems);
    EXPECT_EQ(*FromBase64(second.Store.ReceiptPublicKey()), publicKey) << "the key is made once";

    second.Store.RestoreTransactions([](bool, const std::string&) {});
    second.Settle();
    ASSERT_EQ(second.Heard.Delivered.size(), 2u) << "a restore brings the non-consumable alone";
    EXPECT_TRUE(second.Heard.Delivered[1].IsRestored);
    second.Buy(NoAds);
    const auto& [owned, reason] = second.Heard.Failed.back();
    EXPECT_EQ(reason, StorePurchaseFailureReason::DuplicateTransaction);
    EXPECT_EQ(owned.TransactionId, second.Heard.Delivered[1].TransactionId)
        << "a second purchase of what is owned shows the first, so that a savegame that lost it can take it back";
    EXPECT_TRUE(VerifiedContent(publicKey, owned.Receipt));
}

TEST(LocalStoreTest, DevicesThatSignWithASharedServersKeyPassItsCheckWithTransactionsOfTheirOwn) {
    const std::string key(SigningKeyBytes, 's');
    MemoryFileSystem oneFiles;
    MemoryFileSystem otherFiles;
    // Both devices share the key, so their receipts pass one check. The different seeds keep the
    // transaction ids apart, though each is the first purchase on its device.
    Launch one(oneFiles, key, 1);
    Launch other(otherFiles, key, 2);
    one.Buy(Gems);
    other.Buy(Gems);
    ASSERT_EQ(one.Heard.Delivered.size(), 1u);
    ASSERT_EQ(other.Heard.Delivered.size(), 1u);
    EXPECT_EQ(*FromBase64(one.Store.ReceiptPublicKey()), PublicKeyOf(key));
    EXPECT_TRUE(VerifiedContent(PublicKeyOf(key), one.Heard.Delivered[0].Receipt));
    EXPECT_TRUE(VerifiedContent(PublicKeyOf(key), other.Heard.Delivered[0].Receipt));
    // The server counts a consumable's transaction for the first account that shows it.
    EXPECT_NE(one.Heard.Delivered[0].TransactionId, other.Heard.Delivered[0].TransactionId);
    EXPECT_FALSE(oneFiles.Read(LocalStore::KeyFile)) << "a key handed out stays out of the data folder";
}

TEST(LocalStoreTest, AnswersAsItIsToldOnceAndSettlesWhatWasDeferred) {
    MemoryFileSystem files;
    Launch launch(files);
    const std::pair<StoreAnswer, StorePurchaseFailureReason> cases[] = {
        {StoreAnswer::Declined, StorePurchaseFailureReason::PaymentDeclined},
        {StoreAnswer::Unavailable, StorePurchaseFailureReason::PurchasingUnavailable},
        {StoreAnswer::Error, StorePurchaseFailureReason::Unknown},
        {StoreAnswer::AlreadyOwned, StorePurchaseFailureReason::DuplicateTransaction}};
    // There is no Pay here: an answer set beforehand ends the purchase by itself.
    for (const auto& [answer, reason] : cases) {
        launch.Store.SetNextAnswer(answer);
        launch.Store.InitiatePurchase(Gems);
        launch.Settle();
        EXPECT_EQ(launch.Heard.Failed.back().second, reason);
    }
    // The last answer set was AlreadyOwned, and it is used up: this purchase waits until Cancel
    // ends it.
    launch.Store.InitiatePurchase(Gems);
    launch.Store.Cancel();
    launch.Settle();
    EXPECT_EQ(launch.Heard.Failed.back().second, StorePurchaseFailureReason::UserCancelled);
    EXPECT_TRUE(launch.Heard.Delivered.empty());

    launch.Store.SetNextAnswer(StoreAnswer::Deferred);
    launch.Store.InitiatePurchase(Gems);
    launch.Settle();
    EXPECT_EQ(launch.Heard.Deferred.size(), 1u);
    // The deferred purchase now arrives as delivered, under the transaction id it was first
    // reported with, so the two reports can be matched.
    launch.Store.SettleDeferred();
    launch.Settle();
    ASSERT_EQ(launch.Heard.Delivered.size(), 1u);
    EXPECT_EQ(launch.Heard.Delivered[0].TransactionId, launch.Heard.Deferred[0].TransactionId);
}

// Repeats one purchase with file operation 1 failing, then 2, and so on. After each run a new
// launch on the same files must deliver just what the first one did: nothing if the purchase
// failed, the same transaction if it was paid.
TEST(LocalStoreTest, NoFailedFileOperationLosesAPaidPurchaseOrInventsOne) {
    MemoryFileSystem before;
    {
        // The first start writes the store's files, and every case below starts from them.
        const Launch firstStart{before};
    }
    for (int n = 1;; ++n) {
        // A fresh copy, so that no round starts from what an earlier one left behind.
        MemoryFileSystem files = before;
        std::vector<std::string> paid;
        {
            Launch first(files);
            // Set after the start, so that the failure falls into the purchase or into the end of
            // this launch, which still comes before StopFailing.
            files.FailOperation(n);
            first.Buy(Gems);
            for (const StoreProduct& purchase : first.Heard.Delivered)
                paid.push_back(purchase.TransactionId);
            // There is one outcome, delivered or failed: not both, and not silence.
            EXPECT_EQ(paid.size() + first.Heard.Failed.size(), 1u) << "operation " << n;
        }
        files.StopFailing();
        Launch second(files);
        ASSERT_EQ(second.Heard.Delivered.size(), paid.size()) << "operation " << n;
        if (!paid.empty())
            EXPECT_EQ(second.Heard.Delivered[0].TransactionId, paid[0]);
        EXPECT_TRUE(files.List("unreadable").empty()) << "operation " << n;
        // Nothing failed, so n is past the last operation, and each one before it has had its
        // turn.
        if (!files.HasFailed())
            break;
    }
}

// The account is first read as the store starts. A read that fails there, or a damaged account that cannot be put
// aside, must not leave the store taking the account for empty: the next purchase would write over it.
TEST(LocalStoreTest, NoFailedFileOperationAtAStartLosesTheAccountThatWasThere) {
    MemoryFileSystem paid;
    std::string openBefore;
    {
        Launch firstStart{paid};
        // Not confirmed, so this purchase is still open in the account that the cases start from.
        firstStart.Buy(NoAds);
        openBefore = firstStart.Heard.Delivered.at(0).TransactionId;
    }
    MemoryFileSystem damaged = paid;
    // The same files, with an account that breaks off in the middle of its JSON.
    damaged.Write(LocalStore::AccountFile, "{\"Owned\": [");
    for (MemoryFileSystem* before : {&paid, &damaged}) {
        const std::string account = *before->Read(LocalStore::AccountFile);
        for (int n = 1;; ++n) {
            SCOPED_TRACE(n);
            MemoryFileSystem files = *before;
            // Set before the launch, so that the failure can hit the start itself.
            files.FailOperation(n);
            {
                // With a key handed out, as the key file's own failures are not what this test is about.
                Launch launch(files, std::string(SigningKeyBytes, 's'));
                launch.Buy(Gems);
                // The open NoAds purchase may be delivered as well, so the gems are counted apart.
                const auto isGems = [](const StoreProduct& each) { return each.Definition.StoreId == Gems; };
                EXPECT_EQ(std::ranges::count_if(launch.Heard.Delivered, isGems) + launch.Heard.Failed.size(), 1u);
            }
            const bool hasFailed = files.HasFailed();
            files.StopFailing();
            if (before == &paid) {
                Launch next(files);
                EXPECT_THAT(next.Heard.Delivered,
                            testing::Contains(testing::Field(&StoreProduct::TransactionId, openBefore)))
                    << "the purchase that was open before";
            } else {
                // A damaged account names no purchase to look for. What counts is that its text
                // survives in some file, under whatever path.
                std::vector<std::string> contents;
                for (const std::string& path : files.List(""))
                    contents.push_back(*files.Read(path));
                EXPECT_THAT(contents, testing::Contains(account)) << "the damaged account, put aside or not";
            }
            if (!hasFailed)
                break;
        }
    }
}

/// A copy of this process buys and confirms gems on the disk until it is killed. Gives the number of the last purchase
/// it saw confirmed.
int BuyUntilKilled(const std::filesystem::path& folder, int microseconds) {
    return LastReportBeforeKill(
        [&folder](const std::function<void(int)>& report) {
            DiskFileSystem files(folder);
            Launch launch(files);
            // An earlier round may have been killed between paying and confirming. What it left
            // open is confirmed first, so that purchases do not pile up and the account holds at
            // most one open.
            for (const StoreProduct& again : launch.Heard.Delivered)
                launch.Store.ConfirmPendingPurchase(again);
            for (;;) {
                launch.Buy(Gems);
                launch.Store.ConfirmPendingPurchase(launch.Heard.Delivered.back());
                // Skips the 7 characters of "sample-". From "sample-12-x" that leaves "12-x", and
                // stoi stops at the dash and gives 12. The report follows the confirmation, so a
                // reported number belongs to a purchase that was confirmed.
                report(std::stoi(launch.Heard.Delivered.back().TransactionId.substr(7)));
            }
        },
        microseconds);
}

TEST(LocalStoreTest, KillingTheStoreWhileItWritesLeavesTheAccountWhole) {
    const TemporaryFolder folder;
    DiskFileSystem files(folder.Path());
    Random random(1);
    // The rounds share one folder, so each starts from what the last kill left behind. The waits
    // go up to a tenth of a second, to let the kill fall at different points of the work.
    for (int round = 0; round < 20; ++round) {
        const int confirmed = BuyUntilKilled(folder.Path(), random.Next(0, 100'000));
        const LocalStoreAccount account =
            ParseRecord<LocalStoreAccount>(*files.Read(LocalStore::AccountFile), JsonFormat::Savegame(), "account");
        // Killed between two writes, the account shows the last confirmed purchase, or the next one paid and maybe
        // confirmed; never a purchase confirmed without being paid, nor a paid one lost.
        const int last = account.NextTransaction - 1;
        ASSERT_TRUE(last == confirmed || last == confirmed + 1) << last << " after " << confirmed;
        ASSERT_LE(account.Open.size(), 1u);
        if (!account.Open.empty())
            EXPECT_TRUE(account.Open[0].TransactionId.starts_with(fmt::format("sample-{}-", last)));
        // This launch confirms nothing, so what is open stays open for the next round to confirm.
        Launch next(files);
        EXPECT_EQ(next.Heard.Delivered.size(), account.Open.size()) << "what is open comes again";
        EXPECT_TRUE(files.List("unreadable").empty());
    }
}

TEST(LocalStoreTest, PutsADamagedAccountAsideAndStartsAnew) {
    MemoryFileSystem files;
    files.Write(LocalStore::AccountFile, "{\"Owned\": [");
    Launch launch(files);
    EXPECT_TRUE(launch.Heard.IsInitialized);
    // The damaged text is moved away rather than lost, and the store then sells as it would on a
    // first start.
    EXPECT_EQ(files.List("unreadable").size(), 1u);
    launch.Buy(Gems);
    EXPECT_EQ(launch.Heard.Delivered.size(), 1u);
}

} // namespace
} // namespace brackwold
