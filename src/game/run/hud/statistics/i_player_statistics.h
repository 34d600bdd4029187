#pragma once

namespace brackwold {

/// Published for each physics step. Despite their names, the last three cover the whole run.
struct PlayerMovementEvent {
    float DeltaDistanceTraveled = 0;
    float TotalDistanceTraveledInWave = 0;
    float MaxMoveTimeWithoutStoppingInWave = 0;
    float MaxStayStillTimeInWave = 0;
};

/// How the hero has moved and suffered in this run, in units and seconds.
class IPlayerStatistics {
public:
    virtual ~IPlayerStatistics() = default;

    virtual float DistanceTraveled() const = 0;
    virtual float MaxMoveTimeWithoutStopping() const = 0;
    virtual float MaxStayStillTime() const = 0;
    virtual float DamageReceivedTotal() const = 0;
    virtual float DamageReceivedLastWave() const = 0;
};

class IPlayerStatisticsUpdater {
public:
    virtual ~IPlayerStatisticsUpdater() = default;

    virtual void ReportMovement(float deltaDistance, float deltaTime) = 0;
    /// What was really taken, after all reductions.
    virtual void ReportDamage(float damage) = 0;
};

} // namespace brackwold
