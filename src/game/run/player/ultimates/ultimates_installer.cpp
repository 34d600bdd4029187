/*
 * Fills the container with the evolution presenter and the ultimates of twenty heroes, through one
 * install function for each hero. The presenters of the Tide Warden, the Tinkerer and the Warlock
 * are local to their own source files, so their install functions are the only way to bind them.
 */
#include "game/run/player/ultimates/ultimates_installer.h"

#include "base/inject/container.h"
#include "game/run/player/ultimates/arcane_mage/arcane_mage_ultimate.h"
#include "game/run/player/ultimates/assassin/assassin_ultimate.h"
#include "game/run/player/ultimates/barbarian/barbarian_ultimate.h"
#include "game/run/player/ultimates/big_game_hunter/big_game_hunter_ultimate.h"
#include "game/run/player/ultimates/blademaster/blademaster_ultimate.h"
#include "game/run/player/ultimates/clockwork_mage/clockwork_mage_ultimate.h"
#include "game/run/player/ultimates/fire_wizard/fire_wizard_ultimate.h"
#include "game/run/player/ultimates/frost_queen/frost_queen_ultimate.h"
#include "game/run/player/ultimates/gunslinger/gunslinger_ultimate.h"
#include "game/run/player/ultimates/hero_evolution_presenter.h"
#include "game/run/player/ultimates/knight/knight_ultimate.h"
#include "game/run/player/ultimates/monk/monk_ultimate.h"
#include "game/run/player/ultimates/paladin/paladin_ultimate.h"
#include "game/run/player/ultimates/reaper/reaper_ultimate.h"
#include "game/run/player/ultimates/santa/santa_ultimate.h"
#include "game/run/player/ultimates/shaman/spirit_shaman_ultimate.h"
#include "game/run/player/ultimates/storms/dark_ranger_ultimate.h"
#include "game/run/player/ultimates/storms/frost_wizard_ultimate.h"
#include "game/run/player/ultimates/tide_warden/tide_warden_ultimate.h"
#include "game/run/player/ultimates/tinkerer/crazy_tinkerer_ultimate.h"
#include "game/run/player/ultimates/warlock/warlock_ultimate.h"

namespace brackwold {

// A new hero needs both an include above and a call here. If the call is forgotten the code still
// compiles, but that hero's ultimate is not bound.
void InstallUltimates(Container& container) {
    // The one binding made directly here, and the one that belongs to no single hero.
    container.BindInterfacesAsSingleTo<HeroEvolutionPresenter>();
    InstallArcaneMageUltimate(container);
    InstallBlademasterUltimate(container);
    InstallFireWizardUltimate(container);
    InstallDarkRangerUltimate(container);
    InstallSpiritShamanUltimate(container);
    InstallKnightUltimate(container);
    // Brings three bindings: the turret's settings, its view, and the presenter that injects them
    // both.
    InstallCrazyTinkererUltimate(container);
    InstallFrostWizardUltimate(container);
    InstallPaladinUltimate(container);
    InstallReaperUltimate(container);
    InstallGunslingerUltimate(container);
    InstallBarbarianUltimate(container);
    InstallBigGameHunterUltimate(container);
    InstallAssassinUltimate(container);
    InstallFrostQueenUltimate(container);
    // Binds only a presenter; the infernal itself is created when the ultimate is first activated.
    InstallWarlockUltimate(container);
    InstallClockworkMageUltimate(container);
    InstallMonkUltimate(container);
    InstallTideWardenUltimate(container);
    InstallSantaUltimate(container);
}

} // namespace brackwold
