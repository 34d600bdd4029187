/*
 * Keeps refused descriptors in a queue with a count for each address. Hold adds at the back or
 * closes at once, and CloseDue takes the due ones off the front, so it has to be called repeatedly
 * for the delays to end.
 */
#include "backend/server/held_refusals.h"

#include "backend/server/address_allowance.h"

#include <sys/socket.h>
#include <unistd.h>

namespace brackwold {

/// What a held connection may have the kernel keep of what its client sends: the least it takes.
constexpr int HeldReceiveBytes = 1024;

HeldRefusals::~HeldRefusals() {
    for (const Refusal& refusal : _held)
        ::close(refusal.Descriptor);
}

void HeldRefusals::Hold(int descriptor, const std::string& address, bool unread, Clock::time_point now) {
    if (descriptor < 0)
        return;
    {
        const std::scoped_lock lock(_mutex);
        std::size_t& ofAddress = _byAddress[address];
        if (_held.size() < _inAll && ofAddress < _perAddress) {
            (void)::setsockopt(descriptor, SOL_SOCKET, SO_RCVBUF, &HeldReceiveBytes, sizeof(HeldReceiveBytes));
            ++ofAddress;
            _held.push_back({descriptor, address, now + RefusalDelay, unread});
            return;
        }
        // The lookup above made an entry for an address that was new; it is dropped again, so that
        // the map keeps none that hold nothing.
        if (ofAddress == 0)
            _byAddress.erase(address);
    }
    ::close(descriptor);
}

std::vector<HeldRefusals::Due> HeldRefusals::CloseDue(Clock::time_point now) {
    std::vector<int> closed;
    std::vector<Due> unread;
    {
        const std::scoped_lock lock(_mutex);
        while (!_held.empty() && _held.front().Due <= now) {
            Refusal& refusal = _held.front();
            // Looked up before the address is moved out of the refusal below.
            const auto ofAddress = _byAddress.find(refusal.Address);
            if (--ofAddress->second == 0)
                _byAddress.erase(ofAddress);
            if (refusal.Unread)
                unread.push_back({refusal.Descriptor, std::move(refusal.Address)});
            else
                closed.push_back(refusal.Descriptor);
            _held.pop_front();
        }
    }
    // Closed once the lock is let go, so that other threads need not wait for the system calls.
    for (const int descriptor : closed)
        ::close(descriptor);
    return unread;
}

std::size_t HeldRefusals::Held() const {
    const std::scoped_lock lock(_mutex);
    return _held.size();
}

} // namespace brackwold
