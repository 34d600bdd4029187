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
/// How long a damage number takes further hits close by: a boss or a crowd takes many hits in one place, which one
/// number that counts up reads better than a stack of them. Past this a new number starts, so a total stays current.
constexpr float JoinSeconds = 1;

} // namespace

void FloatingTextSpawner::Initialize() {
    const int count = _performance.PerformanceModeEnabled() ? ViewCountInPerformanceMode : ViewCount;
    for (int made = 0; made < count; ++made) {
        FloatingTextView* view = &_pool.Spawn(nullptr);
        view->OnDisabled()
            .Subscribe([this, view] {
                _freeViews.push_back(view);
                std::erase_if(_damage, [view](const ShownDamage& shown) { return shown.View == view; });
            })
            .AddTo(_disposer);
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
    const auto number = DescribeDamage(event, _performance.PerformanceModeEnabled());
    if (!number || !_enabled)
        return;
    if (ShownDamage* joined = JoinableAt(position, *number)) {
        joined->Number.Damage += number->Damage;
        joined->View->Refresh(joined->Number.Text());
        return;
    }
    const Vec2 place = _scatter.Next(position + Vec2::Up(), _enemyConfig.FloatingTextSpread);
    if (FloatingTextView* view = Show(place, number->Text(), number->TextColor, 0, DamageShowTime))
        _damage.push_back({view, position, *number});
}

FloatingTextSpawner::ShownDamage* FloatingTextSpawner::JoinableAt(Vec2 origin, const DamageNumber& number) {
    std::erase_if(_damage, [](const ShownDamage& shown) {
        return shown.View->IsFading() || shown.View->Lifetime() > JoinSeconds;
    });
    const float reach = _enemyConfig.FloatingTextSpread;
    for (ShownDamage& shown : _damage)
        if (shown.Number.CanAdd(number) && (shown.Origin - origin).LengthSquared() <= reach * reach)
            return &shown;
    return nullptr;
}

FloatingTextView* FloatingTextSpawner::Show(Vec2 position, const std::string& text, Color color, float addSize,
                                            float showTime) {
    if (!_enabled || _freeViews.empty())
        return nullptr;
    FloatingTextView& view = *_freeViews.back();
    _freeViews.pop_back();
    view.Show(position, text, color, addSize, showTime);
    return &view;
}

} // namespace brackwold
