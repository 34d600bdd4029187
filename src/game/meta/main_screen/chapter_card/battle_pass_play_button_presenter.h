#pragma once

#include "base/inject/inject.h"

namespace brackwold {

class BattlePassPlayButtonView;
class ILevelStarterModel;
class IMainScreenChapterModel;
class IToasterMessageModel;

/// Starts the selected chapter.
class BattlePassPlayButtonPresenter final : public IInitializable {
public:
    void Initialize() override;

private:
    void PlaySelectedChapter();

    IDisposer& _disposer = Inject();
    BattlePassPlayButtonView& _view = Inject();
    ILevelStarterModel& _starter = Inject();
    IMainScreenChapterModel& _chapters = Inject();
    IToasterMessageModel& _toaster = Inject();
};

} // namespace brackwold
