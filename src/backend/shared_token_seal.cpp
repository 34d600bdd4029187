#include "backend/shared_token_seal.h"

#include "backend/token_seal.h"
#include "base/crypto/encoding.h"
#include "base/crypto/entropy.h"
#include "base/log/log.h"
#include "base/time/i_clock.h"

#include <utility>

#include <fmt/format.h>

namespace brackwold {

namespace {

/// What an operator reads of a stored key that cannot be used, and what to do about it.
std::string UnusableKey(std::size_t characters) {
    return fmt::format("The database's key of the tokens' tags (the row '{}' of its secrets) is {} characters, "
                       "shorter than the {} of a key: renew it with `brackwold-server token-key renew`, and each "
                       "player signs in again once",
                       SharedTokenSeal::KeyName, characters, TokenSeal::KeyBytes);
}

std::string NewKey(IEntropy& entropy) {
    return ToHex(entropy.NextBytes(TokenSeal::KeyBytes));
}

} // namespace

SharedTokenSeal::SharedTokenSeal(const IClock& clock, IEntropy& entropy, IBackendStore& store,
                                 std::function<void()> changed)
    : _clock(clock),
      _entropy(entropy),
      _store(store),
      _changed(std::move(changed)),
      _lastRead(clock.UtcNow().ToUnixTimeMilliseconds()) {}

SharedTokenSeal::~SharedTokenSeal() = default;

const TokenSeal& SharedTokenSeal::Current() {
    if (const TokenSeal* seal = _current.load(std::memory_order_acquire))
        return *seal;
    const std::lock_guard lock(_readMutex);
    if (const TokenSeal* seal = _current.load(std::memory_order_acquire))
        return *seal;
    // A key of the wrong shape is not read again for every call that meets it.
    if (_toldUnusable && !TakeRead(ReadSpacingMs))
        throw TokenKeyUnusable(UnusableKey(_key.size()));
    const std::string made = NewKey(_entropy);
    std::string kept;
    _store.Write([&](IStoreTransaction& transaction) { kept = transaction.KeepSecret(KeyName, made); });
    _lastRead = _clock.UtcNow().ToUnixTimeMilliseconds();
    if (kept.size() < TokenSeal::KeyBytes) {
        _key = kept;
        if (!std::exchange(_toldUnusable, true))
            LogError("{}", UnusableKey(kept.size()));
        throw TokenKeyUnusable(UnusableKey(kept.size()));
    }
    _toldUnusable = false;
    Hold(kept);
    return *_current.load(std::memory_order_acquire);
}

bool SharedTokenSeal::Checks(std::string_view token) {
    if (Current().Checks(token))
        return true;
    if (!TokenSeal::OfItsForm(token) || !TakeRead(ReadSpacingMs))
        return false;
    bool changed = false;
    try {
        // A read under way may wait on a database that hangs: the calls behind it do not wait too.
        const std::unique_lock lock(_readMutex, std::try_to_lock);
        if (!lock.owns_lock())
            return false;
        changed = ReadAgain();
    } catch (const StoreError&) {
        // The store tells of its outage; the token is refused by the key held, as it would have been.
        return false;
    }
    if (changed && _changed)
        _changed();
    return changed && Current().Checks(token);
}

void SharedTokenSeal::Refresh() {
    // A node that never needed the key has nothing to keep in step: its first need reads it.
    if (!_current.load(std::memory_order_acquire) || !TakeRead(RefreshPeriodMs))
        return;
    bool changed = false;
    {
        const std::lock_guard lock(_readMutex);
        changed = ReadAgain();
    }
    if (changed && _changed)
        _changed();
}

SharedTokenSeal::Changes SharedTokenSeal::Counted() const {
    return {.Adopted = _adopted.load(), .Restored = _restored.load()};
}

void SharedTokenSeal::Renew(IBackendStore& store, IEntropy& entropy) {
    const std::string key = NewKey(entropy);
    store.Write([&](IStoreTransaction& transaction) { transaction.PutSecret(KeyName, key); });
}

bool SharedTokenSeal::ReadAgain() {
    std::optional<std::string> kept;
    _store.Read([&](IStoreTransaction& transaction) { kept = transaction.Secret(KeyName); });
    if (!kept) {
        // Put back as the first node made it: a node that does so at the same moment is given this one, or this
        // node is given its.
        _store.Write([&](IStoreTransaction& transaction) { kept = transaction.KeepSecret(KeyName, _key); });
        if (*kept == _key) {
            ++_restored;
            LogWarning("The database held no key of the tokens' tags: this node put back the one it holds, which the "
                       "other nodes take, so that no token issued under it is refused");
            return false;
        }
    }
    if (kept->size() < TokenSeal::KeyBytes) {
        if (!std::exchange(_toldUnusable, true))
            LogError("{}; this node keeps the key it holds meanwhile", UnusableKey(kept->size()));
        return false;
    }
    _toldUnusable = false;
    if (!Hold(*kept))
        return false;
    ++_adopted;
    LogWarning("The database's key of the tokens' tags is not the one this node held (renewed, or made anew by a node "
               "that found none): this node takes it, and refuses the tokens issued under the old one, whose games "
               "sign in again");
    return true;
}

bool SharedTokenSeal::Hold(const std::string& key) {
    if (_current.load(std::memory_order_relaxed) && key == _key)
        return false;
    const bool held = _current.load(std::memory_order_relaxed) != nullptr;
    _seals.push_back(std::make_unique<const TokenSeal>(key));
    _key = key;
    _current.store(_seals.back().get(), std::memory_order_release);
    return held;
}

bool SharedTokenSeal::TakeRead(std::int64_t spacingMs) {
    const std::int64_t now = _clock.UtcNow().ToUnixTimeMilliseconds();
    std::int64_t last = _lastRead.load();
    do {
        if (now >= last && now - last < spacingMs)
            return false;
    } while (!_lastRead.compare_exchange_weak(last, now));
    return true;
}

} // namespace brackwold
