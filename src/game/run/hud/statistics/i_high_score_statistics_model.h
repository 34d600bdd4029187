#pragma once

namespace brackwold {

/// The damage of the whole run, overkill included.
class IHighScoreStatisticsModel {
public:
    virtual ~IHighScoreStatisticsModel() = default;

    virtual double TotalDamageDone() const = 0;
    virtual void AddDamage(float damage) = 0;
};

} // namespace brackwold
