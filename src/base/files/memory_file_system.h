#pragma once

#include "base/files/i_file_system.h"

#include <map>
#include <set>

namespace brackwold {

/// Files that live in memory, and fail on request. To prove that data survives, fail operation N for every N:
///
///     for (int n = 1;; ++n) {
///         MemoryFileSystem files = before;
///         files.FailOperation(n);
///         ... save, then load from `files` and check ...
///         if (!files.HasFailed()) break;
///     }
class MemoryFileSystem final : public IFileSystem {
public:
    bool Exists(std::string_view path) override;
    using IFileSystem::Read;
    std::optional<std::string> Read(std::string_view path) override;
    std::optional<std::uint64_t> Size(std::string_view path) override;
    std::string Where(std::string_view path) override { return "memory:/" + Normalize(path); }
    void Delete(std::string_view path) override;
    void Move(std::string_view from, std::string_view to) override;
    std::vector<std::string> List(std::string_view folder) override;
    /// A failure leaves half of the content added.
    void Append(std::string_view path, std::string_view content) override;

    /// Makes one operation fail, counted from now and from 1. A write that fails leaves half of its content behind.
    void FailOperation(int number) { FailOperations(number, number); }

    /// Makes that operation and all later ones fail, as when the process dies or the disk is gone.
    void FailFromOperation(int number);
    void StopFailing() { _lastFailing = 0; }

    /// Every change to this file fails from now on, as when it is locked or made immutable; reading it still works.
    void MakeUnwritable(std::string_view path) { _unwritable.insert(Normalize(path)); }
    void MakeWritable(std::string_view path) { _unwritable.erase(Normalize(path)); }

    /// Writing and appending fail from now on, and write nothing, as on a full disk; reading, deleting and moving
    /// still work. Files below `spared` can still be written, as those of a phone's store, which keeps them apart.
    void SetFull(bool isFull, std::string_view spared = {});

    /// Whether a failure has happened since it was asked for.
    bool HasFailed() const { return _hasFailed; }

private:
    void WriteInPlace(std::string_view path, std::string_view content) override;
    void FailOperations(int first, int last);

    /// Counts an operation on a path, and gives the path's key.
    std::string Begin(std::string_view path);

    /// Whether a write that adds to the file fails for want of room.
    bool IsFullFor(const std::string& key) const;

    /// Counts an operation that changes a path.
    std::string BeginChange(std::string_view path);

    std::map<std::string, std::string> _files;
    std::set<std::string> _unwritable;
    bool _isFull = false;
    std::string _spared;
    int _operations = 0;
    int _firstFailing = 0;
    int _lastFailing = 0;
    bool _hasFailed = false;
};

} // namespace brackwold
