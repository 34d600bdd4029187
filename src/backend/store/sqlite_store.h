#pragma once

#include "backend/store/i_backend_store.h"
#include "backend/store/outage_spell.h"
#include "backend/store/schema_steps.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

struct sqlite3;

namespace brackwold {

class IClock;
class IFileSystem;

/// The store in one SQLite file. On the disk it writes ahead and syncs each commit; for a data folder in memory (tests,
/// the playtest device) it keeps the database in memory and writes its whole image to the folder after each commit
/// that changed a row.
///
/// The game reads the change feed every frame, and nearly always finds nothing. So a read of the feed first asks,
/// without a query, whether any transaction has committed since the last: this store counts its own commits, and on the
/// disk the header of the write-ahead log's index, which every connection's commit rewrites (another process's too),
/// is compared with the one seen then. Only when either moved is the feed queried.
class SqliteStore final : public IBackendStore {
public:
    /// Opens or makes the file. One that is there but does not open as this store's database is moved to the folder
    /// "unreadable" first, as unreadable savegames are, and a new one is made. When the disk is full or fails, or
    /// another process holds the file, the file stays as it is: each use throws StoreOutage until one, a few seconds
    /// later, opens it.
    /// A spell in which the file could not be used ends as `outageTimes` say.
    /// A store that finds the schema as it is (SchemaUse) neither makes the file nor moves it aside: what it cannot
    /// read, or does not find at this release's schema, it refuses with StoreError as it stands.
    SqliteStore(IFileSystem& dataFolder, std::string fileName, const IClock& clock, OutageTimes outageTimes = {},
                SchemaUse schema = SchemaUse::Migrate);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    /// Why the file did not open when the store was made; empty when it did.
    const std::string& OpeningFault() const { return _openingFault; }

    /// A file that cannot be used for now throws StoreOutage: the store logs once when that begins and once when it
    /// ends, as a database server's outage is told. In the journal's mode another process's write keeps only writers
    /// waiting, so a spell in which a write failed ends with a write, not with a read.
    void Read(const Work& work) override;
    void Write(const Work& work) override;
    std::int64_t LatestChange() override;
    std::vector<std::string> Changes(std::int64_t& cursor) override;
    StoreStatistics Statistics() const override;

    class Connection;

private:
    /// The two copies of the header of the write-ahead log's index, which every commit of any connection rewrites.
    using WalHeader = std::array<std::uint32_t, 24>;
    /// Where the database stands, as far as it can be told without a query.
    struct Standing {
        std::uint64_t Commits = 0;
        /// None in memory, where no other connection can write.
        std::optional<WalHeader> Wal;
        bool operator==(const Standing&) const = default;
    };

    /// Runs a use of the file, and tells of a spell in which it cannot be used as it begins and as it ends.
    void Used(bool writes, const std::function<void()>& use);
    void NoteUnusable(const StoreUnavailable& error, bool writes, std::int64_t began);
    void NoteUsed(bool writes, std::int64_t began);
    void ReadOn(const Work& work);
    void WriteOn(const Work& work);
    std::int64_t LatestChangeOn();
    std::vector<std::string> ChangesOn(std::int64_t& cursor);

    void Open();
    void OpenOrMoveAside();
    /// The connection, opened first if an earlier try could not. Under the mutex.
    Connection& Opened();
    void MoveAside();
    void SaveImage();
    Standing StandingNow();

    IFileSystem& _folder;
    std::string _fileName;
    const IClock& _clock;
    std::optional<std::filesystem::path> _native;
    SchemaUse _schema;
    /// In memory: a commit whose image could not be written, as on a full disk, which the next write writes.
    bool _imageBehind = false;
    std::mutex _mutex;
    /// The steps of every connection's statements (StoreStatistics::StatementSteps), before the connection, which
    /// counts into it.
    std::atomic<std::int64_t> _steps = 0;
    std::unique_ptr<Connection> _connection;
    std::int64_t _nextOpening = 0;
    /// Why the file could not be opened at the last try, for the refusals until the next.
    std::string _closedBecause;
    std::string _openingFault;

    OutageSpell _spell;

    /// The write-ahead log's index, whose header every connection's commit rewrites: on the disk, in the log's journal
    /// mode. Without it, every read of the feed queries it.
    const volatile std::uint32_t* _walIndex = nullptr;
    /// This store's commits of transactions that named changes.
    std::uint64_t _commits = 0;
    /// How the database stood just before the feed was last read, and the newest change it then held: while it still
    /// stands so, a reader at that change has nothing to read.
    std::optional<Standing> _feedStanding;
    std::int64_t _feedEnd = 0;
};

} // namespace brackwold
