#include "engine/device/local_store.h"

#include "base/crypto/encoding.h"
#include "base/crypto/entropy.h"
#include "base/crypto/signature.h"
#include "base/files/i_file_system.h"
#include "base/files/unreadable_files.h"
#include "base/frame/frame_loop.h"
#include "base/log/log.h"
#include "base/records/serialization.h"
#include "base/time/i_clock.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace brackwold {

namespace {

/// What a receipt vouches for. The backend reads the same fields.
struct ReceiptContent {
    std::string TransactionId;
    std::string StoreId;
    StoreProductKind Kind{};
    StorePurchaseState State{};
    bool Restored = false;
    RECORD(ReceiptContent, TransactionId, StoreId, AsName(Kind), AsName(State), Restored);
};

constexpr std::uint64_t MaxAccountBytes = 1 << 20;
constexpr std::size_t TransactionIdBytes = 16;

} // namespace

std::string LocalStore::ReadSigningKey(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::string text;
    std::getline(stream, text);
    const std::optional<std::string> key = FromBase64(text);
    if (!stream || !key || key->size() != SigningKeyBytes)
        throw std::invalid_argument(fmt::format("{} holds no store key", file.string()));
    return *key;
}

LocalStore::LocalStore(IFileSystem& files, IEntropy& entropy, IClock& clock, std::string signingKey)
    : _files(files), _entropy(entropy), _clock(clock) {
    if (!signingKey.empty())
        _signingKey = std::move(signingKey);
}

LocalStore::LocalStore(std::string signingKey) : LocalStore(Inject(), Inject(), Inject(), std::move(signingKey)) {}

void LocalStore::Stock(std::vector<LocalStoreListing> listings) {
    _listings = std::move(listings);
}

Disposable LocalStore::Initialize(std::vector<StoreProductDefinition> products, IStoreListener& listener) {
    _listener = &listener;
    _attachment = std::make_shared<int>(0);
    _registered.clear();
    for (const StoreProductDefinition& product : products) {
        if (Listing(product.StoreId))
            _registered.insert(product.StoreId);
    }
    Later([this] {
        if (_registered.empty()) {
            _listener->OnInitializeFailed(StoreInitializationFailureReason::NoProductsAvailable, "");
            return;
        }
        _listener->OnInitialized();
        // What was paid and never confirmed comes again, as a phone's store does at every start.
        for (const Transaction& open : std::vector(LoadedAccount().Open))
            Deliver(open, false);
    });
    return Disposable::Create([this, attachment = std::weak_ptr(_attachment)] {
        if (attachment.lock() == _attachment) {
            _listener = nullptr;
            _attachment.reset();
        }
    });
}

std::vector<StoreProduct> LocalStore::Products() const {
    std::vector<StoreProduct> products;
    for (const LocalStoreListing& listing : _listings) {
        if (_registered.contains(listing.StoreId))
            products.push_back(ProductOf(listing));
    }
    return products;
}

void LocalStore::InitiatePurchase(const std::string& storeId) {
    const LocalStoreListing* listing = Listing(storeId);
    if (!listing || !_registered.contains(storeId))
        return Fail(storeId, StorePurchaseFailureReason::ProductUnavailable);
    if (_sheetFor)
        return Fail(storeId, StorePurchaseFailureReason::ExistingPurchasePending);
    const Account* account = AccountOrFail(storeId);
    if (!account)
        return;
    // A purchase of the product that waits to be settled holds the next one back, as a phone's store does: a pass or
    // a limited offer paid for twice would be granted once.
    if (std::ranges::any_of(account->Open, [&storeId](const Transaction& each) {
            return each.StoreId == storeId && each.State == StorePurchaseState::Deferred;
        }))
        return Fail(storeId, StorePurchaseFailureReason::ExistingPurchasePending);
    const StoreAnswer answer = std::exchange(_nextAnswer, StoreAnswer::Sheet);
    switch (answer) {
    case StoreAnswer::Sheet:
        _sheetFor = storeId;
        _sheetRequested.OnNext({storeId, ProductOf(*listing).PriceText});
        return;
    case StoreAnswer::Declined: return Fail(storeId, StorePurchaseFailureReason::PaymentDeclined);
    case StoreAnswer::Unavailable: return Fail(storeId, StorePurchaseFailureReason::PurchasingUnavailable);
    case StoreAnswer::Error:
        return Fail(storeId, StorePurchaseFailureReason::Unknown, "The sample store was told to fail this purchase");
    case StoreAnswer::Deferred: return Buy(*listing, StorePurchaseState::Deferred);
    case StoreAnswer::AlreadyOwned: {
        const auto& owned = account->Owned;
        const auto bought = std::ranges::find(owned, storeId, &Transaction::StoreId);
        return FailOwned(bought != owned.end() ? Delivery(*bought, false) : ProductOf(*listing));
    }
    }
}

void LocalStore::Pay() {
    const std::optional<std::string> storeId = std::exchange(_sheetFor, std::nullopt);
    if (const LocalStoreListing* listing = storeId ? Listing(*storeId) : nullptr)
        Buy(*listing, StorePurchaseState::Purchased);
}

void LocalStore::Cancel() {
    if (const std::optional<std::string> storeId = std::exchange(_sheetFor, std::nullopt))
        Fail(*storeId, StorePurchaseFailureReason::UserCancelled);
}

void LocalStore::Buy(const LocalStoreListing& listing, StorePurchaseState state) {
    const Account* loaded = AccountOrFail(listing.StoreId);
    if (!loaded)
        return;
    Account account = *loaded;
    if (listing.Kind != StoreProductKind::Consumable) {
        // What is owned already is refused with the receipt of its purchase, as a phone's store does, so that a
        // savegame that lost it can take it back.
        const auto owned = std::ranges::find(account.Owned, listing.StoreId, &Transaction::StoreId);
        if (owned != account.Owned.end())
            return FailOwned(Delivery(*owned, false));
    }
    // Unique beyond this device too: a shared server counts a consumable's transaction for the first account that
    // shows it, and every device's count starts at one.
    const Transaction bought{
        fmt::format("sample-{}-{}", account.NextTransaction++, ToHex(_entropy.NextBytes(TransactionIdBytes))),
        listing.StoreId, state};
    account.Open.push_back(bought);
    if (listing.Kind != StoreProductKind::Consumable && state == StorePurchaseState::Purchased)
        account.Owned.push_back(bought);
    try {
        Save(account);
    } catch (const FileError& error) {
        // Nothing is taken that the account does not show.
        LogError("The sample store could not record a purchase: {}", error.what());
        return Fail(listing.StoreId, StorePurchaseFailureReason::Unknown, "The store could not record the purchase");
    }
    Deliver(bought, false);
}

void LocalStore::SettleDeferred() {
    Account account = LoadedAccount();
    std::vector<Transaction> settled;
    for (Transaction& open : account.Open) {
        if (open.State != StorePurchaseState::Deferred)
            continue;
        open.State = StorePurchaseState::Purchased;
        const LocalStoreListing* listing = Listing(open.StoreId);
        if (listing && listing->Kind != StoreProductKind::Consumable)
            account.Owned.push_back(open);
        settled.push_back(open);
    }
    if (settled.empty())
        return;
    Save(account);
    for (const Transaction& transaction : settled)
        Deliver(transaction, false);
}

void LocalStore::ConfirmPendingPurchase(const StoreProduct& purchase) {
    try {
        Account account = LoadedAccount();
        const auto closed = std::ranges::find_if(account.Open, [&purchase](const Transaction& open) {
            return open.TransactionId == purchase.TransactionId && open.State == StorePurchaseState::Purchased;
        });
        if (closed == account.Open.end())
            return;
        Transaction transaction = std::move(*closed);
        account.Open.erase(closed);
        Save(account);
        _purchaseClosed.OnNext(transaction);
    } catch (const FileError& error) {
        // It stays open, and comes again at the next start, where the game knows it and only confirms it.
        LogWarning("The sample store could not close a purchase: {}", error.what());
    }
}

void LocalStore::RestoreTransactions(std::function<void(bool, const std::string&)> done) {
    std::vector<Transaction> owned;
    try {
        owned = LoadedAccount().Owned;
    } catch (const FileError& error) {
        LogError("The sample store could not read its account: {}", error.what());
        return Later([done = std::move(done)] { done(false, "The store could not read its account"); });
    }
    Later([this, owned, done = std::move(done)] {
        for (const Transaction& transaction : owned)
            Deliver(transaction, true);
        done(true, "");
    });
}

std::string LocalStore::ReceiptPublicKey() {
    return ToBase64(PublicKeyOf(SigningKey()));
}

const LocalStoreListing* LocalStore::Listing(const std::string& storeId) const {
    const auto found = std::ranges::find(_listings, storeId, &LocalStoreListing::StoreId);
    return found == _listings.end() ? nullptr : &*found;
}

StoreProduct LocalStore::ProductOf(const LocalStoreListing& listing) const {
    const std::string price = fmt::format("{}.{:02} €", listing.PriceCents / 100, listing.PriceCents % 100);
    return {{listing.StoreId, listing.Kind}, price, {}, {}, false};
}

StoreProduct LocalStore::Delivery(const Transaction& transaction, bool restored) {
    const LocalStoreListing* listing = Listing(transaction.StoreId);
    StoreProduct product = listing ? ProductOf(*listing) : StoreProduct{{transaction.StoreId, {}}, {}, {}, {}, false};
    product.TransactionId = transaction.TransactionId;
    product.Receipt = Receipt(transaction, restored);
    product.IsRestored = restored;
    return product;
}

std::string LocalStore::Receipt(const Transaction& transaction, bool restored) {
    const LocalStoreListing* listing = Listing(transaction.StoreId);
    const std::string content =
        Serialize(ReceiptContent{transaction.TransactionId, transaction.StoreId,
                                 listing ? listing->Kind : StoreProductKind::Consumable, transaction.State, restored});
    return SignDocument(SigningKey(), content);
}

void LocalStore::Deliver(const Transaction& transaction, bool restored) {
    const StoreProduct product = Delivery(transaction, restored);
    const std::vector<StoreReceiptRecord> receipts{{transaction.TransactionId, transaction.StoreId, transaction.State}};
    Later([this, product, receipts] {
        if (_listener)
            _listener->ProcessPurchase(product, receipts);
    });
}

void LocalStore::Fail(const std::string& storeId, StorePurchaseFailureReason reason, const std::string& message) {
    const LocalStoreListing* listing = Listing(storeId);
    const StoreProduct product = listing ? ProductOf(*listing) : StoreProduct{{storeId, {}}, {}, {}, {}, false};
    Later([this, product, reason, message] {
        if (_listener)
            _listener->OnPurchaseFailed(product, reason, message);
    });
}

void LocalStore::FailOwned(StoreProduct product) {
    Later([this, product = std::move(product)] {
        if (_listener)
            _listener->OnPurchaseFailed(product, StorePurchaseFailureReason::DuplicateTransaction, "");
    });
}

void LocalStore::Later(std::function<void()> action) {
    // The store answers in a later frame, as a phone's does, and not to a listener that has gone.
    FrameLoop::Current().Post([attachment = std::weak_ptr(_attachment), action = std::move(action)] {
        if (!attachment.expired())
            action();
    });
}

LocalStore::Account& LocalStore::LoadedAccount() {
    if (_account)
        return *_account;
    // Kept only once the file was read, or put aside: an account taken for empty after a failed read would be written
    // over the real one by the next purchase.
    Account account;
    try {
        if (const std::optional<std::string> text = _files.Read(AccountFile, MaxAccountBytes))
            account = ParseRecord<Account>(*text, JsonFormat::Savegame(), AccountFile);
    } catch (const FileTooLarge&) {
        LogError("The sample store's account is too large to be one, and was put aside");
        MoveToUnreadable(_files, AccountFile, _clock.UtcNow().ToUnixTimeSeconds());
    } catch (const FileError&) {
        throw;
    } catch (const std::exception& error) {
        LogError("The sample store's account was damaged and was put aside: {}", error.what());
        MoveToUnreadable(_files, AccountFile, _clock.UtcNow().ToUnixTimeSeconds());
    }
    return _account.emplace(std::move(account));
}

const LocalStore::Account* LocalStore::AccountOrFail(const std::string& storeId) {
    try {
        return &LoadedAccount();
    } catch (const FileError& error) {
        // Nothing is sold while the account cannot be read: a purchase would not be kept.
        LogError("The sample store could not read its account: {}", error.what());
        Fail(storeId, StorePurchaseFailureReason::PurchasingUnavailable, "The store could not read its account");
        return nullptr;
    }
}

void LocalStore::Save(const Account& account) {
    _files.Write(AccountFile, Serialize(account));
    _account = account;
}

const std::string& LocalStore::SigningKey() {
    if (_signingKey)
        return *_signingKey;
    std::optional<std::string> stored = _files.Read(KeyFile, 256);
    std::optional<std::string> key = stored ? FromBase64(*stored) : std::nullopt;
    if (stored && (!key || key->size() != SigningKeyBytes)) {
        LogWarning("The sample store's key was damaged; it makes a new one, and its old receipts no longer count");
        MoveToUnreadable(_files, KeyFile, _clock.UtcNow().ToUnixTimeSeconds());
        key.reset();
    }
    if (!key) {
        key = _entropy.NextBytes(SigningKeyBytes);
        _files.Write(KeyFile, ToBase64(*key));
    }
    _signingKey = std::move(key);
    return *_signingKey;
}

} // namespace brackwold
