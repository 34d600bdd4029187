#pragma once

#include <string>
#include <string_view>

namespace brackwold {

/// A member's name as the chat shows it, as plain text whatever it holds. No name, that of an account that is gone, is
/// "Anonymous".
std::string MemberName(std::string_view name);

/// The member's name, and for an owner of the premium pass in the pass's colour and the outlined font.
std::string ColorizeBattlePassName(std::string_view name, bool isBattlePassOwner);

} // namespace brackwold
