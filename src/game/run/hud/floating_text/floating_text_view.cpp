#include "game/run/hud/floating_text/floating_text_view.h"

#include "base/tween/ease.h"
#include "engine/text/world_label.h"

#include <algorithm>

namespace brackwold {
namespace {

constexpr float Rise = 0.5f;
/// Two numbers on one line read as one unless some 40% of a line's height stands between them, which each keeps on
/// either side; and a number that hits add to may grow by a digit, half as wide as the line is high.
constexpr float ReadingGap = 0.2f + 0.25f;

} // namespace

void FloatingTextView::Awake() {
    _fontSize = _text->FontSize();
}

void FloatingTextView::Show(Vec2 position, const std::string& text, Color color, float addSize, float showTime) {
    _text->SetFontSize(_fontSize + addSize);
    _text->SetText(text);
    _text->SetColor(color);
    _showTime = showTime;
    _age = 0;
    _lifetime = 0;
    SetPosition(position);
    // Drawn over those shown before, so that where numbers meet the newest reads whole.
    GetNode().SetAsLastSibling();
    SetActive(true);
    Pose();
}

void FloatingTextView::Refresh(const std::string& text) {
    _text->SetText(text);
    _age = std::min(_age, AppearDuration);
    Pose();
}

void FloatingTextView::FadeNow() {
    _age = std::max(_age, AppearDuration + _showTime);
}

Rect FloatingTextView::RisenBounds() const {
    const Rect text = _text->TextBounds();
    const float gap = ReadingGap * text.Size().Y;
    const Vec2 risen = Position() + Vec2{0, Rise};
    return {risen + text.Min - Vec2{gap, 0}, risen + text.Max + Vec2{gap, 0}};
}

void FloatingTextView::Update() {
    _age += DeltaTime();
    _lifetime += DeltaTime();
    Pose();
    if (_age >= AppearDuration + _showTime + DisappearDuration)
        SetActive(false);
}

// A formula of the age and not a tween, because a horde shows hundreds of these a second.
void FloatingTextView::Pose() {
    const float appeared = Eased(Ease::OutBack, _age / AppearDuration);
    const float gone = Eased(Ease::OutQuad, (_age - AppearDuration - _showTime) / DisappearDuration);
    SetLocalScale(appeared * (1 - gone));
    _text->SetLocalPosition({0, Rise * appeared});
    _text->SetAlpha(1 - gone);
}

} // namespace brackwold
