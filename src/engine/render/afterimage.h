#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"

#include <vector>

namespace brackwold {

/// Leaves fading copies of a sprite or a rig behind it. The source is the drawable of the parent node, unless
/// another is set; the copies are drawn just below it.
///
///     <SpriteRenderer sprite="effects/star"><Afterimage interval="0.05" trailTime="0.3"/></SpriteRenderer>
class Afterimage : public Drawable {
public:
    COMPONENT(Afterimage, _interval, _trailTime, _startColor, _endColor, _emitting);

    /// The seconds that a copy takes to fade.
    float TrailTime() const { return _trailTime; }
    void SetTrailTime(float seconds) { _trailTime = seconds; }
    /// While false, the copies fade and none is added.
    void SetEmitting(bool emitting) { _emitting = emitting; }

    void Draw(DrawList& list, const Affine& transform) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Copy {
        DrawList Quads;
        float Age = 0;
    };

    void DropCopy();

    float _interval = 0.05f;
    float _trailTime = 0.3f;
    Color _startColor = Color::White().WithAlpha(0.5f);
    Color _endColor = Color::White().WithAlpha(0);
    bool _emitting = true;
    Handle<Drawable> _source;
    float _secondsToNext = 0;
    /// Oldest first.
    std::vector<Copy> _copies;
};

} // namespace brackwold
