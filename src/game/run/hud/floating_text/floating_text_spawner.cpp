#include "game/run/hud/floating_text/floating_text_spawner.h"

#include "base/format/format_text.h"
#include "game/enemies/enemy_config.h"
#include "game/run/hud/floating_text/damage_number.h"
#include "game/run/hud/floating_text/floating_text_view.h"
#include "game/services/performance/i_performance_service.h"

namespace brackwold {

namespace {

constexpr int ViewCount = 200;
constexpr int ViewCountInPerformanceMode = 100;
constexpr float DamageShowTime = 0.3f;

} // namespace

void FloatingTextSpawner::Initialize() {
    const int count = _performance.PerformanceModeEnabled() ? ViewCountInPerformanceMode : ViewCount;
    for (int made = 0; made < count; ++made) {
        FloatingTextView* view = &_pool.Spawn(nullptr);
        view->OnDisabled().Subscribe([this, view] { _freeViews.push_back(view); }).AddTo(_disposer);
        _freeViews.push_back(view);
    }
}

void FloatingTextSpawner::Spawn(Vec2 position, const std::string& text, Color color, float showTime) {
    Show(position, text, color, 0, showTime);
}

void FloatingTextSpawner::SpawnFormatted(Vec2 position, std::string_view sourceText, int number, Color color,
                                         float addSize, float showTime) {
    Show(position, FormatText(sourceText, number), color, addSize, showTime);
}

void FloatingTextSpawner::OnEnemyDamaged(const EnemyDamagedEvent& event, Vec2 position) {
    if (const auto number = DescribeDamage(event, _performance.PerformanceModeEnabled())) {
        const Vec2 place = _scatter.Next(position + Vec2::Up(), _enemyConfig.FloatingTextSpread);
        Spawn(place, number->Text, number->TextColor, DamageShowTime);
    }
}

void FloatingTextSpawner::Show(Vec2 position, const std::string& text, Color color, float addSize, float showTime) {
    if (!_enabled || _freeViews.empty())
        return;
    FloatingTextView& view = *_freeViews.back();
    _freeViews.pop_back();
    view.Show(position, text, color, addSize, showTime);
}

} // namespace brackwold
