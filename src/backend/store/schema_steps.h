#pragma once

#include "backend/store/i_backend_store.h"

#include <chrono>
#include <span>
#include <string_view>

namespace brackwold {

/// One step of a store's schema: the statements that take a database from the version before it to its own. Steps
/// are numbered from 1 without a gap and never change once released; a release that changes a table adds a step at
/// the end of its store's list (postgres_schema.cpp, sqlite_schema.cpp), and a node runs those that its database has
/// not had yet, in order and in one transaction, when it opens the store.
struct SchemaStep {
    int Version = 0;
    std::string_view Statements;
};

/// The database was migrated by a newer release than this one, whose code may not read what that release writes. The
/// store refuses it and changes nothing; it is no damage, so the SQLite store keeps the file where it is.
class StoreSchemaTooNew : public StoreUnavailable {
public:
    StoreSchemaTooNew(int stored, int known);
};

/// How a store meets its database's schema as it opens. A node, and a game's own service, take it through the steps
/// that it has not had. An operators' tool that reads, or changes only what is there, finds it at this release's last
/// step, or refuses it with StoreSchemaNotCurrent (StoreSchemaTooNew past it) and changes nothing: pointed at the
/// wrong database, it once made the service's tables there, and it would migrate a database that an earlier
/// release's nodes still serve.
enum class SchemaUse { Migrate, AsItIs };

/// The database holds none of the service's tables, or those of an earlier release, and the store takes it as it is.
class StoreSchemaNotCurrent : public StoreError {
public:
    StoreSchemaNotCurrent(int stored, int known);
};

/// Throws unless `stored` is the last of the steps.
void RequireLastStep(std::span<const SchemaStep> steps, int stored);

std::span<const SchemaStep> PostgresSchemaSteps();
std::span<const SchemaStep> SqliteSchemaSteps();

/// The steps after `stored` (0 for a database with no tables yet), or StoreSchemaTooNew when the database is past the
/// last step. Checks that the list is numbered 1, 2, 3 and so on, as a step added out of turn would otherwise be
/// skipped on some databases.
std::span<const SchemaStep> StepsAfter(std::span<const SchemaStep> steps, int stored);

/// Says in the log what a migration did: the database's version before and after, and how long the steps took with
/// the wait for other nodes' migrations.
void LogMigration(std::string_view database, int from, int to, std::chrono::steady_clock::duration took);

} // namespace brackwold
