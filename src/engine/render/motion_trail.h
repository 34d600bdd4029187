#pragma once

#include "engine/render/ribbon.h"

#include <vector>

namespace brackwold {

/// A tapering streak along the way that its node has come in the last `time` seconds. Disabling it forgets the way,
/// so a pooled shot never shows its last flight.
///
///     <MotionTrail time="0.2" width="0.4" color="#49b6ff" order="-1"/>
class MotionTrail final : public Ribbon {
public:
    COMPONENT(MotionTrail, _time, _spacing, _emitting);

    MotionTrail();

    void SetTime(float seconds) { _time = seconds; }
    /// While false, what is there runs out and nothing is added.
    void SetEmitting(bool emitting) { _emitting = emitting; }
    /// Call this after a jump, which would else leave a streak.
    void Clear();

    void Draw(DrawList& list, const Affine& transform) override;
    std::optional<Rect> LocalBounds() const override;

private:
    void OnDisable() override { Clear(); }
    void LateUpdate() override;
    void Follow(Vec2 position);
    void Expire();

    float _time = 0.25f;
    /// The least distance between two kept points.
    float _spacing = 0.25f;
    bool _emitting = true;
    /// Newest first.
    std::vector<Vec2> _path;
    std::vector<float> _ages;
};

extern template const ComponentType& ComponentTypeOf<MotionTrail>();

} // namespace brackwold
