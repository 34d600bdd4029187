#pragma once

#include "engine/render/effect_random.h"
#include "engine/render/ribbon.h"

#include <vector>

namespace brackwold {

/// A flickering, jagged line. Each end is a point in the space of a node that it follows, at first the bolt's own.
///
///     <LightningBolt from="0,8" width="0.7" color="#49b6ff"/>
class LightningBolt final : public Ribbon {
public:
    COMPONENT(LightningBolt, _from, _to, _jag, _segmentLength, _flickerSeconds);

    LightningBolt();

    /// Fixed points of the world.
    void SetEnds(Vec2 from, Vec2 to);
    /// The end follows the node, and stays where it last was when that is destroyed.
    void SetStartNode(Node& node);
    void SetEndNode(Node& node);

    void Draw(DrawList& list, const Affine& transform) override;

private:
    /// Where an end is, once the game has said so.
    struct Anchor {
        Handle<Node> Followed;
        std::optional<Vec2> Point;

        void Refresh();
    };

    void LateUpdate() override;

    Vec2 _from;
    Vec2 _to;
    /// How far a bend may stand from the straight line.
    float _jag = 0.45f;
    float _segmentLength = 0.7f;
    float _flickerSeconds = 0.06f;
    Anchor _start;
    Anchor _end;
    EffectRandom _bends;
    float _secondsShown = 0;
    std::vector<Vec2> _path;
};

} // namespace brackwold
