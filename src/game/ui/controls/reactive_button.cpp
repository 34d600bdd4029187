/*
 * Adds a click sound, a loading state and a repeating hold to a plain button. A press starts a
 * per-frame check, RepeatIfDue, which publishes the held signal; letting go, leaving the button or
 * disabling it ends the check. The label, icon and loading group are optional and are tested
 * before use.
 */
#include "game/ui/controls/reactive_button.h"

#include "base/inject/container.h"
#include "base/reactive/frame_streams.h"
#include "engine/decor/shine_animation.h"
#include "engine/text/label.h"
#include "game/ui/controls/click_sound.h"
#include "game/ui/sprites_config.h"

namespace brackwold {

namespace {

constexpr int IgnoreClickAfterHoldFrameGap = 10;
constexpr float RepeatsToFullSpeed = 5;

} // namespace

Disposable ReactiveButton::OnButtonClickedAsync(std::function<Task<>()> action) {
    return OnButtonClicked().Subscribe([this, action = std::move(action)] { RunWhileLoading(action).Forget(); });
}

// The action is taken by value, so the coroutine keeps its own copy across the await. The loading
// state is lifted however the action ends, by an exception too.
Task<> ReactiveButton::RunWhileLoading(std::function<Task<>()> action) {
    SetLoadingVisible(true);
    const Finally restore([this] { SetLoadingVisible(false); });
    co_await action();
}

void ReactiveButton::SetText(const std::string& text) {
    if (_label)
        _label->SetText(text);
}

void ReactiveButton::SetTextColor(Color color) {
    if (_label)
        _label->SetColor(color);
}

void ReactiveButton::SetLabelVisible(bool visible) {
    if (_label)
        _label->SetActive(visible);
}

SpriteRef ReactiveButton::Icon() const {
    return _icon ? _icon->SpriteName() : SpriteRef();
}

void ReactiveButton::SetIcon(const SpriteRef& icon) {
    if (_icon)
        _icon->SetSprite(icon);
}

void ReactiveButton::SetIsShining(bool isShining) {
    SetMaterial(isShining ? GetNode().Scope().Resolve<ShineAnimation>().DefaultShine() : nullptr);
}

void ReactiveButton::SetLoadingVisible(bool isLoading) {
    if (!_loadingGroup)
        return;
    _loadingGroup->SetActive(isLoading);
    // The content is faded out and not switched off, so that the button keeps its size.
    for (Widget* content : std::initializer_list<Widget*>{_label, _icon}) {
        if (content)
            content->SetAlpha(isLoading ? 0 : 1);
    }
    // Keeps a further tap from starting the action again while it runs.
    SetInteractable(!isLoading);
}

void ReactiveButton::SetTheme(ButtonTheme theme) {
    SetSprite(GetNode().Scope().Resolve<const SpritesConfig>().GetButtonSprite(theme));
}

void ReactiveButton::OnPointerDown(const PointerEvent& pointer) {
    Button::OnPointerDown(pointer);
    // Published even when the button is not interactable; only the hold depends on that.
    _pressed.OnNext();
    if (!IsInteractableInHierarchy())
        return;
    // Both start from zero with each press, so a new hold does not inherit the pace of the last
    // one.
    _secondsSinceRepeat = 0;
    _repeats = 0;
    _hold.Set(EveryFrame().Subscribe([this] { RepeatIfDue(); }));
}

void ReactiveButton::OnPointerUp(const PointerEvent& pointer) {
    Button::OnPointerUp(pointer);
    _hold.Clear();
    _released.OnNext();
}

void ReactiveButton::OnPointerExit(const PointerEvent& pointer) {
    Button::OnPointerExit(pointer);
    _hold.Clear();
}

void ReactiveButton::OnPointerClick(const PointerEvent& pointer) {
    if (FrameLoop::Current().FrameCount() < _firstFrameForClicks)
        return;
    // The sound comes first, since a handler may end the button's scope.
    if (IsInteractableInHierarchy())
        PlayClickSound(*this, _soundOnClick);
    Button::OnPointerClick(pointer);
}

void ReactiveButton::OnDisable() {
    Button::OnDisable();
    _hold.Clear();
}

void ReactiveButton::RepeatIfDue() {
    if (!_held.HasObservers())
        return;
    // The curve is read at repeats / 5: at 0 before the first repeat, at 0.4 after two and at 1
    // from five on. Its result picks the cooldown, 0 meaning the shortest and 1 the longest.
    const float slowness = _holdCooldownDropCurve.Evaluate(Clamp01(static_cast<float>(_repeats) / RepeatsToFullSpeed));
    // Time goes on adding up while the button is not interactable, so a repeat that fell due
    // meanwhile comes as soon as it is again.
    if (_secondsSinceRepeat < Lerp(_minCooldown, _maxCooldown, Clamp01(slowness)) || !IsInteractableInHierarchy()) {
        _secondsSinceRepeat += UnscaledDeltaTime();
        return;
    }
    _secondsSinceRepeat = 0;
    ++_repeats;
    // Keeps the release that ends a hold from counting as a click. A repeat in frame 100 drops
    // clicks up to frame 109, and each further repeat moves that limit on.
    if (_ignoreClickAfterHold)
        _firstFrameForClicks = FrameLoop::Current().FrameCount() + IgnoreClickAfterHoldFrameGap;
    _held.OnNext();
}

} // namespace brackwold
