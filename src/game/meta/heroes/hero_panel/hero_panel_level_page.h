/*
 * Declares the widgets and the logic of the page that sells hero levels. The view is a set of
 * pointers on top of the two drawers it inherits, and the presenter fills them in. The base
 * presenter's ShowHero stores the hero and then calls SetupViewForHero here, so the private
 * methods work on whatever Hero() returns at that time.
 */
#pragma once

#include "game/meta/heroes/hero_panel/hero_panel_page_presenter.h"
#include "game/meta/heroes/hero_panel/hero_panel_page_view.h"
#include "game/meta/heroes/views/hero_upgrade_anim_sequencer.h"

namespace brackwold {

class HeroPanelStatItemView;
class HeroStarViewGroup;
class HeroStatView;
class IArmoryItemInfoPanelTrigger;
class IHeroesStatsPanelTrigger;
class IHeroResetConfirmationPanelPresenter;
class IHeroUpgradePanelTrigger;
class Image;
class ItemCatalog;
class Label;
class ScrollView;
class UIPreviewSkeletalView;
struct HeroConfig;

/// The left drawer holds the hero's stats, and the right one what further levels bring.
class HeroPanelLevelPageView final : public HeroPanelPageViewWithSidePanelBase {
public:
    Label* Level = nullptr;
    HeroPanelStatItemView* Damage = nullptr;
    HeroPanelStatItemView* MaxHp = nullptr;
    ReactiveButton* BaseStatsButton = nullptr;
    std::vector<HeroPanelStatItemView*> BaseStats;
    Label* Difficulty = nullptr;
    ScrollView* EffectsScroll = nullptr;
    std::vector<HeroStatView*> Effects;
    HeroStarViewGroup* Stars = nullptr;
    Label* Description = nullptr;
    Image* Weapon = nullptr;
    /// Opens the weapon's forge.
    ReactiveButton* WeaponButton = nullptr;
    UIPreviewSkeletalView* FieldFigure = nullptr;
    ReactiveButton* UpgradeButton = nullptr;
    ReactiveButton* ResetButton = nullptr;

    COMPONENT(HeroPanelLevelPageView, Level, Damage, MaxHp, BaseStatsButton, BaseStats, Difficulty, EffectsScroll,
              Effects, Stars, Description, Weapon, WeaponButton, FieldFigure, UpgradeButton, ResetButton);
};

/// Sells hero levels, one for each tap or in a row while the button is held.
class HeroPanelLevelPagePresenter final : public HeroPanelPagePresenter {
public:
    explicit HeroPanelLevelPagePresenter(HeroPanelLevelPageView& view);

    // The page's resting state is the left drawer open and the right one shut, whatever the player
    // had opened by hand.
    void ResetSidePanelChanges() override { _view.ResetManualSidePanelChanges(true, false); }

private:
    // Runs again for each hero shown, so subscriptions that concern the hero belong in the
    // disposer passed in; in _disposer they would outlive the hero and pile up.
    void SetupViewForHero(IDisposer& disposer) override;
    void UpdateHeroBaseStats();
    void SetupUnlockableStats(IDisposer& disposer);
    void UpdateLevel();
    void SetupUpgradeButton();
    void OnLevelUpgradeClicked();

    IArmoryItemInfoPanelTrigger& _armory = Inject();
    const HeroConfig& _config = Inject();
    const ItemCatalog& _catalog = Inject();
    IHeroResetConfirmationPanelPresenter& _reset = Inject();
    IHeroUpgradePanelTrigger& _celebrations = Inject();
    IHeroesStatsPanelTrigger& _baseStatsPanel = Inject();

    // The view under its own type, since Page() in the base hands out no more than the general
    // page view.
    HeroPanelLevelPageView& _view;
    HeroUpgradeAnimSequencer _highlight;
};

} // namespace brackwold
