#pragma once

#include "game/run/game_mode.h"

namespace brackwold {

struct AreaData;
struct ChapterData;
struct LevelBackgroundConfig;

/// Which level the gameplay scene plays. It depends on nothing else in the run, so anything there may inject it.
class ILevelInfoProvider {
public:
    virtual ~ILevelInfoProvider() = default;

    virtual brackwold::GameMode GameMode() const = 0;
    virtual int CurrentChapter() const = 0;
    virtual const brackwold::AreaData& AreaData() const = 0;
    virtual const brackwold::ChapterData& ChapterData() const = 0;
    virtual const LevelBackgroundConfig& BackgroundConfig() const = 0;
    virtual bool IsLastChapterOfArea() const = 0;
};

} // namespace brackwold
