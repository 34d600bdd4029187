#pragma once

#include "engine/render/drawable.h"

namespace brackwold {

/// A small outlined gauge on the field, such as a health bar. It needs no canvas. What was just lost stays pale for
/// a moment, so that a hit can be read.
class WorldBar final : public Drawable {
public:
    COMPONENT(WorldBar, SetValue, SetFillColor, _size);

    WorldBar() { SetSortingLayer(SortingLayer::WorldUi); }

    /// From 0 to 1.
    float Value() const { return _value; }
    void SetValue(float value) { _value = Clamp01(value); }
    void SetFillColor(Color color) { _fill = color; }
    void SetSize(Vec2 size) { _size = size; }

    void Draw(DrawList& list, const Affine& transform) override;
    std::optional<Rect> LocalBounds() const override { return Rect::FromCenter({}, _size); }

private:
    void OnDisable() override { _recentValue = 0; }
    void LateUpdate() override;

    Vec2 _size{2, 0.44f};
    Color _fill = Color::FromRgb(0x8cf06a);
    float _value = 1;
    float _recentValue = 0;
};

} // namespace brackwold
