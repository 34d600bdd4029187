/*
 * Decides when a drawable's quads can be replayed. With unchanging inputs the first `Begin` only
 * notes them, the second starts a recording that `End` takes, and the third copies it.
 */
#include "engine/render/quad_cache.h"

#include "engine/render/draw_list.h"

namespace brackwold {

bool QuadKeeper::Begin(DrawList& list, const Affine& transform, bool isSameKey) {
    const bool isSame =
        isSameKey && _state != State::Unseen && list.Opacity() == _opacity && (_canMove || transform == _transform);
    if (isSame && _state == State::Kept) {
        if (transform != _transform) {
            DrawList::Move(_kept, transform);
            _transform = transform;
        }
        list.Replay(_kept);
        return true;
    }
    // Under the same key, what `End` found out about moving still holds.
    if (!isSameKey)
        _canMove = true;
    _opacity = list.Opacity();
    _transform = transform;
    _state = isSame ? State::Recording : State::SeenOnce;
    // Lets `End` record only the quads added from here on, not those of earlier drawables.
    _firstQuad = list.Quads().size();
    if (_state == State::Recording)
        list.TrackPlaces();
    return false;
}

void QuadKeeper::End(DrawList& list) {
    if (_state != State::Recording)
        return;
    list.Record(_firstQuad, _kept);
    _canMove = _kept.Quads.Size() == 0 || _kept.Transform == _transform;
    _state = State::Kept;
}

void QuadKeeper::Forget() {
    _state = State::Unseen;
    _canMove = true;
}

} // namespace brackwold
