/*
 * Keeps the copies in a list ordered by their last bind, with a map from id to list position, so
 * that a bind moves its entry to the back and releases start at the front. The list and the map
 * must hold the same ids. The upload counts outlive a release, which is how a copy made again is
 * recognised.
 */
#include "engine/render/gl/texture_budget.h"

#include <algorithm>
#include <iterator>

namespace brackwold {

TextureBudget::TextureBudget(std::size_t bytes) {
    _stats.BudgetBytes = bytes;
}

bool TextureBudget::Use(std::uint32_t id) {
    const auto found = _byId.find(id);
    if (found == _byId.end())
        return false;
    // However often a frame binds a copy, its bytes count once towards that frame.
    if (found->second->LastFrame != _frame)
        CountInFrame(found->second->Bytes);
    found->second->LastFrame = _frame;
    // Splicing moves the entry without invalidating the iterator that the map holds.
    _copies.splice(_copies.end(), _copies, found->second);
    return true;
}

std::vector<std::uint32_t> TextureBudget::Release(std::size_t bytes, std::uint64_t idleFrames) {
    std::vector<std::uint32_t> released;
    // With one idle frame, a copy last bound in frame 7 may go in frame 8 but not in 7. The front
    // is the longest idle, so once it is too recent the loop ends, even if still over the budget.
    while (!_copies.empty() && _stats.ResidentBytes + bytes > _stats.BudgetBytes &&
           _copies.front().LastFrame + idleFrames <= _frame)
        released.push_back(ReleaseOldest());
    return released;
}

std::vector<std::uint32_t> TextureBudget::ReleaseUnbound(std::uint64_t madeFrom) {
    std::vector<std::uint32_t> released;
    // Least recently bound first, so the unbound are all before the first bound in this frame.
    for (auto copy = _copies.begin(); copy != _copies.end() && copy->LastFrame != _frame;) {
        // Taken first, because releasing erases the entry that `copy` points to.
        const auto next = std::next(copy);
        if (copy->MadeFor >= madeFrom)
            released.push_back(ReleaseAt(copy));
        copy = next;
    }
    return released;
}

std::uint32_t TextureBudget::ReleaseAt(std::list<Copy>::iterator copy) {
    const std::uint32_t id = copy->Id;
    _stats.ResidentBytes -= copy->Bytes;
    ++_stats.Releases;
    _byId.erase(id);
    _copies.erase(copy);
    return id;
}

void TextureBudget::Add(std::uint32_t id, std::size_t bytes) {
    // For an id already counted this is only a bind: the bytes given are ignored.
    if (Use(id))
        return;
    _byId[id] = _copies.insert(_copies.end(), {id, bytes, _frame, _list});
    _stats.ResidentBytes += bytes;
    _stats.PeakBytes = std::max(_stats.PeakBytes, _stats.ResidentBytes);
    CountInFrame(bytes);
    ++_stats.Uploads;
    // The count before this upload decides: the first leaves `Reuploads` alone, the second and
    // later ones raise it.
    if (_uploadsById[id]++ > 0)
        ++_stats.Reuploads;
}

// Throws `std::out_of_range` for an id that is not counted. Only the added bytes go to the frame's
// total, so the copy must have been bound in this frame already.
void TextureBudget::Grow(std::uint32_t id, std::size_t bytes) {
    _byId.at(id)->Bytes += bytes;
    _stats.ResidentBytes += bytes;
    _stats.PeakBytes = std::max(_stats.PeakBytes, _stats.ResidentBytes);
    CountInFrame(bytes);
}

int TextureBudget::UploadsOf(std::uint32_t id) const {
    const auto found = _uploadsById.find(id);
    return found == _uploadsById.end() ? 0 : found->second;
}

void TextureBudget::CountInFrame(std::size_t bytes) {
    _frameBytes += bytes;
    _stats.PeakFrameBytes = std::max(_stats.PeakFrameBytes, _frameBytes);
}

std::size_t TextureBytes(int width, int height, int bytesPerPixel, int mipLevels) {
    std::size_t bytes = 0;
    for (int level = 0; level <= mipLevels; ++level) {
        bytes += static_cast<std::size_t>(width) * height * bytesPerPixel;
        // Stops at one pixel, which would otherwise be added again for each level left. A 4 by 2
        // picture of four bytes a pixel with five levels allowed takes 32 + 8 + 4 = 44 bytes.
        if (width == 1 && height == 1)
            break;
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
    }
    return bytes;
}

} // namespace brackwold
