#pragma once

namespace brackwold {

class IEnemyModel;

/// The pull of the reaper's ultimate on the crowd.
class IReaperUltimateDataProvider {
public:
    virtual ~IReaperUltimateDataProvider() = default;

    virtual bool IsUltimateActive() const = 0;
    /// Units a second, added to the enemy's speed.
    virtual float GetAttractionForce(const IEnemyModel& enemy) const = 0;
};

} // namespace brackwold
