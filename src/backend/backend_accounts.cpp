/*
 * Signs accounts in and out, links and unlinks their credentials, and tells which account a token
 * stands for. The public calls run their Serve counterparts inside Reachable, and those do their
 * store work in one transaction. Secrets and tokens are looked up by hash. Lookups of tokens go
 * through memory on this node first: callers known for a while, tokens known to have ended, and
 * short keys of tokens seen alive, all under _callersMutex. Whatever ends a token must drop the
 * cached callers after its write, or the token would go on working here until its entry runs out.
 */
#include "backend/access_rules.h"
#include "backend/arena/arena_service.h"
#include "backend/backend_server.h"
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
#include <utility>

namespace brackwold {

using AccessRules::PathKind;
using namespace BackendServerParts;

// --- Accounts ---------------------------------------------------------------------------------------------------

namespace {

// Phone providers are told apart first, so they get Unimplemented rather than InvalidArgument.
// Whatever else is not the device provider, or has a secret outside the length bounds, is refused
// before any hashing or store work.
void CheckCredential(const SignInRequest& request) {
    if (std::ranges::find(PhoneProviders, request.Provider) != std::end(PhoneProviders))
        throw AccountError(CallableStatusCode::Unimplemented, 0);
    if (request.Provider != DeviceProvider || request.Secret.size() < MinSecretBytes ||
        request.Secret.size() > MaxSecretBytes)
        throw AccountError(CallableStatusCode::InvalidArgument, 0);
}

} // namespace

std::string BackendServer::NewToken(IStoreTransaction& transaction, const TokenSeal& seal, const std::string& userId,
                                    bool& endedTokens) {
    const std::string token = seal.Seal(_entropy.NextBytes(TokenSeal::RandomBytes));
    // The store gets only the hash; the token itself goes back to the client. Each later lookup
    // must hash with the same "token" label to find it.
    transaction.AddToken(HashOf("token", token), userId, _clock.UtcNow().ToUnixTimeMilliseconds());
    // The tokens ended here end on every node, and their listeners hear it.
    endedTokens = transaction.RemoveTokensBeyond(userId, TokensKept) > 0;
    if (endedTokens)
        transaction.Changed(std::string(AccountChange) + userId);
    return token;
}

// Reads the account within the caller's transaction, so the answer includes what that transaction
// has just written. An account that is gone throws Unauthenticated.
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
    // Counted after the shape check and before any store work, so a malformed request uses up no
    // allowance and a refused one costs no transaction.
    CountSignIn(request);
    RunJobsOfCall();
    // Fetched before the write begins, so a key that can't be read fails the call before a
    // transaction is open.
    const TokenSeal& seal = Seal();
    SignInAnswer answer;
    bool endedTokens = false;
    bool signUpCounted = false;
    _store.Write([&](IStoreTransaction& transaction) {
        const std::string hash = HashOf(request.Provider, request.Secret);
        std::string userId;
        // A known credential signs in to its account, and an unknown one creates the account. Both
        // then get a fresh token.
        if (const std::optional<StoredCredential> credential = transaction.Credential(hash)) {
            userId = credential->UserId;
        } else {
            // The flag lives outside the lambda, so if the store runs the body again the sign-up
            // is still counted only once.
            if (!std::exchange(signUpCounted, true))
                CountSignUp(request.Address);
            userId = NewUserId(_entropy);
            transaction.CreateAccount({userId, "", _clock.UtcNow().ToUnixTimeMilliseconds()});
            transaction.AddCredential(hash, request.Provider, userId);
        }
        // The arguments are evaluated first, so the token is recorded before the account is read
        // back.
        answer = Answer(transaction, userId, NewToken(transaction, seal, userId, endedTokens));
    });
    // Done only after the write: dropping the entries sooner would let a lookup in between cache
    // an old token again.
    if (endedTokens)
        ForgetCallers(answer.UserId);
    // NoteLive takes no lock itself, so it is held here.
    const std::lock_guard lock(_callersMutex);
    NoteLive(HashOf("token", answer.Token));
    return answer;
}

SignInAnswer BackendServer::Link(std::string_view token, const SignInRequest& request) {
    return Reachable("A link", [&] { return ServeLink(token, request); });
}

// Adds a credential to the account of the token and answers with that same token; no new one is
// made.
SignInAnswer BackendServer::ServeLink(std::string_view token, const SignInRequest& request) {
    CheckCredential(request);
    if (!Sealed(token))
        throw AccountError(CallableStatusCode::Unauthenticated, 0);
    SignInAnswer answer;
    _store.Write([&](IStoreTransaction& transaction) {
        const std::optional<std::string> userId = transaction.TokenOwner(HashOf("token", token));
        if (!userId)
            throw AccountError(CallableStatusCode::Unauthenticated, 0);
        const std::string hash = HashOf(request.Provider, request.Secret);
        // Three cases: a credential that is already this account's changes nothing and succeeds,
        // one of another account is refused with 10, and a new one is refused with 6 if the
        // account already has a credential of that provider.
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

// The provider is looked for before the credentials are counted, so naming one that isn't linked
// gives NotFound even when only one is left.
SignInAnswer BackendServer::ServeUnlink(std::string_view token, std::string_view provider) {
    if (!Sealed(token))
        throw AccountError(CallableStatusCode::Unauthenticated, 0);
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

// A token that is unknown or of another kind gives an empty answer here, where Link and Unlink
// throw.
std::optional<SignInAnswer> BackendServer::ServeReload(std::string_view token) {
    RunJobsOfCall();
    std::optional<SignInAnswer> answer;
    if (!Sealed(token))
        return answer;
    _store.Read([&](IStoreTransaction& transaction) {
        const std::optional<std::string> userId = transaction.TokenOwner(HashOf("token", token));
        // The account is checked first because Answer would throw for a missing one, and a reload
        // should then just find nothing.
        if (userId && transaction.Account(*userId))
            answer = Answer(transaction, *userId, std::string(token));
    });
    return answer;
}

void BackendServer::SignOut(std::string_view token) {
    Reachable("A sign-out", [&] { ServeSignOut(token); });
}

void BackendServer::ServeSignOut(std::string_view token) {
    // A token of another kind names nobody, so there is nothing to end.
    if (!Sealed(token))
        return;
    std::optional<std::string> userId;
    _store.Write([&](IStoreTransaction& transaction) {
        const std::string hash = HashOf("token", token);
        userId = transaction.TokenOwner(hash);
        if (userId) {
            // Only this token is removed. The account's other tokens are merely dropped from the
            // cache below and are looked up again at their next use.
            transaction.RemoveToken(hash);
            transaction.Changed(std::string(AccountChange) + *userId);
        }
    });
    // At once on this node; the other nodes hear it from the change feed.
    if (userId)
        ForgetCallers(*userId);
}

// An empty token means signed out and is answered without hashing or a lookup.
std::optional<std::string> BackendServer::Caller(std::string_view token) {
    if (token.empty())
        return std::nullopt;
    return CallerOfHash(HashOf("token", token), token);
}

namespace {

/// A token's place in the memory of live tokens: the first 64 bits of its hash, which is a digest already. Two tokens
/// that share it only let one of them be looked up without its wait.
std::uint64_t LiveKey(const std::string& hash) {
    // Reads up to 16 hexadecimal digits, 4 bits each, which fill the 64 bits exactly. A hash
    // starting "00000000000000ff" gives 255.
    std::uint64_t key = 0;
    std::from_chars(hash.data(), hash.data() + std::min<std::size_t>(16, hash.size()), key, 16);
    return key;
}

} // namespace

// Answers from memory alone, without the store or the seal. False means only that this node has no
// note of the token, not that it has ended, and true is a hint that must not replace Caller.
bool BackendServer::KnownLive(std::string_view token) {
    if (token.empty())
        return false;
    const std::string hash = HashOf("token", token);
    const std::uint64_t key = LiveKey(hash);
    const std::int64_t now = _clock.UtcNow().ToUnixTimeMilliseconds();
    const std::lock_guard lock(_callersMutex);
    if (const auto found = _callers.find(hash); found != _callers.end() && found->second.Until > now)
        return true;
    return _liveTokens.contains(key) || _liveTokensBefore.contains(key);
}

// The caller must hold _callersMutex. When the current set is full it becomes the older one and
// the former older set is dropped, so between them they hold at most twice LiveTokensKept keys,
// and recent tokens survive the change.
void BackendServer::NoteLive(const std::string& hash) {
    if (_liveTokens.size() >= LiveTokensKept)
        _liveTokensBefore = std::exchange(_liveTokens, {});
    _liveTokens.insert(LiveKey(hash));
}

bool BackendServer::Issued(std::string_view token) {
    // Tells whether the token carries one of this service's seals, which says nothing about
    // whether it is still in use.
    try {
        return Sealed(token);
    } catch (const std::exception&) {
        // The key cannot be read for now: the token is not refused for its kind, and its lookup meets the outage.
        return true;
    }
}

const TokenSeal& BackendServer::Seal() {
    return _seal->Current();
}

bool BackendServer::Sealed(std::string_view token) {
    return !token.empty() && _seal->Checks(token);
}

void BackendServer::RefreshTokenKey() {
    _seal->Refresh();
}

SharedTokenSeal::Changes BackendServer::TokenKeyChanges() const {
    return _seal->Counted();
}

// Looks in the cached callers, then in the ended tokens, then checks the seal, and only then asks
// the store. An empty token skips the seal check, for callers that hold just the hash.
std::optional<std::string> BackendServer::CallerOfHash(const std::string& hash, std::string_view token) {
    const std::int64_t now = _clock.UtcNow().ToUnixTimeMilliseconds();
    std::uint64_t generation = 0;
    {
        const std::lock_guard lock(_callersMutex);
        if (const auto found = _callers.find(hash); found != _callers.end() && found->second.Until > now)
            return found->second.UserId;
        if (_endedTokens.contains(hash) || _endedTokensBefore.contains(hash))
            return std::nullopt;
        // Noted before the store is asked. If it is 4 here and a sign-out makes it 5 during the
        // read, the owner found may be out of date, so it is returned but not cached.
        generation = _callersGeneration;
    }
    // The seal and the store are both asked with the mutex released, so a slow answer doesn't hold
    // up other callers.
    if (!token.empty() && !Sealed(token))
        return std::nullopt;
    std::optional<std::string> userId;
    _store.Read([&](IStoreTransaction& transaction) { userId = transaction.TokenOwner(hash); });
    const std::lock_guard lock(_callersMutex);
    if (!userId) {
        // The ended tokens rotate through two sets just as the live ones do. They spare the store
        // repeated lookups of a dead token.
        if (_endedTokens.size() >= EndedTokensKept)
            _endedTokensBefore = std::exchange(_endedTokens, {});
        _endedTokens.insert(hash);
        // Both sets must lose the key, or KnownLive would go on vouching for the token.
        _liveTokens.erase(LiveKey(hash));
        _liveTokensBefore.erase(LiveKey(hash));
        return userId;
    }
    NoteLive(hash);
    if (generation != _callersGeneration)
        return userId;
    // When the cache is full, expired entries go first, and if that frees nothing all go. That
    // costs only new store lookups.
    if (_callers.size() >= CallersKept) {
        std::erase_if(_callers, [&](const auto& entry) { return entry.second.Until <= now; });
        if (_callers.size() >= CallersKept)
            _callers.clear();
    }
    _callers[hash] = {*userId, now + CallerKeptMs};
    return userId;
}

// The generation rises even if no entry matched, because a lookup may be under way that has read
// the owner but not yet cached it.
void BackendServer::ForgetCallers(std::string_view userId) {
    const std::lock_guard lock(_callersMutex);
    std::erase_if(_callers, [&](const auto& entry) { return entry.second.UserId == userId; });
    ++_callersGeneration;
}

// Clears only the cached callers; the notes on live and ended tokens stay.
void BackendServer::ForgetAllCallers() {
    const std::lock_guard lock(_callersMutex);
    _callers.clear();
    ++_callersGeneration;
}

// Counts against the per-minute limit too, so it may throw Limited for a valid token. Call it once
// per request, or the request counts twice.
std::string BackendServer::RequireCaller(std::string_view token) {
    std::optional<std::string> userId = Caller(token);
    if (!userId)
        throw FunctionsError(CallableStatusCode::Unauthenticated);
    CountCall(*userId);
    return std::move(*userId);
}

void BackendServer::CountSignUp(const std::string& address) {
    // Without an address, or with a bound of zero or less, sign-ups are not limited.
    const int perHour = address.empty() ? 0 : SignUpsPerHour(address);
    if (perHour <= 0)
        return;
    const std::int64_t now = _clock.UtcNow().ToUnixTimeMilliseconds();
    const std::lock_guard lock(_signUpsMutex);
    if (!_signUps.TryCount(address, now, perHour))
        throw FunctionsError::Limited(_signUps.Wait(address, now));
}

void BackendServer::CountSignIn(const SignInRequest& request) {
    // The game's own service, and a client on the node's own machine, have no address here.
    if (request.Address.empty())
        return;
    const int perDevice = _config.Limits.SignInsPerDevicePerHour;
    int perAddress = _config.Limits.SignInsPerAddressPerHour;
    // The first range that holds the address decides, so a narrow range must be listed before a
    // wider one around it.
    for (const auto& [range, perHour] : _signInBounds)
        if (range.Contains(request.Address)) {
            perAddress = perHour;
            break;
        }
    // The device is known by the hash of its credential, so the counter doesn't hold the secret.
    const std::string device = HashOf(request.Provider, request.Secret);
    const std::int64_t now = _clock.UtcNow().ToUnixTimeMilliseconds();
    // Held from the first question to the last count, so two sign-ins can't both take the last
    // free place.
    const std::lock_guard lock(_signInsMutex);
    // Both are asked before either counts, so that a sign-in refused for one is not counted by the other.
    std::int64_t wait = 0;
    if (perDevice > 0 && _deviceSignIns.Count(device, now) >= perDevice)
        wait = _deviceSignIns.Wait(device, now);
    // The longer wait wins: with 5 minutes left for the device and 20 for the address, the client
    // is told 20, as a retry before that would be refused again.
    if (perAddress > 0 && _addressSignIns.Count(request.Address, now) >= perAddress)
        wait = std::max(wait, _addressSignIns.Wait(request.Address, now));
    if (wait > 0)
        throw FunctionsError::Limited(wait);
    if (perDevice > 0)
        _deviceSignIns.TryCount(device, now, perDevice);
    if (perAddress > 0)
        _addressSignIns.TryCount(request.Address, now, perAddress);
}

// As with sign-ins, the first matching range decides; the configured limit applies where none
// matches.
int BackendServer::SignUpsPerHour(const std::string& address) const {
    for (const auto& [range, perHour] : _signUpBounds)
        if (range.Contains(address))
            return perHour;
    return _config.Limits.SignUpsPerAddressPerHour;
}

// Counts in fixed minutes of the clock. At 125000 ms the minute is 2, so a refused call is told to
// wait 180000 - 125000 = 55000 ms.
void BackendServer::CountCall(const std::string& userId) {
    const std::int64_t now = _clock.UtcNow().ToUnixTimeMilliseconds();
    const std::int64_t minute = now / 60000;
    const std::lock_guard lock(_callCountsMutex);
    // Entries of past minutes no longer matter, so they are swept out once the map has grown
    // large.
    if (_callCounts.size() > 100000)
        std::erase_if(_callCounts, [&](const auto& entry) { return entry.second.first != minute; });
    // An account not seen before starts with minute 0 and count 0, and the check below moves it to
    // the current minute. Refused calls raise the count as well.
    auto& [countedMinute, count] = _callCounts[userId];
    if (countedMinute != minute)
        countedMinute = minute, count = 0;
    // The count starts again with the next minute of the clock.
    if (++count > _config.Limits.CallsPerMinute)
        throw FunctionsError::Limited((minute + 1) * 60000 - now);
}

} // namespace brackwold
