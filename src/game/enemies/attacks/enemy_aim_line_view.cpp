/*
 * Lays out the lane by turning the whole view and stretching its box along the local x axis.
 */
#include "game/enemies/attacks/enemy_aim_line_view.h"

#include "engine/render/plain_shapes.h"

namespace brackwold {

// For a way of (3, 4) the lane is 5 long and the tip sits at local (5, 0).
void EnemyAimLineView::Aim(Vec2 way, float width) {
    SetRotation(way.Angle());
    _lane->SetSize({way.Length(), width});
    _tip->SetLocalPosition({way.Length(), 0});
    _locked->SetActive(false);
}

// Copies the lane's current size, so Aim has to come first.
void EnemyAimLineView::Lock() {
    _locked->SetSize(_lane->Size());
    _locked->SetActive(true);
}

std::optional<EnemyAimLineView::Lane> EnemyAimLineView::WarnedLane() const {
    if (!IsActive())
        return std::nullopt;
    return Lane{.Start = Position(), .Tip = _tip->Position(), .Width = _lane->Size().Y};
}

} // namespace brackwold
