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
    };

    FloatingTextView* Show(Vec2 position, const std::string& text, Color color, float addSize, float showTime);
    /// The number that a hit at this origin adds to, if one is young and near enough.
    ShownDamage* JoinableAt(Vec2 origin, const DamageNumber& number);

    IDisposer& _disposer = Inject();
    const EnemyConfig& _enemyConfig = Inject();
    IPerformanceService& _performance = Inject();
    IViewPool<FloatingTextView>& _pool = Inject();

    /// Its own random source, so that the run is the same however many numbers are shown.
    DamageScatter _scatter{0};
    std::vector<FloatingTextView*> _freeViews;
    std::vector<ShownDamage> _damage;
    bool _enabled = true;
};

} // namespace brackwold
