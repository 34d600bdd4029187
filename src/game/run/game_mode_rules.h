#pragma once

#include "game/run/game_mode.h"

#include <string>

namespace brackwold {

/// Playground runs earn no wave rewards, and do not count as started runs.
constexpr bool IsPlayground(GameMode mode) {
    return mode == GameMode::TestPlayground || mode == GameMode::HeroPlayground;
}

/// Normal and hard, the two modes that have chapter progress.
constexpr bool IsCampaign(GameMode mode) {
    return mode == GameMode::Normal || mode == GameMode::Hard;
}

constexpr bool IsEvent(GameMode mode) {
    return !IsPlayground(mode) && !IsCampaign(mode);
}

/// The starting weapon and every pick come at their top level.
constexpr bool MaxOutUpgradesImmediately(GameMode mode) {
    return mode == GameMode::GuildMission || mode == GameMode::Arena;
}

constexpr bool ShouldLevelUpOnMaxedOutUpgrades(GameMode mode) {
    return !MaxOutUpgradesImmediately(mode) && mode != GameMode::Adventure && mode != GameMode::BossEvent;
}

/// Throws for a mode that is no event.
std::string ToLiveEventName(GameMode mode);

/// For the end of a switch over the modes.
[[noreturn]] void ThrowUnsupportedMode(GameMode mode);

} // namespace brackwold
