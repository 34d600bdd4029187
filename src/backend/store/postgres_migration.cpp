// Taking a database through the schema's steps (postgres_schema.cpp) when a node starts.

#include "backend/store/postgres_connection.h"
#include "backend/store/schema_steps.h"

namespace brackwold {

using PostgresParts::Result;

/// Nodes that start at once take the lock in turn: the first migrates, and the others find the steps done when it
/// commits. A database made before the schema had a version holds the tables of step 1 and no version table.
void PostgresStore::Connection::Migrate() {
    const auto start = std::chrono::steady_clock::now();
    Execute("BEGIN");
    try {
        Execute("SELECT pg_advisory_xact_lock(7245000)");
        Execute("CREATE TABLE IF NOT EXISTS schema_version(single BOOLEAN PRIMARY KEY DEFAULT TRUE CHECK(single), "
                "version INTEGER NOT NULL)");
        const Result stored = Run("SELECT (SELECT version FROM schema_version), to_regclass('nodes') IS NOT NULL");
        const bool unversioned = PQgetisnull(stored.get(), 0, 0) != 0;
        const int version = unversioned ? (Text(stored, 0, 1) == "t" ? 1 : 0) : static_cast<int>(Number(stored, 0, 0));
        const std::span<const SchemaStep> steps = StepsAfter(PostgresSchemaSteps(), version);
        for (const SchemaStep& step : steps)
            Execute(std::string(step.Statements).c_str());
        if (!steps.empty() || unversioned)
            (void)Run("INSERT INTO schema_version(version) VALUES($1) "
                      "ON CONFLICT(single) DO UPDATE SET version = excluded.version",
                      static_cast<int>(PostgresSchemaSteps().size()));
        Execute("COMMIT");
        if (!steps.empty() || unversioned)
            LogMigration("PostgreSQL", version, static_cast<int>(PostgresSchemaSteps().size()),
                         std::chrono::steady_clock::now() - start);
    } catch (...) {
        const Result rollback(PQexec(_db, "ROLLBACK"));
        throw;
    }
}

} // namespace brackwold
