/*
 * Plays the cloud service, its sign-in client and its database in one object, with the other
 * clients null. Writes go through Node into a single Json tree, from which Get reads any level
 * back as text. Signing out clears User alone, so accounts and data survive it and the same secret
 * finds its old id again.
 */
#pragma once

#include "base/inject/container.h"
#include "base/json/json.h"
#include "base/reactive/subject.h"
#include "game/online/cloud/i_cloud_sdk_service.h"

#include <functional>
#include <map>

namespace brackwold {

/// The game's root scope, which outlives scene switches, below the harness's own.
inline Container& RootScopeOf(Container& scope) {
    // Climbs until the parent has no parent of its own: in a chain of harness, root and scene, the
    // scene moves up to the root and stops there. A scope without a parent is returned as it is.
    Container* root = &scope;
    while (root->Parent() && root->Parent()->Parent())
        root = root->Parent();
    return *root;
}

template <typename T = void>
Task<T> Refused(CallableStatusCode status = CallableStatusCode::Unavailable, int retryAfterSeconds = 0) {
    const TaskCompletionSource<T> source;
    source.TrySetException(std::make_exception_ptr(CloudError(status, 0, "refused", retryAfterSeconds)));
    return source.GetTask();
}

/// A backend in memory: accounts by secret, and a database tree whose nodes can be read by any path below a write.
/// Every answer is ready at once; a test sets a flag to make the next reads or writes fail.
struct FakeCloud final : ICloudSdkService, ISignInClient, IRealtimeDatabaseClient {
    std::map<std::string, std::string> Accounts;
    std::optional<CloudUser> User;
    Json Tree = Json::object();
    bool FailWrites = false;
    bool FailReads = false;
    /// Why a failing write is refused, and what happens in the meantime.
    CallableStatusCode WriteRefusal = CallableStatusCode::Unavailable;
    /// The wait that a refusal of a rate asks for.
    int WriteRetryAfterSeconds = 0;
    // Called without a check, so it must always hold something callable: an empty std::function
    // would throw.
    std::function<void()> WhileWriting = [] {};
    int Writes = 0;
    Subject<SessionEnd> Ended;

    bool IsInitialized() const override { return true; }
    IRealtimeDatabaseClient* Database() override { return this; }
    ISignInClient* SignIn() override { return this; }
    IRemoteConfigClient* RemoteConfig() override { return nullptr; }
    IFunctionsClient* Functions() override { return nullptr; }
    IDocumentStoreClient* DocumentStore() override { return nullptr; }
    ICrashReportClient* CrashReports() override { return nullptr; }
    // Stays true while reads or writes are set to fail, so a refusal comes from a cloud that still
    // reports itself reachable.
    const ReactiveProperty<bool>& IsReachable() const override { return AlwaysTrueProperty(); }

    const CloudUser* CurrentUser() const override { return User ? &*User : nullptr; }
    Task<CloudUser> SignIn(CloudCredential credential) override {
        // The number is worked out before the insertion and used only for a new secret: the first
        // gets user1, a second user2, and the first again still user1.
        auto [account, isNew] = Accounts.try_emplace(credential.Secret, "user" + std::to_string(Accounts.size() + 1));
        User = CloudUser{account->second, "", {credential.Provider}};
        return CompletedTask(*User);
    }
    Task<CloudUser> Link(CloudCredential) override { return CompletedTask(*User); }
    Task<CloudUser> Unlink(std::string) override { return CompletedTask(*User); }
    Task<std::optional<CloudUser>> Reload() override { return CompletedTask(User); }
    void SignOut() override { User.reset(); }
    Observable<SessionEnd> SessionEnded() const override { return Ended; }

    // Walks the path key by key, so a/b is child b of child a. With create, missing keys are added
    // and a plain value in the way becomes an object: writing a/b over an a of 5 loses the 5. The
    // pointer leads into Tree and is good only until a node above it is replaced.
    Json* Node(const std::string& path, bool create) {
        Json* node = &Tree;
        std::size_t start = 0;
        while (start <= path.size()) {
            const std::size_t end = std::min(path.find('/', start), path.size());
            const std::string key = path.substr(start, end - start);
            if (!create && (!node->is_object() || !node->contains(key)))
                return nullptr;
            if (!node->is_object())
                *node = Json::object();
            node = &(*node)[key];
            start = end + 1;
        }
        return node;
    }
    Task<std::optional<std::string>> Get(std::string path) override {
        if (FailReads)
            return Refused<std::optional<std::string>>();
        const Json* node = Node(path, false);
        // A null node counts as absent, which is how a removed one reads.
        return CompletedTask(node && !node->is_null() ? std::optional(node->dump()) : std::nullopt);
    }
    Task<> Set(std::string path, std::string json) override {
        // Runs before the flag is read, so the hook can still decide whether this write fails. A
        // refused write is not counted.
        WhileWriting();
        if (FailWrites)
            return Refused(WriteRefusal, WriteRetryAfterSeconds);
        ++Writes;
        *Node(path, true) = ParseJson(json);
        return CompletedTask();
    }
    Task<std::string> Push(std::string path, std::string json) override {
        WhileWriting();
        if (FailWrites)
            return Refused<std::string>(WriteRefusal, WriteRetryAfterSeconds);
        // The counter is shared with Set, so keys are unique but need not start at k1: after one
        // Set the first push gets k2.
        const std::string key = "k" + std::to_string(++Writes);
        *Node(path + "/" + key, true) = ParseJson(json);
        return CompletedTask(key);
    }
    Task<> Remove(std::string path) override {
        if (Json* node = Node(path, false))
            *node = nullptr;
        return CompletedTask();
    }
    // Drops both handlers, so no change is ever reported and new values are seen only through Get.
    Disposable Listen(std::string, ValueHandler, ErrorHandler) override { return {}; }
};

} // namespace brackwold
