#pragma once

#include "base/inject/inject.h"

namespace brackwold {

class BattlePassPlayButtonView;
class IBattlePassModel;
class IRefillableCurrencyModelPool;
class ILevelStarterModel;
class IMainScreenChapterModel;
class IToasterMessageModel;

/// Starts the selected chapter, and shows the battle points that runs can still earn.
class BattlePassPlayButtonPresenter final : public IInitializable {
public:
    void Initialize() override;

private:
    void ShowBattlePoints();
    void PlaySelectedChapter();

    IDisposer& _disposer = Inject();
    BattlePassPlayButtonView& _view = Inject();
    IBattlePassModel& _battlePass = Inject();
    IRefillableCurrencyModelPool& _refillables = Inject();
    ILevelStarterModel& _starter = Inject();
    IMainScreenChapterModel& _chapters = Inject();
    IToasterMessageModel& _toaster = Inject();
};

} // namespace brackwold
