/*
 * Works out which schema steps a database still lacks and words the refusals when its version does
 * not fit. The length of the step list counts as this release's version, so StepsAfter checks the
 * numbering before it compares anything. RequireLastStep builds on StepsAfter and turns any
 * remaining step into an error.
 */
#include "backend/store/schema_steps.h"

#include "base/log/log.h"

#include <fmt/format.h>

namespace brackwold {

StoreSchemaTooNew::StoreSchemaTooNew(int stored, int known)
    : StoreUnavailable(fmt::format("The backend store's database has schema version {}, newer than this release's {}: "
                                   "a newer release migrated it, and this one must not write to it; run that release "
                                   "or a later one",
                                   stored, known)) {}

StoreSchemaNotCurrent::StoreSchemaNotCurrent(int stored, int known)
    : StoreError(stored == 0 ? std::string("The backend store's database holds none of the service's tables: no node "
                                           "or game has served it, and this tool makes none")
                             : fmt::format("The backend store's database has schema version {}, older than this "
                                           "release's {}: a node of this release migrates it as it starts, and this "
                                           "tool changes nothing",
                                           stored, known)) {}

// A database past the last step never reaches the throw below: StepsAfter has already thrown
// StoreSchemaTooNew.
void RequireLastStep(std::span<const SchemaStep> steps, int stored) {
    if (!StepsAfter(steps, stored).empty())
        throw StoreSchemaNotCurrent(stored, static_cast<int>(steps.size()));
}

std::span<const SchemaStep> StepsAfter(std::span<const SchemaStep> steps, int stored) {
    // Index and number must agree because `stored` serves below as an offset into the list.
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (steps[i].Version != static_cast<int>(i) + 1)
            throw StoreError(fmt::format("The backend store's schema step {} is numbered {}", i + 1, steps[i].Version));
    const int latest = static_cast<int>(steps.size());
    if (stored > latest)
        throw StoreSchemaTooNew(stored, latest);
    // With three steps and `stored` 1 this leaves steps 2 and 3; with 3, an empty span. A negative
    // version counts as 0.
    return steps.subspan(static_cast<std::size_t>(std::max(stored, 0)));
}

void LogMigration(std::string_view database, int from, int to, std::chrono::steady_clock::duration took) {
    LogInfo("The backend store migrated its {} schema from version {}{} to {} in {:.2f} s", database, from,
            from == 0 ? " (a new database)" : "", to, std::chrono::duration<double>(took).count());
}

} // namespace brackwold
