#pragma once

#include "base/inject/inject.h"

#include <memory>

namespace brackwold {

class DeviceIdentity;
class IClock;
class IEntropy;
struct Savegame;

/// Makes a new player's savegame. It has no sections: each gets its defaults when a scope first binds it.
class SavegameFactory {
public:
    std::shared_ptr<Savegame> Create() const;

private:
    IEntropy& _entropy = Inject();
    IClock& _clock = Inject();
    const DeviceIdentity& _device = Inject();
};

} // namespace brackwold
