/*
 * Holds one badge's wave type and scene parts for the track that owns it. The state setters build
 * sprite names from the type, so SetWaveType must come first; it redraws nothing by itself.
 */
#pragma once

#include "base/tween/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "game/run/wave_type.h"

#include <string>

namespace brackwold {

class Image;
class ReactiveButton;
class SpeechBubbleView;

/// One wave's badge on the wave track. It moves on while the game is paused.
class WaveProgressUnitView final : public Component {
public:
    void SetWaveType(WaveType type) { _waveType = type; }
    void SetIsCompleted(bool isCompleted, bool isBig);
    void SetInProgress();

    Node& IconScaleRoot() const { return *_iconScaleRoot; }
    ReactiveButton& ToolTipButton() const { return *_toolTipButton; }
    SpeechBubbleView& ToolTip() const { return *_toolTip; }

    COMPONENT(WaveProgressUnitView, _icon, _shine, _iconScaleRoot, _pulsateRoot, _bigScale, _toolTipButton, _toolTip);

private:
    std::string SpriteOfWave() const;
    void SetBig(bool isBig);

    Image* _icon = nullptr;
    Image* _shine = nullptr;
    // Scaled by the track's flip. SetBig does not kill tweens on this member, so a change of state
    // in mid-flip lets the flip finish.
    Node* _iconScaleRoot = nullptr;
    Node* _pulsateRoot = nullptr;
    // The icon's scale while the badge is big; otherwise it is 1.
    float _bigScale = 1.5f;
    ReactiveButton* _toolTipButton = nullptr;
    SpeechBubbleView* _toolTip = nullptr;
    WaveType _waveType{};
};

} // namespace brackwold
