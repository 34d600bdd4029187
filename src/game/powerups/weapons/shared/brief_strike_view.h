#pragma once

#include "base/tasks/task.h"
#include "game/powerups/views/weapon_view.h"

namespace brackwold {

/// A blow that hits what is inside its trigger for a moment, lingers while its effect fades, and returns to its pool.
/// The whole of it is scaled by the shot's radius.
class BriefStrikeView final : public WeaponView {
public:
    COMPONENT(BriefStrikeView, _colliderGroup, _strikeSeconds, _lingerSeconds);

    Task<> Shoot();

private:
    Node* _colliderGroup = nullptr;
    float _strikeSeconds = 0.2f;
    float _lingerSeconds = 0;
};

using IceGauntletView = BriefStrikeView;
using CompanionClawProjectileView = BriefStrikeView;

} // namespace brackwold
