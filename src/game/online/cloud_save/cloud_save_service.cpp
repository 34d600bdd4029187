/*
 * Stores the signed-in account's savegame in the realtime database and reads it back. Without a
 * sign-in or a database, calls return early with an empty or false result; otherwise the request
 * goes through Renewing, which may repeat it once on a new sign-in. The writes turn a CloudError
 * into false and log it unless SignedOutDuring accounts for it, while the reads let it reach the
 * caller. What a read brings back is checked by IsBlank first, and SavegameTextOf then takes the
 * savegame text out of the record.
 */
#include "game/online/cloud_save/cloud_save_service.h"

#include "backend/protocol/backend_paths.h"
#include "base/records/serialization.h"
#include "base/tasks/waits.h"
#include "base/text/strings.h"
#include "game/app/logging/i_logger.h"
#include "game/app/platform/device_identity.h"
#include "game/app/platform/i_environment_provider.h"
#include "game/online/auth/i_authentication_service.h"
#include "game/online/auth/i_sign_in_renewal.h"
#include "game/online/cloud/i_cloud_clients.h"
#include "game/online/cloud/i_cloud_sdk_service.h"
#include "game/persistence/i_savegame_service.h"
#include "game/persistence/savegame.h"

namespace brackwold {
namespace {

// Nothing at all, mere white space and the bare JSON null count alike as no stored value, so none
// of them reaches the parser.
bool IsBlank(const std::optional<std::string>& json) {
    return !json || Trim(*json).empty() || Trim(*json) == "null";
}

// Gives a request without a result the value Unit, since Renewing hands on a Result.
Task<Unit> Done(Task<> request) {
    co_await std::move(request);
    co_return Unit{};
}

} // namespace

CloudSaveService::CloudSaveService() {
    _logger.SetTag("CloudSaveService");
}

// The same refusal while a player is still signed in gives false, so the writes log it.
bool CloudSaveService::SignedOutDuring(const CloudError& error) const {
    // A write that began signed in and was refused because the player signed out meanwhile is the same case as one
    // that finds the player signed out: nothing to report. So is one whose sign-in the backend ended, which the client
    // then drops: the next sign-in saves again.
    const ISignInClient* client = _cloud.SignIn();
    return error.Status == CallableStatusCode::Unauthenticated &&
           (!_authentication.IsAuthenticated().Value() || !client || !client->CurrentUser());
}

IRealtimeDatabaseClient* CloudSaveService::Database() const {
    return _authentication.IsAuthenticated().Value() ? _cloud.Database() : nullptr;
}

// Makes at most two passes. An Unauthenticated refusal on the first leads to RenewSignIn and a
// second pass; a refusal on the second, or an error of another status on either, goes to the
// caller. The request can therefore run twice and must not use up what it captured.
template <typename Result>
Task<Result> CloudSaveService::Renewing(std::function<Task<Result>(IRealtimeDatabaseClient& database)> request) {
    for (bool mayRenew = true;; mayRenew = false) {
        // Asked for on each pass, because the sign-in may have changed during the renewal.
        IRealtimeDatabaseClient* database = Database();
        // Carries the status of a refusal by the service, so that the writes' handlers can
        // recognise it as a sign-out.
        if (!database)
            throw CloudError(CallableStatusCode::Unauthenticated, 0, "Signed out");
        // A handler cannot contain co_await, so the error is copied here and the renewal runs
        // after the try block.
        std::optional<CloudError> refused;
        try {
            co_return co_await request(*database);
        } catch (const CloudError& error) {
            if (!mayRenew || error.Status != CallableStatusCode::Unauthenticated)
                throw;
            refused = error;
        }
        // False after a sign-out by the player, or when the new sign-in failed too: the refusal stands.
        if (!co_await _renewal.RenewSignIn())
            throw *refused;
    }
}

std::string CloudSaveService::UserPath(const std::string& userId, bool isDevelopment) const {
    return fmt::format("{}/{}", RealtimeDbKeys::GetCloudSavePath(isDevelopment), userId);
}

// Uses the user id of the moment of the call; a debug build selects the development path.
std::string CloudSaveService::SavegamePath() const {
    return fmt::format("{}/{}", UserPath(_authentication.UserId(), _environment.IsDebugBuild()),
                       RealtimeDbKeys::Savegame);
}

// The lambda owns the path and passes it on without moving from it, so a second pass still finds
// it whole.
Task<std::optional<std::string>> CloudSaveService::Read(std::string path) {
    return Renewing<std::optional<std::string>>(
        [path = std::move(path)](IRealtimeDatabaseClient& signedIn) { return signedIn.Get(path); });
}

// Metadata and text are taken with no suspension between them, so that they describe the same
// savegame.
CloudSaveDto CloudSaveService::CreateDto() const {
    const Savegame& savegame = _savegames.Savegame();
    return {
        .Metadata = CloudSaveMetadataDto{.SavegameId = savegame.Id,
                                         .SavegameVersion = savegame.Version,
                                         .DeviceId = _device.Id(),
                                         .UpdatedUtc = savegame.Metadata.UpdatedUtc,
                                         .TotalPlayTime = savegame.Metadata.TotalPlayTime,
                                         .ForceLoad = false},
        .SavegameJsonString = _savegames.CreateSavegameJsonString(false),
    };
}

Task<bool> CloudSaveService::UpdateCloudSave() {
    if (!Database())
        co_return false;
    try {
        // Path and record are built inside the request, so a second pass writes the savegame as it
        // stands by then, under the user id of that moment.
        co_await Renewing<Unit>([this](IRealtimeDatabaseClient& signedIn) {
            return Done(signedIn.Set(SavegamePath(), Serialize(CreateDto())));
        });
        co_return true;
    } catch (const CloudError& error) {
        // An answer from the service is logged as a warning and any other failure as an error. A
        // sign-out is not logged, but the result is still false.
        if (!SignedOutDuring(error))
            _logger.Write(IsServiceAnswer(error) ? LogType::Warning : LogType::Error,
                          "CloudSave update task not complete", fmt::format("Status: {}", error.Status));
    }
    co_return false;
}

Task<bool> CloudSaveService::BackUpToCloudSave(std::string savegameJson) {
    if (!Database())
        co_return false;
    // Fixed before the first attempt, so a second pass pushes to the backups of the same account.
    const std::string path =
        fmt::format("{}/{}", UserPath(_authentication.UserId(), _environment.IsDebugBuild()), RealtimeDbKeys::Backups);
    try {
        // The captured references stay valid because this coroutine's frame keeps both strings
        // until the await ends. Push adds an entry under a new key, where Set replaces what is at
        // its path.
        co_await Renewing<std::string>([&path, &savegameJson](IRealtimeDatabaseClient& signedIn) {
            return signedIn.Push(path, Serialize(savegameJson));
        });
        co_return true;
    } catch (const CloudError& error) {
        if (!SignedOutDuring(error))
            _logger.Write(IsServiceAnswer(error) ? LogType::Warning : LogType::Error, "CloudSave backup not complete",
                          fmt::format("Status: {}", error.Status));
    }
    co_return false;
}

// Reads the metadata child alone, without the savegame text beside it. Missing and unreadable
// metadata both give nothing, the latter with a log entry.
Task<std::optional<CloudSaveMetadataDto>> CloudSaveService::RetrieveCloudSaveMetadata(CancellationToken token) {
    if (!Database())
        co_return std::nullopt;
    const std::string path = fmt::format("{}/{}", SavegamePath(), RealtimeDbKeys::Metadata);
    const std::optional<std::string> json = co_await WithCancellation(Read(path), token);
    if (IsBlank(json))
        co_return std::nullopt;
    try {
        co_return ParseRecord<CloudSaveMetadataDto>(*json);
    } catch (const DataError& error) {
        _logger.Write(LogType::Error, "Failed to deserialize CloudSave Metadata", error.what());
    }
    co_return std::nullopt;
}

// Returns the record unparsed, so that one which SavegameTextOf cannot read is still handed over
// whole.
Task<std::string> CloudSaveService::RetrieveCloudSaveRecord(CancellationToken token) {
    if (!Database())
        co_return std::string();
    const std::optional<std::string> json = co_await WithCancellation(Read(SavegamePath()), token);
    co_return IsBlank(json) ? std::string() : *json;
}

Task<std::optional<std::string>> CloudSaveService::RetrieveCloudSaveJson(CancellationToken token) {
    co_return SavegameTextOf(co_await RetrieveCloudSaveRecord(token));
}

// Passes false for isDevelopment, so that a debug build reads the production path too. The id is
// trimmed: " abc " is looked up as "abc". Signed out gives the empty text, the same as an account
// without a cloud save.
Task<std::optional<std::string>> CloudSaveService::RetrieveProductionCloudSaveJson(std::string backendUserId,
                                                                                   CancellationToken token) {
    if (!Database())
        co_return std::string();
    const std::string path =
        fmt::format("{}/{}", UserPath(std::string(Trim(backendUserId)), false), RealtimeDbKeys::Savegame);
    const std::optional<std::string> json = co_await WithCancellation(Read(path), token);
    co_return SavegameTextOf(IsBlank(json) ? std::string() : *json);
}

// Keeps three cases apart: an empty record gives the empty text, a readable one its savegame text,
// and one that fails to parse gives nothing.
std::optional<std::string> CloudSaveService::SavegameTextOf(const std::string& record) const {
    if (record.empty())
        return std::string();
    try {
        // A record without its text reads as null, which is no error: the caller treats it as unreadable.
        return ParseRecord<CloudSaveDto>(record).SavegameJsonString;
    } catch (const DataError& error) {
        _logger.Write(LogType::Error, "Failed to deserialize CloudSaveDto", error.what());
    }
    return std::nullopt;
}

} // namespace brackwold
