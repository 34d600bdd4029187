#pragma once

#include "backend/protocol/social_messages.h"
#include "base/reactive/subject.h"
#include "base/tasks/task.h"

#include <string>
#include <utility>

namespace brackwold {

/// Opens any player's profile by backend user id, and carries a profile's report request to the report panel.
class IPlayerProfileTrigger {
public:
    virtual ~IPlayerProfileTrigger() = default;

    virtual void OpenPlayer(std::string backendUserId) = 0;
    virtual Observable<std::string> OnOpenPlayer() const = 0;
    virtual Observable<std::pair<std::string, PlayerProfileResponse>> OnReportPlayer() const = 0;
    virtual void ReportPlayer(std::string backendUserId, PlayerProfileResponse profile) = 0;
};

class PlayerProfileTrigger final : public IPlayerProfileTrigger {
public:
    void OpenPlayer(std::string backendUserId) override { _open.OnNext(backendUserId); }
    Observable<std::string> OnOpenPlayer() const override { return _open; }
    Observable<std::pair<std::string, PlayerProfileResponse>> OnReportPlayer() const override { return _report; }
    void ReportPlayer(std::string backendUserId, PlayerProfileResponse profile) override {
        _report.OnNext({std::move(backendUserId), std::move(profile)});
    }

private:
    Subject<std::string> _open;
    Subject<std::pair<std::string, PlayerProfileResponse>> _report;
};

/// Reads a player's public profile; an empty answer (no UserId) when there is none or the call failed.
class IPlayerProfileModel {
public:
    virtual ~IPlayerProfileModel() = default;

    virtual Task<PlayerProfileResponse> GetProfile(std::string backendUserId, CancellationToken token) = 0;
};

} // namespace brackwold
