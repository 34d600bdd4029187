#pragma once

#include "base/inject/inject.h"
#include "base/reactive/subject.h"
#include "game/economy/i_processor.h"
#include "game/modes/adventure/i_adventure_pass_popup_model.h"

namespace brackwold {

class IAdventureModel;
class IAdventurePersistence;
class ICurrenciesPersistence;
class ILogger;
class IShopModel;
class ItemCatalog;

class AdventurePassPopupModel final : public IAdventurePassPopupModel, public IInitializable {
public:
    void Initialize() override;
    Observable<OfferPopupOpenBehaviour> OnOpen() const override { return _onOpen; }
    IIapPackageModel* GoldOffer() const override { return _gold; }
    IIapPackageModel* DiamondOffer() const override { return _diamond; }
    IIapPackageModel* DiamondDiscountedOffer() const override { return _diamondDiscounted; }
    void Open(OfferPopupOpenBehaviour behaviour) override { _onOpen.OnNext(behaviour); }

private:
    IShopModel& _shop = Inject();
    Subject<OfferPopupOpenBehaviour> _onOpen;
    IIapPackageModel* _gold = nullptr;
    IIapPackageModel* _diamond = nullptr;
    IIapPackageModel* _diamondDiscounted = nullptr;
};

/// Grants the pass items of the pass offers: the tier, and with it tickets, the late-join tickets and the loot
/// collected so far once more.
class AdventurePassProcessor final : public IProcessor {
public:
    /// What a Diamond holder's tickets are set to, so that they never run out.
    static constexpr std::int64_t DiamondTickets = 9'000'000;

    bool Handles(const Item& item) const override;
    ItemList ProcessPayout(const ItemData& entry, const ItemDto& item) override;

private:
    ItemList GrantLateJoinAndLoot();

    IAdventurePersistence& _persistence = Inject();
    Lazy<IAdventureModel> _model;
    ICurrenciesPersistence& _currencies = Inject();
    const ItemCatalog& _catalog = Inject();
    ILogger& _logger = Inject();
    Lazy<IItemsProcessor> _items;
};

} // namespace brackwold
