#pragma once

#include "base/lifetime/disposer.h"
#include "game/powerups/i_weapon_model.h"
#include "playtest/core/harness.h"

namespace brackwold {

class EnemyView;

/// Which unique effects a weapon has: none, or those of its own hero and of one side of its forge tree.
enum class WeaponKit { Plain, FirstForgeOptions, SecondForgeOptions };

/// A playground run in which the hero has one weapon and nothing else.
class WeaponRange {
public:
    /// Starts from the main screen, with the weapon at its first level and the field empty.
    WeaponRange(Harness& game, WeaponId weaponId, WeaponKit kit = WeaponKit::Plain);

    IWeaponModel& Weapon() const;
    /// Takes the weapon, and an evolution's base weapon with it, away from the hero.
    void Disarm();

    /// From now on the same number always closes in on the hero: the fallen are replaced, and whoever arrives starts
    /// over, as a real hero would have dodged.
    void HoldStandardCrowd();
    void ClearField();
    /// An enemy that stands still and outlasts any test.
    EnemyView& SpawnDummy(Vec2 offsetFromHero);
    /// Walks round a small square, as some weapons follow the hero's steps.
    void Walk(float seconds);

    int Shots() const { return _shots; }
    /// What enemies have lost to the weapon and to its status effects.
    double Damage() const { return _damage; }

private:
    void Equip(WeaponKit kit);
    void RefillCrowd();

    Harness& _game;
    WeaponId _weaponId;
    WeaponId _baseId;
    int _shots = 0;
    double _damage = 0;
    int _sidesWalked = 0;
    SerialDisposable _refill;
    Disposer _subscriptions;
};

} // namespace brackwold
