#pragma once

#include "base/tasks/task.h"
#include "engine/render/sprite_ref.h"
#include "engine/scene/component.h"
#include "engine/scene/template_ref.h"

namespace brackwold {

class Image;
class Label;

/// The badge of one timed effect: it pops in, counts down and pops out, all on game time.
class PickUpItemTimerView final : public Component {
public:
    /// Replaces a countdown that is under way. Deactivating the badge stops it.
    void CountDown(int seconds, const SpriteRef& icon);

private:
    Task<> Run(int seconds, bool isRestart, CancellationToken token);
    Task<> SlideTo(float scale, CancellationToken token);
    void OnDisable() override { _countdown.Clear(); }

    Image* _icon = nullptr;
    Image* _fill = nullptr;
    Label* _countdownText = nullptr;
    TransientDisposer _countdown;

    COMPONENT(PickUpItemTimerView, _icon, _fill, _countdownText);
};

/// The column of badges at the edge of the HUD.
class InGameTimerView final : public Component {
public:
    Node* PowerUpTimersRoot = nullptr;

    /// The new badge is the last, and is hidden until it counts.
    PickUpItemTimerView& AddPickUpItemTimer() const {
        return PowerUpTimersRoot->Instantiate(_timerTemplate).Require<PickUpItemTimerView>();
    }

private:
    TemplateRef _timerTemplate;

    COMPONENT(InGameTimerView, PowerUpTimersRoot, _timerTemplate);
};

} // namespace brackwold
