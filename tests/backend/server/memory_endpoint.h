#pragma once

#include "backend/i_backend_endpoint.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>

#include <sys/resource.h>
#include <unistd.h>

namespace brackwold {

/// A small service for the transport's tests: device accounts, database values and listeners on them, all in memory
/// and safe from many threads. "fail-internal" throws what a broken service would; "hold" waits, as a call waits on a
/// database that is slow to answer, until Release, and so does a value set under "held/". An echo and a value's set
/// note the thread that serves them. Sign-outs can be refused as Unavailable, as while the database restarts.
class MemoryEndpoint final : public IBackendEndpoint {
public:
    SignInAnswer SignIn(const SignInRequest& request) override {
        if (request.Provider != "device" || request.Secret.empty())
            throw AccountError(CallableStatusCode::InvalidArgument, 0);
        const std::scoped_lock lock(_mutex);
        const std::string user = "u-" + request.Secret;
        const std::string token = "t-" + std::to_string(++_nextToken);
        _tokens[token] = user;
        return {.UserId = user, .Providers = {"device"}, .Token = token};
    }
    SignInAnswer Link(std::string_view, const SignInRequest&) override {
        throw AccountError(CallableStatusCode::AlreadyExists, 10);
    }
    SignInAnswer Unlink(std::string_view token, std::string_view) override { return {.UserId = User(token)}; }
    std::optional<SignInAnswer> Reload(std::string_view token) override { return SignInAnswer{.UserId = User(token)}; }
    void SignOut(std::string_view token) override {
        const std::scoped_lock lock(_mutex);
        if (_signOutsToRefuse > 0) {
            --_signOutsToRefuse;
            throw FunctionsError(CallableStatusCode::Unavailable);
        }
        _tokens.erase(std::string(token));
    }

    std::string Call(std::string_view function, std::string_view request, std::string_view token) override {
        if (function == "fail-internal")
            throw std::runtime_error("the disk is on fire at /secret/place");
        if (function == "hold") {
            std::unique_lock lock(_mutex);
            ++_held;
            _released.wait(lock, [this] { return _releasing; });
            return "{}";
        }
        if (function != "echo")
            throw FunctionsError(CallableStatusCode::NotFound);
        User(token);
        const std::scoped_lock lock(_mutex);
        ++Calls;
        EchoThread = ThisThread();
        return std::string(request);
    }

    DatabaseAnswer Database(const DatabaseRequest& request, std::string_view token) override {
        User(token);
        if (request.Verb == DatabaseVerb::Set) {
            const std::scoped_lock lock(_mutex);
            SetThread = ThisThread();
        }
        if (request.Verb == DatabaseVerb::Set && request.Path.starts_with("held/")) {
            std::unique_lock lock(_mutex);
            ++_held;
            _released.wait(lock, [this] { return _releasing; });
        }
        std::vector<std::pair<SnapshotSink, ListenSnapshot>> deliveries;
        DatabaseAnswer answer;
        {
            const std::scoped_lock lock(_mutex);
            if (request.Verb == DatabaseVerb::Get) {
                const auto found = _values.find(request.Path);
                if (found != _values.end())
                    answer.Value = found->second;
                return answer;
            }
            if (request.Verb == DatabaseVerb::Set)
                _values[request.Path] = *request.Value;
            else if (request.Verb == DatabaseVerb::Remove)
                _values.erase(request.Path);
            else
                throw FunctionsError(CallableStatusCode::Unimplemented);
            for (const auto& [id, listener] : _listeners)
                if (listener.Path == request.Path)
                    deliveries.emplace_back(listener.Sink, ListenSnapshot{.Json = Value(request.Path)});
        }
        for (const auto& [sink, snapshot] : deliveries)
            sink(snapshot);
        return answer;
    }

    std::optional<std::string> GetDocument(std::string_view, std::string_view token) override {
        User(token);
        return std::nullopt;
    }

    ListenId Listen(const ListenTarget& target, std::string_view token, SnapshotSink sink) override {
        User(token);
        ListenSnapshot first;
        ListenId id = 0;
        {
            const std::scoped_lock lock(_mutex);
            id = ++_nextListener;
            _listeners[id] = {target.Path, sink};
            first.Json = Value(target.Path);
        }
        sink(first);
        return id;
    }

    void Unlisten(ListenId id) override {
        const std::scoped_lock lock(_mutex);
        _listeners.erase(id);
    }
    std::optional<std::string> CallerAccount(std::string_view token) override {
        const std::scoped_lock lock(_mutex);
        const auto found = _tokens.find(std::string(token));
        if (found == _tokens.end()) {
            ++UnknownTokens;
            return std::nullopt;
        }
        return found->second;
    }
    /// Its tokens are "t-" and a number; a token of any other form is looked up still, and counted so, as a stand-in
    /// for a store's read.
    bool Issued(std::string_view token) override { return token.starts_with("t-"); }
    /// It holds every token in memory: one that names an account is known so, and never waits for its lookup.
    bool KnownLive(std::string_view token) override { return HoldsToken(std::string(token)); }

    std::optional<std::string> Bundle(std::string_view uri) override {
        if (uri == "bundles/offer-list-1")
            return std::string("bundle\0bytes", 12);
        return std::nullopt;
    }

    std::optional<std::string> StoredValue(const std::string& path) {
        const std::scoped_lock lock(_mutex);
        return Value(path);
    }

    std::size_t ListenerCount() {
        const std::scoped_lock lock(_mutex);
        return _listeners.size();
    }

    /// Ends every "hold", and those to come.
    void Release() {
        {
            const std::scoped_lock lock(_mutex);
            _releasing = true;
        }
        _released.notify_all();
    }

    bool Released() {
        const std::scoped_lock lock(_mutex);
        return _releasing;
    }

    /// The next sign-outs, as many as this, are answered Unavailable.
    void RefuseSignOuts(int count) {
        const std::scoped_lock lock(_mutex);
        _signOutsToRefuse = count;
    }

    bool HoldsToken(const std::string& token) {
        const std::scoped_lock lock(_mutex);
        return _tokens.contains(token);
    }

    int HeldCalls() {
        const std::scoped_lock lock(_mutex);
        return _held;
    }

    /// A thread that served a request: its id and its nice value.
    struct ServingThread {
        pid_t Thread = 0;
        int Niceness = 0;
    };

    int Calls = 0;
    /// Tokens looked up that named nobody: what a database-backed service reads its store for.
    std::atomic<int> UnknownTokens = 0;
    /// The threads that served the last echo and the last value set.
    ServingThread EchoThread;
    ServingThread SetThread;

private:
    static ServingThread ThisThread() {
        const pid_t thread = ::gettid();
        return {.Thread = thread, .Niceness = ::getpriority(PRIO_PROCESS, static_cast<id_t>(thread))};
    }

    struct Listener {
        std::string Path;
        SnapshotSink Sink;
    };

    std::string User(std::string_view token) {
        const std::scoped_lock lock(_mutex);
        const auto found = _tokens.find(std::string(token));
        if (found == _tokens.end()) {
            ++UnknownTokens;
            throw FunctionsError(CallableStatusCode::Unauthenticated);
        }
        return found->second;
    }

    std::optional<std::string> Value(const std::string& path) const {
        const auto found = _values.find(path);
        return found == _values.end() ? std::nullopt : std::optional(found->second);
    }

    std::mutex _mutex;
    std::condition_variable _released;
    bool _releasing = false;
    int _held = 0;
    int _signOutsToRefuse = 0;
    std::map<std::string, std::string> _tokens;
    std::map<std::string, std::string> _values;
    std::map<ListenId, Listener> _listeners;
    int _nextToken = 0;
    ListenId _nextListener = 0;
};

} // namespace brackwold
