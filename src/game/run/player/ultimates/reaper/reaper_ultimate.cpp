#include "game/run/player/ultimates/reaper/reaper_ultimate.h"

#include "engine/animation/rig.h"
#include "engine/assets/config.h"
#include "engine/particles/particle_emitter.h"
#include "game/enemies/i_enemy_model.h"
#include "game/run/hud/gameplay_hud_view.h"
#include "game/run/player/animation/humanoid_animation.h"
#include "game/run/player/heroes/i_hero_model.h"
#include "game/run/player/i_player_charged_effect_model.h"
#include "game/run/player/player_hero_view.h"
#include "game/run/player/player_weapon_references.h"
#include "game/run/player/ultimates/hero_ultimate_presenter_base.h"
#include "game/run/player/ultimates/i_reaper_ultimate_data_provider.h"

namespace brackwold {

namespace {

struct ReaperUltimateSettings {
    Color ScreenColor;
    /// The most speed that an enemy gains, in units a second.
    float PullForce = 0;
    /// The pull is at its full strength up to a squared distance of one over this, and falls off beyond.
    float ExponentialPullForce = 1;
    RECORD(ReaperUltimateSettings, ScreenColor, PullForce, ExponentialPullForce);
};

/// Tells the enemies how much faster they come. It is there in every hero's run.
class ReaperUltimateDataProvider final : public IReaperUltimateDataProvider {
public:
    bool IsUltimateActive() const override { return _isReaper && _chargedEffectModel.IsActive().Value(); }

    float GetAttractionForce(const IEnemyModel& enemy) const override {
        const float falloff =
            (enemy.Position() - _playerHeroView.Position()).LengthSquared() * _settings.ExponentialPullForce;
        return _settings.PullForce / std::max(falloff, 1.0f);
    }

private:
    const ReaperUltimateSettings& _settings = Inject();
    const IPlayerChargedEffectModel& _chargedEffectModel = Inject();
    const PlayerHeroView& _playerHeroView = Inject();
    const IHeroModel& _hero = Inject();
    const bool _isReaper = _hero.Id() == HeroId::Reaper;
};

/// Lights the Reaper's eyes and scythe, and throws the gathered crowd back at the end.
class ReaperUltimatePresenter final : public HeroUltimatePresenterBase {
    void Initialize() override {
        ChargeOnHits([this](const EnemyDamagedEvent& hit) { return IsWeaponHit(hit); });
        _weaponModel.IsEvolved().Subscribe([this] { ShowUltimatePieces(); }).AddTo(_disposer);
    }

    void SetUltimateActive(bool isActive) override {
        _hud.SetSecondaryVignette(isActive, _settings.ScreenColor);
        ToggleUltimateEffect(isActive);
        ShowUltimatePieces();
        _souls.SetPlaying(isActive);
        if (std::exchange(_wasActive, isActive) && !isActive)
            _playerHeroView.RevivePushback().Forget();
    }

    void ShowUltimatePieces() {
        Rig& rig = _playerHeroView.HumanoidAnimation().SkeletonAnimation();
        const char* scythe = _weaponModel.IsEvolved().Value() ? "evo_ultimate" : "weapon_ultimate";
        rig.SetAttachment("hand_glow", IsActive() ? scythe : "");
        rig.SetAttachment("face_glow", IsActive() ? "eyes_ultimate" : "");
    }

    const ReaperUltimateSettings& _settings = Inject();
    GameplayHudView& _hud = Inject();
    ParticleEmitter& _souls = InstantiateOnHero(Inject(), "run/ultimates/harvest").Require<ParticleEmitter>();
    bool _wasActive = false;
};

} // namespace

void InstallReaperUltimate(Container& container) {
    BindConfig<ReaperUltimateSettings>(container, "heroes/ultimates/harvest");
    container.BindInterfacesAsSingleTo<ReaperUltimateDataProvider, IReaperUltimateDataProvider>();
    BindUltimate<ReaperUltimatePresenter>(container, HeroId::Reaper);
}

} // namespace brackwold
