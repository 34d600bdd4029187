#pragma once

#include "engine/animation/animation_state.h"
#include "engine/animation/figure_ref.h"
#include "engine/animation/node_puppet.h"
#include "engine/scene/component.h"

#include <map>
#include <optional>

namespace brackwold {

class Assets;
class Rig;

/// Plays one clip at a time as a state, and changes state by name or by parameters. Its controller is either a file of
/// clips that key this node and those below it, or a figure, which it shows on the node's `Rig`.
///
///     <Animator controller="motions/pulse">...</Animator>
///
/// It starts over whenever its node is activated, in the state of the attribute `state`, else "idle", else the first.
/// While it is disabled the picture holds.
class Animator final : public Component {
public:
    COMPONENT(Animator, _controller, _state, _speed, _unscaled);

    /// Starts over. None stops it. Throws `ContentError`.
    void SetController(const AnimatorRef& controller);
    const AnimatorRef& Controller() const { return _controller; }

    /// A state that does not exist is logged as an error.
    void Play(std::string_view state, float normalizedTime = 0);
    bool HasState(std::string_view state) const;
    /// Empty without a controller.
    std::string_view CurrentState() const;
    /// Passes of the current state so far; 1 without one.
    float NormalizedTime() const;
    /// Of the current state, in seconds.
    float Length() const;

    void SetSpeed(float speed) { _speed = speed; }
    float Speed() const { return _speed; }

    /// Transitions look at parameters once a frame. A trigger stays set until one of them has used it.
    void SetBool(std::string_view parameter, bool value);
    void SetTrigger(std::string_view parameter);

    Observable<std::string> OnEvent() { return _events; }

private:
    enum class Parameter { Set, Trigger };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    AnimationState& Tracks();
    void Restart();
    void FollowTransitions();
    void Show();

    Assets& _assets = Inject();
    AnimatorRef _controller;
    std::string _state;
    float _speed = 1;
    /// Unless this is given, an animator in a panel runs while the game is paused and one on the field does not.
    std::optional<bool> _unscaled;
    bool _usesUnscaledTime = false;

    const RigData* _data = nullptr;
    /// Only while the controller is a figure.
    Handle<Rig> _rig;
    AnimationState _ownTracks;
    NodePuppet _puppet;
    TrackEntryPtr _current;
    std::map<std::string, Parameter, std::less<>> _parameters;
    Subject<std::string> _events;
    TransientDisposer _relay;
};

extern template const ComponentType& ComponentTypeOf<Animator>();

} // namespace brackwold
