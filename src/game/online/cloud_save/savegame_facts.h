#pragma once

#include <string>

namespace brackwold {

class Container;
struct Savegame;

/// The few things about a savegame that decide a conflict, read from its sections as stored, so that a savegame that
/// no scope has bound (the cloud's) reads the same as the one in use.
struct SavegameFacts {
    std::string LinkedBackendUserId;
    int CurrentChapter = 0;
    int EurValueSpent = 0;
    double TotalPlayTimeSeconds = 0;

    static SavegameFacts Of(const Savegame& savegame);
};

/// The account that a savegame belongs to, empty until it has been uploaded once.
std::string LinkedAccountOf(const Savegame& savegame);
/// The scope gives the flags their defaults where the savegame has none yet: a fresh start that has just replaced the
/// current savegame, which no scope has bound.
void LinkToAccount(Container& scope, Savegame& savegame, const std::string& backendUserId);
int CurrentChapterOf(const Savegame& savegame);

/// The automatic rule: the cloud wins for a savegame of another account, then for more money spent, then for more
/// time played; a tie keeps the device's.
bool ShouldResolveWithCloud(const SavegameFacts& local, const SavegameFacts& cloud, const std::string& backendUserId);

} // namespace brackwold
