#pragma once

#include "game/run/game_mode.h"
#include "game/run/player/hero_id.h"
#include "playtest/core/harness.h"

#include <optional>

namespace brackwold {

class CommandLine;

struct RunOptions {
    int Chapter = 1;
    GameMode Mode = GameMode::Normal;
    /// It is unlocked if need be. Without one, the selected hero plays.
    std::optional<HeroId> Hero = std::nullopt;
    /// From 1. A later wave is entered as a resumed run is, with the hero's first weapon alone.
    int Wave = 1;
    /// The least level of `Hero`. Its ultimate unlocks at 80.
    int HeroLevel = 1;
};

/// As if the chapters before it had been played long ago: no reward is owed for them, and no feature is announced.
void SkipToChapter(Harness& game, int chapter, GameMode mode = GameMode::Normal);

/// Gives the player the progress that the chapter needs, enters it for free, and waits until its wave has begun.
void StartRun(Harness& game, const RunOptions& options = {});

/// Unlocks the hero if need be.
void SelectHero(Harness& game, HeroId hero, int leastLevel = 1);

/// Enters a wave that never ends and in which nothing comes by itself, with a hero who neither dies nor levels up.
void EnterPlayground(Harness& game, float enemyHealthFactor = 1);

/// Takes `--chapter N`, `--hero NAME`, `--hero-level N`, `--hard` and `--wave N`.
RunOptions TakeRunOptions(CommandLine& words);

/// Takes every enemy off the field. None of them dies, so nothing drops.
void RemoveEnemies(Harness& game);

/// Multiplies the hero's damage and health for this run.
void StrengthenHero(Harness& game, float factor);

} // namespace brackwold
