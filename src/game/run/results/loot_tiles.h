#pragma once

#include "base/inject/inject.h"
#include "engine/render/sprite_ref.h"
#include "game/economy/item_dto.h"

#include <string>
#include <vector>

namespace brackwold {

class IAdventurePersistence;
class ILevelModel;
class ILevelRewardModel;
class ItemCatalog;
enum class CurrencyType;
struct PowerUpsConfig;

struct LootTile {
    SpriteRef Icon;
    std::string Title;
    std::string Tooltip;
};

/// Says what comes out of the chests of a won run. What an adventure pass has added is a second, yellow tile.
class LootTiles final {
public:
    /// The power-ups that the chapter has unlocked, then its one-time rewards.
    std::vector<LootTile> OneTimeRewards(int chapter) const;
    /// Currencies, then other items.
    std::vector<LootTile> RunLoot() const;

private:
    void AddCurrency(std::vector<LootTile>& tiles, CurrencyType currency, std::int64_t amount) const;
    void AddItems(std::vector<LootTile>& tiles, const ItemList& items) const;
    bool ShouldSplitReward(CurrencyType currency) const;

    ILevelModel& _level = Inject();
    ILevelRewardModel& _rewards = Inject();
    IAdventurePersistence& _adventure = Inject();
    const ItemCatalog& _catalog = Inject();
    const PowerUpsConfig& _powerUps = Inject();
};

} // namespace brackwold
