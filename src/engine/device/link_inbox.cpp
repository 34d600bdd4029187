#include "engine/device/link_inbox.h"

#include "base/files/i_file_system.h"
#include "base/log/log.h"
#include "engine/device/command_line.h"

#include <cerrno>
#include <cstring>

#include <fmt/format.h>
#include <sys/stat.h>

namespace brackwold {

namespace {

constexpr std::string_view InboxName = "links.pipe";

std::filesystem::path Prepare(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / InboxName;
    struct stat found{};
    if (lstat(path.c_str(), &found) == 0 && !S_ISFIFO(found.st_mode))
        unlink(path.c_str());
    if (mkfifo(path.c_str(), S_IRUSR | S_IWUSR) != 0 && errno != EEXIST)
        throw FileError(fmt::format("Cannot create {}: {}", path.string(), std::strerror(errno)));
    return path;
}

} // namespace

LinkInbox::LinkInbox(const std::filesystem::path& folder)
    : _reader(Prepare(folder), O_RDONLY | O_NONBLOCK), _writer(folder / InboxName, O_WRONLY | O_NONBLOCK) {
    if (!_reader || !_writer)
        throw FileError(fmt::format("Cannot open {}: {}", (folder / InboxName).string(), std::strerror(errno)));
}

std::vector<std::string> LinkInbox::Take() {
    char chunk[4096];
    ssize_t size = 0;
    while ((size = read(_reader.Number(), chunk, sizeof chunk)) > 0)
        _partial.append(chunk, static_cast<std::size_t>(size));
    std::vector<std::string> links;
    for (std::size_t end; (end = _partial.find('\n')) != std::string::npos; _partial.erase(0, end + 1))
        links.emplace_back(_partial, 0, end);
    // Whole lines come in one piece, so a long rest is no link of ours.
    if (_partial.size() > MaxLinkBytes) {
        LogWarning("Dropped {} bytes that came through the link inbox without a line's end", _partial.size());
        _partial.clear();
    }
    return links;
}

void LinkInbox::Send(const std::filesystem::path& folder, std::string_view link) {
    if (link.size() > MaxLinkBytes || link.find('\n') != std::string_view::npos)
        throw UsageError(fmt::format("a link is one line of at most {} bytes", MaxLinkBytes));
    const std::filesystem::path path = folder / InboxName;
    struct stat found{};
    const FileDescriptor inbox(path, O_WRONLY | O_NONBLOCK);
    if (!inbox || fstat(inbox.Number(), &found) != 0 || !S_ISFIFO(found.st_mode))
        throw FileError(fmt::format("The copy of the game that runs on {} takes no links", folder.string()));
    const std::string line = fmt::format("{}\n", link);
    if (write(inbox.Number(), line.data(), line.size()) != static_cast<ssize_t>(line.size()))
        throw FileError(fmt::format("Cannot hand the link over: {}", std::strerror(errno)));
}

} // namespace brackwold
