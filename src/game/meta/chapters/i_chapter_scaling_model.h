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

} // namespace brackwold
