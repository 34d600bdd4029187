#include "game/meta/tutorial/tutorial_model.h"

#include "base/inject/container.h"
#include "base/reactive/combine.h"
#include "game/meta/tutorial/tutorial_persistence.h"
#include "game/meta/tutorial/tutorial_unlock_strategy.h"
#include "game/ui/blockers/i_raycast_mask_blocker_service.h"
#include "game/ui/panels/i_back_button_service.h"

namespace brackwold {

TutorialStep::TutorialStep(TutorialStepId id, TutorialState& stored) : _id(id), _stored(stored) {
    SetEnabled(false);
}

void TutorialStep::Complete() {
    _stored = TutorialState::Completed;
    SetEnabled(false);
}

void TutorialStep::SetEnabled(bool isEnabled) {
    if (_stored == TutorialState::Completed)
        _state.Set(TutorialState::Completed);
    else
        _state.Set(isEnabled ? TutorialState::Active : TutorialState::Inactive);
    _active.Set(_state.Value() == TutorialState::Active);
}

TutorialModel::TutorialModel() {
    TutorialPersistence& persistence = Inject();
    for (const TutorialStepId id : EnumValues<TutorialStepId>())
        _steps.emplace_back(id, persistence.StoredState(id));
}

void TutorialModel::Initialize() {
    std::vector<Observable<bool>> active;
    for (TutorialStep& step : _steps) {
        active.push_back(step.Active());
        if (const auto conditions = ConditionsOf(step.StepId()); !conditions.empty()) {
            CombineLatestValuesAreAllTrue(conditions)
                .Subscribe([&step](bool isEnabled) { step.SetEnabled(isEnabled); })
                .AddTo(_disposer);
        }
    }
    _anyActive.Follow(CombineLatestValuesIsAnyTrue(active)).AddTo(_disposer);
    // A lesson holds the back button only while its mask is on screen. A step also stays active while it merely waits
    // for the player to come back to the main screen, and would otherwise leave the button dead in panels and runs.
    // Only a change is passed on, so that a step starting elsewhere does not wake the button that a draw holds.
    CombineLatest([](bool isActive, bool isShown) { return isActive && isShown; }, _anyActive, _mask.IsShown())
        .DistinctUntilChanged()
        .Subscribe([this](bool isTeaching) { _backButton.SetActive(!isTeaching); })
        .AddTo(_disposer);
}

void TutorialModel::Dispose() {
    _backButton.SetActive(true);
}

std::vector<Observable<bool>> TutorialModel::ConditionsOf(TutorialStepId id) const {
    // These are resolved late because the models that they watch complete steps themselves.
    std::vector<Observable<bool>> conditions;
    for (const void* bound : _scope.ResolveAll(TypeIdOf<TutorialStepUnlockStrategy>)) {
        if (const auto& strategy = *static_cast<const TutorialStepUnlockStrategy*>(bound); strategy.StepId == id)
            conditions.push_back(strategy.Enabled(_scope));
    }
    return conditions;
}

} // namespace brackwold
