/*
 * Names the themes by which ReactiveButton::SetTheme picks a button's sprite.
 */
#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

NAMED_ENUM(ButtonTheme, Blue, Dark, Gray, Green, Orange, Purple, Red, LightBlue, White, Yellow);

} // namespace brackwold
