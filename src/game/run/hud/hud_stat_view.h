#pragma once

#include "base/tween/tween.h"
#include "engine/render/sprite_ref.h"
#include "engine/scene/component.h"

#include <string>

namespace brackwold {

class Image;
class Label;

/// One figure of the HUD, with its icon and header: `<run.hud.stat icon="items/skull"/>`. It jumps when it changes.
class HudStatView final : public Component {
public:
    /// A quick series of animated texts costs one jump, and ends on the latest.
    void UpdateText(const std::string& text, bool animate);
    void UpdateTime(float seconds);
    /// Minutes and seconds, the minutes running on past the hour, so that a long wave never reads as a short one.
    static std::string TimeText(double seconds);
    void SetHeader(const std::string& text);
    void SetIcon(const SpriteRef& icon);

    bool Visible() const { return GetNode().IsActiveSelf(); }
    void SetVisible(bool visible) { SetActive(visible); }
    Node& IconCenter() const;

private:
    void BuildPunch();

    Label* _header = nullptr;
    Label* _text = nullptr;
    Image* _icon = nullptr;
    bool _pulseIcon = false;
    float _punch = 0.3f;
    float _durationPunch = 0.3f;

    std::string _latestText;
    std::string _shownText;
    Tween _sequence;

    COMPONENT(HudStatView, _header, _text, _icon, _pulseIcon, _punch, _durationPunch);
};

} // namespace brackwold
