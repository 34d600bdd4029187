#include "game/modes/adventure/pass/adventure_pass_skip_level_rewards_model.h"

#include "base/math/rounding.h"
#include "game/app/stats/i_stat.h"
#include "game/economy/currency_type_extensions.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/economy/transaction_data.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/run/player/i_player_stats_model.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace brackwold {

namespace {

/// A skipped level pays its one-time rewards twice, and a fifth more.
float SkipAmount(std::int64_t amount) {
    return static_cast<float>(amount) * 2.0f * 1.2f;
}

} // namespace

ItemList AdventurePassSkipLevelRewardsModel::FastForwardToStage(int stage) {
    const AdventureSettings* adventure = _model.CurrentAdventure();
    if (!adventure)
        return {};
    const IAdventureConfig& map = adventure->AdventureConfig();
    // The rows before this one hold the stage and those below it; this one is the next to play, and is paid when it
    // is played, not by the skip.
    const int target = map.GetRowForStageNumber(stage);
    // The shrines on the way get their big blessing; blessings bought from the next row on are kept.
    std::vector<ShrineModifierSavegame> kept;
    for (const ShrineModifierSavegame& bought : _persistence.BoughtModifiers())
        if (bought.TileId.Row >= target)
            kept.push_back(bought);
    _persistence.ClearBoughtModifiers();
    for (const ShrineModifierSavegame& bought : kept)
        _persistence.AddBoughtModifiers(bought.TileId, bought.IsBig);

    // A skip delivered again, or a second skip item, pays no row twice: the rows that skips have paid are recorded
    // with the payment.
    Granted granted;
    const std::vector<int> progress = _persistence.Progress().Items();
    const int paidBefore = _persistence.SkipPaidRows();
    for (int row = 0; row < target && row < map.RowCount(); ++row) {
        const auto& tiles = map.TileRows()[static_cast<std::size_t>(row)].Tiles;
        for (int index = 0; index < static_cast<int>(tiles.size()); ++index) {
            const AdventureTileSettings& tile = tiles[static_cast<std::size_t>(index)];
            const bool passed =
                row < static_cast<int>(progress.size()) && progress[static_cast<std::size_t>(row)] == index;
            if (tile.TileType == AdventureTileType::Shrine)
                _persistence.AddBoughtModifiers({row, index}, true);
            else if (tile.TileType == AdventureTileType::Level && !passed && row >= paidBefore)
                ClaimLevel(tile.ChapterData, granted);
        }
    }
    _persistence.SetSkipPaidRows(std::max(paidBefore, target));
    if (_persistence.Progress().Count() < target)
        _persistence.UpdateProgress({target, 0}, target, adventure->Id, true);

    // Each call reports what it granted itself, not what earlier skips did.
    ItemList result;
    for (const auto& [currency, amount] : granted.Currencies)
        result.push_back(_catalog.Currency(currency, amount));
    const ItemList others = SumById(granted.Items);
    result.insert(result.end(), others.begin(), others.end());
    _updateMapTrigger.OnNext();
    return result;
}

void AdventurePassSkipLevelRewardsModel::ClaimLevel(const ChapterData& chapter, Granted& granted) {
    for (const ItemDto& reward : _scaling.ReplaceDTOs(chapter.OneTimeRewards, ScalableMethod::GameRewards, true)) {
        const ItemData& item = _catalog.GetItem(reward.Id);
        if (item.Item.ItemType == ItemType::Currencies) {
            AddCurrency(item.Item.CurrencyType, SkipAmount(reward.Amount), chapter, granted);
        } else if (item.Item.ItemType == ItemType::Other && item.Item.CustomItemType == CustomItemType::RandomScroll) {
            const float units = SkipAmount(reward.Amount);
            std::array<int, ScrollCurrencies.size()> dealt{};
            for (int unit = 0; static_cast<float>(unit) < units; ++unit)
                ++dealt[static_cast<std::size_t>(unit) % dealt.size()];
            for (std::size_t kind = 0; kind < dealt.size(); ++kind)
                AddCurrency(ScrollCurrencies[kind], dealt[kind], chapter, granted);
        } else if (item.Item.ItemType == ItemType::HeroShards) {
            for (int twice = 0; twice < 2; ++twice) {
                _transactions.Process(
                    TransactionData::Receive({reward}, TransactionSource::AdventurePassSkipLevelRewards));
                granted.Items.push_back(reward);
                _persistence.AddCollectedLoot(reward);
            }
        } else {
            throw std::logic_error("Unexpected item type " + item.LocalizedName());
        }
    }
}

void AdventurePassSkipLevelRewardsModel::AddCurrency(CurrencyType currency, double amount, const ChapterData& chapter,
                                                     Granted& granted) {
    std::int64_t count = CeilToLong(amount);
    if (count < 1)
        return;
    const IStat* const* bonus = _playerStats.Stats().Find(StatType::ScrollsBonus);
    const double bonusValue = bonus ? (*bonus)->Value() : 0;
    if (bonusValue > 0 && IsScroll(currency))
        count = CeilToLong((static_cast<float>(bonusValue) + 1) * static_cast<float>(count));
    _currencies.AddCurrency(count, currency, false);
    granted.Currencies[currency] += count;
    if (IsOneTimeRewardCurrency(chapter, currency))
        _persistence.AddCollectedLoot(_catalog.Currency(currency, count));
}

bool AdventurePassSkipLevelRewardsModel::IsOneTimeRewardCurrency(const ChapterData& chapter,
                                                                 CurrencyType currency) const {
    const int id = _catalog.GetCurrencyId(currency);
    const int scalable =
        IsScroll(currency)                  ? _catalog.GetCustomItemTypeId(CustomItemType::ScalableRandomScroll)
        : currency == CurrencyType::HeroOrb ? _catalog.GetCustomItemTypeId(CustomItemType::ScalableHeroOrbs)
        : currency == CurrencyType::Coins   ? _catalog.GetCustomItemTypeId(CustomItemType::CoinsWaveRewardMultiplier)
                                            : -1;
    return std::ranges::any_of(chapter.OneTimeRewards,
                               [&](const ItemDto& reward) { return reward.Id == id || reward.Id == scalable; });
}

ItemList AdventureSkipToStageProcessor::ProcessPayout(const ItemData&, const ItemDto& item) {
    return _skip->FastForwardToStage(static_cast<int>(item.Amount));
}

} // namespace brackwold
