/*
 * Checks that the player's balances agree with the transactions that the game reports, and that
 * store purchases are granted once and kept. Follow attaches to the current transaction processor,
 * notes the opening balances and sums up each later transaction by currency. Check compares the
 * balances with those sums and returns the first disagreement as text, or nullopt. Both can be
 * called repeatedly: a processor already followed is not subscribed to again, and Check compares
 * no balances until Follow has caught up with a new one.
 */
#include "playtest/run/holdings_ledger.h"

#include "base/records/serialization.h"
#include "engine/device/local_store.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/economy/currencies_config.h"
#include "game/economy/currency_type_extensions.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/meta/talents/talents_persistence.h"
#include "game/modes/lucky_wheel/i_lucky_wheel_mega_model.h"
#include "game/modes/lucky_wheel/i_lucky_wheel_normal.h"
#include "game/persistence/bound_savegame.h"
#include "game/persistence/i_savegame_service.h"
#include "game/persistence/savegame.h"
#include "game/services/purchases/i_iap_service.h"
#include "game/shop/iap/iap_savegame.h"
#include "playtest/core/harness.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

namespace brackwold {

// Forgetting the processor makes a later Follow start from fresh balances, even on the same one.
// Faults already recorded stay for Check to report.
void HoldingsLedger::Stop() {
    _following.Dispose();
    _storeFollowing.Clear();
    _processor = nullptr;
}

void HoldingsLedger::Follow() {
    // A savegame put in place of the one in play, as from the cloud, owes nothing of what the old one was granted.
    if (const auto* bound = _game.TryResolve<BoundSavegame>(); bound && bound->IsReplaced())
        _closedAtStore.clear();
    // Null while the game has no processor. A different pointer marks a new set of game objects,
    // whose balances and events have nothing to do with the old sums.
    auto* processor = _game.TryResolve<ITransactionProcessor>();
    if (processor == _processor)
        return;
    _processor = processor;
    _following.Dispose();
    _storeFollowing.Clear();
    _ledger.clear();
    _ledgerStart.clear();
    _grantedIds.clear();
    if (!processor)
        return;
    const auto& currencies = _game.Resolve<ICurrenciesPersistence>();
    // The opening balances are the zero point: from here on, only changes are compared.
    for (const CurrencyType currency : currencies.Currencies())
        _ledgerStart[currency] = currencies.GetCurrency(currency).Value();
    BeginAgainAtNewWheelEvents();
    // What the savegame holds was granted in an earlier life; a crash took back whatever came after its last save.
    for (const std::string& id : _game.Resolve<IapSavegame>().GrantedTransactionIds)
        _grantedIds.insert(id);
    // This has to come on a newly found processor, when the savegame shows what really outlasted
    // the launch.
    CheckClosedPurchasesKept();
    FollowTheStore();
    // A claimed talent offer can leave a store transaction with an empty payout, so the claim is
    // noted for the transaction that follows.
    if (const auto* talents = _game.TryResolve<TalentsPersistence>())
        _claims = talents->TalentOfferClaimed().Subscribe([this](int) { _talentOfferClaimed = true; });
    _following = processor->OnTransactionCompleted().Subscribe([this](const TransactionData& transaction) {
        ++_transactionCount;
        // Reading the flag also clears it, so one claim excuses one transaction only.
        const bool claimedAnOffer = std::exchange(_talentOfferClaimed, false);
        if (_isVerbose) {
            // A store grant names its transaction, so that it can be matched with the receipt that the server keeps.
            const std::optional<PurchasedProduct>& product = transaction.IapProduct;
            fmt::print("           transaction {} pays {} grants {}{}\n", EnumName(transaction.Source),
                       Serialize(transaction.Payment), Serialize(transaction.Payout),
                       product ? fmt::format(" for the store's {} of {}{}", product->TransactionId, product->StoreId,
                                             product->IsRestored ? ", restored" : "")
                               : "");
        }
        const ItemCatalog& catalog = _game.Resolve<ItemCatalog>();
        // Items that are not currencies, or that the catalogue does not know, are left out. Paying
        // 100 of a currency and being granted 20 of it leaves -80 in the ledger.
        const auto add = [&](const ItemList& items, std::int64_t sign) {
            for (const ItemDto& item : items)
                if (const ItemData* data = catalog.TryGetItem(item.Id);
                    data && data->Item.ItemType == ItemType::Currencies)
                    _ledger[data->Item.CurrencyType] += sign * item.Amount;
        };
        add(transaction.Payment, -1);
        add(transaction.Payout, 1);
        if (transaction.IapProduct && !transaction.IapProduct->TransactionId.empty()) {
            ++_storeGrants;
            // The insertion fails for an id seen before, either in this session or in the savegame
            // as it was loaded, so a grant repeated after a relaunch is caught too.
            if (!_grantedIds.insert(transaction.IapProduct->TransactionId).second)
                _faultyGrant = fmt::format("The store's transaction {} of {} was granted twice",
                                           transaction.IapProduct->TransactionId, transaction.IapProduct->StoreId);
            else if (transaction.Payout.empty() && !claimedAnOffer)
                _faultyGrant = fmt::format("The store's transaction {} of {} was granted with nothing in it",
                                           transaction.IapProduct->TransactionId, transaction.IapProduct->StoreId);
        }
    });
}

void HoldingsLedger::FollowTheStore() {
    auto* store = _game.TryResolve<LocalStore>();
    const auto* iaps = _game.TryResolve<IIapService>();
    if (!store || !iaps)
        return;
    store->OnPurchaseClosed()
        .Subscribe([this](const LocalStoreTransaction& closed) {
            ++_storeClosings;
            if (_isVerbose)
                fmt::print("           the store closed {} of {}\n", closed.TransactionId, closed.StoreId);
            _closedAtStore.insert(closed.TransactionId);
            // The grant must already be in the savegame when the store closes the purchase;
            // otherwise the player has paid and holds nothing.
            if (!IsGrantHeld(closed.TransactionId))
                _closedUngranted.insert(closed.TransactionId);
        })
        .AddTo(_storeFollowing);
    // A purchase refused for its signature rightly has no grant, so its id leaves both sets and is
    // not reported as lost.
    iaps->OnPurchaseFailed()
        .Filter([](const PurchaseFailedDto& failure) {
            return failure.Reason == StorePurchaseFailureReason::SignatureInvalid;
        })
        .Subscribe([this](const PurchaseFailedDto& failure) {
            _closedUngranted.erase(failure.Product.TransactionId);
            _closedAtStore.erase(failure.Product.TransactionId);
        })
        .AddTo(_storeFollowing);
}

// Asks the savegame itself, not _grantedIds, which also holds ids that were seen in transactions.
// Without a savegame nothing counts as held.
bool HoldingsLedger::IsGrantHeld(const std::string& transactionId) const {
    const auto* iaps = _game.TryResolve<IapSavegame>();
    return iaps && std::ranges::count(iaps->GrantedTransactionIds, transactionId) > 0;
}

void HoldingsLedger::CheckClosedPurchasesKept() {
    const std::string& savegame = _game.Resolve<ISavegameService>().Savegame().Id;
    // Stores the new id and compares the old one in a single step. Closed purchases belong to the
    // savegame they were made in, so another one starts with none.
    if (std::exchange(_closedFor, savegame) != savegame)
        _closedAtStore.clear();
    // Only the first loss is kept, and it stays until Check returns it.
    for (const std::string& id : _closedAtStore)
        if (_lostGrant.empty() && !IsGrantHeld(id))
            _lostGrant = fmt::format("The store's transaction {} was closed as paid, and the savegame holds no grant "
                                     "of it after the launch",
                                     id);
}

// The recorded store faults come before the guards, so they are reported even when no balances can
// be read.
std::optional<std::string> HoldingsLedger::Check() {
    if (!_faultyGrant.empty())
        return _faultyGrant;
    if (!_lostGrant.empty())
        return _lostGrant;
    if (!_closedUngranted.empty())
        return fmt::format("The store's transaction {} was closed as paid with nothing granted",
                           *_closedUngranted.begin());
    const auto* currencies = _game.TryResolve<ICurrenciesPersistence>();
    // Between a relaunch and the next Follow, the balances and the sums belong to different
    // processors, and comparing them would raise a false alarm.
    if (!currencies || _game.TryResolve<ITransactionProcessor>() != _processor)
        return std::nullopt;
    const auto& scenes = _game.Resolve<ISceneManagementService>();
    const bool inRun = scenes.Loading() || scenes.CurrentSceneIndex().Value() == SceneIndex::Gameplay;
    // The exchange stands first so that it runs on each check that gets this far. Balances are not
    // compared in a run or while loading, and the first check after it also only resets the zero
    // point; the one after that compares again.
    if (std::exchange(_wasInRun, inRun) || inRun) {
        for (const CurrencyType currency : currencies->Currencies())
            _ledgerStart[currency] = currencies->GetCurrency(currency).Value();
        _ledger.clear();
        return std::nullopt;
    }
    BeginAgainAtNewWheelEvents();
    for (const CurrencyType currency : currencies->Currencies()) {
        if (!IsLedgered(currency))
            continue;
        // With 100 at the start and 70 now the change is -30, and the transactions must sum to
        // exactly that.
        const std::int64_t change = currencies->GetCurrency(currency).Value() - _ledgerStart[currency];
        if (change != _ledger[currency])
            return fmt::format("{} changed by {} while its transactions sum to {}", EnumName(currency), change,
                               _ledger[currency]);
    }
    return std::nullopt;
}

// Transactions of an excluded currency are still summed, but Check passes over its balance.
bool HoldingsLedger::IsLedgered(CurrencyType currency) const {
    if (_game.Resolve<const CurrenciesConfig>().AutoRefillableCurrencies.ContainsKey(currency) || IsPotion(currency))
        return false;
    switch (currency) {
    case CurrencyType::Coins:
    case CurrencyType::Energy:
    case CurrencyType::EventXp:
    case CurrencyType::BattlePoints:
    case CurrencyType::BattlePointsPot:
    case CurrencyType::AdventureTicket: return false;
    default: return true;
    }
}

void HoldingsLedger::BeginAgainAtNewWheelEvents() {
    const auto* normal = _game.TryResolve<ILuckyWheelNormalPersistence>();
    // The new event's id is stored as it is compared, so each change moves the zero point once.
    // Without the persistence the id reads as -1.
    if (const int event = normal ? normal->LastEventId() : -1; std::exchange(_normalWheelEvent, event) != event) {
        BeginAgain(CurrencyType::EventLuckyWheelCurrencyNormal);
        BeginAgain(CurrencyType::EventLuckyWheelCurrencyRare);
    }
    const auto* mega = _game.TryResolve<ILuckyWheelMegaPersistence>();
    if (const int event = mega ? mega->LastEventId() : -1; std::exchange(_megaWheelEvent, event) != event)
        BeginAgain(CurrencyType::EventMegaLuckyWheelTicket);
}

void HoldingsLedger::BeginAgain(CurrencyType currency) {
    const auto* currencies = _game.TryResolve<ICurrenciesPersistence>();
    const bool isHeld = currencies && std::ranges::count(currencies->Currencies(), currency) > 0;
    // A currency that the savegame does not list starts from 0, and the erased sum reads as 0 when
    // it is next looked up.
    _ledgerStart[currency] = isHeld ? currencies->GetCurrency(currency).Value() : 0;
    _ledger.erase(currency);
}

} // namespace brackwold
