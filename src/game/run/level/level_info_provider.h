#pragma once

#include "base/inject/inject.h"
#include "game/meta/chapters/area_config.h"
#include "game/meta/chapters/chapter_data.h"
#include "game/run/level/i_level_info_provider.h"

namespace brackwold {

class ILevelStateModel;

/// Fixes the level when the gameplay scene is built, so that choosing the next one leaves the running one alone.
class LevelInfoProvider final : public ILevelInfoProvider {
public:
    LevelInfoProvider();

    brackwold::GameMode GameMode() const override { return _gameMode; }
    int CurrentChapter() const override { return _chapter; }
    const brackwold::AreaData& AreaData() const override { return _areas.GetAreaData(_chapter); }
    const brackwold::ChapterData& ChapterData() const override { return _chapterData; }
    const LevelBackgroundConfig& BackgroundConfig() const override { return *_background; }
    bool IsLastChapterOfArea() const override { return _areas.LastChapterOfArea(_chapter); }

private:
    void ChooseLevel();
    void ChooseTestPlayground();
    void ChooseHeroPlayground();
    void Take(const brackwold::ChapterData& chapterData, const ConfigRef<LevelBackgroundConfig>& background);

    /// Each mode's tuning is resolved only in a run of that mode.
    Container& _modes = Inject();
    Assets& _assets = Inject();
    ILevelStateModel& _state = Inject();
    const AreaConfig& _areas = Inject();
    brackwold::GameMode _gameMode{};
    int _chapter = 0;
    brackwold::ChapterData _chapterData;
    const LevelBackgroundConfig* _background = nullptr;
};

} // namespace brackwold
