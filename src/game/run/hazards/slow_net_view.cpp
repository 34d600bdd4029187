/*
 * Throws the net in two stages, so the caller can await the landing apart from the time it lies
 * there.
 */
#include "game/run/hazards/slow_net_view.h"

#include "base/random/i_random.h"
#include "base/tasks/waits.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node_tweens.h"

namespace brackwold {

namespace {

constexpr float SmallestScale = 0.7f;
constexpr float SpreadSeconds = 0.2f;
constexpr float SettleSeconds = 1;
constexpr float FadeSeconds = 1;

} // namespace

Task<> SlowNetView::Shoot() {
    // Sizes the whole view, which leaves the net's own scale free to grow from 0 to 1.
    SetLocalScale(_random.Range(SmallestScale, 1.0f));
    _net->SetLocalScale(0);
    // ShowNet ends with the net faded out, so a reused view needs its alpha back.
    _net->SetAlpha(1);
    _net->SetRotation(_random.Angle());
    co_await Strike(_radius, _delay);
    co_await TweenScale(_net->GetNode(), 1, SpreadSeconds);
    co_await AwaitSeconds(SettleSeconds);
}

Task<> SlowNetView::ShowNet(float seconds) {
    co_await AwaitSeconds(seconds);
    co_await TweenFade(*_net, 0, FadeSeconds);
}

} // namespace brackwold
