/*
 * Gathers shortcuts to two other categories and holds no run state of its own. Each getter and
 * setter forwards to the gameplay or time container, so a weapon or tome picked here is also the
 * one that the gameplay category acts on.
 */
#include "game/devtools/containers/gameplay_most_used_cheats.h"

#include "game/devtools/containers/gameplay_cheat_container.h"
#include "game/devtools/containers/time_cheat_container.h"

namespace brackwold {

GameplayMostUsedCheats::GameplayMostUsedCheats() {
    // Both completions keep the guard of the gameplay container: between waves they do nothing,
    // and during one they deactivate the enemies first.
    DeclareAction("CompleteRun", [this] { _gameplay.CompleteRun(); }, 0);
    DeclareAction("CompleteWave", [this] { _gameplay.CompleteWave(); }, 10);
    DeclareAction("LevelUp", [this] { _gameplay.LevelUp(); }, 11);
    DeclareValue<bool>(
        "GodMode", [this] { return _gameplay.GodMode(); }, [this](bool isOn) { _gameplay.SetGodMode(isOn); }, 20);
    DeclareValue<bool>(
        "IgnoreLevelUps", [this] { return _gameplay.IgnoreLevelUps(); },
        [this](bool ignores) { _gameplay.SetIgnoreLevelUps(ignores); }, 25);
    // Declare hands back the option, which lets the limits be attached to it: the time scale's
    // range runs from 0 to 20.
    Declare(CheatOption::Value<float>(
                "TimeScale", [this] { return _time.TimeScale(); }, [this](float scale) { _time.SetTimeScale(scale); }),
            29)
        ->Range = std::pair(0.0, 20.0);
    DeclareValue<WeaponId>(
        "WeaponId", [this] { return _gameplay.SelectedWeapon(); }, [this](WeaponId id) { _gameplay.SelectWeapon(id); },
        40);
    DeclareAction("UpgradeWeapon", [this] { _gameplay.UpgradeWeapon(); }, 41);
    DeclareAction("DisableWeapon", [this] { _gameplay.DisableWeapon(); }, 42);
    DeclareValue<TomeId>(
        "TomeId", [this] { return _gameplay.SelectedTome(); }, [this](TomeId id) { _gameplay.SelectTome(id); }, 43);
    DeclareAction("UpgradeUtility", [this] { _gameplay.UpgradeUtility(); }, 44);
    DeclareAction("DisableUtility", [this] { _gameplay.DisableUtility(); }, 45);
}

} // namespace brackwold
