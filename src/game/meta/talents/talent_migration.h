#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"

#include <cstdint>

namespace brackwold {

class ITransactionProcessor;
class ItemCatalog;
class TalentSelectionModel;
class TalentsPersistence;
struct TalentConfig;
struct TalentData;

/// Turns the total level of a savegame from the days of the fixed talent path into levels of today's talents.
class TalentMigration final : public IInitializable {
public:
    void Initialize() override;

    /// Deals the present levels anew along the old path, and refunds those beyond its end.
    void MigrateLegacyTalents();
    std::int64_t RefundAmount() const;

    /// Whether a savegame was converted at this launch.
    bool ShowMigratedMessage() const { return _showMigratedMessage; }

private:
    int LegacyMaxLevel() const;
    void Redistribute(int levels);
    void RestoreFixedTalent(const TalentData& talent, int pathSteps);
    void CapLevels();

    const TalentConfig& _config = Inject();
    const ItemCatalog& _catalog = Inject();
    TalentsPersistence& _persistence = Inject();
    TalentSelectionModel& _selection = Inject();
    ITransactionProcessor& _transactions = Inject();
    bool _showMigratedMessage = false;
};

} // namespace brackwold
