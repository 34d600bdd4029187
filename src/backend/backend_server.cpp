#include "backend/backend_server.h"

#include "backend/access_rules.h"
#include "backend/arena/arena_service.h"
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
#include "backend/social/social_service.h"
#include "backend/store/i_backend_store.h"
#include "backend/telemetry/telemetry_service.h"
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
#include <utility>

namespace brackwold {

using AccessRules::PathKind;

namespace {

constexpr const char* DeviceProvider = "device";
/// The providers whose credentials only a phone's own service can verify. This service has no verifier for them.
constexpr const char* PhoneProviders[] = {"games-services", "social-network"};
/// A device's secret holds at least 128 random bits, which take 32 hexadecimal digits.
constexpr std::size_t MinSecretBytes = 32;
constexpr std::size_t MaxSecretBytes = 512;
/// Sign-ins beyond these (one per launch of the game) end the oldest tokens of the account.
constexpr int TokensKept = 8;
constexpr std::int64_t MsPerDay = 24LL * 60 * 60 * 1000;
constexpr std::int64_t JobPeriodMs = 60LL * 60 * 1000;
constexpr const char* PurgeJob = "purge-accounts";
/// How long a token's account is taken from memory at most, should its change never arrive.
constexpr std::int64_t CallerKeptMs = 60LL * 1000;
/// Past this many tokens in memory, the stale ones go, and all of them if none is.
constexpr std::size_t CallersKept = 100000;
constexpr std::string_view AccountChange = "@account/";
/// How much of a value above a path is read first to find the path's value in it.
constexpr int HeadCharacters = 4096;
/// A metadata text beyond this is no device's.
constexpr std::size_t MaxFieldBytes = 1024;

std::string HashOf(std::string_view kind, std::string_view secret) {
    return ToHex(Sha256(std::string(kind) + '\n' + std::string(secret)));
}

void Require(bool condition, CallableStatusCode code = CallableStatusCode::InvalidArgument) {
    if (!condition)
        throw FunctionsError(code);
}

/// An account's id: 28 letters and digits, as the client's ids look.
std::string NewUserId(IEntropy& entropy) {
    static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string id;
    for (const char byte : entropy.NextBytes(28))
        id += Alphabet[static_cast<unsigned char>(byte) % 62];
    return id;
}

std::string ChildKey(std::string_view path, std::string_view parent) {
    return std::string(path.substr(parent.size() + 1));
}

/// The JSON object of the values kept below a path, nested by their paths' segments.
std::string Assemble(const std::vector<std::pair<std::string, std::string>>& nodes, std::size_t begin, std::size_t end,
                     std::size_t prefix) {
    std::string out = "{";
    for (std::size_t i = begin; i < end;) {
        const std::string& path = nodes[i].first;
        const std::size_t slash = path.find('/', prefix);
        const std::string key = path.substr(prefix, slash - prefix);
        if (out.size() > 1)
            out += ',';
        out += JsonScan::Quote(key) + ':';
        if (slash == std::string::npos) {
            out += nodes[i].second;
            ++i;
            continue;
        }
        std::size_t j = i;
        const std::string group = path.substr(0, slash + 1);
        while (j < end && nodes[j].first.starts_with(group))
            ++j;
        out += Assemble(nodes, i, j, slash + 1);
        i = j;
    }
    return out + "}";
}

bool IsHexDigits(std::string_view text, std::size_t count) {
    return text.size() == count && std::ranges::all_of(text, [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
           });
}

/// A schedule entry: {uri, hash, crc, minClientVersion}, whose uri names a bundle of this service's store.
bool IsScheduleEntry(std::string_view json) {
    const auto uri = JsonScan::Member(json, "uri");
    const auto hash = JsonScan::Member(json, "hash");
    const auto crc = JsonScan::Member(json, "crc");
    if (!uri || !hash || !crc)
        return false;
    const auto uriText = JsonScan::String(*uri);
    const auto hashText = JsonScan::String(*hash);
    std::uint64_t crcValue = 0;
    const auto [end, error] = std::from_chars(crc->data(), crc->data() + crc->size(), crcValue);
    if (error != std::errc() || end != crc->data() + crc->size() || crcValue > 0xFFFFFFFFu)
        return false;
    if (const auto version = JsonScan::Member(json, "minClientVersion");
        version && *version != "null" && !JsonScan::String(*version))
        return false;
    return uriText && AccessRules::IsBundleUri(*uriText) && hashText && IsHexDigits(*hashText, 32);
}

/// A cloud save is valid JSON, an object with its metadata and its savegame's text; only those two are looked at, and
/// only so far. One pass checks it all, as the savegame's text is most of a call's bytes.
bool IsCloudSave(std::string_view json) {
    static constexpr std::string_view Keys[] = {"Metadata", "SavegameJsonString"};
    const auto members = JsonScan::ValidObjectMembers(json, Keys);
    return members && (*members)[0].starts_with('{') && (*members)[1].starts_with('"');
}

/// A client's text as the log may show it: quoted, its line breaks and other controls escaped, so that it cannot
/// end its line and write one that seems the service's own.
std::string ForLog(std::string_view text) {
    return JsonScan::Quote(text);
}

/// Runs an operation with its refusals as they are, input that does not read as InvalidArgument, and any other fault
/// as Internal, whose detail goes to the log alone.
template <typename Action>
auto Guarded(std::string_view where, Action&& action) -> decltype(action()) {
    try {
        return action();
    } catch (const FunctionsError&) {
        throw;
    } catch (const DataError&) {
        throw FunctionsError(CallableStatusCode::InvalidArgument);
    } catch (const StoreOutage&) {
        // The store told when its database went, and tells when it is back.
        throw FunctionsError(CallableStatusCode::Unavailable);
    } catch (const StoreUnavailable& error) {
        LogWarning("{}: {}", where, error.what());
        throw FunctionsError(CallableStatusCode::Unavailable);
    } catch (const std::exception&) {
        LogException(where);
        throw FunctionsError(CallableStatusCode::Internal);
    }
}

/// As an account's operations answer when the store is out of reach for now, as on a full disk: Unavailable, which
/// the caller may try again. Their other refusals and faults are as they were.
template <typename Action>
auto Reachable(std::string_view where, Action&& action) -> decltype(action()) {
    try {
        return action();
    } catch (const StoreOutage&) {
        throw FunctionsError(CallableStatusCode::Unavailable);
    } catch (const StoreUnavailable& error) {
        LogWarning("{}: {}", where, error.what());
        throw FunctionsError(CallableStatusCode::Unavailable);
    }
}

/// Logs what a job or a delivery threw, a store out of reach for now as a warning, for it passes; an outage of the
/// database not at all, as the store tells its beginning and its end. Gives whether it wrote a line.
bool LogFault(std::string_view where) {
    try {
        throw;
    } catch (const StoreOutage&) {
        return false;
    } catch (const StoreUnavailable& error) {
        LogWarning("{}: {}", where, error.what());
    } catch (...) {
        LogException(where);
    }
    return true;
}

} // namespace

struct BackendServer::Listener {
    using IndexEntry = std::multimap<std::string, ListenId, std::less<>>::iterator;

    ListenTarget Target;
    std::string TokenHash;
    std::optional<std::string> Caller;
    SnapshotSink Sink;
    /// Its entries in the indexes, under the server's lock: thousands of listeners follow one path, the global inbox's
    /// or a schedule entry's, and looking for one among them made each connection that closed cost their number.
    IndexEntry ByPath;
    std::optional<IndexEntry> ByCaller;
};

BackendServer::BackendServer(const IClock& clock, IEntropy& entropy, IBackendStore& store, ServerConfig config,
                             IFileSystem* bundles)
    : _clock(clock),
      _entropy(entropy),
      _store(store),
      _config(std::move(config)),
      _datedBundles(bundles ? std::make_unique<DatedBundles>(*bundles) : nullptr),
      _bundles(_datedBundles.get()),
      _operators(_config.Operators.begin(), _config.Operators.end()) {
    try {
        _changeCursor = _store.LatestChange();
    } catch (const StoreUnavailable& error) {
        // On a full disk: the feed starts where it stands once the store opens, as it would have now.
        _changeCursor.reset();
        LogWarning("The service starts without its store: {}", error.what());
    }
    // Before any client hears of anything.
    if (!_config.DefaultSchedules.empty()) {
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

void BackendServer::AddOperator(std::string userId) {
    const std::lock_guard lock(_mutex);
    _operators.insert(std::move(userId));
}

bool BackendServer::IsOperator(std::string_view userId) const {
    const std::lock_guard lock(_mutex);
    return _operators.contains(userId);
}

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

// --- Accounts ---------------------------------------------------------------------------------------------------

namespace {

void CheckCredential(const SignInRequest& request) {
    if (std::ranges::find(PhoneProviders, request.Provider) != std::end(PhoneProviders))
        throw AccountError(CallableStatusCode::Unimplemented, 0);
    if (request.Provider != DeviceProvider || request.Secret.size() < MinSecretBytes ||
        request.Secret.size() > MaxSecretBytes)
        throw AccountError(CallableStatusCode::InvalidArgument, 0);
}

} // namespace

std::string BackendServer::NewToken(IStoreTransaction& transaction, const std::string& userId, bool& endedTokens) {
    const std::string token = ToHex(_entropy.NextBytes(32));
    transaction.AddToken(HashOf("token", token), userId, _clock.UtcNow().ToUnixTimeMilliseconds());
    // The tokens ended here end on every node, and their listeners hear it.
    endedTokens = transaction.RemoveTokensBeyond(userId, TokensKept) > 0;
    if (endedTokens)
        transaction.Changed(std::string(AccountChange) + userId);
    return token;
}

SignInAnswer BackendServer::Answer(IStoreTransaction& transaction, const std::string& userId, std::string token) {
    const std::optional<StoredAccount> account = transaction.Account(userId);
    if (!account)
        throw AccountError(CallableStatusCode::Unauthenticated, 0);
    return {userId, account->DisplayName, transaction.Providers(userId), std::move(token)};
}

SignInAnswer BackendServer::SignIn(const SignInRequest& request) {
    return Reachable("A sign-in", [&] { return ServeSignIn(request); });
}

SignInAnswer BackendServer::ServeSignIn(const SignInRequest& request) {
    CheckCredential(request);
    RunDueJobs();
    SignInAnswer answer;
    bool endedTokens = false;
    _store.Write([&](IStoreTransaction& transaction) {
        const std::string hash = HashOf(request.Provider, request.Secret);
        std::string userId;
        if (const std::optional<StoredCredential> credential = transaction.Credential(hash)) {
            userId = credential->UserId;
        } else {
            userId = NewUserId(_entropy);
            transaction.CreateAccount({userId, "", _clock.UtcNow().ToUnixTimeMilliseconds()});
            transaction.AddCredential(hash, request.Provider, userId);
        }
        answer = Answer(transaction, userId, NewToken(transaction, userId, endedTokens));
    });
    if (endedTokens)
        ForgetCallers(answer.UserId);
    return answer;
}

SignInAnswer BackendServer::Link(std::string_view token, const SignInRequest& request) {
    return Reachable("A link", [&] { return ServeLink(token, request); });
}

SignInAnswer BackendServer::ServeLink(std::string_view token, const SignInRequest& request) {
    CheckCredential(request);
    SignInAnswer answer;
    _store.Write([&](IStoreTransaction& transaction) {
        const std::optional<std::string> userId = transaction.TokenOwner(HashOf("token", token));
        if (!userId)
            throw AccountError(CallableStatusCode::Unauthenticated, 0);
        const std::string hash = HashOf(request.Provider, request.Secret);
        if (const std::optional<StoredCredential> credential = transaction.Credential(hash)) {
            if (credential->UserId != *userId)
                throw AccountError(CallableStatusCode::AlreadyExists, 10);
        } else {
            const std::vector<std::string> providers = transaction.Providers(*userId);
            if (std::ranges::find(providers, request.Provider) != providers.end())
                throw AccountError(CallableStatusCode::AlreadyExists, 6);
            transaction.AddCredential(hash, request.Provider, *userId);
        }
        answer = Answer(transaction, *userId, std::string(token));
    });
    return answer;
}

SignInAnswer BackendServer::Unlink(std::string_view token, std::string_view provider) {
    return Reachable("An unlink", [&] { return ServeUnlink(token, provider); });
}

SignInAnswer BackendServer::ServeUnlink(std::string_view token, std::string_view provider) {
    SignInAnswer answer;
    _store.Write([&](IStoreTransaction& transaction) {
        const std::optional<std::string> userId = transaction.TokenOwner(HashOf("token", token));
        if (!userId)
            throw AccountError(CallableStatusCode::Unauthenticated, 0);
        const std::vector<std::string> providers = transaction.Providers(*userId);
        if (std::ranges::find(providers, provider) == providers.end())
            throw AccountError(CallableStatusCode::NotFound, 0);
        // Without a credential nobody could ever open the account again.
        if (providers.size() == 1)
            throw AccountError(CallableStatusCode::FailedPrecondition, 0);
        transaction.RemoveCredentials(*userId, provider);
        answer = Answer(transaction, *userId, std::string(token));
    });
    return answer;
}

std::optional<SignInAnswer> BackendServer::Reload(std::string_view token) {
    return Reachable("A reload", [&] { return ServeReload(token); });
}

std::optional<SignInAnswer> BackendServer::ServeReload(std::string_view token) {
    RunDueJobs();
    std::optional<SignInAnswer> answer;
    _store.Read([&](IStoreTransaction& transaction) {
        const std::optional<std::string> userId = transaction.TokenOwner(HashOf("token", token));
        if (userId && transaction.Account(*userId))
            answer = Answer(transaction, *userId, std::string(token));
    });
    return answer;
}

void BackendServer::SignOut(std::string_view token) {
    Reachable("A sign-out", [&] { ServeSignOut(token); });
}

void BackendServer::ServeSignOut(std::string_view token) {
    std::optional<std::string> userId;
    _store.Write([&](IStoreTransaction& transaction) {
        const std::string hash = HashOf("token", token);
        userId = transaction.TokenOwner(hash);
        if (userId) {
            transaction.RemoveToken(hash);
            transaction.Changed(std::string(AccountChange) + *userId);
        }
    });
    // At once on this node; the other nodes hear it from the change feed.
    if (userId)
        ForgetCallers(*userId);
}

std::optional<std::string> BackendServer::Caller(std::string_view token) {
    if (token.empty())
        return std::nullopt;
    return CallerOfHash(HashOf("token", token));
}

std::optional<std::string> BackendServer::CallerOfHash(const std::string& hash) {
    const std::int64_t now = _clock.UtcNow().ToUnixTimeMilliseconds();
    std::uint64_t generation = 0;
    {
        const std::lock_guard lock(_callersMutex);
        if (const auto found = _callers.find(hash); found != _callers.end() && found->second.Until > now)
            return found->second.UserId;
        generation = _callersGeneration;
    }
    std::optional<std::string> userId;
    _store.Read([&](IStoreTransaction& transaction) { userId = transaction.TokenOwner(hash); });
    if (!userId)
        return userId;
    const std::lock_guard lock(_callersMutex);
    if (generation != _callersGeneration)
        return userId;
    if (_callers.size() >= CallersKept) {
        std::erase_if(_callers, [&](const auto& entry) { return entry.second.Until <= now; });
        if (_callers.size() >= CallersKept)
            _callers.clear();
    }
    _callers[hash] = {*userId, now + CallerKeptMs};
    return userId;
}

void BackendServer::ForgetCallers(std::string_view userId) {
    const std::lock_guard lock(_callersMutex);
    std::erase_if(_callers, [&](const auto& entry) { return entry.second.UserId == userId; });
    ++_callersGeneration;
}

std::string BackendServer::RequireCaller(std::string_view token) {
    std::optional<std::string> userId = Caller(token);
    if (!userId)
        throw FunctionsError(CallableStatusCode::Unauthenticated);
    CountCall(*userId);
    return std::move(*userId);
}

void BackendServer::CountCall(const std::string& userId) {
    const std::int64_t minute = _clock.UtcNow().ToUnixTimeSeconds() / 60;
    const std::lock_guard lock(_callCountsMutex);
    if (_callCounts.size() > 100000)
        std::erase_if(_callCounts, [&](const auto& entry) { return entry.second.first != minute; });
    auto& [countedMinute, count] = _callCounts[userId];
    if (countedMinute != minute)
        countedMinute = minute, count = 0;
    if (++count > _config.Limits.CallsPerMinute)
        throw FunctionsError(CallableStatusCode::ResourceExhausted);
}

// --- Functions --------------------------------------------------------------------------------------------------

std::string BackendServer::Call(std::string_view function, std::string_view request, std::string_view token) {
    return Guarded(function, [&] { return ServeCall(function, request, token); });
}

std::string BackendServer::ServeCall(std::string_view function, std::string_view request, std::string_view token) {
    if (std::ranges::find_if(BackendFunctions::All, [&](const char* name) { return function == name; }) ==
        std::end(BackendFunctions::All))
        throw FunctionsError(CallableStatusCode::NotFound);
    const auto served = _functions.find(function);
    if (served == _functions.end())
        throw FunctionsError(CallableStatusCode::Unimplemented);
    if (request.size() > static_cast<std::size_t>(_config.Limits.MaxCallBytes))
        throw FunctionsError(CallableStatusCode::ResourceExhausted);
    Require(JsonScan::IsValid(request));
    const auto envelope = ParseRecord<BackendRequest>(request, JsonFormat::Request());
    Require((envelope.Version == 1 || envelope.Version == 2 || envelope.Version == 4) &&
            AccessRules::IsEnvironment(envelope.Environment) &&
            (envelope.Platform == "android" || envelope.Platform == "ios" || envelope.Platform == "editor"));
    const bool isPublic = function == BackendFunctions::RetrieveServerSettings;
    const std::string userId = isPublic ? std::string() : RequireCaller(token);
    if (!isPublic)
        Require(envelope.Content && JsonScan::IsValid(*envelope.Content));
    RunDueJobs();
    return served->second({envelope, userId});
}

std::string BackendServer::RetrieveServerSettings() const {
    BackendResponseDTO<ServerSettingsResponse> response;
    response.Success = true;
    response.Data.ReleaseDto = _config.Release;
    response.Data.TimeLimitedEventDto = _config.LeagueEventAt(_clock.UtcNow());
    response.Data.ServerTime = _clock.UtcNow().ToUnixTimeMilliseconds();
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

void RequireShort(const std::optional<std::string>& text, std::size_t limit = MaxFieldBytes) {
    Require(!text || text->size() <= limit);
}

/// The function ran and would not do what was asked.
std::string Refused(BackendResponseCodes code, std::string error) {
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
    const std::string path = context.Request.Environment + "/account-deletion/queue/" + context.UserId;
    _store.Write([&](IStoreTransaction& transaction) {
        // Received twice, the request keeps its first time, so that a retry does not put the purge off.
        AccountDeletionEntry entry{_clock.UtcNow().ToUnixTimeMilliseconds(), request};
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
    const std::optional<std::string> key = FromBase64(_config.StoreReceiptKey);
    // Without the store's key nothing is checked, so nothing is refused either: the game keeps the purchase waiting
    // and asks again, as it does of a service that it cannot reach.
    if (!key || key->empty()) {
        LogWarning("A receipt for {} waits, as no StoreReceiptKey is set", ForLog(request.StoreId));
        throw FunctionsError(CallableStatusCode::FailedPrecondition);
    }
    const std::optional<std::string> content = VerifiedContent(*key, request.Receipt);
    std::optional<ReceiptContentDto> receipt;
    try {
        if (content)
            receipt = ParseRecord<ReceiptContentDto>(*content, JsonFormat::Wire());
    } catch (const std::exception&) {
        receipt.reset();
    }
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
        transaction.AddDocument(collection, request.TransactionId, Serialize(verified), verified.VerifiedAt,
                                context.UserId);
        const std::optional<std::string> stored = transaction.Document(collection, request.TransactionId);
        isTaken = !isRestorable && stored && ParseRecord<VerifiedReceiptDto>(*stored).UserId != context.UserId;
    });
    if (isTaken)
        return Refused(BackendResponseCodes::ReceiptRefused, "The receipt was used by another account");
    return Succeeded();
}

// --- Realtime database ------------------------------------------------------------------------------------------

std::optional<std::string> BackendServer::ReadPath(IStoreTransaction& transaction, std::string_view path) {
    const std::size_t last = path.rfind('/');
    // The head of the value right above comes with the value, as a cloud save's metadata is read from its save.
    std::optional<std::string> parentHead;
    if (last != std::string_view::npos && last > 0) {
        NodeAndHeadAbove read = transaction.NodeWithHead(path, path.substr(0, last), HeadCharacters);
        if (read.Node)
            return std::move(read.Node);
        parentHead = std::move(read.Head);
    } else if (std::optional<std::string> value = transaction.Node(path)) {
        return value;
    }
    // A value written higher up holds this one.
    for (std::size_t slash = last; slash != std::string_view::npos && slash > 0; slash = path.rfind('/', slash - 1)) {
        const std::string_view abovePath = path.substr(0, slash);
        const std::string_view below = path.substr(slash + 1);
        if (const std::optional<std::string> head = slash == last ? std::exchange(parentHead, std::nullopt)
                                                                  : transaction.NodeHead(abovePath, HeadCharacters)) {
            // A member that ends before the head does is the same in the whole value: a cloud save's metadata, written
            // before its savegame, is read without it.
            const std::optional<std::string_view> inner = JsonScan::At(*head, below);
            const bool isWhole = head->size() < static_cast<std::size_t>(HeadCharacters);
            if (isWhole || (inner && inner->data() + inner->size() < head->data() + head->size()))
                return inner && *inner != "null" ? std::optional<std::string>(*inner) : std::nullopt;
            if (const std::optional<std::string> above = transaction.Node(abovePath)) {
                const std::optional<std::string_view> whole = JsonScan::At(*above, below);
                return whole && *whole != "null" ? std::optional<std::string>(*whole) : std::nullopt;
            }
        }
    }
    const std::vector<std::pair<std::string, std::string>> below = transaction.NodesBelow(path);
    if (below.empty())
        return std::nullopt;
    return Assemble(below, 0, below.size(), path.size() + 1);
}

std::string BackendServer::Push(IStoreTransaction& transaction, const std::string& path, std::string_view value) {
    // Pushes at the same moment, from two devices, would take the same key, and the second would replace the first.
    transaction.Hold(path);
    const std::vector<std::pair<std::string, std::string>> children = transaction.NodesBelow(path);
    // Keys are 16 hexadecimal digits of the time, made to rise even within one millisecond, so they sort as made.
    std::uint64_t number = static_cast<std::uint64_t>(_clock.UtcNow().ToUnixTimeMilliseconds()) << 12;
    if (!children.empty()) {
        std::uint64_t last = 0;
        const std::string key = ChildKey(children.back().first, path);
        std::from_chars(key.data(), key.data() + key.size(), last, 16);
        number = std::max(number, last + 1);
    }
    const std::string key = fmt::format("{:016x}", number);
    transaction.SetNode(path + "/" + key, value);
    const std::size_t kept = static_cast<std::size_t>(std::max(_config.BackupsKept, 1));
    for (std::size_t i = 0; i + kept < children.size() + 1; ++i)
        transaction.RemoveTree(children[i].first);
    transaction.Changed(path);
    return key;
}

DatabaseAnswer BackendServer::Database(const DatabaseRequest& request, std::string_view token) {
    return Guarded("The realtime database", [&] {
        const AccessRules::DatabasePath path = AccessRules::ClassifyPath(request.Path);
        const std::optional<std::string> caller = Caller(token);
        if (caller)
            CountCall(*caller);
        const bool isOperator = caller && IsOperator(*caller);
        const bool isOwner = caller && *caller == path.Owner;
        RunDueJobs();
        DatabaseAnswer answer;
        if (request.Verb == DatabaseVerb::Get) {
            if (!AccessRules::MayRead(path, caller, isOperator))
                throw FunctionsError(caller ? CallableStatusCode::PermissionDenied
                                            : CallableStatusCode::Unauthenticated);
            _store.Read([&](IStoreTransaction& transaction) { answer.Value = ReadPath(transaction, request.Path); });
            return answer;
        }
        const bool mayWrite = (path.Kind == PathKind::Schedule && isOperator) ||
                              (isOwner && (path.Kind == PathKind::CloudSave || path.Kind == PathKind::Backups ||
                                           path.Kind == PathKind::DeletionEntry));
        const bool verbFits = (request.Verb == DatabaseVerb::Set &&
                               (path.Kind == PathKind::CloudSave || path.Kind == PathKind::Schedule)) ||
                              (request.Verb == DatabaseVerb::Push && path.Kind == PathKind::Backups) ||
                              (request.Verb == DatabaseVerb::Remove &&
                               (path.Kind == PathKind::DeletionEntry || path.Kind == PathKind::Schedule));
        if (!mayWrite || !verbFits)
            throw FunctionsError(caller ? CallableStatusCode::PermissionDenied : CallableStatusCode::Unauthenticated);
        if (request.Verb == DatabaseVerb::Remove) {
            _store.Write([&](IStoreTransaction& transaction) {
                transaction.RemoveTree(request.Path);
                transaction.Changed(request.Path);
            });
            return answer;
        }
        Require(request.Value.has_value());
        const std::string& value = *request.Value;
        const bool isSave = path.Kind != PathKind::Schedule;
        const int limit = isSave ? _config.Limits.MaxSaveBytes : _config.Limits.MaxValueBytes;
        Require(value.size() <= static_cast<std::size_t>(limit), CallableStatusCode::ResourceExhausted);
        if (path.Kind == PathKind::CloudSave)
            Require(IsCloudSave(value));
        else if (path.Kind == PathKind::Backups)
            Require(JsonScan::IsValid(value) && value.find_first_not_of(" \t\r\n") != std::string::npos &&
                    value[value.find_first_not_of(" \t\r\n")] == '"');
        else
            Require(JsonScan::IsValid(value) && IsScheduleEntry(value));
        _store.Write([&](IStoreTransaction& transaction) {
            if (request.Verb == DatabaseVerb::Push) {
                answer.Key = Push(transaction, request.Path, value);
                return;
            }
            transaction.SetNode(request.Path, value);
            transaction.Changed(request.Path);
        });
        return answer;
    });
}

// --- Documents --------------------------------------------------------------------------------------------------

std::optional<std::string> BackendServer::GetDocument(std::string_view path, std::string_view token) {
    return Guarded("The document store", [&] {
        const AccessRules::DocumentPath document = AccessRules::ClassifyDocument(path);
        const std::optional<std::string> caller = Caller(token);
        if (!caller)
            throw FunctionsError(CallableStatusCode::Unauthenticated);
        CountCall(*caller);
        if (!AccessRules::MayReadDocument(document, caller, IsOperator(*caller)) && !IsGuildMember(path, caller))
            throw FunctionsError(CallableStatusCode::PermissionDenied);
        std::optional<std::string> json;
        _store.Read(
            [&](IStoreTransaction& transaction) { json = transaction.Document(document.Collection, document.Id); });
        return json;
    });
}

// --- Listeners --------------------------------------------------------------------------------------------------

void BackendServer::CheckListen(const ListenTarget& target, const std::optional<std::string>& caller) const {
    const bool isOperator = caller && IsOperator(*caller);
    bool allowed = false;
    switch (target.Kind) {
    case ListenKind::DatabasePath:
        allowed = AccessRules::MayRead(AccessRules::ClassifyPath(target.Path), caller, isOperator);
        break;
    case ListenKind::Document:
        allowed = AccessRules::MayReadDocument(AccessRules::ClassifyDocument(target.Path), caller, isOperator) ||
                  IsGuildMember(target.Path, caller);
        break;
    case ListenKind::DocumentQuery: {
        const AccessRules::DocumentKind kind = AccessRules::ClassifyCollection(target.Path);
        // A guild's chat is read by its members, and by operators: the cheat menu's spy.
        allowed =
            caller.has_value() &&
            (kind == AccessRules::DocumentKind::GlobalInbox ||
             (kind == AccessRules::DocumentKind::GuildChat && (isOperator || IsGuildMember(target.Path, caller))));
        if (allowed && (target.OrderBy != AccessRules::RankField(kind) || target.LimitToLast < 0))
            throw FunctionsError(CallableStatusCode::InvalidArgument);
        break;
    }
    }
    if (!allowed)
        throw FunctionsError(caller ? CallableStatusCode::PermissionDenied : CallableStatusCode::Unauthenticated);
}

bool BackendServer::IsGuildMember(std::string_view path, const std::optional<std::string>& caller) const {
    const auto guild = AccessRules::GuildOf(path);
    if (!guild || !caller)
        return false;
    bool isMember = false;
    _store.Read([&](IStoreTransaction& transaction) {
        isMember = GuildService::IsMember(transaction, guild->first, guild->second, *caller);
    });
    return isMember;
}

ListenSnapshot BackendServer::Snapshot(const ListenTarget& target) {
    ListenSnapshot snapshot;
    _store.Read([&](IStoreTransaction& transaction) {
        switch (target.Kind) {
        case ListenKind::DatabasePath: snapshot.Json = ReadPath(transaction, target.Path); break;
        case ListenKind::Document: {
            const AccessRules::DocumentPath document = AccessRules::ClassifyDocument(target.Path);
            snapshot.Json = transaction.Document(document.Collection, document.Id);
            break;
        }
        case ListenKind::DocumentQuery: {
            std::string array = "[";
            for (const StoredDocument& document :
                 transaction.DocumentsByRank(target.Path, target.GreaterThan, target.LimitToLast)) {
                if (array.size() > 1)
                    array += ',';
                array +=
                    "{\"Id\":" + JsonScan::Quote(document.Id) + ",\"Json\":" + JsonScan::Quote(document.Json) + "}";
            }
            snapshot.Json = array + "]";
            break;
        }
        }
    });
    return snapshot;
}

ListenId BackendServer::Listen(const ListenTarget& target, std::string_view token, SnapshotSink sink) {
    return Guarded("A listener", [&] {
        const std::optional<std::string> caller = Caller(token);
        CheckListen(target, caller);
        auto listener = std::make_shared<Listener>(
            Listener{target, token.empty() ? "" : HashOf("token", token), caller, std::move(sink)});
        const std::lock_guard lock(_mutex);
        const ListenId id = ++_lastListener;
        listener->ByPath = _listenersByPath.emplace(listener->Target.Path, id);
        if (listener->Caller)
            listener->ByCaller = _listenersByCaller.emplace(*listener->Caller, id);
        _listeners.emplace(id, std::move(listener));
        _fresh.push_back(id);
        return id;
    });
}

void BackendServer::Unlisten(ListenId id) {
    const std::lock_guard lock(_mutex);
    const auto found = _listeners.find(id);
    if (found == _listeners.end())
        return;
    _listenersByPath.erase(found->second->ByPath);
    if (found->second->ByCaller)
        _listenersByCaller.erase(*found->second->ByCaller);
    _listeners.erase(found);
}

void BackendServer::Deliver(const std::vector<ListenId>& ids) {
    for (const ListenId id : ids) {
        std::shared_ptr<Listener> listener;
        {
            const std::lock_guard lock(_mutex);
            const auto found = _listeners.find(id);
            if (found == _listeners.end())
                continue;
            listener = found->second;
        }
        ListenSnapshot snapshot;
        try {
            // A listener keeps its right only while its sign-in holds.
            std::optional<std::string> caller;
            if (!listener->TokenHash.empty())
                caller = CallerOfHash(listener->TokenHash);
            CheckListen(listener->Target, caller);
            snapshot = Snapshot(listener->Target);
        } catch (const FunctionsError& error) {
            snapshot.Error = error.Code;
        } catch (const std::exception&) {
            LogFault("A listener");
            continue;
        }
        if (snapshot.Error != CallableStatusCode::None)
            Unlisten(id);
        listener->Sink(snapshot);
    }
}

void BackendServer::Poll() {
    try {
        RunDueJobs();
        if (!_changeCursor)
            _changeCursor = _store.LatestChange();
        const std::vector<std::string> changes = _store.Changes(*_changeCursor);
        for (const std::string& change : changes)
            if (change.starts_with(AccountChange))
                ForgetCallers(std::string_view(change).substr(AccountChange.size()));
        std::vector<ListenId> due;
        {
            const std::lock_guard lock(_mutex);
            due = std::exchange(_fresh, {});
            // A change reaches the listeners of its path, of the paths below it and of those that hold it.
            std::set<ListenId> touched;
            const auto add = [&](auto range) {
                for (auto at = range.first; at != range.second; ++at)
                    touched.insert(at->second);
            };
            for (const std::string_view change : changes) {
                if (change.starts_with(AccountChange)) {
                    add(_listenersByCaller.equal_range(change.substr(AccountChange.size())));
                    continue;
                }
                for (auto at = _listenersByPath.lower_bound(change);
                     at != _listenersByPath.end() && at->first.starts_with(change); ++at)
                    if (at->first.size() == change.size() || at->first[change.size()] == '/')
                        touched.insert(at->second);
                for (std::size_t slash = change.find('/'); slash != std::string_view::npos;
                     slash = change.find('/', slash + 1))
                    add(_listenersByPath.equal_range(change.substr(0, slash)));
            }
            for (const ListenId id : touched)
                if (std::ranges::find(due, id) == due.end())
                    due.push_back(id);
        }
        Deliver(due);
        if (std::exchange(_pollFailing, false) && _pollFailureTold)
            LogWarning("The backend's listeners are served again");
    } catch (const std::exception&) {
        // While the database is away every poll fails, four a second: the log tells the first failure, and the end.
        if (!std::exchange(_pollFailing, true))
            _pollFailureTold = LogFault("The backend's listeners");
    }
}

void BackendServer::ResendAll() {
    const std::lock_guard lock(_mutex);
    for (const auto& [id, listener] : _listeners)
        if (std::ranges::find(_fresh, id) == _fresh.end())
            _fresh.push_back(id);
}

// --- Bundles ----------------------------------------------------------------------------------------------------

std::optional<std::string> BackendServer::Bundle(std::string_view uri) {
    if (!_bundles || !AccessRules::IsBundleUri(uri))
        return std::nullopt;
    try {
        return _bundles->Read(uri.substr(std::string_view("bundles/").size()));
    } catch (const FileError&) {
        LogException("A bundle");
        return std::nullopt;
    }
}

// --- Jobs -------------------------------------------------------------------------------------------------------

void BackendServer::RunDueJobs() {
    const std::int64_t now = _clock.UtcNow().ToUnixTimeMilliseconds();
    {
        const std::lock_guard lock(_mutex);
        // A clock set back finds the last check ahead of it, and checks again rather than wait until then.
        if (_lastJobCheck && now >= *_lastJobCheck && now - *_lastJobCheck < JobPeriodMs)
            return;
        _lastJobCheck = now;
    }
    try {
        PurgeAccounts(now);
    } catch (const std::exception&) {
        LogFault("The purge of deleted accounts");
    }
    for (const Job& job : _jobs) {
        try {
            job(now);
        } catch (const std::exception&) {
            LogFault("A job of the backend");
        }
    }
}

namespace {

/// A receipt that the account showed stays, so that no other account is paid for it again, but it names no one.
void ForgetReceipts(IStoreTransaction& transaction, const std::string& environment, const std::string& userId) {
    const std::string collection = environment + "-receipts";
    for (const StoredDocument& stored : transaction.DocumentsByLabel(collection, userId, 0)) {
        auto receipt = ParseRecord<VerifiedReceiptDto>(stored.Json);
        if (receipt.UserId != userId)
            continue;
        receipt.UserId.clear();
        transaction.PutDocument(collection, stored.Id, Serialize(receipt), receipt.VerifiedAt, "");
    }
}

} // namespace

void BackendServer::PurgeAccounts(std::int64_t now) {
    const std::int64_t cutoff = now - _config.DaysUntilAccountTermination * MsPerDay;
    // The deletion entries that are due, and whose accounts they are.
    std::vector<std::pair<std::string, std::string>> due;
    _store.Write([&](IStoreTransaction& transaction) {
        due.clear();
        // One node takes the job; the others see that it ran.
        if (!transaction.TakeJobRun(PurgeJob, now, JobPeriodMs))
            return;
        for (const char* environment : {"production", "development"}) {
            const std::string queue = std::string(environment) + "/account-deletion/queue";
            for (const auto& [path, value] : transaction.NodesBelow(queue)) {
                std::int64_t requestedAt = 0;
                try {
                    requestedAt = ParseRecord<AccountDeletionEntry>(value).RequestedAt;
                } catch (const DataError&) {
                    LogWarning("A deletion entry does not read; it waits for an operator");
                    continue;
                }
                if (requestedAt <= cutoff)
                    due.emplace_back(path, ChildKey(path, queue));
            }
        }
    });
    // Each account in its own transaction, so that one whose purge fails keeps no other from being purged.
    std::size_t purged = 0;
    for (const auto& [entry, userId] : due) {
        bool gone = false;
        try {
            _store.Write([&](IStoreTransaction& transaction) {
                gone = false;
                // The owner may have taken the entry back since, or an account queued in both worlds went already.
                const std::optional<std::string> value = transaction.Node(entry);
                if (!value || ParseRecord<AccountDeletionEntry>(*value).RequestedAt > cutoff)
                    return;
                PurgeAccount(transaction, userId, now);
                gone = true;
            });
        } catch (const std::exception&) {
            // Only the id: what failed may quote the player's data. Its entry stays for the next run.
            LogError("The purge of deleted account {} failed; it is tried again at the next run", userId);
            continue;
        }
        if (!gone)
            continue;
        ForgetCallers(userId);
        ++purged;
    }
    if (purged > 0)
        LogInfo("Purged {} deleted accounts", purged);
}

void BackendServer::PurgeAccount(IStoreTransaction& transaction, const std::string& userId, std::int64_t now) {
    // Every record keyed by the account, in both worlds.
    for (const char* world : {"production", "development"}) {
        // What others see of the player goes too, while the social document still names the guild and the boss
        // event's group.
        _guilds->ForgetAccount(transaction, world, userId, now);
        SocialService::ForgetAccount(transaction, world, userId);
        BossEventService::ForgetAccount(transaction, world, userId);
        ForgetReceipts(transaction, world, userId);
        const std::string cloud = fmt::format("{}/cloudSave/{}", world, userId);
        transaction.RemoveTree(cloud);
        transaction.Changed(cloud);
        const std::string entry = fmt::format("{}/account-deletion/queue/{}", world, userId);
        transaction.RemoveTree(entry);
        transaction.Changed(entry);
        for (const char* collection : {"-social", "-users"}) {
            transaction.RemoveDocument(std::string(world) + collection, userId);
            transaction.Changed(fmt::format("{}{}/{}", world, collection, userId));
        }
        transaction.RemoveDocument(ClaimAnswers::Collection(world), userId);
    }
    TelemetryService::ForgetAccount(transaction, userId);
    transaction.RemoveAccount(userId);
    transaction.Changed(std::string(AccountChange) + userId);
}

} // namespace brackwold
