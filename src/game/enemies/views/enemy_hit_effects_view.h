#pragma once

#include "base/math/color.h"
#include "engine/scene/component.h"

#include <vector>

namespace brackwold {

class ParticleEmitter;

/// The blood, smoke and coins of the whole crowd. Each is one set of emitters, moved to where it is wanted.
class EnemyHitEffectsView final : public Component {
public:
    COMPONENT(EnemyHitEffectsView, _sprays, _remains, _puffs, _coins);

    /// Angles are the way that the spray goes.
    void PlayBlood(Vec2 position, float angle, Color color);
    void PlayDeath(Vec2 position, float radius, Color color);
    void PlayGold(Vec2 position, float angle);

private:
    static void Emit(const std::vector<ParticleEmitter*>& emitters, Vec2 position, float angle, float scale,
                     Color color);

    std::vector<ParticleEmitter*> _sprays;
    std::vector<ParticleEmitter*> _remains;
    std::vector<ParticleEmitter*> _puffs;
    std::vector<ParticleEmitter*> _coins;
};

} // namespace brackwold
