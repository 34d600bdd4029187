#pragma once

#include "base/inject/inject.h"
#include "base/reactive/subject.h"
#include "base/records/record.h"
#include "engine/device/store_platform.h"

#include <filesystem>
#include <optional>
#include <set>

namespace brackwold {

class IClock;
class IEntropy;
class IFileSystem;

/// How the local store answers the next purchase: the payment sheet, or a scripted answer.
NAMED_ENUM(StoreAnswer, Sheet, Declined, Unavailable, Error, Deferred, AlreadyOwned);

/// A product as the store's own console lists it.
struct LocalStoreListing {
    std::string StoreId;
    StoreProductKind Kind{};
    /// In cents.
    int PriceCents = 0;
};

/// The sheet on which the player pays or cancels a purchase.
struct StoreSheetRequest {
    std::string StoreId;
    std::string PriceText;
};

/// One purchase in the local store's account.
struct LocalStoreTransaction {
    std::string TransactionId;
    std::string StoreId;
    StorePurchaseState State{};
    RECORD(LocalStoreTransaction, TransactionId, StoreId, State);
};

/// What the local store keeps of its player.
struct LocalStoreAccount {
    /// The non-consumables bought, each with the transaction that bought it.
    std::vector<LocalStoreTransaction> Owned;
    /// Delivered and not yet confirmed, or waiting to be settled.
    std::vector<LocalStoreTransaction> Open;
    int NextTransaction = 1;
    RECORD(LocalStoreAccount, Owned, Open, NextTransaction);
};

/// A store that acts as a phone's and says what it is: nothing is charged. It keeps an account in the data folder,
/// which a new savegame leaves alone: what was bought to keep, and each purchase until the game confirms it, so that
/// an unconfirmed one comes again at every start. It signs its receipts with a key of its own, made on first use, or
/// with the one that a shared server's operators hand out, as every device's receipts must pass the server's one key.
class LocalStore final : public IStorePlatform {
public:
    static constexpr std::string_view AccountFile = "store/account.json";
    static constexpr std::string_view KeyFile = "store/signing_key";

    /// A signing key as a key file holds it, base64 on one line. Throws std::invalid_argument, naming the file, for
    /// one that cannot be read or holds no key.
    static std::string ReadSigningKey(const std::filesystem::path& file);

    LocalStore(IFileSystem& files, IEntropy& entropy, IClock& clock, std::string signingKey = {});
    /// Signs with the given key, unless it is empty; it is never written to the data folder.
    explicit LocalStore(std::string signingKey = {});

    /// What the store sells, from its console. Until then it sells nothing.
    void Stock(std::vector<LocalStoreListing> listings);

    Disposable Initialize(std::vector<StoreProductDefinition> products, IStoreListener& listener) override;
    std::vector<StoreProduct> Products() const override;
    void InitiatePurchase(const std::string& storeId) override;
    void ConfirmPendingPurchase(const StoreProduct& purchase) override;
    void RestoreTransactions(std::function<void(bool, const std::string&)> done) override;
    bool CanRestore() const override { return true; }

    std::string ReceiptPublicKey() override;

    /// For the next purchase only.
    void SetNextAnswer(StoreAnswer answer) { _nextAnswer = answer; }
    /// Settles the deferred purchases, which are then delivered as paid.
    void SettleDeferred();

    Observable<StoreSheetRequest> OnSheetRequested() const { return _sheetRequested; }
    /// A paid purchase that the game confirmed, once it is closed in the account: the store owes nothing more for it.
    Observable<LocalStoreTransaction> OnPurchaseClosed() const { return _purchaseClosed; }
    /// The player's choice on the sheet.
    void Pay();
    void Cancel();

private:
    using Transaction = LocalStoreTransaction;
    using Account = LocalStoreAccount;

    const LocalStoreListing* Listing(const std::string& storeId) const;
    StoreProduct ProductOf(const LocalStoreListing& listing) const;
    StoreProduct Delivery(const Transaction& transaction, bool restored);
    std::string Receipt(const Transaction& transaction, bool restored);
    void Deliver(const Transaction& transaction, bool restored);
    void Fail(const std::string& storeId, StorePurchaseFailureReason reason, const std::string& message = {});
    void FailOwned(StoreProduct product);
    void Later(std::function<void()> action);
    /// Throws FileError, and reads the file again at the next call, when it cannot be read.
    Account& LoadedAccount();
    /// The account, or null once the purchase of that product has been failed for a file that cannot be read.
    const Account* AccountOrFail(const std::string& storeId);
    /// Throws FileError; then the account is as it was.
    void Save(const Account& account);
    const std::string& SigningKey();
    void Buy(const LocalStoreListing& listing, StorePurchaseState state);

    IFileSystem& _files;
    IEntropy& _entropy;
    IClock& _clock;
    std::vector<LocalStoreListing> _listings;
    std::set<std::string> _registered;
    std::optional<Account> _account;
    std::optional<std::string> _signingKey;
    IStoreListener* _listener = nullptr;
    std::shared_ptr<int> _attachment;
    StoreAnswer _nextAnswer = StoreAnswer::Sheet;
    std::optional<std::string> _sheetFor;
    Subject<StoreSheetRequest> _sheetRequested;
    Subject<LocalStoreTransaction> _purchaseClosed;
};

} // namespace brackwold
