#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "base/tasks/task.h"
#include "game/ui/resources/hud_resources_presenter.h"

namespace brackwold {

class HeroPanelPageViewBase;
class ICurrenciesPersistence;
class IHeroModel;
class INotEnoughCurrencyModel;
class IProgressPersistence;
class IPanelManagementService;
class IToasterMessageModel;
class ITutorialModel;
class ReactiveButton;
struct EffectsConfig;
struct FeatureUnlockConfig;
struct PowerUpsConfig;

/// What the pages of the hero panel share. The panel tells each page which hero to show.
class HeroPanelPagePresenter : public TaskOwner {
public:
    virtual ~HeroPanelPagePresenter() = default;

    /// What the page subscribes to for this hero ends with the disposer.
    void ShowHero(IHeroModel& hero, IDisposer& disposer);
    /// Puts the drawers as they were at first.
    virtual void ResetSidePanelChanges() {}
    HeroPanelPageViewBase& Page() const { return _page; }

protected:
    explicit HeroPanelPagePresenter(HeroPanelPageViewBase& page);

    virtual void SetupViewForHero(IDisposer& disposer) = 0;
    IHeroModel& Hero() const { return *_hero; }
    /// Also for a tap while the button is grey, so that the player can be told why.
    void OnAnyTap(const ReactiveButton& button, std::function<void()> handler);
    /// The portal's button shows from the lesson that introduces the portal on.
    void SetupLinks(const ReactiveButton& info, ReactiveButton& portal);
    /// For a level that has reached the cap of the hero's rank: the text of the button, and the toast.
    std::string RankCapText(bool isFinalCap) const;
    void ExplainRankCap(bool isFinalCap);
    bool RanksAreLocked() const;

    IDisposer& _disposer = Inject();
    IPanelManagementService& _panels = Inject();
    IToasterMessageModel& _toaster = Inject();
    INotEnoughCurrencyModel& _notEnoughCurrency = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    ITutorialModel& _tutorial = Inject();
    IProgressPersistence& _progress = Inject();
    const FeatureUnlockConfig& _unlocks = Inject();
    const EffectsConfig& _effects = Inject();
    const PowerUpsConfig& _powerUps = Inject();

private:
    HeroPanelPageViewBase& _page;
    IHeroModel* _hero = nullptr;
};

} // namespace brackwold
