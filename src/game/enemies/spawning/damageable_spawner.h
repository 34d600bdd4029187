/*
 * Maps a collider's address to the view registered for it, so that whoever holds the collider can
 * reach the view.
 */
#pragma once

#include "game/enemies/i_damageable_spawner.h"

#include <stdexcept>
#include <unordered_map>

namespace brackwold {

class DamageableSpawner final : public IDamageableSpawner {
public:
    DamageableView* Find(const Collider& collider) const override {
        const auto found = _damageableViews.find(&collider);
        // Null stands for a removed collider as well as for an unknown one.
        return found == _damageableViews.end() ? nullptr : found->second;
    }

    void Add(DamageableView& damageable, const Collider& collider) override {
        // A new or removed collider has a null entry, so adding it passes.
        if (std::exchange(_damageableViews[&collider], &damageable))
            throw std::logic_error("The collider is registered already");
    }

    // The entry stays, since pooled colliders soon come back.
    void Remove(const Collider& collider) override { _damageableViews[&collider] = nullptr; }

private:
    std::unordered_map<const Collider*, DamageableView*> _damageableViews;
};

} // namespace brackwold
