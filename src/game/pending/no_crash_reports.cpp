#include "base/inject/container.h"
#include "game/online/cloud/i_cloud_sdk_service.h"
#include "game/pending/pending_installer.h"

namespace brackwold {
namespace {

/// There is no crash-reporting service yet: errors stay in the log of the device.
class NoCrashReports final : public ICrashReportClient {
public:
    void SetUserId(std::string) override {}
    void Log(std::string) override {}
    void RecordException(std::string, std::string) override {}
};

const Pending crashReports(PendingScope::Root, [](Container& container) {
    container.BindInterfacesAsSingleTo<NoCrashReports, ICrashReportClient>();
});

} // namespace
} // namespace brackwold
