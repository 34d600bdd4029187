#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace brackwold {

/// Connections refused for their address's allowance (AddressAllowance), kept open and unread for a delay
/// (RefusalDelay) before they are closed: a client that connects again as soon as it is closed so waits out the delay,
/// rather than costing the node a refusal as fast as it can connect. Bounded for each address, and in all by the files
/// that the node keeps beside its cap (ConnectionCap); past either a refused connection is closed at once. Safe from
/// many threads.
class HeldRefusals {
public:
    using Clock = std::chrono::steady_clock;

    /// At most `perAddress` for one address, and `inAll` together.
    HeldRefusals(std::size_t perAddress, std::size_t inAll) : _perAddress(perAddress), _inAll(inAll) {}
    HeldRefusals(const HeldRefusals&) = delete;
    HeldRefusals& operator=(const HeldRefusals&) = delete;
    /// Closes what it holds.
    ~HeldRefusals();

    /// Takes the connection's descriptor (none when negative), which it closes once its delay has passed, or at once
    /// past its bounds. What the client sends meanwhile fills a small buffer, and then waits in the client's. One
    /// refused before its head came, `unread`, is handed back once its delay has passed, for its head to be looked
    /// at, rather than closed.
    void Hold(int descriptor, const std::string& address, bool unread = false, Clock::time_point now = Clock::now());
    /// A connection whose delay has passed and whose head is to be looked at: its descriptor, which is the caller's to
    /// close, and its address.
    struct Due {
        int Descriptor;
        std::string Address;
    };
    /// Closes those whose delay has passed, and gives those that are to be looked at.
    std::vector<Due> CloseDue(Clock::time_point now = Clock::now());
    std::size_t Held() const;

private:
    struct Refusal {
        int Descriptor;
        std::string Address;
        Clock::time_point Due;
        bool Unread;
    };

    const std::size_t _perAddress;
    const std::size_t _inAll;
    mutable std::mutex _mutex;
    /// The soonest due first, as each is held for the same delay.
    std::deque<Refusal> _held;
    std::unordered_map<std::string, std::size_t> _byAddress;
};

} // namespace brackwold
