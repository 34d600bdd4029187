#pragma once

#include "base/tasks/task.h"
#include "game/powerups/views/weapon_view.h"

namespace brackwold {

class BlastView;
struct SantaSettings;

/// A present on the ground. It arms after a moment, reaches farther the longer it waits, and goes off at a touch or
/// when its time is up. Its node `reach` holds the trigger and the rings, at a blast radius of 1.
class SantaGiftMineView final : public WeaponView {
public:
    COMPONENT(SantaGiftMineView, _gift, _reach, _trigger, _blast);

    Task<> Activate();

private:
    void OnTriggerEnter(Collider& other) override;
    float RadiusAfter(float seconds) const;

    const SantaSettings& _settings = Inject();
    /// Everything that shows until it goes off.
    Node* _gift = nullptr;
    Node* _reach = nullptr;
    Node* _trigger = nullptr;
    BlastView* _blast = nullptr;
    bool _isTouched = false;
};

} // namespace brackwold
