#pragma once

#include <string>

namespace brackwold {

class IAbTestService {
public:
    virtual ~IAbTestService() = default;

    /// An opaque name, or empty when the player is in no group.
    virtual std::string AbTestGroup() const = 0;
};

/// Lets a developer choose the group. It has no effect in a release build.
class IAbTestCheatService {
public:
    virtual ~IAbTestCheatService() = default;

    virtual bool ShouldOverrideAbTestGroup() const = 0;
    virtual void SetShouldOverrideAbTestGroup(bool value) = 0;
    virtual const std::string& AbTestGroupOverride() const = 0;
    virtual void SetAbTestGroupOverride(std::string group) = 0;
};

} // namespace brackwold
