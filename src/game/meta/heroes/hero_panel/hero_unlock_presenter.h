#pragma once

#include "base/inject/inject.h"
#include "game/meta/heroes/i_hero_offers.h"

namespace brackwold {

class HeroPanelView;
class IAudioService;
class ICurrenciesPersistence;
class IHeroModel;
class INotEnoughCurrencyModel;
class IPanelManagementService;
class ItemCatalog;
class IToasterMessageModel;
class ReactiveButton;
struct CharacterData;
struct HeroPrice;

/// The shortest way to say how a locked hero is had: an event's name or a price. It may be empty.
std::string DescribeUnlock(const CharacterData& hero, const std::vector<IHeroOffers*>& offers,
                           const ICurrenciesPersistence& currencies);

/// The two unlock buttons of the hero panel, for one hero. The first takes the main price or leads to the event that
/// offers the hero; the second takes the alternative price.
class HeroUnlockPresenter {
public:
    HeroUnlockPresenter(HeroPanelView& view, IHeroModel& hero);

private:
    void SetupUnlockPrice();
    void ShowPrice(ReactiveButton& button, const HeroPrice& price) const;
    bool CanPay(const HeroPrice& price) const;
    std::optional<HeroOffer> Offer() const;
    void OnUnlockTapped();
    void Buy(const HeroPrice& price);

    IDisposer& _disposer = Inject();
    const ItemCatalog& _catalog = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    INotEnoughCurrencyModel& _notEnoughCurrency = Inject();
    IPanelManagementService& _panels = Inject();
    IToasterMessageModel& _toaster = Inject();
    IAudioService& _audio = Inject();
    std::vector<IHeroOffers*> _offers = InjectAll();

    HeroPanelView& _view;
    IHeroModel& _hero;
};

} // namespace brackwold
