#include "engine/render/ribbon.h"

#include "engine/render/render_system.h"

namespace brackwold {

namespace {

constexpr float CoreWidthShare = 0.4f;

/// The ends of a sprite blend with the empty space beside it on the page, which a long stretch would blow up.
constexpr float EndInset = 0.1f;

/// A sharp bend may widen the band by at most the inverse of this.
constexpr float MinMitreCosine = 0.5f;

/// From a point of the path to the left edge of a band 2 units wide.
Vec2 Mitre(Vec2 before, Vec2 point, Vec2 after) {
    const Vec2 in = (point - before).Normalized();
    const Vec2 out = (after - point).Normalized();
    const Vec2 along = (in + out).Normalized();
    return along.Perpendicular() / std::max({Dot(along, in), Dot(along, out), MinMitreCosine});
}

} // namespace

Ribbon::Ribbon() : _sprite(Rendering().Sprites().Find("effects/line")) {}

void Ribbon::SetSprite(const SpriteRef& sprite) {
    _sprite = Rendering().Sprites().Get(sprite);
}

void Ribbon::DrawPath(DrawList& list, const Affine& transform, std::span<const Vec2> path, bool closed) const {
    if (path.size() < 2)
        return;
    Paint paint = CurrentPaint();
    DrawBand(list, transform, path, closed, 1, paint);
    if (_coreColor.A > 0) {
        paint.Tint = _coreColor.WithAlpha(_coreColor.A * paint.Tint.A);
        DrawBand(list, transform, path, closed, CoreWidthShare, paint);
    }
}

void Ribbon::DrawBand(DrawList& list, const Affine& transform, std::span<const Vec2> path, bool closed,
                      float widthShare, const Paint& paint) const {
    const int count = static_cast<int>(path.size());
    const int segments = closed ? count : count - 1;
    const auto at = [&](int index) { return path[closed ? (index + count) % count : std::clamp(index, 0, count - 1)]; };
    float length = 0;
    for (int i = 0; i < segments; ++i)
        length += Distance(at(i), at(i + 1));

    float travelled = 0;
    std::array<MeshPoint, 4> corners;
    for (int i = 0; i <= segments; ++i) {
        travelled += i > 0 ? Distance(at(i - 1), at(i)) : 0;
        const float share = InverseLerp(0, length, travelled);
        const float halfWidth = Lerp(_width, _endWidth.value_or(_width), share) * widthShare / 2;
        const Vec2 side = Mitre(at(i - 1), at(i), at(i + 1)) * halfWidth;
        const Color tint = Lerp(Color::White(), _endColor, share);
        const auto uv = [&](float across) {
            return _sprite ? _sprite->UvAt({Lerp(EndInset, 1 - EndInset, share), across}) : Vec2{};
        };
        corners = {corners[1], {at(i) - side, uv(0), tint}, {at(i) + side, uv(1), tint}, corners[2]};
        if (i > 0)
            list.AddQuad(transform, _sprite ? _sprite->Page : nullptr, corners, paint);
    }
}

} // namespace brackwold
