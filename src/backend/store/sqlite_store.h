#pragma once

#include "backend/store/i_backend_store.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

struct sqlite3;

namespace brackwold {

class IClock;
class IFileSystem;

/// The store in one SQLite file. On the disk it writes ahead and syncs each commit; for a data folder in memory (tests,
/// the playtest device) it keeps the database in memory and writes its whole image to the folder after each commit.
class SqliteStore final : public IBackendStore {
public:
    /// Opens or makes the file. One that is there but does not open as this store's database is moved to the folder
    /// "unreadable" first, as unreadable savegames are, and a new one is made.
    SqliteStore(IFileSystem& dataFolder, std::string fileName, const IClock& clock);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    void Read(const Work& work) override;
    void Write(const Work& work) override;
    std::int64_t LatestChange() override;
    std::vector<std::string> Changes(std::int64_t& cursor) override;

    class Connection;

private:
    void Open();
    void MoveAside();
    void SaveImage();

    IFileSystem& _folder;
    std::string _fileName;
    const IClock& _clock;
    std::optional<std::filesystem::path> _native;
    std::mutex _mutex;
    std::unique_ptr<Connection> _connection;
};

} // namespace brackwold
