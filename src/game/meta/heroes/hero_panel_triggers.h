#pragma once

#include "game/economy/item_dto.h"
#include "game/run/player/hero_faction_type.h"
#include "game/run/player/hero_id.h"

namespace brackwold {

class IHeroModel;

/// The hero on whom unlocking is taught. No other may be cheaper.
inline constexpr HeroId TutorialHero = HeroId::Knight;

// The ways into the hero panels, all in the main screen's scope.

class IHeroPanelTrigger {
public:
    virtual ~IHeroPanelTrigger() = default;

    /// Makes the hero the previewed one, and opens the panel on the page where it was left.
    virtual void ShowHero(const IHeroModel& hero, bool openAndReturn, bool emphasizeUnlock) = 0;
};

enum class HeroCelebration { Unlock, CoreSkillUnlock };

/// Celebrations are shown one after another. A hero who was bought needs no call; one who came as a reward does.
class IHeroUpgradePanelTrigger {
public:
    virtual ~IHeroUpgradePanelTrigger() = default;

    virtual void Show(const IHeroModel& hero, HeroCelebration celebration) = 0;
    /// For each hero among the items.
    virtual void ShowHeroUnlocked(const ItemList& payout) = 0;
};

/// Lets the player change heroes without leaving the panel that is open.
class IHeroQuickSwapPanelTrigger {
public:
    virtual ~IHeroQuickSwapPanelTrigger() = default;

    virtual void OpenForAll() = 0;
    virtual void OpenForFaction(HeroFactionType faction) = 0;
};

/// Lists what a hero has from the first level on.
class IHeroesStatsPanelTrigger {
public:
    virtual ~IHeroesStatsPanelTrigger() = default;

    virtual void ShowHero(const IHeroModel& hero) = 0;
};

class IHeroResetConfirmationPanelPresenter {
public:
    virtual ~IHeroResetConfirmationPanelPresenter() = default;

    virtual void OpenForHero(IHeroModel& hero) = 0;
};

} // namespace brackwold
