/*
 * Adds one picture for each weapon in the powerups/weapons config, showing it maxed out and firing
 * at a crowd. The config is read when the section is filled; the run itself is played later, when
 * the screen's lambda is called.
 */
#include "base/inject/container.h"
#include "engine/assets/config.h"
#include "game/powerups/power_ups_config.h"
#include "playtest/core/gallery.h"
#include "playtest/core/studio.h"
#include "playtest/run/runs.h"
#include "playtest/run/weapon_range.h"

namespace brackwold {

namespace {

constexpr float GatherSeconds = 1;
/// Long enough after a shot for its volley to be in the air.
constexpr float FlightSeconds = 0.25f;

void ShowInAction(Harness& game, WeaponId weaponId) {
    WeaponRange range(game, weaponId);
    range.Weapon().MaxOut();
    range.HoldStandardCrowd();
    range.Walk(GatherSeconds);
    // The shot comes after the crowd has had its second to gather, so that the short wait below
    // catches this volley in flight.
    range.Weapon().Shoot();
    game.Wait(FlightSeconds);
}

void AddWeapons(Gallery& gallery) {
    using Weapons = OrderedDictionary<WeaponId, WeaponData>;
    for (const WeaponId weaponId : LoadConfig<Weapons>(gallery.Content(), "powerups/weapons").Keys())
        gallery.AddScreen(fmt::format("weapons/{}", weaponId),
                          [weaponId](Harness& game) { ShowInAction(game, weaponId); });
}

const Registered<GallerySection> WeaponPictures({"weapons", AddWeapons});
const Registered<TemplateHome> Home({"powerups/weapons", [](Harness& game) { StartRun(game); }});

} // namespace

} // namespace brackwold
