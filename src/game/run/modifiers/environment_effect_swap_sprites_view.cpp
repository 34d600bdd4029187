#include "base/tasks/waits.h"
#include "engine/render/sprite_renderer.h"
#include "game/run/modifiers/player_environment_effect_view.h"

namespace brackwold {

/// Shows another sprite for a moment whenever an effect hurts the hero. A further hit starts the moment again.
class EnvironmentEffectSwapSpritesView final : public Component {
    COMPONENT(EnvironmentEffectSwapSpritesView, _environmentEffect, _spriteRenderer, _overrideSprite,
              _spriteSwapDuration);

    void Awake() override {
        _originalSprite = _spriteRenderer->GetSprite();
        _environmentEffect->OnDamaged()
            .Subscribe([this] {
                StopTasks();
                Swap().Forget();
            })
            .AddTo(Lifetime());
    }

    Task<> Swap() {
        _spriteRenderer->SetSprite(_overrideSprite);
        co_await AwaitSeconds(_spriteSwapDuration);
        _spriteRenderer->ShowSprite(_originalSprite);
    }

    PlayerEnvironmentEffectView* _environmentEffect = nullptr;
    SpriteRenderer* _spriteRenderer = nullptr;
    SpriteRef _overrideSprite;
    float _spriteSwapDuration = 0;
    const Sprite* _originalSprite = nullptr;
};

} // namespace brackwold
