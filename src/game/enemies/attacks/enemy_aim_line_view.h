#pragma once

#include "engine/scene/component.h"

namespace brackwold {

class RoundedBox;

/// The red lane on the ground along which a dash or a shot is about to come. It starts at the view's position.
class EnemyAimLineView final : public Component {
public:
    COMPONENT(EnemyAimLineView, _lane, _tip, _locked);

    /// `way` leads from the start to the tip.
    void Aim(Vec2 way, float width);
    /// Brightens the lane, to say that it will move no more.
    void Lock();

private:
    RoundedBox* _lane = nullptr;
    RoundedBox* _locked = nullptr;
    Node* _tip = nullptr;
};

} // namespace brackwold
