#pragma once

#include "backend/store/i_backend_store.h"
#include "base/crypto/gzip.h"

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace brackwold {

/// A board's top as it begins the answers of the readers who are not in it: the rows it was written from and its text,
/// compressed. Many players read a board between two changes of its top, and writing and compressing its 200 rows was
/// a quarter of what a node spent on a board's read.
struct SharedBoardTop {
    std::vector<StoredDocument> Rows;
    GzipFront Front;
};

/// The tops of the boards read lately, each kept until a read finds other rows there. A read still takes the rows
/// from the database each time and uses the kept top only when they are the same, so it never answers with a stale one.
class SharedBoardTops {
public:
    std::shared_ptr<const SharedBoardTop> Find(const std::string& board, const std::vector<StoredDocument>& rows) const;
    void Keep(const std::string& board, std::shared_ptr<const SharedBoardTop> top);

private:
    /// Boards read at once are the open months' chapters and events; more than this and the tops start again.
    static constexpr std::size_t MostBoards = 256;

    mutable std::mutex _mutex;
    std::unordered_map<std::string, std::shared_ptr<const SharedBoardTop>> _tops;
};

} // namespace brackwold
