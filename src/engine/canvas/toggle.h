#pragma once

#include "engine/canvas/button.h"

namespace brackwold {

class ToggleGroup;

/// A button that is on or off. Its nodes named "on" and "off", where it has them, show in turn. Below a ToggleGroup
/// it is one of a choice.
class Toggle : public Button {
public:
    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn) { Change(isOn, true); }
    /// The others of its group are switched off as quietly.
    void SetIsOnWithoutNotify(bool isOn) { Change(isOn, false); }
    /// Every change, whether by the player or by SetIsOn.
    Observable<bool> OnValueChanged() const { return _valueChanged; }

    /// The nearest group above it, or null.
    ToggleGroup* Group() const;

    void OnPointerClick(const PointerEvent& pointer) override;

protected:
    void Awake() override;
    /// Called on waking and after every change, before anybody is told.
    virtual void ShowState();

private:
    void Change(bool isOn, bool notifies);

    bool _isOn = false;
    IfPresent<Node> _on;
    IfPresent<Node> _off;
    Subject<bool> _valueChanged;

    COMPONENT(Toggle, _isOn, _on, _off);
};

/// A row, unless it is given another layout, in which at most one of the toggles is on.
class ToggleGroup : public Widget {
public:
    ToggleGroup() : Widget(LayoutKind::Row) {}

    /// In tree order, active or not.
    std::vector<Toggle*> Toggles() const;
    /// The one that is on, or null.
    Toggle* Selected() const;
    void SetAllTogglesOff(bool notifies = true);

    /// Whether the player may switch off the one that is on.
    bool AllowsSwitchOff() const { return _allowSwitchOff; }

private:
    bool _allowSwitchOff = false;

    COMPONENT(ToggleGroup, _allowSwitchOff);
};

extern template const ComponentType& ComponentTypeOf<Toggle>();

} // namespace brackwold
