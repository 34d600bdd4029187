#pragma once

#include "base/text/player_text.h"

#include <string>

namespace brackwold {

/// A member's name as the chat shows it, as plain text whatever it holds. No name, that of an account that is gone, is
/// "Anonymous".
std::string MemberName(const PlayerText& name);

/// The member's name, and for an owner of the premium pass in the pass's colour and the outlined font.
std::string ColorizeBattlePassName(const PlayerText& name, bool isBattlePassOwner);

} // namespace brackwold
