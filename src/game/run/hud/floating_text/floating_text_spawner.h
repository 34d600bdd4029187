#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "engine/scene/i_view_pool.h"
#include "game/run/hud/floating_text/damage_number.h"
#include "game/run/hud/floating_text/damage_scatter.h"
#include "game/run/hud/floating_text/i_floating_text_spawner.h"

#include <vector>

namespace brackwold {

class FloatingTextView;
class IGameEventsModel;
class ILevelModel;
class IPerformanceService;
struct EnemyConfig;

/// Shows texts with a fixed number of views, each of which is free again once it has faded.
class FloatingTextSpawner final : public IFloatingTextSpawner, public IInitializable {
public:
    void Initialize() override;

    void Spawn(Vec2 position, const std::string& text, Color color, float showTime) override;
    void SpawnFormatted(Vec2 position, std::string_view sourceText, int number, Color color, float addSize,
                        float showTime) override;
    void OnEnemyDamaged(const EnemyDamagedEvent& event, Vec2 position) override;
    bool Enabled() const override { return _enabled; }
    void SetEnabled(bool enabled) override { _enabled = enabled; }

private:
    /// A damage number on the field, which hits close by add to while it is young.
    struct ShownDamage {
        FloatingTextView* View = nullptr;
        Vec2 Origin;
        DamageNumber Number;
        Rect Bounds;
    };

    FloatingTextView* Show(Vec2 position, const std::string& text, Color color, float addSize, float showTime);
    bool IsJoinable(const ShownDamage& shown, const DamageNumber& number) const;
    /// The number that a hit at this origin adds to, if one is young and near enough.
    ShownDamage* JoinableAt(Vec2 origin, const DamageNumber& number);
    /// The young number of the same kind that a number with these bounds would cover, which it then adds to instead.
    ShownDamage* JoinableUnder(const Rect& bounds, const DamageNumber& number);
    void Add(ShownDamage& shown, float damage);
    /// Between waves the field has nothing to say: a banner tells how the wave went, and numbers would read into it.
    void FadeAll();

    IDisposer& _disposer = Inject();
    const EnemyConfig& _enemyConfig = Inject();
    IPerformanceService& _performance = Inject();
    const ILevelModel& _level = Inject();
    IGameEventsModel& _events = Inject();
    IViewPool<FloatingTextView>& _pool = Inject();

    /// Its own random source, so that the run is the same however many numbers are shown.
    DamageScatter _scatter{0};
    std::vector<FloatingTextView*> _freeViews;
    /// Every damage number on the field, in the order shown.
    std::vector<ShownDamage> _damage;
    std::vector<Rect> _boxes;
    bool _enabled = true;
};

} // namespace brackwold
