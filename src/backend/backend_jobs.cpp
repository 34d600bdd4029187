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
using namespace BackendServerParts;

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
    for (const Job& step : _steps) {
        try {
            step(now);
        } catch (const std::exception&) {
            LogFault("A step of the backend");
        }
    }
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
