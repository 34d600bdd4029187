#pragma once

#include "base/math/affine.h"
#include "engine/render/quad_array.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace brackwold {

class DrawList;

/// Quads taken out of a list, to be added again in another frame.
struct QuadRecording {
    /// Quads in a row that show one texture, or plain colour when it is null.
    struct Run {
        const Texture* Page = nullptr;
        std::size_t QuadCount = 0;
    };

    QuadArray Quads;
    std::vector<Run> Runs;
    /// Where each quad lies, and the transformation that they were all added with, when the list tracked them and
    /// they had one. Then `DrawList::Move` can place them again.
    std::vector<QuadPlace> Places;
    std::optional<Affine> Transform;
};

/// The part of `QuadCache` that does not depend on its key.
class QuadKeeper {
public:
    /// Copies the kept quads into the list and returns true, when the inputs and the list's opacity are those that
    /// they were kept for, and the transformation is too or they can follow it. Otherwise the caller adds them, and
    /// then calls `End`.
    bool Begin(DrawList& list, const Affine& transform, bool isSameKey);
    void End(DrawList& list);
    void Forget();
    bool IsKept() const { return _state == State::Kept; }

private:
    enum class State { Unseen, SeenOnce, Recording, Kept };

    State _state = State::Unseen;
    float _opacity = 1;
    /// What the quads were last added or placed with.
    Affine _transform;
    /// Cleared once a drawing has added its quads with another transformation than the one it gave, which its quads
    /// then cannot follow.
    bool _canMove = true;
    std::size_t _firstQuad = 0;
    QuadRecording _kept;
};

/// What one drawable added to a list in the last frame, and the inputs that decided it. When the inputs are the same
/// again, the kept quads are copied instead of being worked out anew: a text that stands still costs a copy, not a
/// placing of every letter and outline.
///
/// `Key` holds everything that bears on the quads apart from the transformation and the list's opacity, which are
/// checked here; it needs only `==`. Anything left out of it must call `Forget` when it changes (a text's layout does).
/// The clip and the draw call need not be in it: they belong to the list's batches, not to the quads, and the list
/// binds the textures anew. Kept quads follow a change of the transformation alone, as a floating icon or a scrolled
/// text has, by placing their corners again: that is far less work than laying out the sprite or the letters.
///
/// Quads are kept only once the same inputs have come in two frames running, so that what changes in every frame (a
/// fade) pays for no copying.
template <class Key>
class QuadCache {
public:
    /// Calls `draw`, which adds quads to `list` in one state and all with `transform`, unless they are kept for these
    /// inputs.
    template <class Draw>
    void Add(DrawList& list, const Affine& transform, const Key& key, Draw&& draw) {
        const bool isSameKey = _key && *_key == key;
        if (!isSameKey)
            _key = key;
        if (_keeper.Begin(list, transform, isSameKey))
            return;
        draw();
        _keeper.End(list);
    }

    /// Something that the key does not show has changed.
    void Forget() { _keeper.Forget(); }

    /// Whether the next `Add` with the same inputs copies.
    bool IsKept() const { return _keeper.IsKept(); }

private:
    std::optional<Key> _key;
    QuadKeeper _keeper;
};

} // namespace brackwold
