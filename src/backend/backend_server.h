#pragma once

#include "backend/address_range.h"
#include "backend/guilds/chat_rate_limiter.h"
#include "backend/i_backend_endpoint.h"
#include "backend/protocol/backend_messages.h"
#include "backend/server_config.h"
#include "backend/shared_token_seal.h"
#include "backend/telemetry/telemetry_counts.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace brackwold {

class IBackendStore;
class IClock;
class IEntropy;
class IFileSystem;
class IStoreTransaction;
class ArenaService;
class BossEventService;
class DatedBundles;
class DeveloperRecords;
class GuildService;
class SocialService;
class TelemetryService;
class TokenSeal;

/// The other side of the online features: accounts, the functions, the realtime database and the documents, over one
/// store. Texts go in and texts come out, so it is all the same to it whether they have crossed a network. Identity
/// comes only from the sign-in token; what a caller may read or write is decided here, once, for every transport.
class BackendServer final : public IBackendEndpoint {
public:
    /// What a function is called with. UserId is empty only for the function that needs no sign-in.
    struct CallContext {
        const BackendRequest& Request;
        const std::string& UserId;
    };
    /// Gives the JSON of a BackendResponseDTO, or throws FunctionsError; a DataError becomes InvalidArgument.
    using Function = std::function<std::string(const CallContext& context)>;

    /// Bundles are read from `bundles`, a folder of baked bundles, when there is one, with the bundles that the
    /// dated rules in it make for any date.
    BackendServer(const IClock& clock, IEntropy& entropy, IBackendStore& store, ServerConfig config,
                  IFileSystem* bundles = nullptr);
    ~BackendServer() override;
    BackendServer(const BackendServer&) = delete;
    BackendServer& operator=(const BackendServer&) = delete;

    /// Serves a function; each of those not added answers Unimplemented.
    void AddFunction(std::string name, Function function) { _functions[std::move(name)] = std::move(function); }
    /// A job runs with the others when they are due, at most once an hour on this node. It keeps its own last run in
    /// the store, so that one node takes it.
    using Job = std::function<void(std::int64_t now)>;
    void AddJob(Job job) { _jobs.push_back(std::move(job)); }
    /// A step runs at every look for due jobs (each second on a node, at every call in the game's own service), for
    /// work that is done a bounded piece at a time and must not wait an hour for its next piece; it keeps its own pace.
    void AddStep(Job step) { _steps.push_back(std::move(step)); }
    /// Runs the jobs if they are due, the purge of deleted accounts first. The game's embedded service has no thread of
    /// its own for them, so by default every call, sign-in and poll looks; a host that calls this on a timer of its
    /// own says so with RunJobsOnATimer, and then no call pays for the jobs that fell due at its moment.
    void RunDueJobs();
    void RunJobsOnATimer() { _jobsInCalls = false; }
    /// What the settings function gives as the time the placements were last settled.
    void SetAchievementTime(std::function<std::int64_t()> source) { _achievementTime = std::move(source); }
    /// Gives an account the operators' rights while this service runs, as the game's own tools need.
    void AddOperator(std::string userId);
    /// Whether the account has the operators' right, from the settings or from AddOperator.
    bool IsOperator(std::string_view userId) const;

    SignInAnswer SignIn(const SignInRequest& request) override;
    SignInAnswer Link(std::string_view token, const SignInRequest& request) override;
    SignInAnswer Unlink(std::string_view token, std::string_view provider) override;
    std::optional<SignInAnswer> Reload(std::string_view token) override;
    void SignOut(std::string_view token) override;

    std::string Call(std::string_view function, std::string_view request, std::string_view token) override;
    DatabaseAnswer Database(const DatabaseRequest& request, std::string_view token) override;
    std::optional<std::string> GetDocument(std::string_view path, std::string_view token) override;

    ListenId Listen(const ListenTarget& target, std::string_view token, SnapshotSink sink) override;
    void Unlisten(ListenId id) override;
    std::optional<std::string> CallerAccount(std::string_view token) override;
    bool Issued(std::string_view token) override;
    bool KnownLive(std::string_view token) override;

    std::optional<std::string> Bundle(std::string_view uri) override;

    /// Runs the jobs that are due (unless the host runs them on a timer), then gives the listeners their first
    /// snapshots and those whose data changed, in this process or another on the same store. The host calls it often,
    /// from one thread: the game once a frame.
    void Poll();
    /// When the last poll that went through began: every change committed before it has reached its listeners.
    std::chrono::steady_clock::time_point CaughtUp() const {
        return std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(_caughtUp.load()));
    }
    /// Gives every listener its snapshot again at the next Poll, as after a lost change channel.
    void ResendAll();

    /// The operators' values with the service's own settings added, for the remote-values client.
    OrderedDictionary<std::string, std::string> RemoteValues() const;

    const ServerConfig& Config() const { return _config; }
    /// What the service took of the games' telemetry, and what it did not.
    TelemetryCounts TelemetryTaken() const;

    /// Reads the tokens' key, as a node does before it serves. Throws TokenKeyUnusable for a stored key of the wrong
    /// shape, and as a write to the store does.
    void ReadTokenKey() { (void)Seal(); }
    /// Reads the tokens' key again when it is due, so that this node takes one that changed in the store; for the
    /// host's timer (SharedTokenSeal::Refresh).
    void RefreshTokenKey();
    /// How often this node's tokens' key changed.
    SharedTokenSeal::Changes TokenKeyChanges() const;

private:
    struct Listener;

    std::string ServeCall(std::string_view function, std::string_view request, std::string_view token);
    SignInAnswer ServeSignIn(const SignInRequest& request);
    /// Counts an account that a sign-in from the address makes, or throws ResourceExhausted past the address's share.
    void CountSignUp(const std::string& address);
    /// The accounts that the address may make in an hour; 0 for no bound.
    int SignUpsPerHour(const std::string& address) const;
    /// Counts a sign-in of the request's device and address, or throws ResourceExhausted past either's share, before
    /// any write.
    void CountSignIn(const SignInRequest& request);
    SignInAnswer ServeLink(std::string_view token, const SignInRequest& request);
    SignInAnswer ServeUnlink(std::string_view token, std::string_view provider);
    std::optional<SignInAnswer> ServeReload(std::string_view token);
    void ServeSignOut(std::string_view token);
    std::string RetrieveServerSettings() const;
    std::string UpdateUserMetaData(const CallContext& context);
    std::string RequestAccountDeletion(const CallContext& context);
    std::string VerifyReceipt(const CallContext& context);

    /// The token's account, or none: with no read of the store for a token whose tag does not check.
    std::optional<std::string> Caller(std::string_view token);
    /// The account of a token's hash, from the tokens this service used lately or else from the store; a token that
    /// named nobody is remembered as such, so that sending it again costs no read. The token itself, when given, is
    /// looked up only if its tag checks: that is asked only of one not used lately, so a player's call pays for no
    /// tag. A listener's comes by its hash alone, its tag checked as it began.
    std::optional<std::string> CallerOfHash(const std::string& hash, std::string_view token = {});
    /// The key of the tokens' tags, read from the store at its first need (made there by the first node that needed
    /// it) and kept in step with it (SharedTokenSeal). Throws as a write to the store does; never within a
    /// transaction.
    const TokenSeal& Seal();
    /// Whether the token's tag checks, so that it may name an account; one whose tag does not names nobody.
    bool Sealed(std::string_view token);
    /// Drops what is known of the account's tokens, once one of them ended (here or on another node).
    void ForgetCallers(std::string_view userId);
    /// Drops what is known of every token's account, once the tokens' key changed: those of the old key name nobody.
    void ForgetAllCallers();
    /// Notes, under the callers' lock, a token's hash that named an account.
    void NoteLive(const std::string& hash);
    std::string RequireCaller(std::string_view token);
    void CountCall(const std::string& userId);

    SignInAnswer Answer(IStoreTransaction& transaction, const std::string& userId, std::string token);
    /// Sets endedTokens when the account's oldest tokens made room for it.
    std::string NewToken(IStoreTransaction& transaction, const TokenSeal& seal, const std::string& userId,
                         bool& endedTokens);

    std::optional<std::string> ReadPath(IStoreTransaction& transaction, std::string_view path);
    std::string Push(IStoreTransaction& transaction, const std::string& path, std::string_view value);

    /// Whether the caller may still follow the target; throws FunctionsError when not.
    void CheckListen(const ListenTarget& target, const std::optional<std::string>& caller) const;
    /// Whether the path lies in a guild that the caller is a member of.
    bool IsGuildMember(std::string_view path, const std::optional<std::string>& caller) const;
    ListenSnapshot Snapshot(const ListenTarget& target);
    struct DueListeners;
    struct TargetReading;
    void Deliver(const std::vector<ListenId>& ids);
    /// The listeners of the ids that are still there, grouped by target; under the lock.
    DueListeners GatherDue(const std::vector<ListenId>& ids);
    /// Hands each due listener of one target its snapshot, or the refusal that ends it.
    void DeliverTarget(const DueListeners& due, std::size_t first);
    /// What the listener hears of its target: the reading's one snapshot, or its refusal written into refused.
    const ListenSnapshot* HeardBy(const Listener& listener, TargetReading& reading, ListenSnapshot& refused);

    /// RunDueJobs, unless the host runs them on a timer.
    void RunJobsOfCall() {
        if (_jobsInCalls)
            RunDueJobs();
    }
    /// Purges the accounts whose deletion is due, each in a transaction of its own.
    void PurgeAccounts(std::int64_t now);
    /// Removes every record keyed by the account, in both worlds.
    void PurgeAccount(IStoreTransaction& transaction, const std::string& userId, std::int64_t now);

    const IClock& _clock;
    IEntropy& _entropy;
    IBackendStore& _store;
    ServerConfig _config;
    std::unique_ptr<DatedBundles> _datedBundles;
    IFileSystem* _bundles;
    std::map<std::string, Function, std::less<>> _functions;
    std::vector<Job> _jobs;
    std::vector<Job> _steps;
    std::function<std::int64_t()> _achievementTime;
    std::unique_ptr<SocialService> _social;
    std::unique_ptr<BossEventService> _bossEvent;
    std::unique_ptr<ArenaService> _arena;
    std::unique_ptr<GuildService> _guilds;
    std::unique_ptr<DeveloperRecords> _developer;
    std::unique_ptr<TelemetryService> _telemetry;

    /// Who holds each token lately used here, by its hash, so that a call need not ask the store. An entry goes as soon
    /// as the change feed names its account (a sign-out, tokens ended by a sign-in, a purge, on any node), and after a
    /// minute in any case. A lookup that was under way meanwhile keeps nothing: the generation has moved.
    struct CachedCaller {
        std::string UserId;
        std::int64_t Until = 0;
    };
    std::mutex _callersMutex;
    std::unordered_map<std::string, CachedCaller> _callers;
    std::uint64_t _callersGeneration = 0;
    /// The hashes of tokens with a good tag that the store said named nobody (signed out, ended, of a purged account),
    /// under the same lock: such a token never names anyone again, as a token's random part is new when it is made
    /// and stored before it is handed out. Kept in two generations, the older dropped as the newer fills, so that one
    /// account's ended tokens sent again and again cost no read, in a few megabytes at most.
    std::unordered_set<std::string> _endedTokens;
    std::unordered_set<std::string> _endedTokensBefore;
    /// The tokens that named an account here lately, issued or looked up, by a digest of their hash, under the same
    /// lock and in two generations as well, in a few megabytes. Only a hint that a token need not wait for its lookup
    /// (ServerRoutes::DefersLookup): its account is still found as above.
    std::unordered_set<std::uint64_t> _liveTokens;
    std::unordered_set<std::uint64_t> _liveTokensBefore;

    std::unique_ptr<SharedTokenSeal> _seal;

    /// Each caller's minute and its calls in it. Every call counts itself here, so the count has a lock of its own
    /// rather than waiting while a poll walks the listeners.
    std::mutex _callCountsMutex;
    std::unordered_map<std::string, std::pair<std::int64_t, int>> _callCounts;

    /// The accounts that each client address made in the last hour, so that free accounts do not multiply what one
    /// client may send: each has shares of its own.
    std::mutex _signUpsMutex;
    ChatRateLimiter _signUps;
    /// SignUpsPerHourByAddress, read.
    std::vector<std::pair<AddressRange, int>> _signUpBounds;
    /// The sign-ins of each device (by its credential's hash) and of each client address in the last hour, so that a
    /// client cannot make tokens, each a write, as fast as it asks, and with them as many ended tokens as it likes.
    std::mutex _signInsMutex;
    ChatRateLimiter _deviceSignIns;
    ChatRateLimiter _addressSignIns;
    /// SignInsPerHourByAddress, read.
    std::vector<std::pair<AddressRange, int>> _signInBounds;

    /// A receipt met the want of a StoreReceiptKey: a setting of the node's, told once rather than at every purchase.
    std::atomic<bool> _toldOfNoReceiptKey = false;

    mutable std::mutex _mutex;
    std::set<std::string, std::less<>> _operators;
    std::map<ListenId, std::shared_ptr<Listener>> _listeners;
    /// The listeners by the path they follow and by their caller, so that a change finds those it touches without
    /// looking at the others.
    std::multimap<std::string, ListenId, std::less<>> _listenersByPath;
    std::multimap<std::string, ListenId, std::less<>> _listenersByCaller;
    std::vector<ListenId> _fresh;
    ListenId _lastListener = 0;
    /// None until the store first opens, as on a full disk.
    std::optional<std::int64_t> _changeCursor;
    /// When this node last looked for due jobs.
    std::optional<std::int64_t> _lastJobCheck;
    /// Whether calls and polls run the due jobs, rather than the host's timer.
    bool _jobsInCalls = true;
    /// Whether the last poll failed, as every poll does while the store's database is away: Poll's one caller alone
    /// reads and writes it.
    bool _pollFailing = false;
    /// Whether the failure was logged here, and its end is to be: the store tells an outage of its own.
    bool _pollFailureTold = false;
    std::atomic<std::chrono::steady_clock::rep> _caughtUp{std::chrono::steady_clock::now().time_since_epoch().count()};
};

} // namespace brackwold
