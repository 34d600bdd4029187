#pragma once

#include "base/tasks/task.h"
#include "base/tween/curve.h"
#include "engine/canvas/button.h"
#include "game/app/audio/sfx_clip_type.h"
#include "game/ui/controls/button_theme.h"

#include <functional>

namespace brackwold {

class Label;

/// The game's button: it sounds, repeats while held, and can show that it is busy. Its nodes "label", "icon" and
/// "loadingGroup" are all optional, and what needs a missing one does nothing.
class ReactiveButton : public Button {
public:
    Observable<Unit> OnButtonClicked() const { return OnClicked(); }
    Observable<Unit> OnButtonClickedNonInteractable() const { return OnClickedWhileDisabled(); }
    /// Repeats while the button is held, faster and faster.
    virtual Observable<Unit> OnButtonHeld() const { return _held; }
    Observable<Unit> OnPointerDownObservable() const { return _pressed; }
    Observable<Unit> OnPointerUpObservable() const { return _released; }
    /// Runs the action on each click, and shows the loading state until it has ended in whatever way.
    Disposable OnButtonClickedAsync(std::function<Task<>()> action);

    void SetText(const std::string& text);
    void SetTextColor(Color color);
    void SetLabelVisible(bool visible);
    SpriteRef Icon() const;
    void SetIcon(const SpriteRef& icon);
    void SetVisible(bool visible) { SetActive(visible); }
    void SetIsShining(bool isShining);
    /// Swaps the content for a spinner. The button is not interactable meanwhile, and interactable afterwards.
    void SetLoadingVisible(bool isLoading);
    virtual void SetTheme(ButtonTheme theme);

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void OnPointerExit(const PointerEvent& pointer) override;
    void OnPointerClick(const PointerEvent& pointer) override;

protected:
    void OnDisable() override;
    Image* IconImage() const { return _icon; }

private:
    Task<> RunWhileLoading(std::function<Task<>()> action);
    void RepeatIfDue();

    IfPresent<Label> _label;
    IfPresent<Image> _icon;
    IfPresent<Node> _loadingGroup;
    SfxClipType _soundOnClick = SfxClipType::ButtonDefault;
    /// Seconds between repeats, at the start of a hold and once the curve has run.
    float _maxCooldown = 0.4f;
    float _minCooldown = 0.08f;
    Curve _holdCooldownDropCurve{{0, 1}, {1, 0}};
    bool _ignoreClickAfterHold = true;

    SerialDisposable _hold;
    float _secondsSinceRepeat = 0;
    int _repeats = 0;
    std::int64_t _firstFrameForClicks = 0;
    Subject<Unit> _held;
    Subject<Unit> _pressed;
    Subject<Unit> _released;

    COMPONENT(ReactiveButton, _label, _icon, _loadingGroup, _soundOnClick, _maxCooldown, _minCooldown,
              _holdCooldownDropCurve, _ignoreClickAfterHold);
};

using IButton = ReactiveButton;

} // namespace brackwold
