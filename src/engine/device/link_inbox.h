#pragma once

#include "base/files/file_descriptor.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace brackwold {

/// How a second start of the game hands its link to the copy that runs on the same data folder: through a named pipe
/// in that folder, which only the folder's owner may write to. One link a line; a line is written in one piece.
class LinkInbox {
public:
    /// Longer links are refused, as the system writes no more than this in one piece.
    static constexpr std::size_t MaxLinkBytes = 2048;

    /// Opens the inbox of a folder that this process holds (see DataFolder). Throws FileError.
    explicit LinkInbox(const std::filesystem::path& folder);
    LinkInbox(const LinkInbox&) = delete;
    LinkInbox& operator=(const LinkInbox&) = delete;

    /// The links that have arrived since the last call. Never waits.
    std::vector<std::string> Take();

    /// Hands a link to the copy that holds the folder. Throws FileError if there is none that takes links, and
    /// UsageError for a text that is no single line or too long.
    static void Send(const std::filesystem::path& folder, std::string_view link);

private:
    FileDescriptor _reader;
    /// Held, so that the pipe stays open between the writers that come and go.
    FileDescriptor _writer;
    std::string _partial;
};

} // namespace brackwold
