/*
 * Sends shock waves out from the hero at a fixed interval while the ultimate is active. One loop
 * runs for each phase, and each wave has a task of its own that gives it back to the pool. The
 * phase's token ends the loop but not the waves already out.
 */
#include "game/run/player/ultimates/paladin/paladin_ultimate.h"

#include "base/tasks/waits.h"
#include "engine/assets/config.h"
#include "engine/scene/scene_bindings.h"
#include "game/powerups/areas/shock_wave_view.h"
#include "game/run/player/player_hero_view.h"
#include "game/run/player/ultimates/hero_ultimate_presenter_base.h"

namespace brackwold {

namespace {

struct JudgementSettings {
    /// Seconds from one wave to the next.
    float ExplosionsCooldown = 1;
    float PushbackMultiplier = 1;
    RECORD(JudgementSettings, ExplosionsCooldown, PushbackMultiplier);
};

class PaladinUltimatePresenter final : public HeroUltimatePresenterBase {
    void Initialize() override {
        ChargeOnHits([](const EnemyDamagedEvent& hit) { return !hit.PushbackVector.IsZero(); });
    }

    void SetUltimateActive(bool isActive) override {
        // The base class has just cleared this disposer, so the token belongs to the new phase and
        // lasts until the next change.
        if (isActive)
            StartJudgement(WhileActive().Token()).Forget();
    }

    Task<> StartJudgement(CancellationToken token) {
        // Taken once for the phase: the weapon's later upgrades do not reach its remaining waves.
        ShootDto shot = _weaponModel.CreateShotDto();
        shot.ProjectileDamage *= SkillValue();
        shot.PushBackForce *= _settings.PushbackMultiplier;
        while (!token.IsCancellationRequested()) {
            // Not awaited, so a long wave does not delay the next. With a cooldown of 1, waves
            // start at about 0, 1 and 2 seconds.
            EmitJudgement(shot).Forget();
            co_await AwaitSeconds(_settings.ExplosionsCooldown, token);
        }
    }

    Task<> EmitJudgement(ShootDto shot) {
        ShockWaveView& wave = _waves.Spawn(_playerHeroView.Position());
        wave.SetShootDto(shot, true);
        wave.EmitShockWave();
        co_await AwaitUntil([&wave] { return !wave.IsRunning(); });
        _waves.Despawn(wave);
    }

    const JudgementSettings& _settings = Inject();
    IViewPool<ShockWaveView>& _waves =
        InstantiateViewPool<ShockWaveView>(Inject(), "run/ultimates/judgement", 0, false);
};

} // namespace

void InstallPaladinUltimate(Container& container) {
    BindConfig<JudgementSettings>(container, "heroes/ultimates/judgement");
    BindUltimate<PaladinUltimatePresenter>(container, HeroId::Paladin);
}

} // namespace brackwold
