#pragma once

#include "base/inject/container.h"
#include "base/math/vec2.h"
#include "base/tasks/task.h"
#include "game/app/audio/sfx_clip_type.h"
#include "game/run/player/companions/companion_data.h"
#include "game/run/player/companions/i_weapon_companions.h"

namespace brackwold {

class HeroCompanionView;
class IAudioService;
class ICompanionModel;
class IRandom;
class IPlayerHero;

enum class CompanionState { Idle, GoToPlayer, Hunting, Attack, Dead };

/// An ally that keeps up with the hero: it walks back when it is left behind, and reappears beside the hero when it is
/// out of sight. A subclass says how it fights. Make one with `Container::Create`; it starts hidden.
class CompanionPresenter : public ICompanion,
                           public ISetup,
                           public ILateTickable,
                           public IFixedTickable,
                           public TaskOwner {
public:
    void Setup() override;
    /// Does nothing while it is out.
    void Activate() override;
    /// Hides it at once, and ends its attack.
    void Deactivate() override;

    bool IsActive() const { return _isActive; }
    CompanionState State() const { return _state; }
    HeroCompanionView& View() const { return _view; }
    /// Squared.
    float DistanceToPlayer() const;

protected:
    /// It walks back to a random point within `roamRadius` of the hero. The model must outlive it.
    CompanionPresenter(const ICompanionModel& model, const CompanionData& data, SfxClipType spawnSound,
                       float roamRadius);

    void LateTick() override;
    /// One physics step, unless it is attacking or dead. Without a fight, call `FollowPlayer`.
    virtual void Act() = 0;
    /// Runs in the state `Attack`. Its waits take `WhileOut()`. Afterwards the timer restarts and the state is `Idle`.
    virtual Task<> Attack() = 0;

    /// From the hero, for its next appearance.
    virtual Vec2 SpawnOffset() const { return _spawnOffset; }
    /// Shows it beside the hero, with its spawn effect.
    void Appear();
    /// Sets it going, ready to attack. `Activate` is `Appear` and then this.
    void Begin();
    void PlaceAt(Vec2 position);
    void SwitchState(CompanionState state);
    void FollowPlayer();
    void MoveTowards(Vec2 point);
    bool IsAttackReady() const;
    /// Is cancelled when the view is hidden.
    CancellationToken WhileOut() const;

    Container& _scope = Inject();
    IDisposer& _disposer = Inject();
    IAudioService& _audioService = Inject();
    IRandom& _random = Inject();
    IPlayerHero& _playerView = Inject();

private:
    void FixedTick() final;
    Task<> RunAttack();

    const ICompanionModel& _companionModel;
    HeroCompanionView& _view;
    Vec2 _spawnOffset;
    SfxClipType _spawnSound;
    float _roamRadius;
    bool _isActive = false;
    CompanionState _state = CompanionState::Idle;
    float _secondsInvisible = 0;
    float _secondsSinceLastAttack = 0;
    Vec2 _positionNearPlayer;
};

} // namespace brackwold
