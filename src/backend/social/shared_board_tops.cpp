/*
 * Keeps board tops in memory under one mutex and hands one out only when its rows equal the
 * caller's; otherwise Find gives null.
 */
#include "backend/social/shared_board_tops.h"

#include <algorithm>

namespace brackwold {

std::shared_ptr<const SharedBoardTop> SharedBoardTops::Find(const std::string& board,
                                                            const std::vector<StoredDocument>& rows) const {
    std::shared_ptr<const SharedBoardTop> top;
    {
        // Held for the lookup alone: the copied pointer keeps the top alive while its rows are
        // compared, even if Keep drops it.
        const std::scoped_lock lock(_mutex);
        if (const auto found = _tops.find(board); found != _tops.end())
            top = found->second;
    }
    const auto same = [](const StoredDocument& a, const StoredDocument& b) { return a.Id == b.Id && a.Json == b.Json; };
    if (top && std::ranges::equal(top->Rows, rows, same))
        return top;
    return nullptr;
}

void SharedBoardTops::Keep(const std::string& board, std::shared_ptr<const SharedBoardTop> top) {
    const std::scoped_lock lock(_mutex);
    // Replacing a held board clears nothing.
    if (_tops.size() >= MostBoards && !_tops.contains(board))
        _tops.clear();
    _tops[board] = std::move(top);
}

} // namespace brackwold
