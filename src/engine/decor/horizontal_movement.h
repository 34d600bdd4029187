#pragma once

#include "engine/scene/component.h"

namespace brackwold {

class RenderSystem;
class SpriteRenderer;
class Widget;

/// Drifts a widget sideways, like a cloud. Once it is out of sight it comes back from the right, offset by the width
/// of `referenceRect`, or without one of its parent.
class ObjectHorizontalMovement final : public Component {
    COMPONENT(ObjectHorizontalMovement, _speed, _image, _referenceRect);

    void Update() override;

    /// Canvas units a second.
    float _speed = 0;
    Widget* _image = nullptr;
    IfPresent<Widget> _referenceRect;
    bool _wasCulled = false;
};

/// Drifts a world sprite sideways at half its `speed`. Only one that drifts left comes back from the right.
class SpriteRendererObjectHorizontalMovement final : public Component {
    COMPONENT(SpriteRendererObjectHorizontalMovement, _speed, _spriteRenderer);

    void Start() override;
    void Update() override;

    RenderSystem& _renderSystem = Inject();
    float _speed = 0;
    SpriteRenderer* _spriteRenderer = nullptr;
    float _outScreenPos = 0;
};

} // namespace brackwold
