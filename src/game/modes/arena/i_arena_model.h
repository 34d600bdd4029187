#pragma once

#include "base/reactive/reactive_property.h"
#include "engine/assets/config_ref.h"
#include "game/meta/chapters/area_type.h"
#include "game/meta/chapters/backgrounds/level_background_config.h"
#include "game/meta/chapters/chapter_data.h"
#include "game/run/modifiers/modifier_settings.h"

#include <optional>

namespace brackwold {

enum class WeaponId;

NAMED_ENUM(ArenaStateType, NotAvailable, Active, StartsIn);

struct ArenaRowSettings {
    brackwold::ChapterData ChapterData;
    SerializedModifierSettings ModifierSettings;
    /// The area whose looks the enemies take.
    AreaType EnemyRemapArea{};
};

/// The current arena event.
class IArenaModel {
public:
    virtual ~IArenaModel() = default;

    virtual const ReactiveProperty<bool>& IsActive() const = 0;
    virtual std::string ArenaId() const = 0;
    /// Stages count from 1. Null when there is no event.
    virtual const ArenaRowSettings* GetDataForStage(int stage) const = 0;
    virtual ConfigRef<LevelBackgroundConfig> GetArenaBackgroundConfig(int stage) const = 0;
    virtual EnemyStatMultiplierData GetChapterDifficulty(int chapter) const = 0;
    /// Counts towards the event's total, if that arena is still the stored one.
    virtual void RecordWeaponTokens(const std::string& arenaId, int amount) = 0;

    // Read by the event hub, the carousel, the inbox notices and the push notifications.
    virtual const ReactiveProperty<ArenaStateType>& State() const = 0;
    /// That of the current arena; none without one.
    virtual std::optional<WeaponId> FeaturedWeapon() const = 0;
    /// Every stage of the current arena is cleared.
    virtual const ReactiveProperty<bool>& IsComplete() const = 0;
};

struct ArenaModeConfig {
    ItemDto OneLevelPaymentTicket;
    int RequiredKillsCount = 0;
    /// Enemies grow by these factors over a stage.
    EnemyStatMultiplierData EnemyFactors;
    EventScalingSettings ScalingSettings;
};

using IArenaModeConfig = ArenaModeConfig;

} // namespace brackwold
