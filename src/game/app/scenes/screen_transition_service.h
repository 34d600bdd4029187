#pragma once

#include "base/inject/inject.h"
#include "base/tween/tween.h"
#include "game/app/scenes/i_screen_transition_service.h"

namespace brackwold {

class Scene;
class Widget;

/// Fades a full-screen cover, which is built when it is first needed.
class ScreenTransitionService final : public IScreenTransitionService, public TaskOwner {
public:
    void Reset() override;
    Task<> FadeIn(float duration) override;
    Task<> FadeOut(float duration) override;

private:
    Widget& Cover();
    Tween FadeTo(float alpha, float duration);

    Scene& _scene = Inject();
    Handle<Widget> _cover;
    Tween _fade;
};

} // namespace brackwold
