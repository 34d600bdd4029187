#pragma once

#include "base/json/json_fwd.h"
#include "base/records/value_type.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace brackwold {

/// Tuning that is put together from several files and read strictly into one record.
///
/// Files merge: objects gain each other's keys and lists are joined, in the order of adding. Two files may not both
/// give the same plain value.
///
/// An object with `"$base": "Bow"` starts as a copy of the nearest entry of that name, looked for beside it and then
/// further out, and overrides what it states: objects key by key, all else whole. The name may be a path, as in
/// "Weapons/Bow", or a list of names of which the later ones win. Entries whose keys begin with `$` serve as bases
/// only.
class ConfigDocument {
public:
    ConfigDocument();
    ~ConfigDocument();

    /// Throws DataError.
    void Add(std::string_view file, std::string_view text);

    /// Takes `TypeOf<T>()` and a T. Throws a DataError that names the file of the entry at fault.
    void Read(const ValueType& type, void* value) const;

private:
    void Merge(Json& target, Json& addition, const std::string& path, std::string_view file);
    std::string_view FileOf(std::string_view path) const;

    std::unique_ptr<Json> _root;

    /// The file that first gave each subtree, by the subtree's path.
    std::map<std::string, std::string, std::less<>> _files;
};

} // namespace brackwold
