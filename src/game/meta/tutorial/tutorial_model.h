#pragma once

#include "base/inject/inject.h"
#include "game/meta/tutorial/i_tutorial_model.h"

namespace brackwold {

class IBackButtonService;
class IRaycastMaskBlockerService;

/// A step's state follows from what is stored and from whether its conditions hold.
class TutorialStep final : public ITutorialStep {
public:
    TutorialStep(TutorialStepId id, TutorialState& stored);

    TutorialStepId StepId() const override { return _id; }
    const ReactiveProperty<TutorialState>& State() const override { return _state; }
    const ReactiveProperty<bool>& Active() const override { return _active; }
    void Complete() override;
    void SetEnabled(bool isEnabled);

private:
    TutorialStepId _id;
    TutorialState& _stored;
    ReactiveProperty<TutorialState> _state;
    ReactiveProperty<bool> _active;
};

/// Joins the steps to their conditions, and turns the back button off while an active one masks the main screen.
class TutorialModel final : public ITutorialModel, public IInitializable, public IDisposable {
public:
    TutorialModel();

    void Initialize() override;
    void Dispose() override;
    ITutorialStep& operator[](TutorialStepId id) override { return _steps.at(static_cast<std::size_t>(id)); }
    const ReactiveProperty<bool>& AnyTutorialActive() const override { return _anyActive; }

private:
    std::vector<Observable<bool>> ConditionsOf(TutorialStepId id) const;

    Container& _scope = Inject();
    IDisposer& _disposer = Inject();
    IBackButtonService& _backButton = Inject();
    const IRaycastMaskBlockerService& _mask = Inject();
    std::vector<TutorialStep> _steps;
    ReactiveProperty<bool> _anyActive;
};

} // namespace brackwold
