#pragma once

#include "engine/scene/scene_bindings.h"
#include "game/run/hud/effects/effect_view.h"

namespace brackwold {

/// Plays one kind of effect wherever it is wanted, and reuses its views. T is an IEffectView.
///
///     BindEffectPool<BloodView>(container, "enemies/blood", 8);
///     EffectPool<BloodView>& _blood = Inject();
///     _blood.Play(position).Forget();
template <typename T>
class EffectPool final : public TaskOwner {
public:
    EffectPool(TemplateRef source, int initialSize)
        : _viewPool(InstantiateViewPool<T>(Inject(), std::move(source), initialSize)) {}

    T& Spawn(Vec2 position) { return _viewPool.Spawn(position); }
    void Despawn(T& view) { _viewPool.Despawn(view); }

    /// The view returns to the pool however the play ends.
    Task<> Play(Vec2 position, CancellationToken token = {}) {
        token.ThrowIfCancellationRequested();
        Disposer lease;
        co_await _viewPool.Spawn(lease, position).Play(token);
    }

private:
    IViewPool<T>& _viewPool;
};

template <typename T>
void BindEffectPool(Container& container, TemplateRef source, int initialSize = 0) {
    container.BindInterfacesAsSingleTo<EffectPool<T>>(std::move(source), initialSize);
}

} // namespace brackwold
