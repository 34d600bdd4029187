#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brackwold {

class IFileSystem;

/// A file that the game could not read is moved into this folder rather than written over: it may be all that is
/// left of a player's progress, and support, or a newer version of the game, may still read it.
inline constexpr std::string_view UnreadableFolder = "unreadable";

/// Moves the file into UnreadableFolder, under a name that has never been used, and gives that name. Throws FileError
/// and leaves the file where it was if it cannot.
std::string MoveToUnreadable(IFileSystem& files, std::string_view path, std::int64_t unixSeconds);

} // namespace brackwold
