#pragma once

#include "base/math/color.h"
#include "engine/audio/sound_ref.h"
#include "engine/scene/template_ref.h"
#include "game/enemies/views/enemy_view.h"

#include <optional>
#include <utility>

namespace brackwold {

class ParticleEmitter;
class PlayerEnvironmentEffectView;

class EnemyBossDragonView final : public EnemyView {
public:
    COMPONENT(EnemyBossDragonView, FireballPrefab, SfxShootFireball, SfxHeatWave, FireColor, _fireballSpawnPoint,
              _heatWaveGroup, _heatWaveWarning, _heatWaveFill, _heatWaveFx, _heatWaveEnvironmentEffectView);

    struct Animations {
        static constexpr std::string_view Flying = "flying";
        static constexpr std::string_view Fireball = "fireball";
        static constexpr std::string_view HeatWave = "heat wave";
    };

    Vec2 FireballSpawnPosition() const { return _fireballSpawnPoint->Position(); }
    /// Marks the ground, and fills the mark within the time.
    void WarnOfHeatWave(float radius, float seconds);
    void StartHeatWave(float damage);
    void StopHeatWave();
    /// The ground that the heat wave scorches, from its warning to its end: its middle and its radius.
    std::optional<std::pair<Vec2, float>> WarnedGround() const;
    Task<> Die() override;

    TemplateRef FireballPrefab;
    SoundRef SfxShootFireball;
    SoundRef SfxHeatWave;
    Color FireColor;

private:
    Node* _fireballSpawnPoint = nullptr;
    /// Holds the rest, which is drawn for a radius of 1.
    Node* _heatWaveGroup = nullptr;
    Node* _heatWaveWarning = nullptr;
    Node* _heatWaveFill = nullptr;
    ParticleEmitter* _heatWaveFx = nullptr;
    PlayerEnvironmentEffectView* _heatWaveEnvironmentEffectView = nullptr;
};

} // namespace brackwold
