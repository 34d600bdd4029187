/*
 * Draws a trail from copies of the source's quads. Each copy is a draw list of its own, which the
 * source fills in world coordinates, so `Draw` ignores its transform and only tints by age.
 * `LateUpdate` ages and removes copies before it adds one, so a new copy is first drawn at age
 * zero.
 */
#include "engine/render/afterimage.h"

#include "engine/render/render_system.h"

namespace brackwold {

void Afterimage::Draw(DrawList& list, const Affine& /*transform*/) {
    const Paint own = CurrentPaint();
    for (const Copy& copy : _copies) {
        const Color faded = Lerp(_startColor, _endColor, InverseLerp(0, _trailTime, copy.Age));
        list.AddCopy(copy.Quads, Combine(own, {.Tint = faded}));
    }
}

void Afterimage::OnDisable() {
    _copies.clear();
    _secondsToNext = 0;
}

void Afterimage::LateUpdate() {
    const float seconds = DeltaTime();
    for (Copy& copy : _copies)
        copy.Age += seconds;
    std::erase_if(_copies, [this](const Copy& copy) { return copy.Age >= _trailTime; });

    _secondsToNext -= seconds;
    if (_emitting && seconds > 0 && _secondsToNext <= 0) {
        // The wait starts afresh, so a long frame drops one copy, not several.
        _secondsToNext = _interval;
        DropCopy();
    }
}

void Afterimage::DropCopy() {
    if (!_source)
        _source = GetNode().Parent()->Get<Drawable>();
    if (!_source || !_source->IsActiveAndEnabled())
        return;
    SetSortingLayer(_source->GetSortingLayer());
    SetSortingOrder(_source->SortingOrder() - 1);

    DrawList& quads = _copies.emplace_back().Quads;
    quads.SetView(Rendering().WorldView());
    _source->Draw(quads, _source->GetNode().WorldTransform());
}

} // namespace brackwold
