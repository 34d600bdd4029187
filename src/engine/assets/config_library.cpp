/*
 * Keeps one entry for each pair of config name and record type, and fills it when it is first
 * loaded. Declare finds or adds the entry, and Load merges the files from FilesOf into it. Check
 * loads the declared entries and then looks for files that none of them claimed.
 */
#include "engine/assets/config_library.h"

#include "base/json/config_document.h"
#include "engine/assets/assets.h"

#include <set>

namespace brackwold {

ConfigLibrary::Entry& ConfigLibrary::Declare(const std::string& name, const Kind& kind) {
    for (auto [entry, last] = _entries.equal_range(name); entry != last; ++entry) {
        // Several entries may share a name, so the record type decides which one is meant.
        if (entry->second.RecordKind.Id == kind.Id)
            return entry->second;
    }
    return _entries.emplace(name, Entry{kind})->second;
}

const void* ConfigLibrary::Load(const std::string& name, const Kind& kind) {
    Entry& entry = Declare(name, kind);
    if (entry.Value)
        return entry.Value.get();
    const std::vector<std::string> files = FilesOf(name);
    if (files.empty())
        throw ContentError("config/" + name + ".json", "there is no such file or folder");

    ConfigDocument document;
    for (const std::string& file : files)
        document.Add(file, _assets.Read(file));
    // Must be alive during Read, so that a ConfigRef in the record can check its name and declare
    // its target here.
    const Assets::Loading loading(_assets);
    const std::shared_ptr<void> value = kind.Create();
    document.Read(kind.Type(), value.get());
    // Set last, so a record that failed to read is not taken for a loaded one.
    entry.Value = value;
    return value.get();
}

std::vector<std::string> ConfigLibrary::FilesOf(const std::string& name) const {
    std::vector<std::string> files = _assets.List("config/" + name, ".json");
    if (const std::string mainFile = "config/" + name + ".json"; _assets.Exists(mainFile))
        files.insert(files.begin(), mainFile);
    return files;
}

std::vector<std::string> ConfigLibrary::Check() {
    std::vector<std::string> problems;
    std::set<std::string> read;
    // Reading one record may declare others that it refers to.
    for (std::set<const Entry*> tried; tried.size() < _entries.size();) {
        // Entries added during the loop leave the iterators valid but may sort before the current
        // one. If "b" declares "a", the next pass finds it.
        for (const auto& [name, entry] : _entries) {
            if (!tried.insert(&entry).second)
                continue;
            try {
                // Files are noted before loading, so those of a broken record are not also
                // reported as unread.
                for (std::string& file : FilesOf(name))
                    read.insert(std::move(file));
                Load(name, entry.RecordKind);
            } catch (const std::exception& error) {
                problems.emplace_back(error.what());
            }
        }
    }
    for (const std::string& file : _assets.List("config")) {
        if (!read.contains(file))
            problems.push_back(file + ": nothing reads this file");
    }
    return problems;
}

} // namespace brackwold
