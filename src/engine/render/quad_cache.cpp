#include "engine/render/quad_cache.h"

#include "engine/render/draw_list.h"

namespace brackwold {

bool QuadKeeper::Begin(DrawList& list, bool isSameKey) {
    const bool isSame = isSameKey && _state != State::Unseen && list.Opacity() == _opacity;
    if (isSame && _state == State::Kept) {
        list.Replay(_kept);
        return true;
    }
    _opacity = list.Opacity();
    _state = isSame ? State::Recording : State::SeenOnce;
    _firstQuad = list.Quads().size();
    return false;
}

void QuadKeeper::End(const DrawList& list) {
    if (_state != State::Recording)
        return;
    list.Record(_firstQuad, _kept);
    _state = State::Kept;
}

void QuadKeeper::Forget() {
    _state = State::Unseen;
}

} // namespace brackwold
