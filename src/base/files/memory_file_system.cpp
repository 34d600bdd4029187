/*
 * Keeps files in a container keyed by normalized path, and can imitate a full disk, unwritable
 * files and failures at chosen operations. Begin counts the operations and throws at the chosen
 * ones; the other methods pass through it, directly or by BeginChange. One Write counts as two
 * operations, the draft and the move, so each can be made to fail alone.
 */
#include "base/files/memory_file_system.h"

#include <limits>

#include <fmt/format.h>

namespace brackwold {

bool MemoryFileSystem::Exists(std::string_view path) {
    return _files.contains(Begin(path));
}

std::optional<std::string> MemoryFileSystem::Read(std::string_view path) {
    const auto file = _files.find(Begin(path));
    return file == _files.end() ? std::nullopt : std::optional(file->second);
}

std::optional<std::uint64_t> MemoryFileSystem::Size(std::string_view path) {
    const auto file = _files.find(Begin(path));
    return file == _files.end() ? std::nullopt : std::optional<std::uint64_t>(file->second.size());
}

void MemoryFileSystem::Delete(std::string_view path) {
    // Erasing a key that is not there does nothing, as Delete promises.
    _files.erase(BeginChange(path));
}

void MemoryFileSystem::Move(std::string_view from, std::string_view to) {
    const std::string target = Normalize(to);
    // Checked before the source is taken out, so that a refused move leaves both files as they
    // were.
    if (_unwritable.contains(target))
        throw FileError(fmt::format("Cannot replace {}: it is unwritable", to));
    auto file = _files.extract(BeginChange(from));
    if (!file)
        throw FileError(fmt::format("Cannot move {}: there is no such file", from));
    _files[target] = std::move(file.mapped());
}

std::vector<std::string> MemoryFileSystem::List(std::string_view folder) {
    std::string prefix = Begin(folder);
    // The slash keeps "backend" from matching "backend2/a.json". An empty prefix stays empty and
    // matches every path.
    if (!prefix.empty() && !prefix.ends_with('/'))
        prefix += '/';
    std::vector<std::string> paths;
    for (const auto& [path, content] : _files)
        if (path.starts_with(prefix))
            paths.push_back(path);
    return paths;
}

void MemoryFileSystem::WriteInPlace(std::string_view path, std::string_view content) {
    const std::string key = Normalize(path);
    if (_unwritable.contains(key))
        throw FileError(fmt::format("Cannot write {}: it is unwritable", path));
    if (IsFullFor(key))
        throw FileError(fmt::format("Cannot write {}: No space left on device", path));
    std::string& file = _files[key];
    // Half the content is stored before Begin may throw, so a failure leaves a partial file, as on
    // a real disk: of 10 bytes, the first 5. The refusals above leave the file untouched and are
    // not counted.
    file = content.substr(0, content.size() / 2);
    Begin(path);
    file = content;
}

void MemoryFileSystem::Append(std::string_view path, std::string_view content) {
    const std::string key = Normalize(path);
    if (_unwritable.contains(key))
        throw FileError(fmt::format("Cannot append to {}: it is unwritable", path));
    if (IsFullFor(key))
        throw FileError(fmt::format("Cannot append to {}: No space left on device", path));
    std::string& file = _files[key];
    // A failure in Begin leaves the old content plus half of the new: of 5 bytes, 2 go before it
    // and 3 after.
    file.append(content.substr(0, content.size() / 2));
    Begin(path);
    file.append(content.substr(content.size() / 2));
}

void MemoryFileSystem::SetFull(bool isFull, std::string_view spared) {
    _isFull = isFull;
    // The closing slash spares only what lies below that folder, not names that merely begin
    // alike.
    _spared = spared.empty() ? "" : Normalize(spared) + '/';
}

bool MemoryFileSystem::IsFullFor(const std::string& key) const {
    // Asked only when content is written, so deleting and moving still work while full.
    return _isFull && (_spared.empty() || !key.starts_with(_spared));
}

void MemoryFileSystem::FailFromOperation(int number) {
    FailOperations(number, std::numeric_limits<int>::max());
}

// Both ends are included, and counting starts again: with 2 and 2, a following Write finishes its
// draft and fails at the move, leaving the old file in place.
void MemoryFileSystem::FailOperations(int first, int last) {
    _operations = 0;
    _firstFailing = first;
    _lastFailing = last;
    _hasFailed = false;
}

std::string MemoryFileSystem::Begin(std::string_view path) {
    // Counted before the comparison, so the first operation is number 1, and a failed one uses up
    // its number too.
    ++_operations;
    if (_operations >= _firstFailing && _operations <= _lastFailing) {
        _hasFailed = true;
        throw FileError(fmt::format("Operation {} on {} was made to fail", _operations, path));
    }
    return Normalize(path);
}

// For changes to a file that must be writable. The operation is counted even if the file then
// proves unwritable.
std::string MemoryFileSystem::BeginChange(std::string_view path) {
    std::string key = Begin(path);
    if (_unwritable.contains(key))
        throw FileError(fmt::format("Cannot change {}: it is unwritable", path));
    return key;
}

} // namespace brackwold
