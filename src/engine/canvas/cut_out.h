#pragma once

#include "engine/canvas/widget.h"

namespace brackwold {

/// A sheet of its colour that stops every pointer, except in a hole where its child named "hole" lies.
class CutOut : public Widget {
public:
    /// Lays the hole over another widget, which may be on any canvas.
    void PlaceOver(const Widget& target);

    bool Covers(Vec2 point) const override;

protected:
    void DrawContent(DrawList& list, const Affine& transform) override;
    bool BlocksByDefault() const override { return true; }

private:
    /// In this widget's coordinates.
    Rect HoleRect() const;

    Widget* _hole = nullptr;
    float _radius = 32;
    /// The hole that is seen is so much wider all round than the one that can be tapped.
    float _halo = 12;

    COMPONENT(CutOut, _hole, _radius, _halo);
};

} // namespace brackwold
