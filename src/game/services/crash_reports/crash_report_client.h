#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "game/online/cloud/i_cloud_sdk_service.h"

#include <set>
#include <string>
#include <utility>

namespace brackwold {

class CrashReportQueue;
class IEntropy;
class IEnvironmentProvider;
class IFileSystem;
class ITimeProvider;

/// The game's own crash reporting. Errors that the game lived through become reports in the queue at once, with the
/// breadcrumbs of the moment; fatal crashes are written by FatalCrashRecorder from its handler, which this installs
/// while the root scope lives, and reach the queue at the next launch. The online side sends the queue on
/// (CrashReportSender).
class CrashReportClient final : public ICrashReportClient, public IInitializable, public IDisposable {
public:
    /// An error logged every frame must not fill the disk: past this many in one launch, and for a message and stack
    /// reported already, no report is made.
    static constexpr int MaxErrorReportsPerLaunch = 20;

    void Initialize() override;
    void Dispose() override;

    void SetUserId(std::string id) override;
    void Log(std::string line) override;
    void RecordException(std::string message, std::string stackTrace) override;

    /// "1.4.0 debug".
    std::string Build() const;

private:
    CrashReportQueue& _queue = Inject();
    IFileSystem& _files = Inject();
    const IEnvironmentProvider& _environment = Inject();
    const ITimeProvider& _time = Inject();
    IEntropy& _entropy = Inject();
    std::string _userId;
    std::set<std::pair<std::string, std::string>> _reported;
};

} // namespace brackwold
