/*
 * Makes the hero grow, the camera zoom out, the screen edges change colour and the enemies take on
 * an override colour while the ultimate is active. One method drives both directions, and it acts
 * only when the state really changes. The enemy colour and the usual camera size come from shared
 * models, so the end of the ultimate has to hand both back.
 */
#include "game/run/player/ultimates/barbarian/barbarian_ultimate.h"

#include "engine/assets/config.h"
#include "game/enemies/i_enemy_color_override_model.h"
#include "game/run/hud/camera/game_camera_view.h"
#include "game/run/hud/gameplay_hud_view.h"
#include "game/run/level/i_level_state_model.h"
#include "game/run/player/player_hero_view.h"
#include "game/run/player/ultimates/hero_ultimate_presenter_base.h"

namespace brackwold {

namespace {

constexpr float GrowingSeconds = 0.5f;

struct ColossusSettings {
    Color UltScreenColor;
    Color EnemyUltColor;
    float UltHeroScale = 1.5f;
    /// On the size of the camera's view.
    float UltCameraOrthoScale = 1.2f;
    RECORD(ColossusSettings, UltScreenColor, EnemyUltColor, UltHeroScale, UltCameraOrthoScale);
};

class BarbarianUltimatePresenter final : public HeroUltimatePresenterBase {
    void Initialize() override { ChargeOnKills(); }

    // The exchange stores the new state and yields the old one, so a repeated call returns before
    // it touches anything. As _wasActive starts out false, an opening call with false counts as a
    // repeat.
    void SetUltimateActive(bool isActive) override {
        // The first call must leave the camera to the opening of the level.
        if (isActive == std::exchange(_wasActive, isActive))
            return;
        ToggleUltimateEffect(isActive);
        _hud.SetSecondaryVignette(isActive, _settings.UltScreenColor);
        // Both directions work from the usual size of the game mode and not from the camera's
        // present size, so zooms do not pile up: a usual size of 10 goes to 12 at a scale of 1.2,
        // and back to 10.
        const float usualSize = _camera.GetDefaultSizeForMode(_levelState.GameMode());
        if (isActive) {
            _playerHeroView.SetVisualScale(_settings.UltHeroScale, GrowingSeconds, Ease::OutSine);
            _camera.SetZoom(usualSize * _settings.UltCameraOrthoScale, GrowingSeconds);
            _enemyColors.SetColorOverride(_settings.EnemyUltColor);
        } else {
            // The hero's scale is absolute too, so 1 restores it whatever UltHeroScale was.
            _playerHeroView.SetVisualScale(1, GrowingSeconds, Ease::InSine);
            _camera.SetZoom(usualSize, GrowingSeconds);
            _enemyColors.ClearColorOverride();
        }
    }

    const ColossusSettings& _settings = Inject();
    const ILevelStateModel& _levelState = Inject();
    GameCameraView& _camera = Inject();
    GameplayHudView& _hud = Inject();
    IEnemyColorOverrideModel& _enemyColors = Inject();
    bool _wasActive = false;
};

} // namespace

void InstallBarbarianUltimate(Container& container) {
    BindConfig<ColossusSettings>(container, "heroes/ultimates/colossus");
    BindUltimate<BarbarianUltimatePresenter>(container, HeroId::Barbarian);
}

} // namespace brackwold
