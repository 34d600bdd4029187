#pragma once

#include <string>

namespace brackwold {

/// The ids that a player sees and quotes to support.
class IUserInfoService {
public:
    virtual ~IUserInfoService() = default;

    /// The savegame's id, followed by the account's once the player has signed in.
    virtual std::string GetUserId() const = 0;
    /// Empty until the first sign-in.
    virtual std::string GetBackendUserId() const = 0;
};

} // namespace brackwold
