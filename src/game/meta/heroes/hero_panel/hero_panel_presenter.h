/*
 * Declares the presenter that owns the hero panel's pages and keeps them on the same hero.
 * Initialize sets up the resets, InitializeView builds the pages, and OnBeforeOpen follows the
 * previewed hero for as long as the panel is open.
 */
#pragma once

#include "game/meta/heroes/hero_panel/hero_panel_view.h"
#include "game/meta/heroes/hero_panel_triggers.h"
#include "game/ui/panels/panel_presenter.h"

namespace brackwold {

class HeroPanelPagePresenter;
class IAudioService;
class IHeroFeatureModel;
class IProgressPersistence;
class IQuestsPoolModel;
class IToasterMessageModel;
class ITutorialModel;
class IVibrationService;
struct FeatureUnlockConfig;
struct HeroFactionConfig;

/// Shows the previewed hero; paging only changes who that is. The page and its drawers are kept while the player goes
/// back and forth between this panel and the overview.
class HeroPanelPresenter final : public PanelPresenter<HeroPanelView>, public IHeroPanelTrigger {
public:
    void Initialize() override;
    void ShowHero(const IHeroModel& hero, bool openAndReturn, bool emphasizeUnlock) override;

private:
    void InitializeView() override;
    void OnBeforeOpen() override;
    void SetupTabs();
    void SetupViewForHero(IHeroModel& hero);
    void SetupNotifications(const IHeroModel& hero);
    void SetupTutorialHints(const IHeroModel& hero);
    void SetupUpgradeEffect(const IHeroModel& hero);
    void PageBy(int direction);
    void ResetPages();

    Container& _container = Inject();
    IHeroFeatureModel& _heroes = Inject();
    const HeroFactionConfig& _factions = Inject();
    const FeatureUnlockConfig& _unlocks = Inject();
    IProgressPersistence& _progress = Inject();
    IQuestsPoolModel& _quests = Inject();
    ITutorialModel& _tutorial = Inject();
    IToasterMessageModel& _toaster = Inject();
    IAudioService& _audio = Inject();
    IVibrationService& _vibration = Inject();

    // Written by the tabs and by ResetPages; the visible page and the promotion hint follow it.
    ReactiveProperty<HeroPanelPageType> _currentPage;
    // Doesn't own the pages, and is empty until InitializeView.
    std::vector<HeroPanelPagePresenter*> _pages;
    // Holds what belongs to the hero on show. It is cleared before the next hero is set up and
    // when the panel closes.
    TransientDisposer _heroLifetime{Lifetime()};
    // Carries the request from ShowHero to the next OnBeforeOpen, which takes it back to false.
    bool _emphasizesUnlock = false;
};

} // namespace brackwold
