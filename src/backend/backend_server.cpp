/*
 * Builds the backend server and answers its callable functions. The constructor checks the
 * configured limits, takes a first position in the store's change feed, seeds the default
 * schedules, registers the server's own handlers and then lets each service install itself. A call
 * goes from Call to ServeCall, which checks name, size, envelope and sign-in before it runs the
 * handler found by name. The handlers below keep their data under names that start with the
 * request's environment; the job that purges accounts later finds the deletion entries, user
 * documents and receipts by those same names.
 */
#include "backend/backend_server.h"

#include "backend/access_rules.h"
#include "backend/arena/arena_service.h"
#include "backend/backend_server_parts.h"
#include "backend/boss_event/boss_event_service.h"
#include "backend/claim_answers.h"
#include "backend/dated_bundles.h"
#include "backend/dated_schedule_entries.h"
#include "backend/developer/developer_records.h"
#include "backend/guilds/guild_service.h"
#include "backend/json_scan.h"
#include "backend/protocol/account_messages.h"
#include "backend/protocol/backend_functions.h"
#include "backend/protocol/purchase_messages.h"
#include "backend/request_content.h"
#include "backend/shared_token_seal.h"
#include "backend/social/social_service.h"
#include "backend/store/i_backend_store.h"
#include "backend/telemetry/telemetry_service.h"
#include "backend/token_seal.h"
#include "base/crypto/digest.h"
#include "base/crypto/encoding.h"
#include "base/crypto/entropy.h"
#include "base/crypto/signature.h"
#include "base/files/i_file_system.h"
#include "base/json/data_error.h"
#include "base/log/log.h"
#include "base/records/serialization.h"
#include "base/time/i_clock.h"

#include <algorithm>
#include <charconv>
#include <tuple>
#include <utility>

namespace brackwold {

using AccessRules::PathKind;
using namespace BackendServerParts;

// Members are initialised in the order of their declaration, so _datedBundles must be declared
// before _bundles, which borrows its pointer, and _config before the limits and operators that
// read it. The config parameter is moved from here, so the body reads only _config. Bundles may be
// null: _bundles is then null too, and Bundle answers nothing.
BackendServer::BackendServer(const IClock& clock, IEntropy& entropy, IBackendStore& store, ServerConfig config,
                             IFileSystem* bundles)
    : _clock(clock),
      _entropy(entropy),
      _store(store),
      _config(std::move(config)),
      _datedBundles(bundles ? std::make_unique<DatedBundles>(*bundles) : nullptr),
      _bundles(_datedBundles.get()),
      _seal(std::make_unique<SharedTokenSeal>(clock, entropy, store, [this] { ForgetAllCallers(); })),
      _signUps(_config.Limits.SignUpsPerAddressPerHour, MsPerHour),
      _deviceSignIns(_config.Limits.SignInsPerDevicePerHour, MsPerHour),
      _addressSignIns(_config.Limits.SignInsPerAddressPerHour, MsPerHour),
      _operators(_config.Operators.begin(), _config.Operators.end()) {
    // One loop serves both tables: each tuple carries the name to report in an error, the
    // configured ranges and the list that receives the parsed bounds.
    for (const auto& [field, ranges, bounds] :
         {std::tuple{"Limits.SignUpsPerHourByAddress", &_config.Limits.SignUpsPerHourByAddress, &_signUpBounds},
          std::tuple{"Limits.SignInsPerHourByAddress", &_config.Limits.SignInsPerHourByAddress, &_signInBounds}})
        for (const auto& [text, perHour] : *ranges) {
            const std::optional<AddressRange> range = AddressRange::Parse(text);
            // A bound of 0 is accepted here and a negative one is not. The exception leaves the
            // constructor, so a server with an unreadable range never comes to exist.
            if (!range || perHour < 0)
                throw DataError(field, text,
                                "an address or a range (as 203.0.113.0/24, an IPv6 one /64 or wider) and 0 or more");
            bounds->emplace_back(*range, perHour);
        }
    if (_config.Limits.SignInsPerDevicePerHour < 0 || _config.Limits.SignInsPerAddressPerHour < 0)
        throw DataError("Limits", "SignInsPerDevicePerHour", "0 for no bound, or the sign-ins of an hour");
    try {
        // Taken before the seeding below, so that a change recorded by it comes after this
        // position. If the store is unavailable the cursor stays empty, and Poll takes the latest
        // change itself at its first successful run.
        _changeCursor = _store.LatestChange();
    } catch (const StoreUnavailable& error) {
        // On a full disk: the feed starts where it stands once the store opens, as it would have now.
        _changeCursor.reset();
        LogWarning("The service starts without its store: {}", error.what());
    }
    // Before any client hears of anything.
    if (!_config.DefaultSchedules.empty()) {
        // Unlike a store that is away, which only delays the entries, schedules without bundles
        // are a mistake in the configuration and stop the start.
        if (!_bundles)
            throw DataError("DefaultSchedules", "", "the service has no bundles to name");
        try {
            SeedScheduleEntries(_store, *_bundles, _config.DefaultSchedules, _clock.UtcNow().ToUnixTimeMilliseconds());
        } catch (const StoreUnavailable& error) {
            // A full disk: the service starts without them, and a start with room writes them.
            LogWarning("The default schedule entries wait for the store: {}", error.what());
        }
    }
    AddFunction(BackendFunctions::RetrieveServerSettings,
                [this](const CallContext&) { return RetrieveServerSettings(); });
    AddFunction(BackendFunctions::UpdateUserMetaData,
                [this](const CallContext& context) { return UpdateUserMetaData(context); });
    AddFunction(BackendFunctions::RequestAccountDeletion,
                [this](const CallContext& context) { return RequestAccountDeletion(context); });
    AddFunction(BackendFunctions::VerifyReceipt, [this](const CallContext& context) { return VerifyReceipt(context); });
    // The services are made last because they are handed the clock, store, configuration and
    // bundles set up above, and Install receives this server. The boss event and arena services
    // may be handed null bundles.
    _social = std::make_unique<SocialService>(_clock, _store, _config);
    _social->Install(*this);
    _bossEvent = std::make_unique<BossEventService>(_clock, _store, _bundles);
    _bossEvent->Install(*this);
    _arena = std::make_unique<ArenaService>(_store, _bundles);
    _arena->Install(*this);
    _guilds = std::make_unique<GuildService>(_clock, _entropy, _store, _config);
    _guilds->Install(*this);
    _developer = std::make_unique<DeveloperRecords>(_store);
    _developer->Install(*this);
    _telemetry = std::make_unique<TelemetryService>(_clock, _store, _config);
    _telemetry->Install(*this);
}

BackendServer::~BackendServer() = default;

TelemetryCounts BackendServer::TelemetryTaken() const {
    return _telemetry->Counts();
}

void BackendServer::AddOperator(std::string userId) {
    const std::lock_guard lock(_mutex);
    _operators.insert(std::move(userId));
}

// Locks _mutex itself, as AddOperator may change the set while calls are served. Listen therefore
// runs CheckListen, which asks this, before it takes the same lock.
bool BackendServer::IsOperator(std::string_view userId) const {
    const std::lock_guard lock(_mutex);
    return _operators.contains(userId);
}

// Works on a copy, so the configuration stays as loaded. A value configured by name wins over the
// derived one: with 30 days until termination and no such entry, "30" is added, while an entry
// that is already there is left alone.
OrderedDictionary<std::string, std::string> BackendServer::RemoteValues() const {
    OrderedDictionary<std::string, std::string> values = _config.RemoteValues;
    if (!values.Find("days_until_account_termination"))
        values.Add("days_until_account_termination", std::to_string(_config.DaysUntilAccountTermination));
    // The rules that the service enforces are the values that the game shows.
    if (!values.Find("guild_request_gift_cooldown"))
        values.Add("guild_request_gift_cooldown", std::to_string(_config.Guilds.GiftRequestCooldownHours));
    if (!values.Find("guild_leader_inactive_max_days"))
        values.Add("guild_leader_inactive_max_days", std::to_string(_config.Guilds.LeaderInactiveDays));
    return values;
}

// --- Functions --------------------------------------------------------------------------------------------------

std::string BackendServer::Call(std::string_view function, std::string_view request, std::string_view token) {
    return Guarded(function, [&] { return ServeCall(function, request, token); });
}

// The order matters: the name and the size are checked before anything is parsed, the JSON before
// it is read as a record, and the caller before the content is looked at.
std::string BackendServer::ServeCall(std::string_view function, std::string_view request, std::string_view token) {
    if (std::ranges::find_if(BackendFunctions::All, [&](const char* name) { return function == name; }) ==
        std::end(BackendFunctions::All))
        throw FunctionsError(CallableStatusCode::NotFound);
    // A name that is in the list but has no handler registered is told apart from an unknown one:
    // Unimplemented here, NotFound above.
    const auto served = _functions.find(function);
    if (served == _functions.end())
        throw FunctionsError(CallableStatusCode::Unimplemented);
    // A request of exactly MaxCallBytes still passes; the size counts bytes, not characters.
    if (request.size() > static_cast<std::size_t>(_config.Limits.MaxCallBytes))
        throw FunctionsError(CallableStatusCode::ResourceExhausted);
    Require(JsonScan::IsValid(request));
    const auto envelope = ParseRecord<BackendRequest>(request, JsonFormat::Request());
    Require((envelope.Version == 1 || envelope.Version == 2 || envelope.Version == 4) &&
            AccessRules::IsEnvironment(envelope.Environment) &&
            (envelope.Platform == "android" || envelope.Platform == "ios" || envelope.Platform == "editor"));
    // A function that needs no sign-in gets an empty user id and its content is not checked here,
    // so its handler must rely on neither. For the others RequireCaller supplies the id.
    const bool isPublic = !BackendFunctions::NeedsSignIn(function);
    const std::string userId = isPublic ? std::string() : RequireCaller(token);
    if (!isPublic)
        Require(envelope.Content && JsonScan::IsValid(*envelope.Content));
    // Reached only by a call that passed the checks above, so a refused one does not set off the
    // jobs.
    RunJobsOfCall();
    return served->second({envelope, userId});
}

std::string BackendServer::RetrieveServerSettings() const {
    BackendResponseDTO<ServerSettingsResponse> response;
    response.Success = true;
    response.Data.ReleaseDto = _config.Release;
    response.Data.TimeLimitedEventDto = _config.LeagueEventAt(_clock.UtcNow());
    response.Data.ServerTime = _clock.UtcNow().ToUnixTimeMilliseconds();
    // Empty until something supplies the time; the response then keeps the field's default.
    if (_achievementTime)
        response.Data.LastAchievementUpdateTime = _achievementTime();
    return Serialize(response);
}

namespace {

std::string Succeeded() {
    BackendResponseDTO<EmptyResponse> response;
    response.Success = true;
    return Serialize(response);
}

// An absent text passes, as does one of exactly the limit. The limit is in bytes, so a text with
// multi-byte characters reaches it with fewer of them.
void RequireShort(const std::optional<std::string>& text, std::size_t limit = MaxFieldBytes) {
    Require(!text || text->size() <= limit);
}

/// The function ran and would not do what was asked.
std::string Refused(BackendResponseCodes code, std::string error) {
    // Success is left at its default, and the code travels inside a normal answer instead of being
    // thrown as a FunctionsError.
    BackendResponseDTO<EmptyResponse> response;
    response.Error = std::move(error);
    response.ErrorCode = static_cast<int>(code);
    return Serialize(response);
}

} // namespace

std::string BackendServer::UpdateUserMetaData(const CallContext& context) {
    const auto request = Content<UpdateUserMetaDataRequest>(context.Request);
    for (const auto* field :
         {&request.Idfa, &request.AndroidAdvertisingId, &request.AdId, &request.DeviceId, &request.PushToken})
        RequireShort(*field);
    // A device sends the same each time it starts; what is kept already costs no write.
    const std::string collection = context.Request.Environment + "-users";
    const std::string json = Serialize(request);
    std::optional<std::string> kept;
    // A user without a document leaves kept empty, which differs from any JSON, so the first call
    // writes. The comparison is of the serialized text, and a write replaces the whole document.
    _store.Read([&](IStoreTransaction& transaction) { kept = transaction.Document(collection, context.UserId); });
    if (kept != json)
        _store.Write(
            [&](IStoreTransaction& transaction) { transaction.PutDocument(collection, context.UserId, json, 0, ""); });
    return Succeeded();
}

std::string BackendServer::RequestAccountDeletion(const CallContext& context) {
    const auto request = Content<AccountDeletionRequest>(context.Request);
    const int reason = static_cast<int>(request.DeleteAccountReason);
    Require(reason == 0 || reason == 1 || reason == 2 || reason == 99);
    RequireShort(request.AdditionalInfo, 4096);
    for (const auto* field : {&request.AppVersion, &request.DeviceModel, &request.OperatingSystem})
        RequireShort(*field);
    // PurgeAccounts lists the nodes below this queue and takes the user id back from the last part
    // of the path, so the two must keep the same form.
    const std::string path = context.Request.Environment + "/account-deletion/queue/" + context.UserId;
    _store.Write([&](IStoreTransaction& transaction) {
        // Received twice, the request keeps its first time, so that a retry does not put the purge off.
        AccountDeletionEntry entry{_clock.UtcNow().ToUnixTimeMilliseconds(), request};
        // Only the time is carried over: asked at 1000 and again at 5000, the entry holds the
        // second request's details with RequestedAt 1000.
        if (const std::optional<std::string> old = transaction.Node(path))
            entry.RequestedAt = ParseRecord<AccountDeletionEntry>(*old).RequestedAt;
        transaction.SetNode(path, Serialize(entry));
        transaction.Changed(path);
    });
    LogInfo("An account asked to be deleted in {} days", _config.DaysUntilAccountTermination);
    return Succeeded();
}

std::string BackendServer::VerifyReceipt(const CallContext& context) {
    const auto request = Content<VerifyReceiptRequest>(context.Request);
    RequireShort(request.TransactionId);
    RequireShort(request.StoreId);
    Require(!request.TransactionId.empty() && !request.StoreId.empty());
    // A key that is not valid Base64 is treated below just like one that is not set.
    const std::optional<std::string> key = FromBase64(_config.StoreReceiptKey);
    // Without the store's key nothing is checked, so nothing is refused either: the game keeps the purchase waiting
    // and asks again, as it does of a service that it cannot reach.
    if (!key || key->empty()) {
        // The exchange returns the earlier value, so only the first waiting receipt logs the
        // warning, even when several calls arrive together.
        if (!_toldOfNoReceiptKey.exchange(true))
            LogWarning("A receipt for {} waits, as no StoreReceiptKey is set; every purchase waits until one is",
                       ForLog(request.StoreId));
        throw FunctionsError(CallableStatusCode::FailedPrecondition);
    }
    const std::optional<std::string> content = VerifiedContent(*key, request.Receipt);
    std::optional<ReceiptContentDto> receipt;
    try {
        if (content)
            receipt = ParseRecord<ReceiptContentDto>(*content, JsonFormat::Wire());
    } catch (const std::exception&) {
        // Content that does not parse counts as no receipt, so the caller gets a refusal and not
        // an error.
        receipt.reset();
    }
    // The ids in the request are only the caller's claim. They must match those in the verified
    // content, or a valid receipt could be shown under another transaction's id and be recorded
    // there.
    if (!receipt || receipt->TransactionId != request.TransactionId || receipt->StoreId != request.StoreId ||
        receipt->State != "Purchased") {
        LogInfo("A receipt for {} was refused", ForLog(request.StoreId));
        return Refused(BackendResponseCodes::ReceiptRefused, "The receipt does not hold");
    }
    // A consumable counts for the account that first showed it; what can be restored counts for any.
    const bool isRestorable = receipt->Kind != "Consumable";
    const std::string collection = context.Request.Environment + "-receipts";
    bool isTaken = false;
    _store.Write([&](IStoreTransaction& transaction) {
        // Made by the first account to show it; one that shows it at the same moment waits for that one's commit and
        // reads whose it is.
        const VerifiedReceiptDto verified{context.UserId, request.StoreId, _clock.UtcNow().ToUnixTimeMilliseconds()};
        // The check relies on an existing document being left as it is. If A shows T1 first, T1
        // names A; when B shows it, the document read back still names A, and a consumable is
        // refused. A showing it again succeeds. The last argument is the label by which
        // ForgetReceipts finds an account's receipts; it clears the user id, so a consumable
        // receipt kept after a purge matches no account.
        transaction.AddDocument(collection, request.TransactionId, Serialize(verified), verified.VerifiedAt,
                                context.UserId);
        const std::optional<std::string> stored = transaction.Document(collection, request.TransactionId);
        isTaken = !isRestorable && stored && ParseRecord<VerifiedReceiptDto>(*stored).UserId != context.UserId;
    });
    if (isTaken)
        return Refused(BackendResponseCodes::ReceiptRefused, "The receipt was used by another account");
    return Succeeded();
}

} // namespace brackwold
