#pragma once

#include "base/reactive/observable.h"
#include "game/meta/heroes/views/hero_item_view.h"

#include <vector>

namespace brackwold {

class HeroStarViewGroup;
class ICurrenciesPersistence;
class IHeroOffers;
class IHeroPanelTrigger;
class IProgressPersistence;
class ITutorialModel;
struct FeatureUnlockConfig;

class HeroOverviewItemView final : public HeroItemView {
public:
    HeroStarViewGroup* Stars = nullptr;
    Widget* Highlight = nullptr;
    Node* Notification = nullptr;
    Node* Banner = nullptr;
    Label* BannerText = nullptr;
    Node* TutorialHint = nullptr;

    COMPONENT(HeroOverviewItemView, Stars, Highlight, Notification, Banner, BannerText, TutorialHint);
};

/// Whether the player owns the hero and can improve it on a page that is open to them.
Observable<bool> CanImprove(const IHeroModel& hero, IProgressPersistence& progress, const FeatureUnlockConfig& unlocks);

/// A tile of the overview. A tap previews its hero, a second one opens the hero's panel, and holding it equips.
class HeroOverviewItemPresenter {
public:
    HeroOverviewItemPresenter(HeroOverviewItemView& view, const IHeroModel& hero);

private:
    void OnClicked();
    void SetupLockedBanner();
    void UpdateTutorialHint();

    Container& _container = Inject();
    IDisposer& _disposer = Inject();
    IHeroFeatureModel& _heroes = Inject();
    IHeroPanelTrigger& _heroPanel = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    IProgressPersistence& _progress = Inject();
    const FeatureUnlockConfig& _unlocks = Inject();
    ITutorialModel& _tutorial = Inject();
    std::vector<IHeroOffers*> _offers = InjectAll();

    HeroOverviewItemView& _view;
    const IHeroModel& _hero;
};

} // namespace brackwold
