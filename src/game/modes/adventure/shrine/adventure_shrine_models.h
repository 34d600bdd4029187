/*
 * Declares the state behind the shrine screen and the shrine overview, exposed as read-only
 * reactive properties that handlers keep up to date. AdventureShrineModel holds one tile at a time
 * and swaps its contents on SetShrineForTile. AdventureShrineOverviewModel owns a blessing model
 * for each shrine tile it finds and gives them its own next gate row to follow.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"
#include "game/modes/adventure/shrine/i_adventure_shrine_model.h"

#include <memory>

namespace brackwold {

class ICurrenciesPersistence;
class ITransactionProcessor;
class ItemCatalog;

class AdventureShrineModel final : public IAdventureShrineModel {
public:
    const ReactiveProperty<bool>& AdAvailable() const override { return _adAvailable; }
    const std::vector<StatModifierSettings>& AdPayOut() const override { return _adPayOut; }
    const ReactiveProperty<bool>& IsGemsPurchaseAvailable() const override { return _gemsAvailable; }
    const std::vector<StatModifierSettings>& GemPurchasePayOut() const override { return _gemsPayOut; }
    const ReactiveProperty<int>& GemsPurchasePrice() const override { return _price; }
    const ReactiveProperty<bool>& CanBuyGemsPurchase() const override { return _canBuy; }
    void PurchaseItem(AdventureMonetizationType type) override;
    void SetShrineForTile(AdventureTileId tile) override;
    void AbandonShrine() override;

private:
    IDisposer& _disposer = Inject();
    IAdventurePersistence& _persistence = Inject();
    IAdventureModel& _model = Inject();
    const AdventureModeConfig& _config = Inject();
    ITransactionProcessor& _transactions = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    const ItemCatalog& _catalog = Inject();
    // Holds the subscriptions of the current tile alone, so they can be dropped when the tile
    // changes. It has to stay declared after _disposer, since members are initialised in
    // declaration order and this one uses it.
    TransientDisposer _tileDisposer{_disposer};
    // Set by SetShrineForTile; PurchaseItem and AbandonShrine use it to name the shrine in the
    // persistence.
    AdventureTileId _tile;
    ReactiveProperty<bool> _adAvailable;
    std::vector<StatModifierSettings> _adPayOut;
    ReactiveProperty<bool> _gemsAvailable;
    std::vector<StatModifierSettings> _gemsPayOut;
    ReactiveProperty<int> _price;
    // Covers the gem balance against the price only; whether the slot is used up shows in
    // _gemsAvailable.
    ReactiveProperty<bool> _canBuy;
};

class AdventureShrineBlessingModel final : public IAdventureShrineBlessingModel {
public:
    // The handlers subscribed here capture this and persistence, so both have to outlive the
    // subscriptions given to disposer.
    AdventureShrineBlessingModel(AdventureTileId tile, const AdventureShrineSettings* preset,
                                 IAdventurePersistence& persistence, const ReactiveProperty<int>& nextGateRow,
                                 IDisposer& disposer);

    AdventureTileId TileId() const override { return _tile; }
    const ReactiveProperty<ShrineModifierState>& ModifierState() const override { return _state; }
    const std::vector<StatModifierSettings>& SmallModifiers() const override;
    const std::vector<StatModifierSettings>& BigModifiers() const override;
    const ReactiveProperty<bool>& IsDiscovered() const override { return _discovered; }
    const ReactiveProperty<bool>& IsReached() const override { return _reached; }

private:
    AdventureTileId _tile;
    // Not owned, and may be null, in which case both modifier lists are empty.
    const AdventureShrineSettings* _preset;
    ReactiveProperty<ShrineModifierState> _state{ShrineModifierState::NotBought};
    ReactiveProperty<bool> _discovered;
    ReactiveProperty<bool> _reached;
};

class AdventureShrineOverviewModel final : public IAdventureShrineOverviewModel, public IInitializable {
public:
    void Initialize() override;
    const std::vector<IAdventureShrineBlessingModel*>& BlessingModels() const override { return _views; }
    std::vector<StatModifierSettings> GetAllActiveModifiers() const override {
        return _model.GetAllActiveShrineModifiers();
    }

private:
    IDisposer& _disposer = Inject();
    IAdventureModel& _model = Inject();
    IAdventurePersistence& _persistence = Inject();
    const AdventureModeConfig& _config = Inject();
    ReactiveProperty<int> _nextGateRow;
    // Owns the models; _views holds plain pointers to the same objects in the same order, so the
    // two lists have to change together.
    std::vector<std::unique_ptr<AdventureShrineBlessingModel>> _blessings;
    std::vector<IAdventureShrineBlessingModel*> _views;
};

} // namespace brackwold
