#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "base/math/color.h"
#include "base/tasks/task.h"

namespace brackwold {

class EnemyHitEffectsView;
class EnemyView;
class IAudioService;
class IEnemyModel;
class IFloatingTextSpawner;
class IGameEventsModel;
class ILevelModel;
class IPerformanceService;
class IPlayerHero;
struct EnemyConfig;
struct EnemyDamagedEvent;

/// What the presenters of normal enemies, bosses and their pieces share: it shows each hit and the death that the
/// model decided and published, and gets the frames and physics steps of a living model. Create one with the model
/// as its owner.
class EnemyPresenterBase : public TaskOwner, public ILateTickable, public IFixedTickable {
public:
    IEnemyModel& Model() const { return _model; }

    /// Waits for a frozen or stunned enemy to move again. Ends as cancelled if its life ends first.
    Task<> WaitIfImmobilized();
    void AnimateGoldDrop();

protected:
    explicit EnemyPresenterBase(IEnemyModel& model);

    EnemyView& View() const { return *_view; }
    /// The model's dead linger as long as this view's death shows.
    void SetView(EnemyView& view);
    /// None is the colour of the tuning.
    void SetBloodColor(std::optional<Color> color) { _bloodColor = color; }

    virtual void OnDamaged(const EnemyDamagedEvent& event);
    /// Shows the death: once a life, when the model announces it.
    virtual void OnDeath() = 0;
    /// Both only while the model is active. Each frame the view is ticked first.
    virtual void OnFrame(float /*seconds*/) {}
    virtual void OnPhysicsStep(float /*seconds*/) {}
    /// Asks for the fields that those two read beyond the first lines, before the view and the model are waited for.
    virtual void PrefetchTick() const {}

    const EnemyConfig& _config = Inject();
    IAudioService& _audio = Inject();
    IGameEventsModel& _events = Inject();
    ILevelModel& _level = Inject();
    IPlayerHero& _hero = Inject();

private:
    void LateTick() final;
    void FixedTick() final;
    void ShowDeath();
    void AnimateBlood(bool isFatal);
    float AngleAwayFromHero() const;

    IFloatingTextSpawner& _floatingTexts = Inject();
    IPerformanceService& _performance = Inject();
    EnemyHitEffectsView& _effects = Inject();
    IEnemyModel& _model;
    EnemyView* _view = nullptr;
    TickSlot _frames;
    TickSlot _steps;
    std::optional<Color> _bloodColor;
};

} // namespace brackwold
