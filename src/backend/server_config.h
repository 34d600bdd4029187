#pragma once

#include "backend/protocol/server_settings.h"
#include "base/collections/ordered_dictionary.h"

#include <string>
#include <vector>

namespace brackwold {

/// What keeps one caller from taking more than its share. Beyond them the service answers ResourceExhausted.
struct ServiceLimits {
    /// A function's request, envelope and all.
    int MaxCallBytes = 64 << 10;
    /// A cloud save or a backup.
    int MaxSaveBytes = 1 << 20;
    /// Any other value written to the database.
    int MaxValueBytes = 64 << 10;
    /// Calls, reads and writes of one account in a minute.
    int CallsPerMinute = 600;
    RECORD(ServiceLimits, MaxCallBytes, MaxSaveBytes, MaxValueBytes, CallsPerMinute);
};

/// What the operators of a backend decide.
struct ServerConfig {
    std::optional<ReleaseDto> Release;
    std::optional<TimeLimitedEventDto> TimeLimitedEvent;
    /// These take the place of the game's own defaults.
    OrderedDictionary<std::string, std::string> RemoteValues;
    /// The accounts (user ids) that may write what only operators write. They sign in like anyone else.
    std::vector<std::string> Operators;
    /// How many of each account's pushed backups are kept, the newest.
    int BackupsKept = 5;
    /// An account queued for deletion is purged after this many days, unless it took the entry back.
    int DaysUntilAccountTermination = 30;
    ServiceLimits Limits;
    /// The shared server's folder of baked bundles; the game serves its own.
    std::string BundleFolder;
    /// Where the rows are kept: empty for backend.sqlite in the data folder, else a PostgreSQL connection string
    /// ("host=... port=... dbname=..."), whose password, if any, belongs in the server's own settings file.
    std::string Database;
    /// The public half of the key that the store signs its receipts with, as base64. Without it no receipt passes.
    std::string StoreReceiptKey;
    RECORD(ServerConfig, Release, TimeLimitedEvent, RemoteValues, Operators, BackupsKept, DaysUntilAccountTermination,
           Limits, BundleFolder, Database, StoreReceiptKey);
};

} // namespace brackwold
