/*
 * Keeps a fixed set of views and lends them out as texts; a view that is disabled comes back to
 * the free list and leaves the list of damage numbers. A hit on an enemy first tries to add to a
 * young number near its origin, and only then takes a view, which is shown, measured and moved to
 * a clear place. Initialize must run first, since until then there are no free views and nothing
 * is shown.
 */
#include "game/run/hud/floating_text/floating_text_spawner.h"

#include "base/format/format_text.h"
#include "game/enemies/enemy_config.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/hud/floating_text/damage_number.h"
#include "game/run/hud/floating_text/floating_text_view.h"
#include "game/run/level/i_level_model.h"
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
        // Whoever disables the view, this one handler frees it, so no other code may push it back:
        // twice in the list, it would be handed to two texts.
        view->OnDisabled()
            .Subscribe([this, view] {
                _freeViews.push_back(view);
                std::erase_if(_damage, [view](const ShownDamage& shown) { return shown.View == view; });
            })
            .AddTo(_disposer);
        _freeViews.push_back(view);
    }
    _events.OnWaveComplete().Subscribe([this] { FadeAll(); }).AddTo(_disposer);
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
    if (!number || !_enabled || !_level.WaveInProgress())
        return;
    // Joining comes before a view is taken, so a crowd of hits does not use up the supply.
    if (ShownDamage* joined = JoinableAt(position, *number))
        return Add(*joined, number->Damage);

    const Vec2 above = position + Vec2::Up();
    // Shown before it is placed, because its box can be measured only once the text and font size
    // are set.
    FloatingTextView* view = Show(above, number->Text(), number->TextColor, 0, DamageShowTime);
    if (!view)
        return;
    _boxes.clear();
    for (const ShownDamage& shown : _damage)
        _boxes.push_back(shown.Bounds);
    const DamageScatter::Place place =
        _scatter.Next(above, _enemyConfig.FloatingTextSpread, view->RisenBounds(), _boxes);
    view->MoveTo(place.Position);
    const Rect bounds = view->RisenBounds();
    // Where the field is so full that it covers a number of its own kind, it adds to that one: drawn over it, it
    // could not be read anyway.
    if (place.Clearance < 0) {
        // If the number it covers is of another kind or too old, it stays where it is, overlap and
        // all.
        if (ShownDamage* under = JoinableUnder(bounds, *number)) {
            Add(*under, number->Damage);
            view->SetActive(false);
            return;
        }
    }
    // The origin is that of the first hit and does not move when later hits join, so a number does
    // not drift after a moving enemy.
    _damage.push_back({view, position, *number, bounds});
}

bool FloatingTextSpawner::IsJoinable(const ShownDamage& shown, const DamageNumber& number) const {
    // Lifetime runs on through refreshes, so under steady hits a number takes one at 0.9 seconds
    // but not at 1.1.
    return !shown.View->IsFading() && shown.View->Lifetime() <= JoinSeconds && shown.Number.CanAdd(number);
}

FloatingTextSpawner::ShownDamage* FloatingTextSpawner::JoinableAt(Vec2 origin, const DamageNumber& number) {
    const float reach = _enemyConfig.FloatingTextSpread;
    for (ShownDamage& shown : _damage)
        if (IsJoinable(shown, number) && (shown.Origin - origin).LengthSquared() <= reach * reach)
            return &shown;
    return nullptr;
}

FloatingTextSpawner::ShownDamage* FloatingTextSpawner::JoinableUnder(const Rect& bounds, const DamageNumber& number) {
    for (ShownDamage& shown : _damage)
        if (IsJoinable(shown, number) && shown.Bounds.Overlaps(bounds))
            return &shown;
    return nullptr;
}

void FloatingTextSpawner::Add(ShownDamage& shown, float damage) {
    shown.Number.Damage += damage;
    shown.View->Refresh(shown.Number.Text());
    // More digits make a wider box, as when 95 and 10 become 105.
    shown.Bounds = shown.View->RisenBounds();
}

void FloatingTextSpawner::FadeAll() {
    // Fading only moves the view's age forward; it is disabled in a later update, so the list does
    // not shrink during this loop.
    for (const ShownDamage& shown : _damage)
        shown.View->FadeNow();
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
