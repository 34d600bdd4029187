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

void HeldRefusals::Hold(int descriptor, const std::string& address, Clock::time_point now) {
    if (descriptor < 0)
        return;
    {
        const std::scoped_lock lock(_mutex);
        std::size_t& ofAddress = _byAddress[address];
        if (_held.size() < _inAll && ofAddress < _perAddress) {
            (void)::setsockopt(descriptor, SOL_SOCKET, SO_RCVBUF, &HeldReceiveBytes, sizeof(HeldReceiveBytes));
            ++ofAddress;
            _held.push_back({descriptor, address, now + RefusalDelay});
            return;
        }
        if (ofAddress == 0)
            _byAddress.erase(address);
    }
    ::close(descriptor);
}

void HeldRefusals::CloseDue(Clock::time_point now) {
    std::vector<int> due;
    {
        const std::scoped_lock lock(_mutex);
        while (!_held.empty() && _held.front().Due <= now) {
            due.push_back(_held.front().Descriptor);
            const auto ofAddress = _byAddress.find(_held.front().Address);
            if (--ofAddress->second == 0)
                _byAddress.erase(ofAddress);
            _held.pop_front();
        }
    }
    for (const int descriptor : due)
        ::close(descriptor);
}

std::size_t HeldRefusals::Held() const {
    const std::scoped_lock lock(_mutex);
    return _held.size();
}

} // namespace brackwold
