#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/math/vec2.h"
#include "base/time/date_time_offset.h"
#include "base/tween/curve.h"
#include "engine/render/sprite_ref.h"
#include "engine/scene/template_ref.h"
#include "game/modes/adventure/adventure_config.h"
#include "game/modes/entry_price.h"
#include "game/run/modifiers/modifier_settings.h"
#include "game/run/player/hero_id.h"

#include <algorithm>
#include <optional>

namespace brackwold {

/// A tile as a map's rows name it. A level kit plays the stage's campaign chapter; `Reward` replaces that chapter's
/// one-time rewards.
struct AdventureTileKit {
    AdventureTileType TileType = AdventureTileType::Level;
    std::optional<brackwold::AreaType> AreaType;
    /// -1 picks one by the tile's place, from the map's `Decorations`.
    int DecorationIndex = -1;
    bool IsHard = false;
    int ModifiersPresetId = -1;
    std::optional<ItemDto> Reward;
    ItemList ChestPayout;
    float HoursDurationGate = 0;
    int GemsTotalSkipCostGate = 0;
    int ShrinePresetId = -1;
    ItemList AdPayoutTrader;
    int GemsCostTrader = 0;
    ItemList GemsPayoutTrader;
    float GemsTraderDiscount = 0;
    int IapIdTrader = 0;
    float IapTraderDiscount = 0;
    ItemList IapPayoutTrader;
    RECORD(AdventureTileKit, TileType, AreaType, DecorationIndex, IsHard, ModifiersPresetId, Reward, ChestPayout,
           HoursDurationGate, GemsTotalSkipCostGate, ShrinePresetId, AdPayoutTrader, GemsCostTrader, GemsPayoutTrader,
           GemsTraderDiscount, IapIdTrader, IapTraderDiscount, IapPayoutTrader);
};

/// Where an area begins on a map; it lasts up to the next one.
struct AdventureAreaSpan {
    int FromRow = 0;
    brackwold::AreaType AreaType = AreaType::Forest;
    RECORD(AdventureAreaSpan, FromRow, AreaType);
};

/// A map as authored: a row is a line of kit names (`.` is an invisible tile), row 0 the start.
struct AdventureMapRecipe {
    std::vector<AdventureAreaSpan> Areas;
    /// The campaign chapter of stage 1, and how many chapters each later stage adds.
    int FirstChapter = 1;
    float ChaptersPerStage = 1;
    /// How many decorations a tile picks from when its kit names none.
    int Decorations = 3;
    AdventureGateSettings GateSettings;
    std::vector<EnemyStatMultiplierData> ChapterStatMultipliers;
    /// On top of the mode's kits.
    OrderedDictionary<std::string, AdventureTileKit> Kits;
    std::vector<std::string> Rows;
    RECORD(AdventureMapRecipe, Required(Areas), FirstChapter, ChaptersPerStage, Decorations, GateSettings,
           Required(ChapterStatMultipliers), Kits, Required(Rows));
};

/// One adventure of the rotation. The schedule repeats the list from its first start, one adventure after another.
struct AdventureScheduleEntry {
    std::string Name;
    HeroId Hero{};
    /// The hero tile's picture, also on the main screen's carousel.
    SpriteRef HeroTileSprite;
    /// On map tiles that reward the hero's shards.
    SpriteRef HeroShardSprite;
    /// On the progress bar.
    SpriteRef HeroIconSprite;
    /// Behind the adventure's entry in the event hub.
    SpriteRef BattlePassBackground;
    SpriteRef AdventurePassDefaultBanner;
    SpriteRef AdventurePassGoldBanner;
    SpriteRef AdventurePassDiamondBanner;
    /// A key of `Maps`.
    std::string Map;
    RECORD(AdventureScheduleEntry, Required(Name), Required(Hero), Required(HeroTileSprite), Required(HeroShardSprite),
           Required(HeroIconSprite), Required(BattlePassBackground), Required(AdventurePassDefaultBanner),
           Required(AdventurePassGoldBanner), Required(AdventurePassDiamondBanner), Required(Map));
};

/// How one area's tiles look.
struct AdventureTileThemeConfig {
    SpriteRef TileSprite;
    std::vector<SpriteRef> Decorations;
    RECORD(AdventureTileThemeConfig, Required(TileSprite), Required(Decorations));
};

struct AdventureTileSpritePreset {
    SpriteRef Decoration;
    SpriteRef Flag;
    SpriteRef Resource;
    RECORD(AdventureTileSpritePreset, Decoration, Flag, Resource);
};

/// A special kind's pictures before and after its row is passed.
struct AdventureSpecialTileSettings {
    SpriteRef BaseSprite;
    AdventureTileSpritePreset DefaultState;
    AdventureTileSpritePreset PassedState;
    RECORD(AdventureSpecialTileSettings, Required(BaseSprite), DefaultState, PassedState);
};

/// The pictures and spacing of every map.
struct AdventureMapConfig {
    /// In canvas units: x between the tiles of a row, y between rows.
    Vec2 DistanceBetweenTiles{250, 230};
    SpriteRef FlagConquered;
    SpriteRef FlagNormal;
    SpriteRef FlagHard;
    /// By item key: the icon on a level tile that pays that item once.
    OrderedDictionary<std::string, SpriteRef> ResourceSprites;
    OrderedDictionary<brackwold::AreaType, AdventureTileThemeConfig> TileThemes;
    OrderedDictionary<AdventureTileType, AdventureSpecialTileSettings> SpecialTileSettings;
    /// The clouds layer behind the map (an `AdventureMapCloudsView`).
    TemplateRef CloudsViewTemplate;
    RECORD(AdventureMapConfig, DistanceBetweenTiles, Required(FlagConquered), Required(FlagNormal), Required(FlagHard),
           ResourceSprites, Required(TileThemes), Required(SpecialTileSettings), Required(CloudsViewTemplate));
};

/// The two blessings of a shrine: the small one for an ad, the big one for gems. Each list holds one modifier, which
/// every later run of the adventure carries.
struct AdventureShrineSettings {
    int Id = 0;
    std::vector<StatModifierSettings> AdPayoutShrine;
    std::vector<StatModifierSettings> GemsPayoutShrine;
    int GemsCostShrine = 0;
    RECORD(AdventureShrineSettings, Required(Id), Required(AdPayoutShrine), Required(GemsPayoutShrine),
           Required(GemsCostShrine));
};

/// The tuning of the adventure mode: its prices, its difficulty, its schedule and its maps.
struct AdventureModeConfig : EntryPrice {
    /// Enemies grow by these factors over a stage, along the curve.
    EnemyStatMultiplierData DifficultyMultipliers;
    Curve DifficultyCurve;
    /// After an adventure ends, how long its inbox message sells the late pass.
    int TimeInHoursLateIapExpires = 72;
    /// The first adventure's start; every date before it announces that one.
    DateTimeOffset FirstStart;
    int DaysEach = 21;
    std::vector<AdventureScheduleEntry> Adventures;
    OrderedDictionary<std::string, AdventureTileKit> Kits;
    OrderedDictionary<std::string, AdventureMapRecipe> Maps;
    AdventureMapConfig MapConfig;
    std::vector<AdventureShrineSettings> ShrinePresets;
    RECORD(AdventureModeConfig, Required(OneLevelPaymentTicket), Required(OneLevelPaymentGems),
           ExtraTicketPriceIncrease, DifficultyMultipliers, DifficultyCurve, TimeInHoursLateIapExpires,
           Required(FirstStart), DaysEach, Required(Adventures), Kits, Required(Maps), Required(MapConfig),
           ShrinePresets);

    /// Null for an id that no preset has.
    const AdventureShrineSettings* FindShrinePreset(int id) const {
        const auto found = std::ranges::find_if(ShrinePresets, [id](const auto& preset) { return preset.Id == id; });
        return found == ShrinePresets.end() ? nullptr : &*found;
    }
};

using IAdventureModeConfig = AdventureModeConfig;

} // namespace brackwold
