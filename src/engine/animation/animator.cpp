/*
 * Turns a controller into clips that play on one of two sets of tracks: those of the node's `Rig`
 * for a figure, or its own, shown through the puppet, for a file of clips. Tracks() picks the set,
 * so the other methods need not know which is in use. Each update follows at most one change of
 * state, then advances time, then shows the result.
 */
#include "engine/animation/animator.h"

#include "engine/animation/rig.h"
#include "engine/animation/rig_library.h"
#include "engine/assets/assets.h"
#include "engine/canvas/widget.h"
#include "engine/render/sprite_catalog.h"

namespace brackwold {

void Animator::Awake() {
    SetController(_controller);
}

void Animator::OnEnable() {
    _usesUnscaledTime = _unscaled.value_or(GetNode().GetInParent<Widget>() != nullptr);
}

// Starting over here, and not on the way back in, keeps a state that is chosen just before the node is shown.
void Animator::OnDisable() {
    if (!IsActive())
        Restart();
}

AnimationState& Animator::Tracks() {
    return _rig ? _rig->State() : _ownTracks;
}

void Animator::SetController(const AnimatorRef& controller) {
    RigLibrary& library = _assets.Shared<RigLibrary>();
    const bool isFigure = library.HasFigure(controller.Name);
    // If a lookup throws, nothing has been assigned yet and the former controller stays in force.
    _data = !controller ? nullptr
            : isFigure  ? library.GetFigure(controller.Name).Rig
                        : &library.GetRig(controller.Name);
    _controller = controller;

    // From one figure to another the same `Rig` is kept and just gets the new figure below.
    if (_rig && !isFigure) {
        _rig->SetFigure({});
        _rig->_isDriven = false;
    }
    _rig = isFigure ? &GetNode().GetOrAdd<Rig>() : nullptr;
    if (_rig) {
        _rig->SetFigure(controller);
        _rig->_isDriven = true;
    }
    _ownTracks.SetRig(isFigure ? nullptr : _data);
    _puppet.Bind(isFigure ? nullptr : _data, GetNode(), _assets.Shared<SpriteCatalog>());

    // The old subscription goes first, or a `Rig` that is kept would pass each event on twice.
    // Tracks() depends on `_rig`, so this has to follow its assignment.
    _relay.Clear();
    Tracks().OnEvent().Subscribe([this](const std::string& name) { _events.OnNext(name); }).AddTo(_relay);
    Restart();
}

void Animator::Restart() {
    _parameters.clear();
    _current = nullptr;
    // With the tracks empty, the state played next has nothing to fade from and starts at full
    // strength.
    Tracks().ClearTracks();
    if (_data && !_data->Clips.empty())
        Play(!_state.empty() ? _state : HasState("idle") ? "idle" : _data->Clips.front().Name);
}

void Animator::Play(std::string_view state, float normalizedTime) {
    if (!_data)
        return;
    const Clip* clip = _data->FindClip(state);
    // The entry is never null, even for an unknown state, so it can be used unchecked.
    _current = Tracks().Play(state, clip && clip->Loops);
    _current->SetNormalizedTime(normalizedTime);
    Show();
}

bool Animator::HasState(std::string_view state) const {
    return _data && _data->FindClip(state);
}

std::string_view Animator::CurrentState() const {
    return _current ? _current->Name() : std::string_view();
}

float Animator::NormalizedTime() const {
    return _current ? _current->NormalizedTime() : 1;
}

float Animator::Length() const {
    return _current ? _current->Length() : 0;
}

// Unset means absent from the map. Since triggers share it, false also withdraws a trigger of the
// same name.
void Animator::SetBool(std::string_view parameter, bool value) {
    if (value)
        _parameters[std::string(parameter)] = Parameter::Set;
    else
        _parameters.erase(std::string(parameter));
}

void Animator::SetTrigger(std::string_view parameter) {
    _parameters[std::string(parameter)] = Parameter::Trigger;
}

void Animator::Update() {
    if (!_data)
        return;
    // Going first gives a newly entered state its first step in this same frame.
    FollowTransitions();
    Tracks().Advance(_speed * (_usesUnscaledTime ? UnscaledDeltaTime() : DeltaTime()));
    Show();
}

void Animator::FollowTransitions() {
    const std::string_view state = CurrentState();
    for (const Transition& transition : _data->Transitions) {
        if (!transition.From.empty() && transition.From != state)
            continue;
        const auto parameter = _parameters.find(transition.Parameter);
        const bool isSet = parameter != _parameters.end();
        const bool isTrigger = isSet && parameter->second == Parameter::Trigger;
        // A parameter that stays set would restart its own state every frame, so only a trigger
        // may lead back to the current one. With "isWalking" set, a transition to "walk" is taken
        // once and then skipped.
        if (isSet != transition.WhenSet || (transition.To == state && !isTrigger))
            continue;
        if (isTrigger)
            _parameters.erase(parameter);
        return Play(transition.To);
    }

    // Reached only when no transition applied, so parameters take precedence over the clip's own
    // successor.
    if (!_current || _current->Loops() || !_current->IsComplete())
        return;
    if (const Clip* clip = _data->FindClip(state); clip && !clip->Next.empty())
        Play(clip->Next);
}

void Animator::Show() {
    if (_data && !_rig)
        _puppet.Show(_ownTracks);
}

template const ComponentType& ComponentTypeOf<Animator>();

} // namespace brackwold
