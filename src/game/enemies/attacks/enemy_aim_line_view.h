#pragma once

#include "engine/scene/component.h"

#include <optional>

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

    /// The ground of the lane, in field units.
    struct Lane {
        Vec2 Start;
        Vec2 Tip;
        float Width = 0;
    };
    /// While it shows, which is until the dash or the shot is over.
    std::optional<Lane> WarnedLane() const;

private:
    RoundedBox* _lane = nullptr;
    RoundedBox* _locked = nullptr;
    Node* _tip = nullptr;
};

} // namespace brackwold
