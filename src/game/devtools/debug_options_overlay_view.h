#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text_field.h"
#include "engine/text/label.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/controls/reactive_toggle.h"

namespace brackwold {

/// One row of the overlay. Its kind decides which of its controls shows: a button for an action, a switch, arrows
/// around a name for an enumeration, a field for a number or a text, a plain value when it is read-only.
class DebugOptionRowView final : public Component {
public:
    Node* Caption = nullptr;
    Label* Name = nullptr;
    Label* Range = nullptr;
    ReactiveButton* ActionButton = nullptr;
    ReactiveToggle* Switch = nullptr;
    Node* Choice = nullptr;
    ReactiveButton* PreviousButton = nullptr;
    ReactiveButton* NextButton = nullptr;
    Label* ChoiceLabel = nullptr;
    TextField* Field = nullptr;
    Label* Value = nullptr;

    COMPONENT(DebugOptionRowView, Caption, Name, Range, ActionButton, Switch, Choice, PreviousButton, NextButton,
              ChoiceLabel, Field, Value);
};

class DebugOptionGroupView final : public Component {
public:
    Label* Title = nullptr;

    COMPONENT(DebugOptionGroupView, Title);
};

/// The overlay itself: a sheet above every panel with the option groups in a scrolling column.
class DebugOptionsOverlayView final : public Canvas {
public:
    ScrollView* Scroll = nullptr;
    Node* Rows = nullptr;
    ReactiveButton* CloseButton = nullptr;

    COMPONENT(DebugOptionsOverlayView, Scroll, Rows, CloseButton);
};

} // namespace brackwold
