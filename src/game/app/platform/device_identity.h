#pragma once

#include <string>

namespace brackwold {

/// Tells this installation from others, by a random id that it keeps among its preferences.
class DeviceIdentity {
public:
    DeviceIdentity();

    const std::string& Id() const { return _id; }

private:
    std::string _id;
};

} // namespace brackwold
