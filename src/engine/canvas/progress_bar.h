#pragma once

#include "engine/canvas/image.h"

namespace brackwold {

/// A track with a fill inside its padding, and any children on top:
/// `<ProgressBar sprite="ui/bar_back" fillSprite="ui/bar_fill" fillColor="#49b6ff" padding="8" height="56"/>`.
class ProgressBar : public Image {
public:
    float Value() const { return _value; }
    /// Clamped to the range, which is 0 to 1 unless set. Not-a-number, as from 0 of 0, is the minimum.
    void SetValue(float value);
    /// The value as a share of the range.
    float Fraction() const { return InverseLerp(_minValue, _maxValue, _value); }
    void SetFraction(float fraction) { SetValue(Lerp(_minValue, _maxValue, fraction)); }

    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetRange(float minValue, float maxValue);

    void SetFillSprite(const SpriteRef& sprite);
    void SetFillColor(Color color) { _fillColor = color; }

protected:
    void Awake() override;
    void DrawContent(DrawList& list, const Affine& transform) override;
    bool BlocksByDefault() const override { return false; }

    virtual void OnValueSet(bool /*changed*/) {}

private:
    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    /// With none, the fill is plain colour.
    SpriteRef _fillSprite;
    const Sprite* _resolvedFill = nullptr;
    Color _fillColor;

    COMPONENT(ProgressBar, _value, _minValue, _maxValue, _wholeNumbers, _fillSprite, _fillColor);
};

extern template const ComponentType& ComponentTypeOf<ProgressBar>();

} // namespace brackwold
