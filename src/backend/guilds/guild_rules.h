#pragma once

#include <string_view>

// What the service accepts from players for a guild's face and its chat. The game checks as it types; these hold.
namespace brackwold::GuildRules {

inline constexpr int MinNameCharacters = 2;
inline constexpr int MaxNameCharacters = 18;
inline constexpr int MaxDescriptionCharacters = 220;
inline constexpr int MaxDescriptionLines = 5;
inline constexpr int MaxChatCharacters = 200;
inline constexpr int MaxJoinNoteCharacters = 120;
/// A shared run's statistics, as JSON.
inline constexpr int MaxPayloadBytes = 4096;
inline constexpr int MaxRequiredChapter = 1000;

/// A guild's name is letters and digits of any script with single spaces between them, as the game lets one type
/// it: no "#", which parts a name from its tag in a search, and nothing that could pass for another guild's name.
bool IsValidName(std::string_view name);

/// Text of that many characters on at most that many lines.
bool IsValidDescription(std::string_view description);

/// Well-formed UTF-8 of up to that many characters, with no control character but the line break, nor a mark that
/// turns the direction of what follows.
bool IsValidText(std::string_view text, int maxCharacters);

/// Empty for an international guild, else two to eight letters, digits and hyphens.
bool IsValidLanguage(std::string_view language);

} // namespace brackwold::GuildRules
