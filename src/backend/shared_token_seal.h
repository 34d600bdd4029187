#pragma once

#include "backend/store/i_backend_store.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brackwold {

class IClock;
class IEntropy;
class TokenSeal;

/// The key that the store keeps for its tokens' tags cannot be used: it is shorter than a key must be. A node does not
/// start on it, and a service that meets it answers Unavailable; the message says what the operator does.
class TokenKeyUnusable final : public StoreOutage {
public:
    using StoreOutage::StoreOutage;
};

/// The tokens' seal as this node holds it, kept in step with the key in the store's secrets, which every node of one
/// store must share: a token that one node issued is refused by any node of another key.
///
/// The key can change under running nodes: an operator renews it, or the row goes (deleted, or the database put back
/// from a copy taken before it) and a node that starts meanwhile makes one of its own. So the node reads the key again
/// when a token of the right form fails its tag, at most once a ReadSpacingMs (a guesser's flood of such tokens costs
/// the store that one read a second, however fast it comes), and in any case every RefreshPeriodMs (Refresh), so that
/// a node that meets no token of the new key takes it all the same. A node takes whatever key the store holds: two
/// nodes can only come to differ while one of them has not read it again yet. A node that finds the row gone puts its
/// own key back, with the same insert-if-absent by which the first node made it: of several that find it gone at once,
/// one puts its key back and the others take that one, so that the nodes that held the old key keep it, with every
/// token issued under it. Only a node that never held a key makes a new one, and the others take it at their next read
/// (their tokens are then refused once, and their games sign in again). Each change is told once in the log and
/// counted (Changes).
///
/// A key of the wrong shape in the store is never taken: a node that holds a key keeps it, one that holds none answers
/// TokenKeyUnusable, and either tells so once in the log.
class SharedTokenSeal {
public:
    /// The least time between two reads of the key for tokens whose tags do not check.
    static constexpr std::int64_t ReadSpacingMs = 1000;
    /// How often Refresh reads the key in any case.
    static constexpr std::int64_t RefreshPeriodMs = 5000;
    /// The key's name among the store's secrets.
    static constexpr std::string_view KeyName = "token-tag";

    /// How this node's key came to change, for the metrics.
    struct Changes {
        /// It took a key that the store holds in place of the one it held.
        std::int64_t Adopted = 0;
        /// It put its own key back in a store that held none.
        std::int64_t Restored = 0;
    };

    /// `changed` runs after each change of the key, outside any lock: what was learnt of tokens under the old key
    /// no longer holds.
    SharedTokenSeal(const IClock& clock, IEntropy& entropy, IBackendStore& store, std::function<void()> changed);
    ~SharedTokenSeal();
    SharedTokenSeal(const SharedTokenSeal&) = delete;
    SharedTokenSeal& operator=(const SharedTokenSeal&) = delete;

    /// The seal of new tokens: the store's key, read at the first need (made there by the first node that needs it),
    /// and valid for as long as this object lives. Throws as a write to the store does, and TokenKeyUnusable; never
    /// within a transaction.
    const TokenSeal& Current();
    /// Whether the token's tag checks under the store's key, read again first (within its spacing) for a token of the
    /// right form that does not check under the one held. A store out of reach meanwhile leaves the key as it is.
    bool Checks(std::string_view token);
    /// Reads the key again if RefreshPeriodMs have passed since it was last read; for the host's timer. Throws as a
    /// read of the store does.
    void Refresh();

    Changes Counted() const;

    /// Keeps a new random key in the store in place of the one kept, as an operator renews it: every node takes it
    /// within RefreshPeriodMs, and refuses the tokens issued under the old one.
    static void Renew(IBackendStore& store, IEntropy& entropy);

private:
    /// Reads the store's key and takes it, or puts the held one back when none is kept; under the read's lock. Gives
    /// whether the key changed.
    bool ReadAgain();
    /// Holds the key as the store gave it; gives whether it differs from the one held.
    bool Hold(const std::string& key);
    /// Whether a read is due by the spacing given, which it then takes: a clock set back finds the last read ahead
    /// of it, and reads.
    bool TakeRead(std::int64_t spacingMs);

    const IClock& _clock;
    IEntropy& _entropy;
    IBackendStore& _store;
    std::function<void()> _changed;

    /// One read of the key at a time; a check that finds one under way does not wait for it.
    std::mutex _readMutex;
    /// Every seal that this node held, under the read's lock: one handed out stays valid. They are few, one a change
    /// of the store's key.
    std::vector<std::unique_ptr<const TokenSeal>> _seals;
    /// The key of the current seal; while there is none, the one of the wrong shape that the store holds, if any.
    std::string _key;
    std::atomic<const TokenSeal*> _current = nullptr;
    std::atomic<std::int64_t> _lastRead;
    /// Whether a key of the wrong shape was told, so that it is told once until the store holds a good one again.
    bool _toldUnusable = false;
    std::atomic<std::int64_t> _adopted = 0;
    std::atomic<std::int64_t> _restored = 0;
};

} // namespace brackwold
