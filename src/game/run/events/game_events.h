/*
 * Plain payloads for the run's events, filled by the publisher and handed to the listeners of the
 * event bus. They own nothing they point to.
 */
#pragma once

#include "base/math/vec2.h"
#include "game/meta/chapters/area_type.h"
#include "game/powerups/enemy_damaged_event.h"
#include "game/powerups/tome_id.h"
#include "game/powerups/weapon_id.h"
#include "game/run/game_mode.h"
#include "game/run/player/hero_id.h"
#include "game/run/wave_type.h"

namespace brackwold {

class IEnemyModel;
class IPowerUpsPool;

/// The model is pooled: read it inside the handler only.
struct EnemyDiedEvent {
    Vec2 Position;
    IEnemyModel* EnemyModel = nullptr;
    EnemyDamagedEvent DamagedEvent;
    // The type is qualified because the member takes its name. Empty braces give the value 0,
    // which is GameMode::Normal, so a publisher that forgets the mode reports a normal run.
    brackwold::GameMode GameMode{};
};

struct WeaponLevelUpEvent {
    brackwold::WeaponId WeaponId{};
    int Level = 0;
    // Borrowed, and null unless the publisher sets it.
    IPowerUpsPool* PowerUpsPool = nullptr;
};

struct TomeLevelUpEvent {
    brackwold::TomeId TomeId{};
    int Level = 0;
    IPowerUpsPool* PowerUpsPool = nullptr;
};

struct WaveCompleteEvent {
    /// From 1.
    int WaveNumber = 0;
    float PlayTime = 0;
    int ChapterNumber = 0;
    brackwold::WaveType WaveType{};
    bool IsLastWave = false;
    brackwold::HeroId HeroId{};
};

struct RunCompletedEvent {
    GameMode Mode{};
    int Chapter = 0;
    brackwold::AreaType AreaType{};
    bool LastChapterOfArea = false;
    int EvolvedWeapons = 0;
};

} // namespace brackwold
