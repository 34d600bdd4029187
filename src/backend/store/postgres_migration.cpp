// Taking a database through the schema's steps (postgres_schema.cpp) when a node starts.

#include "backend/store/postgres_connection.h"
#include "backend/store/schema_steps.h"

namespace brackwold {

using PostgresParts::Result;

PostgresStore::Connection::Schema PostgresStore::Connection::StoredSchema() {
    // to_regclass gives null for a missing table instead of an error, which would abort the
    // transaction that Migrate has open.
    const Result tables = Run("SELECT to_regclass('schema_version') IS NOT NULL, to_regclass('nodes') IS NOT NULL");
    if (Text(tables, 0, 0) == "t") {
        const Result stored = Run("SELECT version FROM schema_version");
        if (PQntuples(stored.get()) == 1)
            return {.Version = static_cast<int>(Number(stored, 0, 0)), .Stamped = true};
    }
    // Without a version row, a database that has the nodes table counts as version 1, and one
    // without it as 0. Neither is Stamped, so Migrate writes the row even when no step is due.
    return {.Version = Text(tables, 0, 1) == "t" ? 1 : 0};
}

/// Nodes that start at once take the lock in turn: the first migrates, and the others find the steps done when it
/// commits.
void PostgresStore::Connection::Migrate() {
    const auto start = std::chrono::steady_clock::now();
    Execute("BEGIN");
    try {
        // Taken before the version is read, as a version read earlier could be out of date once
        // the lock is granted. The end of the transaction releases it, by commit or rollback.
        Execute("SELECT pg_advisory_xact_lock(7245000)");
        const Schema stored = StoredSchema();
        const int version = stored.Version;
        // The checked primary key admits one row at most, which the insert below relies on to
        // replace the version.
        Execute("CREATE TABLE IF NOT EXISTS schema_version(single BOOLEAN PRIMARY KEY DEFAULT TRUE CHECK(single), "
                "version INTEGER NOT NULL)");
        const std::span<const SchemaStep> steps = StepsAfter(PostgresSchemaSteps(), version);
        for (const SchemaStep& step : steps)
            Execute(std::string(step.Statements).c_str());
        const bool unversioned = !stored.Stamped;
        if (!steps.empty() || unversioned)
            (void)Run("INSERT INTO schema_version(version) VALUES($1) "
                      "ON CONFLICT(single) DO UPDATE SET version = excluded.version",
                      static_cast<int>(PostgresSchemaSteps().size()));
        Execute("COMMIT");
        // Logged only after the commit, so a migration that was rolled back is never reported as
        // done.
        if (!steps.empty() || unversioned)
            LogMigration("PostgreSQL", version, static_cast<int>(PostgresSchemaSteps().size()),
                         std::chrono::steady_clock::now() - start);
    } catch (...) {
        const Result rollback = Exec("ROLLBACK");
        throw;
    }
}

} // namespace brackwold
