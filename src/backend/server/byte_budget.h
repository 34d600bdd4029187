#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace brackwold {

/// What the bytes that one node holds for its clients in flight may take of its memory: all of them together, and
/// those of one account. The node keeps one for the bodies of its requests under way and one for the answers that it
/// has yet to write. Each takes its size from both before the node holds it, and gives it back once its client is done
/// with it or gone, so that clients that declare and never send, or ask and never read, cost the node no more than the
/// budget, and one account no more than a player's share. What carries no sign-in counts under the node's budget
/// alone. Counted by each node on its own; safe from many threads.
class ByteBudget {
public:
    /// Keeps `held` (the node's gauge) at what is held in flight.
    ByteBudget(std::size_t nodeBytes, std::size_t accountBytes, std::atomic<std::int64_t>& held)
        : _nodeBytes(nodeBytes), _accountBytes(accountBytes), _held(held) {}

    /// Why Take gave no room: the node's budget was held, or the account's share.
    enum class NoRoom { None, Node, Account };

    /// What one body or answer holds of the budget, given back when it goes. Taken and moved by its owner alone;
    /// given back once, by its owner or by whoever closes the owner to make room.
    class Hold {
    public:
        Hold() = default;
        Hold(Hold&& other) noexcept;
        Hold& operator=(Hold&& other) noexcept;
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold() { Give(); }

        void Give();

        /// The account that it holds for; read by another thread only while the owner takes nothing new.
        const std::optional<std::string>& Account() const { return _account; }

    private:
        friend class ByteBudget;
        std::atomic<ByteBudget*> _budget = nullptr;
        std::optional<std::string> _account;
        std::size_t _bytes = 0;
    };

    /// Takes the room of `bytes` for the account into `hold`, which gives back what it held before; else takes none
    /// and says which bound was held. What alone is larger than a bound still fits once nothing else holds it, so that
    /// a bound below the largest body or answer refuses nothing for ever.
    NoRoom Take(const std::optional<std::string>& account, std::size_t bytes, Hold& hold);

    /// Whether the account's next take would find no room, as its last did and it holds no less since: the answers'
    /// budget so refuses a request before it is served, so that what such an account asks on many connections costs
    /// the node nothing.
    bool Refuses(const std::string& account);
    /// Whether any account's last take found no room since it held anything: else Refuses is false for all, and whose
    /// a request is need not be asked.
    bool AnyRefused() const { return _refused.load(std::memory_order_relaxed) > 0; }

private:
    void Give(const std::optional<std::string>& account, std::size_t bytes);

    const std::size_t _nodeBytes;
    const std::size_t _accountBytes;
    std::mutex _mutex;
    /// Changed under the lock, read from anywhere.
    std::atomic<std::int64_t>& _held;
    struct Held {
        std::size_t Bytes = 0;
        /// The size of the last take refused for the account's share since it held anything.
        std::size_t Refused = 0;
    };
    std::unordered_map<std::string, Held> _byAccount;
    /// The accounts of _byAccount with a refusal, changed under the lock.
    std::atomic<int> _refused = 0;
};

} // namespace brackwold
