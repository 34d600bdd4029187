/*
 * Declares the overview's view, a set of scene references, and the presenter that drives it from
 * injected models. The presenter registers its main-screen button in Initialize, and the work on
 * the view is left to the other methods. Subscriptions made there are tied to the panel's
 * lifetime.
 */
#pragma once

#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"
#include "game/ui/resources/hud_resources_presenter.h"

namespace brackwold {

class HeroPortalView;
class HeroPreviewView;
class IHeroPanelTrigger;
class ILevelStarterModel;
class ILevelStateModel;
class Image;
class IMainScreenButtons;
class IProgressPersistence;
class IRotatingHeroIapPackagePresenterFactory;
class ITutorialModel;
class Label;
class ScrollView;
struct FeatureUnlockConfig;
struct HeroShardsConfig;

class HeroesOverviewPanelView final : public PanelView {
public:
    HudResourcesView* Resources = nullptr;
    HeroPreviewView* Preview = nullptr;
    Label* HeroName = nullptr;
    Label* FactionName = nullptr;
    Node* LockMark = nullptr;
    // Portrait of the equipped hero, whereas Preview, HeroName and FactionName follow the
    // previewed one.
    Image* SelectedPortrait = nullptr;
    ReactiveButton* SelectButton = nullptr;
    ReactiveButton* UnlockButton = nullptr;
    ReactiveButton* DetailsButton = nullptr;
    ReactiveButton* TryButton = nullptr;
    ReactiveButton* StatsButton = nullptr;
    Node* UnlockHint = nullptr;
    Node* UpgradeHint = nullptr;
    HeroPortalView* Portal = nullptr;
    ScrollView* Scroll = nullptr;
    // The grid that holds the hero tiles, the shop's rotating offer and the empty cells that
    // complete its last row.
    Widget* Tiles = nullptr;

    COMPONENT(HeroesOverviewPanelView, Resources, Preview, HeroName, FactionName, LockMark, SelectedPortrait,
              SelectButton, UnlockButton, DetailsButton, TryButton, StatsButton, UnlockHint, UpgradeHint, Portal,
              Scroll, Tiles);
};

/// Lists every enabled hero, to be looked at, equipped, tried or unlocked. It comes back after a practice run.
class HeroesOverviewPanelPresenter final : public PanelPresenter<HeroesOverviewPanelView> {
public:
    void Initialize() override;

private:
    void InitializeView() override;
    void OnBeforeOpen() override;
    // Wires each button once; the hero it acts on is looked up at each click.
    void SetupButtons();
    // Rewrites every part of the view that depends on the previewed hero, so it can run again
    // after any change without a reset.
    void SetupSelectedPreviewHero();

    Container& _container = Inject();
    IHeroFeatureModel& _heroes = Inject();
    IHeroPanelTrigger& _heroPanel = Inject();
    ILevelStarterModel& _levelStarter = Inject();
    ILevelStateModel& _levelState = Inject();
    IMainScreenButtons& _buttons = Inject();
    IHudResourcesPresenterFactory& _resourceBars = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    IProgressPersistence& _progress = Inject();
    ITutorialModel& _tutorial = Inject();
    const FeatureUnlockConfig& _unlocks = Inject();
    const HeroShardsConfig& _shards = Inject();
    IRotatingHeroIapPackagePresenterFactory& _rotatingOfferTiles = Inject();
};

} // namespace brackwold
