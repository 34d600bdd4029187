#pragma once

#include "engine/scene/component.h"

namespace brackwold {

class Drawable;
class Widget;

/// Turns its node: `<Image sprite="ui/rays" AutoRotate.speed="20" AutoRotate.useRealtime="true"/>`.
class AutoRotate final : public Component {
public:
    /// Degrees a second.
    float Speed = 90;

private:
    void Update() override;

    bool _useRealtime = false;

    COMPONENT(AutoRotate, Speed, _useRealtime);
};

/// Bobs its node, on game time, between where it starts and a range above that.
class FloatAnimation final : public Component {
    void Update() override;

    float _range = 1;
    /// Radians a second.
    float _speed = 3;
    float _phase = 0;
    float _lift = 0;

    COMPONENT(FloatAnimation, _range, _speed);
};

/// An opacity that swings between two values, on unscaled time.
class AlphaAnimation : public Component {
protected:
    float NextAlpha();

private:
    /// Radians a second.
    float _speed = 4;
    float _from = 0;
    float _to = 1;
    float _phase = 0;

    COMPONENT(AlphaAnimation, _speed, _from, _to);
};

/// Pulses the widget of its node.
class ImageAlphaAnimation final : public AlphaAnimation {
    void Update() override;

    Widget* _image = nullptr;

    COMPONENT(ImageAlphaAnimation, _image);
};

/// Pulses the drawable of its node.
class SpriteAlphaAnimation final : public AlphaAnimation {
    void Update() override;

    Drawable* _renderer = nullptr;

    COMPONENT(SpriteAlphaAnimation, _renderer);
};

} // namespace brackwold
