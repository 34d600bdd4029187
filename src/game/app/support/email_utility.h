#pragma once

#include "base/inject/inject.h"
#include "game/app/support/i_email_utility.h"

#include <string>

namespace brackwold {

class IFlagsPersistence;
class ILinkOpener;
class IToasterMessageModel;
class IUserIapGroupInfoProvider;
class IUserInfoService;
struct AppConfig;
struct DeviceFacts;

/// Writes mails as mailto links.
class EmailUtility final : public IEmailUtility {
public:
    void SendEmail(std::string_view address, std::string_view subject, std::string_view body) override;
    void SendSupportEmail() override;
    void SendGameDisabledEmail() override;

private:
    /// The spend group's initial, the euros spent and the ads watched, as in "N0:3".
    std::string AccountTag() const;
    std::string WithDeviceFacts(std::string_view opening) const;

    ILinkOpener& _links = Inject();
    Lazy<IToasterMessageModel> _toaster;
    IUserIapGroupInfoProvider& _spending = Inject();
    IUserInfoService& _user = Inject();
    IFlagsPersistence& _flags = Inject();
    const AppConfig& _config = Inject();
    const DeviceFacts& _device = Inject();
};

} // namespace brackwold
