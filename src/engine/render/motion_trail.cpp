#include "engine/render/motion_trail.h"

namespace brackwold {

MotionTrail::MotionTrail() {
    SetEndWidth(0);
    SetEndColor(Color::White().WithAlpha(0));
}

void MotionTrail::Clear() {
    _path.clear();
    _ages.clear();
}

void MotionTrail::Draw(DrawList& list, const Affine& /*transform*/) {
    DrawPath(list, {}, _path);
}

std::optional<Rect> MotionTrail::LocalBounds() const {
    return _path.size() < 2 ? std::optional(Rect{}) : std::nullopt;
}

void MotionTrail::LateUpdate() {
    const float seconds = DeltaTime();
    for (float& age : _ages)
        age += seconds;
    if (_emitting)
        Follow(Position());
    Expire();
}

/// The first point sticks to the node, and is left behind once it is far enough from the second.
void MotionTrail::Follow(Vec2 position) {
    if (_path.size() < 2 || Distance(_path[0], _path[1]) >= _spacing) {
        _path.emplace(_path.begin());
        _ages.emplace(_ages.begin());
    }
    _path[0] = position;
    _ages[0] = 0;
}

/// The last point slides along its segment, so that the tail doesn't shorten in jumps.
void MotionTrail::Expire() {
    while (_ages.size() >= 2 && _ages[_ages.size() - 2] >= _time) {
        _path.pop_back();
        _ages.pop_back();
    }
    if (_ages.size() < 2 || _ages.back() <= _time)
        return;
    const std::size_t before = _ages.size() - 2;
    _path.back() = Lerp(_path[before], _path.back(), InverseLerp(_ages[before], _ages.back(), _time));
    _ages.back() = _time;
}

template const ComponentType& ComponentTypeOf<MotionTrail>();

} // namespace brackwold
