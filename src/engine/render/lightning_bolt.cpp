/*
 * Draws a jagged line between two ends and gives it new bends at intervals. `LateUpdate` moves the
 * ends along with the nodes they follow and replaces the random state when a flicker is due, and
 * `Draw` builds the path anew from both.
 */
#include "engine/render/lightning_bolt.h"

#include "engine/render/render_system.h"

namespace brackwold {

namespace {

constexpr int MinSegments = 3;
constexpr int MaxSegments = 64;
constexpr float DefaultWidth = 0.45f;

/// How far a bend may slide along the bolt, in segments.
constexpr float Slide = 0.35f;

} // namespace

LightningBolt::LightningBolt() : _bends(Rendering().NewRandom()) {
    SetSortingLayer(SortingLayer::Effects);
    SetWidth(DefaultWidth);
    SetCoreColor(Color::White());
}

// Replaces both anchors whole, so nodes followed before are let go.
void LightningBolt::SetEnds(Vec2 from, Vec2 to) {
    _start = {.Point = from};
    _end = {.Point = to};
}

// Taking the position now gives `Draw` a point even before the first `LateUpdate`.
void LightningBolt::SetStartNode(Node& node) {
    _start = {&node, node.Position()};
}

void LightningBolt::SetEndNode(Node& node) {
    _end = {&node, node.Position()};
}

void LightningBolt::Anchor::Refresh() {
    if (Followed)
        Point = Followed->Position();
}

void LightningBolt::LateUpdate() {
    _start.Refresh();
    _end.Refresh();
    _secondsShown += DeltaTime();
    if (_secondsShown >= _flickerSeconds) {
        // Starts from zero rather than carrying the excess over, so a long frame brings one
        // flicker, not several.
        _secondsShown = 0;
        _bends = EffectRandom(static_cast<std::uint32_t>(_bends.Index(UINT32_MAX)));
    }
}

void LightningBolt::Draw(DrawList& list, const Affine& transform) {
    // An anchor's point is used as it stands; only the fallback goes through the transform.
    const Vec2 from = _start.Point.value_or(transform.ApplyToPoint(_from));
    const Vec2 span = _end.Point.value_or(transform.ApplyToPoint(_to)) - from;
    const Vec2 side = span.Normalized().Perpendicular() * _jag;
    // With segments of 0.5, a length of 10 gives 20 segments, and one of 0.4 gives 1, raised to 3
    // so that there are two bends.
    const int segments = std::clamp(CeilToInt(span.Length() / _segmentLength), MinSegments, MaxSegments);

    // A copy, so that the shape stays until the next flicker.
    EffectRandom random = _bends;
    _path = {from};
    for (int i = 1; i < segments; ++i) {
        // A slide below half a segment keeps the bends in order: the first reaches 1.35 segments
        // at most, the second starts at 1.65.
        const float along = (i + random.Between(-Slide, Slide)) / segments;
        _path.push_back(from + span * along + side * random.Between(-1, 1));
    }
    _path.push_back(from + span);
    DrawPath(list, {}, _path);
}

} // namespace brackwold
