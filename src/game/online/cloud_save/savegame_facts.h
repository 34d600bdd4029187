#pragma once

#include <string>

namespace brackwold {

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
const std::string& LinkedAccountOf(Savegame& savegame);
void LinkToAccount(Savegame& savegame, const std::string& backendUserId);
int CurrentChapterOf(Savegame& savegame);

/// The automatic rule: the cloud wins for a savegame of another account, then for more money spent, then for more
/// time played; a tie keeps the device's.
bool ShouldResolveWithCloud(const SavegameFacts& local, const SavegameFacts& cloud, const std::string& backendUserId);

} // namespace brackwold
