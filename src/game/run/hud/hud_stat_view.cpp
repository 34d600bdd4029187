/*
 * Writes one figure of the HUD and makes it jump when asked. UpdateText stores the latest text,
 * then either writes it at once or starts a single reusable sequence, which picks up whatever is
 * latest when it reaches its swap point.
 */
#include "game/run/hud/hud_stat_view.h"

#include "engine/canvas/image.h"
#include "engine/scene/node_tweens.h"
#include "engine/text/label.h"

#include <algorithm>

#include <fmt/format.h>

namespace brackwold {

namespace {

/// The share of a punch after which the new text shows.
constexpr float TextSwapPoint = 0.25f;

} // namespace

void HudStatView::UpdateText(const std::string& text, bool animate) {
    _latestText = text;
    if (!animate || !IsActive()) {
        _shownText = text;
        _text->SetText(text);
    } else if (!_sequence) {
        // While the sequence is playing neither branch runs: the stored text is enough.
        BuildPunch();
    } else if (!_sequence.IsPlaying()) {
        _sequence.Restart();
    }
}

void HudStatView::UpdateTime(float seconds) {
    UpdateText(TimeText(seconds), false);
}

std::string HudStatView::TimeText(double seconds) {
    const auto whole = static_cast<long long>(std::max(seconds, 0.0));
    // 3725.9 seconds gives 62:05, and a negative time gives 0:00.
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

void HudStatView::SetHeader(const std::string& text) {
    _header->SetActive(!text.empty());
    _header->SetText(text);
}

void HudStatView::SetIcon(const SpriteRef& icon) {
    _icon->SetSprite(icon);
}

Node& HudStatView::IconCenter() const {
    return _icon->GetNode();
}

void HudStatView::BuildPunch() {
    _sequence = Tween::Sequence(*this).Append(PunchScale(_text->GetNode(), _punch, _durationPunch));
    if (_pulseIcon)
        _sequence.Join(PunchScale(IconCenter(), _punch, _durationPunch));
    // With the default 0.3 seconds the text changes at 0.075. Passing false writes it directly and
    // leaves the sequence alone.
    _sequence.InsertCallback(_durationPunch * TextSwapPoint, [this] { UpdateText(_latestText, false); })
        .OnComplete([this] {
            // A text that came after the swap has not been shown yet, so it gets a jump of its
            // own.
            if (_shownText != _latestText)
                _sequence.Restart();
        })
        .SetUnscaled()
        .KeepAlive();
}

} // namespace brackwold
