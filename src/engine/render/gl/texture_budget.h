#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <vector>

namespace brackwold {

/// What a renderer holds of textures, in bytes of the driver's copies with the mipmaps that they have.
struct TextureStats {
    std::size_t BudgetBytes = 0;
    std::size_t ResidentBytes = 0;
    std::size_t PeakBytes = 0;
    /// The most that one frame bound: the working set, which must fit the budget with room to spare, so that the
    /// copies kept for other screens spare their uploads when those come back.
    std::size_t PeakFrameBytes = 0;
    /// Copies made, including those made again after their release.
    int Uploads = 0;
    int Reuploads = 0;
    int Releases = 0;
};

/// Keeps count of a renderer's copies of textures, and chooses which of them to release so that their bytes stay
/// within a budget: the least recently bound first, and never one bound in the running frame. A frame that needs more
/// than the budget keeps all it binds. It only counts; making and deleting the copies is the renderer's job.
class TextureBudget {
public:
    static constexpr std::size_t DefaultBytes = std::size_t{96} << 20;
    /// Between uploads, copies over the budget go once they have been idle this long, so that a sprite that shows
    /// now and then is not read again each time.
    static constexpr std::uint64_t IdleFrames = 30;

    explicit TextureBudget(std::size_t bytes = DefaultBytes);

    /// Everything bound before now may be released from here on. Copies made from now on are made for the draw list
    /// of that number.
    void BeginFrame(std::uint64_t list = 0) {
        ++_frame;
        _frameBytes = 0;
        _list = list;
    }

    /// Marks a copy as bound in this frame. False when there is none.
    bool Use(std::uint32_t id);

    /// The copies to release, oldest first, so that one more of so many bytes fits. They are no longer counted.
    std::vector<std::uint32_t> MakeRoom(std::size_t bytes) { return Release(bytes, 1); }

    /// The idle copies to release while the rest are over the budget.
    std::vector<std::uint32_t> Trim() { return Release(0, IdleFrames); }

    /// Every copy not bound in the running frame, whatever the budget, of those made for lists numbered `madeFrom` or
    /// later: with 0, all of them.
    std::vector<std::uint32_t> ReleaseUnbound(std::uint64_t madeFrom = 0);

    /// Counts a new copy, bound in this frame.
    void Add(std::uint32_t id, std::size_t bytes);
    /// Counts more bytes for a copy bound in this frame, as when its mipmaps are made.
    void Grow(std::uint32_t id, std::size_t bytes);

    const TextureStats& Stats() const { return _stats; }
    /// How often a copy of it was made, its first included.
    int UploadsOf(std::uint32_t id) const;

private:
    struct Copy {
        std::uint32_t Id;
        std::size_t Bytes;
        std::uint64_t LastFrame;
        std::uint64_t MadeFor;
    };

    std::vector<std::uint32_t> Release(std::size_t bytes, std::uint64_t idleFrames);
    /// Stops counting the least recently bound copy, and returns its id.
    std::uint32_t ReleaseOldest() { return ReleaseAt(_copies.begin()); }
    std::uint32_t ReleaseAt(std::list<Copy>::iterator copy);
    void CountInFrame(std::size_t bytes);

    std::uint64_t _frame = 0;
    std::uint64_t _list = 0;
    std::size_t _frameBytes = 0;
    /// Least recently bound first.
    std::list<Copy> _copies;
    std::unordered_map<std::uint32_t, std::list<Copy>::iterator> _byId;
    std::unordered_map<std::uint32_t, int> _uploadsById;
    TextureStats _stats;
};

/// The bytes of a driver's copy of a picture: one byte a pixel for distance fields, else four, with as many mipmap
/// levels after the first as `mipLevels` allows.
std::size_t TextureBytes(int width, int height, int bytesPerPixel, int mipLevels);

} // namespace brackwold
