#pragma once

#include "engine/assets/config_ref.h"
#include "engine/render/sprite_ref.h"
#include "engine/scene/template_ref.h"
#include "game/economy/item_dto.h"
#include "game/meta/chapters/backgrounds/level_background_config.h"
#include "game/modes/arena/arena_events_config.h"
#include "game/online/schedule/schedule_override.h"

#include <vector>

namespace brackwold {

/// One piggy-bank tier: the bank item that an arena offer pays, how many bank tokens each collected token makes, and
/// how many the bank holds.
struct ArenaPiggyBankSettings {
    ItemDto ItemDto;
    float Multiplier = 1;
    int MaxAmount = 1;
    RECORD(ArenaPiggyBankSettings, Required(ItemDto), Required(Multiplier), Required(MaxAmount));
};

/// The tower's layout: one row template for each stage, bottom first, their distance in layout units, and the
/// banner's picture.
struct ArenaTowerConfig {
    std::vector<TemplateRef> TowerRowViews;
    int DefaultTowerSpacing = 300;
    SpriteRef ProgressBannerSprite;
    RECORD(ArenaTowerConfig, Required(TowerRowViews), DefaultTowerSpacing, Required(ProgressBannerSprite));

    const SpriteRef& ProgressBanner() const { return ProgressBannerSprite; }
};

/// The arena's fixed tuning, for the whole process, with the events configuration in force.
class IArenaModeConfig : public IOverrideableConfigBase<ArenaEventsConfig> {
public:
    virtual const ConfigRef<ArenaTowerConfig>& TowerConfig() const = 0;
    /// The price of one stage run: an amount of energy.
    virtual const ItemDto& OneLevelPaymentTicket() const = 0;
    /// The loaded bundle's, or the empty one.
    const ArenaEventsConfig& EventsConfig() const { return Config(); }
    /// The local events configuration is for the editor of the tuning, which this build does not have.
    bool UsingLocalConfig() const { return false; }
    virtual const std::vector<ArenaPiggyBankSettings>& PiggyBankSettings() const = 0;
    /// A loaded bundle is in force, even one without events; false once the override was set to none.
    virtual bool HasEventsOverride() const = 0;
    void OverrideArenaEvents(std::shared_ptr<const ArenaEventsConfig> config) { OverrideConfig(std::move(config)); }
    /// Wooden for stages 1 to 5, stone for 6 to 20 and, with an error, for any other.
    virtual const ConfigRef<LevelBackgroundConfig>& GetArenaBackgroundConfig(int stage) const = 0;
};

} // namespace brackwold
