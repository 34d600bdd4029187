#pragma once

#include "base/tasks/task.h"
#include "engine/render/sprite_ref.h"
#include "game/ui/messages/generic_message_data.h"

#include <string>

namespace brackwold {

class IAdventurePersistence;
class IDisposer;
class IGenericMessageService;
class Label;
class ReactiveButton;

// The way on from a trader or a shrine, whose row is passed with a purchase or without one.

/// Reads "Move on" once something was taken in the row, and "Leave", in red, before.
void FollowRowExit(ReactiveButton& button, Label& text, const IAdventurePersistence& persistence, IDisposer& disposer);
/// Whether to leave a row where nothing was taken.
Task<ButtonClickResult> AskToLeaveRow(IGenericMessageService& messages, std::string title, std::string body,
                                      SpriteRef icon);

} // namespace brackwold
