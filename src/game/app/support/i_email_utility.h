#pragma once

#include <string_view>

namespace brackwold {

/// Opens the player's mail program with a mail that is already written.
class IEmailUtility {
public:
    virtual ~IEmailUtility() = default;

    virtual void SendEmail(std::string_view address, std::string_view subject, std::string_view body) = 0;
    /// A ticket with the player's id and the facts of the device.
    virtual void SendSupportEmail() = 0;
    /// The same for a player whose game has been disabled.
    virtual void SendGameDisabledEmail() = 0;
};

} // namespace brackwold
