/*
 * Runs a shrine tile's two offers and the overview of the map's shrines, with the persistence as
 * shared state. SetShrineForTile loads the tile's preset and has to be called first, because
 * PurchaseItem and AbandonShrine act on the tile it remembers. A purchase is written to the
 * persistence, whose change notifications update both the offer flags and the matching blessing
 * model of the overview.
 */
#include "game/modes/adventure/shrine/adventure_shrine_models.h"

#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/economy/transaction_data.h"

namespace brackwold {

namespace {

// Static lifetime matters: SmallModifiers and BigModifiers return references to this list when a
// shrine has no preset.
const std::vector<StatModifierSettings> NoBlessing;

} // namespace

void AdventureShrineModel::SetShrineForTile(AdventureTileId tile) {
    // Drops the handlers of the tile shown before; without this each call would add another set
    // writing the same flags.
    _tileDisposer.Clear();
    _tile = tile;
    const AdventureTileSettings* settings = _model.TryGetTile(tile);
    const AdventureShrineSettings* preset = settings ? _config.FindShrinePreset(settings->ShrinePresetId) : nullptr;
    _adPayOut = preset ? preset->AdPayoutShrine : NoBlessing;
    _gemsPayOut = preset ? preset->GemsPayoutShrine : NoBlessing;
    // Set ahead of the gems subscription below, whose handler compares the balance with it: 50
    // gems are enough for a price of 40, not for 60.
    _price.Set(preset ? preset->GemsCostShrine : 0);
    _persistence.ItemPurchasedInCurrentRow()
        .ObserveCountChanged(true)
        .Subscribe([this](int) {
            const auto& used = _persistence.ItemPurchasedInCurrentRow();
            _adAvailable.Set(!used.Contains(static_cast<int>(AdventureMonetizationType::Ad)));
            _gemsAvailable.Set(!used.Contains(static_cast<int>(AdventureMonetizationType::GemsPurchase)));
        })
        .AddTo(_tileDisposer);
    _currencies.GetCurrency(CurrencyType::Gems)
        .Subscribe([this](std::int64_t gems) { _canBuy.Set(gems >= _price.Value()); })
        .AddTo(_tileDisposer);
}

void AdventureShrineModel::PurchaseItem(AdventureMonetizationType type) {
    // The pass takes the same slot as gems, so the big blessing can be had once at a row,
    // whichever way it is obtained.
    const AdventureMonetizationType recorded =
        type == AdventureMonetizationType::DiamondPass ? AdventureMonetizationType::GemsPurchase : type;
    // Comes before the payment and the blessing: a second use of the same slot throws here, so
    // nothing is charged or added.
    _persistence.AddItemPurchasedInCurrentRow(recorded);
    const bool big = type == AdventureMonetizationType::GemsPurchase || type == AdventureMonetizationType::DiamondPass;
    if (type == AdventureMonetizationType::GemsPurchase)
        _transactions.Process(TransactionData::Pay({_catalog.Currency(CurrencyType::Gems, _price.Value())},
                                                   TransactionSource::AdventureShrine));
    _persistence.AddBoughtModifiers(_tile, big);
}

void AdventureShrineModel::AbandonShrine() {
    _persistence.UpdateProgress(_tile, _model.GetStageNumberForTileRow(_tile), _model.AdventureId(), false);
}

AdventureShrineBlessingModel::AdventureShrineBlessingModel(AdventureTileId tile, const AdventureShrineSettings* preset,
                                                           IAdventurePersistence& persistence,
                                                           const ReactiveProperty<int>& nextGateRow,
                                                           IDisposer& disposer)
    : _tile(tile), _preset(preset) {
    // Gate 0 stands for no gate ahead. With the gate at row 12, a shrine at row 8 is discovered
    // and one at row 12 is not.
    nextGateRow.Subscribe([this](int gate) { _discovered.Set(gate == 0 || _tile.Row < gate); }).AddTo(disposer);
    persistence.Progress()
        .ObserveCountChanged()
        .Subscribe([this](int count) { _reached.Set(count > _tile.Row); })
        .AddTo(disposer);
    persistence.BoughtModifiers()
        .ObserveCountChanged(true)
        .Subscribe([this, &persistence](int) {
            const auto& bought = persistence.BoughtModifiers();
            // The first entry for this tile decides the state; later ones are not looked at.
            const auto first =
                std::ranges::find_if(bought, [this](const auto& entry) { return entry.TileId == _tile; });
            _state.Set(first == bought.end() ? ShrineModifierState::NotBought
                       : first->IsBig        ? ShrineModifierState::BigBought
                                             : ShrineModifierState::SmallBought);
        })
        .AddTo(disposer);
}

const std::vector<StatModifierSettings>& AdventureShrineBlessingModel::SmallModifiers() const {
    return _preset ? _preset->AdPayoutShrine : NoBlessing;
}

const std::vector<StatModifierSettings>& AdventureShrineBlessingModel::BigModifiers() const {
    return _preset ? _preset->GemsPayoutShrine : NoBlessing;
}

void AdventureShrineOverviewModel::Initialize() {
    _persistence.Progress()
        .ObserveCountChanged(true)
        .Subscribe([this](int) {
            const AdventureSettings* adventure = _model.CurrentAdventure();
            _nextGateRow.Set(
                adventure ? adventure->AdventureConfig().GetNextGateRow(_persistence.GetCurrentTileId().Row) : 0);
        })
        .AddTo(_disposer);
    const AdventureSettings* adventure = _model.CurrentAdventure();
    if (!adventure)
        return;
    const auto& rows = adventure->AdventureConfig().TileRows();
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        for (int index = 0; const AdventureTileSettings& tile : rows[static_cast<std::size_t>(row)].Tiles) {
            // The index counts every tile of the row, shrine or not, so a shrine in second place
            // of row 3 gets {3, 1}.
            const AdventureTileId id{row, index++};
            if (tile.TileType != AdventureTileType::Shrine)
                continue;
            // Held by pointer because the handlers set up in the constructor capture this; the
            // object must keep its address when the list grows.
            _blessings.push_back(std::make_unique<AdventureShrineBlessingModel>(
                id, _config.FindShrinePreset(tile.ShrinePresetId), _persistence, _nextGateRow, _disposer));
            _views.push_back(_blessings.back().get());
        }
    }
}

} // namespace brackwold
