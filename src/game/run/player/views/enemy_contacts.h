#pragma once

#include "engine/physics/contact_listeners.h"
#include "engine/scene/component.h"
#include "game/run/player/views/timed_contacts.h"

namespace brackwold {

class EnemyView;

/// The enemy that a hittable collider belongs to; null for anything else.
EnemyView* EnemyOf(const Collider& collider);
/// False for one that is dying, or has left the field.
bool IsLivingEnemy(const Handle<EnemyView>& enemy);

/// The base of the triggers that keep track of the enemies inside them.
class EnemyContactView : public Component, public ITriggerListener {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    using Contact = TimedContacts<EnemyView>::Contact;

    /// False once the life that made the contact is over.
    static bool IsAlive(const Contact& contact);

    TimedContacts<EnemyView> _enemies;
};

} // namespace brackwold
