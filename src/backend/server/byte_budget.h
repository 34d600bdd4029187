#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace brackwold {

/// What the bytes that one node holds for its clients in flight may take of its memory: all of them together, and
/// those of one account. The node keeps one for the bodies of its requests under way and one for the answers that it
/// has yet to write. Each takes its size from both before the node holds it, and gives it back once its client is done
/// with it or gone, so that clients that declare and never send, or ask and never read, cost the node no more than the
/// budget, and one account no more than a player's share. What carries no sign-in counts under the node's budget
/// alone. It counts what each client address holds too, for whoever chooses what is to make room. Counted by each
/// node on its own; safe from many threads.
class ByteBudget {
public:
    /// Keeps `held` (the node's gauge) at what is held in flight, and where `addressBytes` is given, which client
    /// addresses hold more than that.
    ByteBudget(std::size_t nodeBytes, std::size_t accountBytes, std::atomic<std::int64_t>& held,
               std::size_t addressBytes = 0)
        : _nodeBytes(nodeBytes), _accountBytes(accountBytes), _addressBytes(addressBytes), _held(held) {}

    /// Why Take or Grow gave no room: the node's budget was held, or the account's share.
    enum class NoRoom { None, Node, Account };

    /// What one body or answer holds of the budget, given back when it goes. Taken, grown and moved by its owner
    /// alone; given back once, by its owner or by whoever closes the owner to make room.
    class Hold {
    public:
        Hold() = default;
        Hold(Hold&& other) noexcept;
        Hold& operator=(Hold&& other) noexcept;
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold() { Give(); }

        void Give();

        /// The account and the client address that it holds for; read by another thread only once it is known to
        /// hold, as they are set by its first take alone.
        const std::optional<std::string>& Account() const { return _account; }
        const std::optional<std::string>& Address() const { return _address; }

    private:
        friend class ByteBudget;
        std::atomic<ByteBudget*> _budget = nullptr;
        std::optional<std::string> _account;
        std::optional<std::string> _address;
        /// Changed under the budget's lock alone, as the owner may grow it while another gives it back.
        std::size_t _bytes = 0;
    };

    /// Takes the room of `bytes` for the account and the client address into `hold`, which gives back what it held
    /// before; else takes none and says which bound was held. What alone is larger than a bound still fits once
    /// nothing else holds it, so that a bound below the largest body or answer refuses nothing for ever. `beyond` takes
    /// it whatever the bounds: a body's first small piece, which every connection may hold, as it holds its head.
    NoRoom Take(const std::optional<std::string>& account, const std::optional<std::string>& address, std::size_t bytes,
                Hold& hold, bool beyond = false);
    /// Takes as Take does for no address, as an answer's room is taken.
    NoRoom Take(const std::optional<std::string>& account, std::size_t bytes, Hold& hold) {
        return Take(account, std::nullopt, bytes, hold);
    }
    /// Takes what `hold` lacks of `bytes`, under the bounds as Take does; else keeps what it held and says which bound
    /// was held. A hold already given back, by whoever closed its owner, finds the node's budget held.
    NoRoom Grow(Hold& hold, std::size_t bytes);

    /// What the client address's holds take together.
    std::size_t OfAddress(const std::string& address);
    /// The client addresses whose holds take more than the address's share together, none when it has none: a few,
    /// as together they hold more than the node's bound but for the first pieces taken beyond it.
    std::vector<std::string> AddressesBeyond();
    /// The address's share, 0 for none.
    std::size_t AddressBytes() const { return _addressBytes; }
    /// The node's bound.
    std::size_t NodeBytes() const { return _nodeBytes; }

    /// Whether the account's next take would find no room, as its last did and it holds no less since: the answers'
    /// budget so refuses a request before it is served, so that what such an account asks on many connections costs
    /// the node nothing.
    bool Refuses(const std::string& account);
    /// Whether any account's last take found no room since it held anything: else Refuses is false for all, and whose
    /// a request is need not be asked.
    bool AnyRefused() const { return _refused.load(std::memory_order_relaxed) > 0; }

private:
    /// Under the lock: the bound that `bytes` more would pass, for the account's held bytes if it has any.
    NoRoom Check(std::size_t bytes, std::size_t alreadyHeld, std::optional<std::size_t> accountBytes) const;
    void Add(const std::optional<std::string>& account, const std::optional<std::string>& address, std::size_t bytes);
    void Release(Hold& hold);

    const std::size_t _nodeBytes;
    const std::size_t _accountBytes;
    const std::size_t _addressBytes;
    std::mutex _mutex;
    /// Changed under the lock, read from anywhere.
    std::atomic<std::int64_t>& _held;
    struct Held {
        std::size_t Bytes = 0;
        /// The size of the last take refused for the account's share since it held anything.
        std::size_t Refused = 0;
    };
    std::unordered_map<std::string, Held> _byAccount;
    std::unordered_map<std::string, std::size_t> _byAddress;
    /// The addresses of _byAddress that hold more than _addressBytes.
    std::unordered_set<std::string> _beyond;
    /// The accounts of _byAccount with a refusal, changed under the lock.
    std::atomic<int> _refused = 0;
};

} // namespace brackwold
