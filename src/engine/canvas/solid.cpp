/*
 * Draws the filled part of a rectangle as a gradient mesh, a rounded or bordered box, or a plain
 * rectangle. DrawContent chooses among them, and DrawGradient builds the mesh with corner colours
 * from GradientAt.
 */
#include "engine/canvas/solid.h"

#include "engine/render/draw_list.h"

namespace brackwold {

namespace {

/// Cells along each side of the mesh that stands in for a round gradient.
constexpr int RadialCells = 16;

} // namespace

void Solid::DrawContent(DrawList& list, const Affine& transform) {
    const Rect area = FilledPart(LocalRect(), FillAmount());
    if (area.IsEmpty())
        return;
    // The first match wins: with a second colour set, the radius and border play no part. Only the
    // plain rectangle is skipped when its colour is fully transparent.
    if (_colorTo)
        _drawnGradient.Add(list, transform, {area, GetColor(), *_colorTo, _gradient},
                           [&] { DrawGradient(list, transform, area); });
    else if (_radius > 0 || _border > 0)
        list.AddRoundedBox(transform, area, _radius,
                           {.Fill = GetColor(), .Border = _borderColor, .BorderWidth = _border});
    else if (GetColor().A > 0)
        list.AddRect(transform, area, GetColor());
}

void Solid::DrawGradient(DrawList& list, const Affine& transform, const Rect& area) const {
    // A straight gradient needs one quad, as its colour changes evenly between the corners. A
    // round one takes 16 by 16, or 256.
    const int cells = _gradient == GradientKind::Radial ? RadialCells : 1;
    const auto corner = [&](int column, int row) {
        const Vec2 fraction = Vec2{static_cast<float>(column), static_cast<float>(row)} / static_cast<float>(cells);
        return MeshPoint{area.Min + area.Size() * fraction, {}, GradientAt(fraction)};
    };
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            // The corners run around the cell from the bottom left, by way of the bottom right.
            const std::array corners{corner(column, row), corner(column + 1, row), corner(column + 1, row + 1),
                                     corner(column, row + 1)};
            list.AddQuad(transform, nullptr, corners);
        }
    }
}

Color Solid::GradientAt(Vec2 fraction) const {
    // A vertical gradient starts with GetColor at the top, where the fraction is 1, and a
    // horizontal one on the left.
    if (_gradient != GradientKind::Radial)
        return Lerp(GetColor(), *_colorTo, _gradient == GradientKind::Vertical ? 1 - fraction.Y : fraction.X);
    // Easing hides the point that a cone of colour has in its middle.
    const Vec2 middle = Vec2::Uniform(0.5f);
    // Dividing by the half diagonal gives 1 in the corners. The middle of a side gets about 0.71,
    // which the easing turns into 0.79.
    const float distance = Distance(fraction, middle) / middle.Length();
    return Lerp(GetColor(), *_colorTo, distance * distance * (3 - 2 * distance));
}

} // namespace brackwold
