/*
 * Splits dying slimes into smaller ones and keeps the shared health bar. A dying slime's presenter
 * calls `SpawnSlimes` with its own size and position; medium and small children get a presenter
 * that calls back here on death, while tiny ones go to the ordinary spawner and end the chain.
 * Meanwhile the bar falls with each damage event until the wave is cleared.
 */
#include "game/enemies/bosses/slime/slime_family.h"

#include "base/inject/container.h"
#include "base/random/i_random.h"
#include "game/enemies/bosses/bouncing_enemy_presenter.h"
#include "game/enemies/bosses/i_boss_health_model.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/enemies/views/enemy_view.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/level/i_level_model.h"

namespace brackwold {

namespace {

constexpr float ScatterRadius = 2;
constexpr float SlideDelay = 0.25f;

/// A medium or a small slime.
class SlidingSlimePresenter final : public BouncingEnemyPresenter {
public:
    SlidingSlimePresenter(IEnemyModel& model, const BouncingEnemy& slime, SlimeFamily& family, SlimeBossSize size)
        : BouncingEnemyPresenter(model, slime), _family(family), _size(size) {}

private:
    // The children are placed from the view's position before the base class deals with the death.
    void OnDeath() override {
        _family.SpawnSlimes(_size, View().Position());
        BouncingEnemyPresenter::OnDeath();
    }

    SlimeFamily& _family;
    SlimeBossSize _size;
};

} // namespace

SlimeFamily::SlimeFamily(const EnemyBossSlimeSettings& settings, float healthFactor, Rect floor)
    : _settings(settings), _floor(floor), _maxHealth(healthFactor * static_cast<float>(settings.TotalHitPoints())) {
    _events.OnEnemyDamaged()
        .Subscribe([this](const EnemyDamagedEvent& event) {
            _dealtDamage += event.ActualDamageDealt;
            // With a factor of 2.5 and 680 hit points in all, the maximum is 1700, so 425 damage
            // leaves 0.75. The clamp holds the bar at zero when more than the maximum is dealt.
            _health.Fraction().Set(Clamp01(1 - _dealtDamage / _maxHealth));
        })
        .AddTo(_counting);
    // The first value is skipped, so a flag already set on subscribing does not stop the count. A
    // later true disposes both subscriptions, since they share `_counting`.
    _level.IsWaveCleared()
        .Skip(1)
        .Subscribe([this](bool isCleared) {
            if (isCleared)
                _counting.Dispose();
        })
        .AddTo(_counting);
}

void SlimeFamily::SpawnSlimes(SlimeBossSize parent, Vec2 position) {
    // Relies on the enum running from smallest to largest: Large is 3, so its children are 2,
    // Medium. Passing Tiny throws in `GetSlimeSettings` before anything spawns.
    const auto size = static_cast<SlimeBossSize>(static_cast<int>(parent) - 1);
    for (int child = 0; child < _settings.GetSlimeSettings(parent).AmountOfSlimesToSpawn; ++child)
        SpawnSingleSlime(size, _floor.ClosestPoint(position + _random.InsideUnitCircle() * ScatterRadius));
}

void SlimeFamily::SpawnSingleSlime(SlimeBossSize size, Vec2 position) {
    if (size == SlimeBossSize::Tiny) {
        _spawner.SpawnEnemy(position, _settings.TinySlimeSettings, _settings.TinySlimeDropSettings);
        return;
    }
    const SlimeBossVariantSettings& variant = _settings.GetSlimeSettings(size);
    // `Drops` points into the settings, which must stay alive as long as the slime may use them.
    const BouncingEnemy slime{.Template = variant.Template,
                              .Stats = variant.BossStats,
                              .Drops = &variant.BossDropSettings,
                              .IsElite = true,
                              .Position = position,
                              .Direction = _random.Direction(),
                              .StartDelay = SlideDelay,
                              .BloodColor = _settings.BloodColor};
    IEnemyModel& model = _spawner.CreateModel();
    // The model comes twice: first as the owner the presenter is created in, then as its
    // constructor argument.
    _container.CreateIn<SlidingSlimePresenter>(model, model, slime, *this, size);
}

} // namespace brackwold
