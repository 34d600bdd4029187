#pragma once

#include "base/reactive/reactive_property.h"
#include "engine/render/sprite_ref.h"
#include "game/modes/adventure/adventure_tile_settings.h"
#include "game/modes/entry_price.h"
#include "game/run/modifiers/modifier_settings.h"
#include "game/run/player/hero_id.h"

#include <optional>

namespace brackwold {

NAMED_ENUM(AdventureStateType, NotAvailable, StartsIn, Active, Ended);
NAMED_ENUM(AdventurePassType, None, Gold, Diamond);

/// How the event hub, the carousel and the inbox show the current adventure.
struct AdventureShowcase {
    HeroId Hero{};
    SpriteRef BattlePassBackground;
    SpriteRef HeroTile;
};

/// The current adventure.
class IAdventureModel {
public:
    virtual ~IAdventureModel() = default;

    virtual const ReactiveProperty<AdventureStateType>& State() const = 0;
    virtual std::string AdventureId() const = 0;
    /// Null when there is no adventure, or no such tile in it.
    virtual const AdventureTileSettings* TryGetTile(AdventureTileId tile) const = 0;
    virtual int GetStageNumberForTileRow(AdventureTileId tile) const = 0;
    virtual std::vector<StatModifierSettings> GetAllActiveShrineModifiers() const = 0;
    /// How an adventure's enemies keep up with the player's campaign. All ones for an unknown adventure.
    virtual EnemyStatMultiplierData GetChapterDifficulty(const std::string& adventureId, int chapter) const = 0;

    // Read by the event hub, the carousel, the inbox notices and the push notifications.
    /// None without a current adventure.
    virtual std::optional<AdventureShowcase> CurrentShowcase() const = 0;
};

class IAdventurePersistence {
public:
    virtual ~IAdventurePersistence() = default;

    virtual const ReactiveProperty<std::string>& AdventureId() const = 0;
    virtual ReactiveProperty<int>& TicketsBoughtWithGems() = 0;
    virtual const ReactiveProperty<AdventurePassType>& AdventurePassState() const = 0;
    bool IsAnyAdventurePassActive() const { return AdventurePassState().Value() != AdventurePassType::None; }
    virtual bool IsAdventureCompleted() const = 0;
    virtual bool IsHeroReached() const = 0;
    virtual void UpdateProgress(AdventureTileId tile, int stage, const std::string& adventureId, bool skipping) = 0;
    virtual void AddCollectedLoot(const ItemDto& item) = 0;
};

struct AdventureModeConfig : EntryPrice {
    /// Enemies grow by these factors over a level, along the curve.
    EnemyStatMultiplierData DifficultyMultipliers;
    Curve DifficultyCurve;
};

using IAdventureModeConfig = AdventureModeConfig;

} // namespace brackwold
