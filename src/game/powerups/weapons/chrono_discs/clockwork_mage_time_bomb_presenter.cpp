#include "game/powerups/weapons/chrono_discs/clockwork_mage_time_bomb_presenter.h"

#include "engine/scene/scene_bindings.h"
#include "game/app/audio/i_audio_service.h"
#include "game/enemies/clockwork_time_bomb_explosion_dto.h"
#include "game/enemies/deaths/enemy_death_explosion_view.h"
#include "game/run/events/i_game_events_model.h"

namespace brackwold {

namespace {

constexpr int BlastSoundIndex = 1;

} // namespace

ClockworkMageTimeBombPresenter::ClockworkMageTimeBombPresenter()
    : _explosions(InstantiateViewPool<EnemyDeathExplosionView>(Inject(), "enemies/deaths/time_bomb", 0, false)) {}

void ClockworkMageTimeBombPresenter::Initialize() {
    const auto explode = [this](const ClockworkTimeBombExplosionDto& bomb) {
        _explosions.Spawn(bomb.Position).Play(&_explosions, bomb.Damage, WeaponId::ChronoDiscs, 1).Forget();
        _audioService.PlaySfx(SfxClipType::EnemyHit, BlastSoundIndex);
    };
    _gameEventsModel.OnClockworkMageTimeBombExplosion().Subscribe(explode).AddTo(_disposer);
}

} // namespace brackwold
