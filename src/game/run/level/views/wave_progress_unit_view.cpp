/*
 * Draws a badge by its wave type and state. SetIsCompleted and SetInProgress choose sprite and
 * shine, then leave the size to SetBig, which replaces the tweens still running.
 */
#include "game/run/level/views/wave_progress_unit_view.h"

#include "engine/canvas/image.h"
#include "engine/scene/node_tweens.h"

namespace brackwold {
namespace {

constexpr float GrowSeconds = 0.5f;
constexpr float ShineSeconds = 0.25f;
constexpr float PulseScale = 1.1f;
constexpr float PulseSeconds = 1;
constexpr Color CompletedShine = Color::FromRgb(0xffeb04);
constexpr Color FightingShine = Color::FromRgb(0xff3030);

} // namespace

void WaveProgressUnitView::SetIsCompleted(bool isCompleted, bool isBig) {
    // Completed waves share one sprite, while a waiting boss gets "waves/boss_waiting".
    _icon->SetSprite({isCompleted ? "waves/completed" : SpriteOfWave() + "_waiting"});
    _shine->SetColor(CompletedShine);
    SetBig(isBig);
}

void WaveProgressUnitView::SetInProgress() {
    _icon->SetSprite({SpriteOfWave() + "_fighting"});
    _shine->SetColor(FightingShine);
    SetBig(true);
}

std::string WaveProgressUnitView::SpriteOfWave() const {
    if (_waveType == WaveType::Normal)
        return "waves/normal";
    // Any type other than Normal and Boss gets the coin rush sprite.
    return _waveType == WaveType::Boss ? "waves/boss" : "waves/coin_rush";
}

void WaveProgressUnitView::SetBig(bool isBig) {
    // The pulse loops without end, so it would go on in a badge made small if it were not killed
    // here.
    for (const Node* node : {&_icon->GetNode(), _pulsateRoot, &_shine->GetNode()})
        KillTweens(*node);
    // A pulse killed midway leaves its scale above 1.
    _pulsateRoot->SetLocalScale(1);
    TweenScale(_icon->GetNode(), isBig ? _bigScale : 1, GrowSeconds).SetUnscaled();
    TweenScale(_shine->GetNode(), isBig ? 1.0f : 0.0f, ShineSeconds).SetUnscaled();
    if (isBig)
        TweenScale(*_pulsateRoot, PulseScale, PulseSeconds)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo)
            .SetUnscaled();
}

} // namespace brackwold
