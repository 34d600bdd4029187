#pragma once

namespace brackwold {

/// How strong the enemies of the running level are right now.
class IChapterScalingModel {
public:
    virtual ~IChapterScalingModel() = default;

    virtual float EnemyHealthFactor() const = 0;
    virtual float EnemyDamageFactor() const = 0;
    virtual float EnemyMovementSpeedFactor() const = 0;

    /// The current normal chapter, whatever is being played, and not capped at the last.
    virtual int HighestUnlockedChapter() const = 0;
};

/// Sets the factors by hand, for the test playground. A mode that ramps its factors goes on ramping from there.
class ICheatChapterScalingModel {
public:
    virtual ~ICheatChapterScalingModel() = default;

    virtual void SetEnemyHealthFactor(float factor) = 0;
    virtual void SetEnemyDamageFactor(float factor) = 0;
    virtual void SetEnemyMovementSpeedFactor(float factor) = 0;
};

} // namespace brackwold
