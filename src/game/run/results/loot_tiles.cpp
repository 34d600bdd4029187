/*
 * Turns rewards into tiles with an icon, a title and a tooltip. One-time rewards and run loot both
 * pass through AddItems, which merges entries of one id and hands currency items on to
 * AddCurrency. Either of these may show a reward as two equal tiles, the second for the pass's
 * share, by way of AddWithPassShare. Nothing is paid or changed here.
 */
#include "game/run/results/loot_tiles.h"

#include "base/text/decoration.h"
#include "game/economy/currency_type_extensions.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/powerups/power_ups_config.h"
#include "game/run/level/i_level_model.h"
#include "game/run/level/i_level_reward_model.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/item_formatter.h"
#include "game/ui/format/number_formatter.h"

#include <algorithm>

namespace brackwold {

namespace {

// Expects a tile that already shows half of the amount, and adds it twice. The plain one goes in
// first, before the title is coloured.
void AddWithPassShare(std::vector<LootTile>& tiles, LootTile half) {
    tiles.push_back(half);
    half.Title = Colorize(half.Title, Colors::BattlePassYellow);
    tiles.push_back(std::move(half));
}

} // namespace

std::vector<LootTile> LootTiles::OneTimeRewards(int chapter) const {
    std::vector<LootTile> tiles;
    const PowerUpsChapterUnlock* unlock = _powerUps.PowerUpsUnlockPerChapter.Find(chapter);
    // A chapter without unlocks gives a null pointer. The chapter's power-ups are listed only in
    // normal mode, while its one-time items below are added in any mode.
    if (unlock && _level.GameMode() == GameMode::Normal) {
        for (const PowerUpsUnlockMapping& mapping : unlock->UnlockMappings) {
            const PowerUpData& powerUp =
                mapping.ItemType == PowerUpType::Weapon
                    ? static_cast<const PowerUpData&>(_powerUps.GetWeaponConfig(mapping.WeaponId))
                    : _powerUps.GetTomeConfig(mapping.TomeId);
            tiles.push_back({powerUp.Icon, ScriptLocalization::unlocked(), powerUp.Name()});
        }
    }
    // Summing first leaves one entry for each id, so AddItems finds no pairs here and gives each
    // non-currency item a single tile.
    AddItems(tiles, SumById(_level.ChapterData().OneTimeRewards));
    return tiles;
}

std::vector<LootTile> LootTiles::RunLoot() const {
    std::vector<LootTile> tiles;
    for (const auto& [currency, amount] : _rewards.RewardsReceivedTotal())
        AddCurrency(tiles, currency, amount);
    AddItems(tiles, _rewards.NonCurrencyRewardsReceived());
    return tiles;
}

void LootTiles::AddCurrency(std::vector<LootTile>& tiles, CurrencyType currency, std::int64_t amount) const {
    if (amount == 0)
        return;
    const SpriteRef& icon = _catalog.GetCurrencyConfig(currency).Icon;
    // The amount already includes the pass's share: 300 coins become two tiles of 150.
    if (ShouldSplitReward(currency))
        AddWithPassShare(tiles, {icon, Formatter::Amount(amount / 2), ToCurrencyName(currency)});
    else
        tiles.push_back({icon, Formatter::Amount(amount), ToCurrencyName(currency)});
}

void LootTiles::AddItems(std::vector<LootTile>& tiles, const ItemList& items) const {
    for (const ItemDto& total : SumById(items)) {
        const ItemData& item = _catalog.GetItem(total.Id);
        if (item.Item.ItemType == ItemType::Currencies) {
            AddCurrency(tiles, item.Item.CurrencyType, total.Amount);
            continue;
        }
        // The find always succeeds, because the ids of the totals come from this same list.
        const std::int64_t first = std::ranges::find(items, total.Id, &ItemDto::Id)->Amount;
        // Two entries of one id with equal amounts are taken as the plain reward and the pass's
        // share. Entries of 5 and 5 give 5 * 2 == 10, so two tiles of 5; entries of 5 and 3 give
        // 10 against 8, so one tile of 8.
        const bool isPair = std::ranges::count(items, total.Id, &ItemDto::Id) == 2 && first * 2 == total.Amount;
        const auto [name, amount] = Formatter::GetItemDtoNameAndDescription(item, isPair ? first : total.Amount);
        if (isPair)
            AddWithPassShare(tiles, {item.Icon, amount, name});
        else
            tiles.push_back({item.Icon, amount, name});
    }
}

bool LootTiles::ShouldSplitReward(CurrencyType currency) const {
    return _level.GameMode() == GameMode::Adventure && _adventure.IsAnyAdventurePassActive() &&
           (currency == CurrencyType::Coins || currency == CurrencyType::HeroOrb || currency == CurrencyType::Dust ||
            IsScroll(currency));
}

} // namespace brackwold
