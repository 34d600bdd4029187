/*
 * Holds the widgets of the message panel; the presenter fills them from a request and listens to
 * the two buttons and the text field.
 */
#pragma once

#include "game/ui/panels/panel_view.h"

namespace brackwold {

class Label;
class TextField;

class GenericMessagePanelView final : public PanelView {
public:
    Label* Title = nullptr;
    Label* Message = nullptr;
    Image* Picture = nullptr;
    TextField* InputField = nullptr;
    ReactiveButton* MainButton = nullptr;
    ReactiveButton* NoButton = nullptr;

    COMPONENT(GenericMessagePanelView, Title, Message, Picture, InputField, MainButton, NoButton);
};

} // namespace brackwold
