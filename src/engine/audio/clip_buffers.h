#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

namespace brackwold {

class Assets;
struct SoundClip;

/// The device's buffers of the short clips that have been played, read whole once so that the next play starts at
/// once. A clip is held from the play that takes its buffer until that play's stop. Past the budget, the least
/// recently played clips that nothing holds give their buffers back, and are read again if they play again; a clip
/// that is held keeps its buffer whatever the budget, as a source cannot let go of one that it plays. A context must
/// be current for as long as the buffers live.
class ClipBuffers {
public:
    /// Some fifty typical effects, or a third of what the game's short clips come to.
    static constexpr std::size_t DefaultBudgetBytes = std::size_t{4} << 20;

    explicit ClipBuffers(Assets& assets, std::size_t budgetBytes = DefaultBudgetBytes);
    ~ClipBuffers();
    ClipBuffers(const ClipBuffers&) = delete;
    ClipBuffers& operator=(const ClipBuffers&) = delete;

    /// The clip's buffer, read now where it is not kept, held until as many `Drop`s of its name. Throws
    /// `ContentError` when the clip cannot be read.
    unsigned Take(const SoundClip& clip);
    /// A play of the clip has stopped.
    void Drop(const std::string& name);

    /// What the kept buffers hold, in bytes of samples.
    std::size_t Bytes() const { return _bytes; }
    /// Whether the clip's buffer is kept now.
    bool Keeps(const std::string& name) const { return _byName.contains(name); }

private:
    struct Kept {
        std::string Name;
        unsigned Buffer = 0;
        std::size_t Bytes = 0;
        int Holders = 0;
    };

    /// Gives back the least recently played buffers that nothing holds while the kept are over the budget.
    void Trim();

    Assets& _assets;
    std::size_t _budgetBytes;
    std::size_t _bytes = 0;
    /// Least recently played first.
    std::list<Kept> _kept;
    std::unordered_map<std::string, std::list<Kept>::iterator> _byName;
};

} // namespace brackwold
