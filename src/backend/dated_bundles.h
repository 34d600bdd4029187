#pragma once

#include "base/files/i_file_system.h"

#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace brackwold {

struct EventSchedule;

/// The numbered bundle of a dated rule (backend/protocol/event_schedule.h), made from the rule's kits: the events of
/// its days with the kits in turn, and, for the arenas, the tower that they climb and the forge's card offer of every
/// day that they cover. The same rule and number give the same bytes on every node. Throws DataError, naming `source`,
/// for kits that are not a rule of the schedule.
std::string MakeDatedBundle(const EventSchedule& schedule, std::string_view kits, std::string_view source, int index);

/// A service's bundle store: the bundles of a folder, and beside them, for any date, the numbered bundles of the dated
/// rules whose kits lie in the folder's "rules/" (`boss_event_812.json` from `rules/boss_event.json`). A bundle that
/// the folder holds by that name comes first. Kits that make no bundle are a FileError of the bundle asked for. Safe to
/// read from several threads; it keeps the last few bundles that it made.
class DatedBundles final : public IFileSystem {
public:
    /// `folder` outlives this.
    explicit DatedBundles(IFileSystem& folder) : _folder(folder) {}

    bool Exists(std::string_view path) override;
    std::optional<std::string> Read(std::string_view path) override;
    void Delete(std::string_view path) override { _folder.Delete(path); }
    void Move(std::string_view from, std::string_view to) override { _folder.Move(from, to); }
    /// The folder's own: the made bundles have no end.
    std::vector<std::string> List(std::string_view folder) override { return _folder.List(folder); }

private:
    static constexpr std::size_t KeptBundles = 8;

    void WriteInPlace(std::string_view path, std::string_view content) override { _folder.Write(path, content); }
    /// The rule and number of a made bundle's name; none for another name.
    static const EventSchedule* RuleOf(std::string_view path, int& index);

    IFileSystem& _folder;
    std::mutex _mutex;
    std::map<std::string, std::string, std::less<>> _made;
};

} // namespace brackwold
