#pragma once

#include "base/records/named_enum.h"
#include "engine/canvas/placement.h"
#include "engine/render/sprite_ref.h"

#include <functional>
#include <string>

namespace brackwold {

NAMED_ENUM(ButtonColor, Default, Green, Red, Grey, Purple);
NAMED_ENUM(ButtonClickResult, LeftButtonClick, RightButtonClick);

/// One request to the message panel. Each callback is called once; closing the panel answers false or the empty text.
struct GenericMessageData {
    std::string Title;
    std::string Body;
    std::string ButtonLabel;
    std::string DefaultInputText;
    SpriteRef Icon;
    std::function<void(bool)> OnResponse;
    std::function<void(std::string)> OnInputResponse;
    ButtonColor MainButtonColor = ButtonColor::Default;
    bool HideCloseButton = false;
    bool IsInputMsg = false;
    /// Shows a second button, on the left, in place of the close button.
    bool IsYesOrNoMsg = false;
    std::string ButtonNoLabel;
    Anchor TextAlign = Anchor::Center;
    float IconScale = 1;
    ButtonColor SecondButtonColor = ButtonColor::Default;
};

} // namespace brackwold
