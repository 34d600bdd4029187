/*
 * Clicks and setters meet in Change, which stores and shows the new state, switches off the others
 * of the group, and only then tells its own listeners. A group stores neither its toggles nor the
 * selected one, but walks the tree on each call.
 */
#include "engine/canvas/toggle.h"

namespace brackwold {

ToggleGroup* Toggle::Group() const {
    return GetNode().GetInParent<ToggleGroup>();
}

void Toggle::OnPointerClick(const PointerEvent& pointer) {
    const bool mustStayOn = _isOn && Group() && !Group()->AllowsSwitchOff();
    if (IsInteractableInHierarchy() && !mustStayOn)
        SetIsOn(!_isOn);
    Button::OnPointerClick(pointer);
}

void Toggle::Awake() {
    Button::Awake();
    ShowState();
}

void Toggle::ShowState() {
    if (_on)
        _on->SetActive(_isOn);
    if (_off)
        _off->SetActive(!_isOn);
}

void Toggle::Change(bool isOn, bool notifies) {
    if (std::exchange(_isOn, isOn) == isOn)
        return;
    ShowState();
    if (const ToggleGroup* group = isOn ? Group() : nullptr) {
        // If B is switched on while A is on, B already counts as on when A's listeners hear of
        // their change. One of them may switch B off, which ends the work here.
        for (Toggle* other : group->Toggles())
            if (other != this && _isOn)
                other->Change(false, notifies);
    }
    // A listener of another toggle may have chosen differently in the meantime.
    if (notifies && _isOn == isOn)
        _valueChanged.OnNext(isOn);
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> toggles = GetNode().GetAllInChildren<Toggle>();
    // The toggles of a group nested in this one belong to that group.
    std::erase_if(toggles, [this](const Toggle* toggle) { return toggle->Group() != this; });
    return toggles;
}

Toggle* ToggleGroup::Selected() const {
    for (Toggle* toggle : Toggles())
        if (toggle->IsOn())
            return toggle;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notifies) {
    for (Toggle* toggle : Toggles())
        notifies ? toggle->SetIsOn(false) : toggle->SetIsOnWithoutNotify(false);
}

template const ComponentType& ComponentTypeOf<Toggle>();

} // namespace brackwold
