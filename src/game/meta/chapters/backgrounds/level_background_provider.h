/*
 * Passes on the level's ground config, asking for it on each call, and keeps the pointer to the
 * current room for the presenter to set and others to read.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/meta/chapters/backgrounds/i_level_background_provider.h"
#include "game/run/level/i_level_info_provider.h"

namespace brackwold {

class LevelBackgroundProvider final : public ILevelBackgroundProvider {
public:
    const LevelBackgroundConfig& BackgroundConfig() const override { return _level.BackgroundConfig(); }
    brackwold::SingleRoomBackgroundView* SingleRoomBackgroundView() const override { return _room; }
    void SetSingleRoomBackgroundView(brackwold::SingleRoomBackgroundView* room) override { _room = room; }

private:
    ILevelInfoProvider& _level = Inject();
    // Not owned. The presenter resets it when it destroys the room.
    brackwold::SingleRoomBackgroundView* _room = nullptr;
};

} // namespace brackwold
