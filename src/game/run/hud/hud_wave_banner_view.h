#pragma once

#include "base/tasks/task.h"
#include "base/tween/tween.h"
#include "engine/scene/component.h"

#include <string>

namespace brackwold {

class Label;

/// An announcement that slides across the field. It moves on while the game is paused.
class HudWaveBannerView : public Component {
public:
    /// Shows, holds and hides it. The caller is held for as long in game time, and so through a pause.
    virtual Task<> Show(std::string text, CancellationToken token = {});
    Task<> ShowDontHide(std::string text, CancellationToken token = {});
    Task<> Hide(CancellationToken token = {});

protected:
    /// Replaces the animation under way by one that slides the banner in, for more to be appended.
    Tween SlideIn(const std::string& text);
    Tween ThenSlideOut(const Tween& sequence);
    float ShowTime() const { return _showTime; }
    Label& ContentText() const { return *_contentText; }

private:
    Tween NewSequence();

    Label* _contentText = nullptr;
    float _xOffset = 500;
    float _showDuration = 0.3f;
    float _hideDuration = 0.25f;
    float _showTime = 1;
    Tween _sequence;

    COMPONENT(HudWaveBannerView, _contentText, _xOffset, _showDuration, _hideDuration, _showTime);
};

/// A banner that throbs, for danger.
class BlinkingHudWaveBannerView final : public HudWaveBannerView {
public:
    /// Ends with the animation, paused or not.
    Task<> Show(std::string text, CancellationToken token = {}) override;

private:
    float _punchScale = 1.15f;
    int _punchScaleRepeat = 6;

    COMPONENT(BlinkingHudWaveBannerView, _punchScale, _punchScaleRepeat);
};

} // namespace brackwold
