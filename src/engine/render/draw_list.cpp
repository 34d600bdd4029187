/*
 * Turns sprites, glyphs, boxes and discs into quads, and groups these into batches that share one
 * state and a few textures. A drawing method first makes a pattern vertex, which binds the texture
 * and opens a batch where needed; `Append` then copies the pattern to four corners and counts the
 * quad in the last batch, so this order must hold. Clips and masks change the state, which takes
 * effect when the next texture is bound. A stretch of quads can also be recorded, moved under
 * another transform and replayed.
 */
#include "engine/render/draw_list.h"

#include "engine/render/quad_cache.h"
#include "engine/render/rect_mapping.h"

namespace brackwold {

namespace {

// Brightness is stored as a share of this, so 1 becomes a quarter and anything above 4 is cut to
// 4.
constexpr float MaxBrightness = 4;

/// Shapes are drawn this much larger than they are, to leave room for their smoothed edge.
constexpr float ShapeMargin = 0.03f;

/// A gleam travels mostly sideways, so that it stands at a slant.
constexpr Vec2 GleamDirection{0.7f, 0.3f};

std::uint8_t ToByte(float value) {
    // Clamping comes first, so the cast cannot overflow. The added half rounds to the nearest
    // step: 0.5 gives 128.
    return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f);
}

std::uint16_t ToWord(float value) {
    return static_cast<std::uint16_t>(Clamp01(value) * 65535 + 0.5f);
}

std::array<std::uint8_t, 4> Pack(Color color, float opacity) {
    return {ToByte(color.R), ToByte(color.G), ToByte(color.B), ToByte(color.A * opacity)};
}

// Undoes `Pack`, but for the opacity, which stays multiplied into the alpha.
Color Unpack(std::array<std::uint8_t, 4> bytes) {
    return {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
}

std::uint8_t AlongGleam(Vec2 fraction) {
    // With Y turned over, the path runs from 0 at the top left to 1 at the bottom right. The
    // direction's parts add up to 1, so the path just fills the byte.
    return ToByte(Dot({fraction.X, 1 - fraction.Y}, GleamDirection));
}

/// The texture coordinates that show in `part`, when `uv` is stretched over `whole`.
Rect UvOfPart(const Rect& uv, const Rect& whole, const Rect& part) {
    return {PointAt(uv, FractionOf(whole, part.Min)), PointAt(uv, FractionOf(whole, part.Max))};
}

/// The four lines that cut one axis of a sliced sprite. Borders that would overlap share the room.
std::array<float, 4> SliceLines(float from, float to, float firstBorder, float lastBorder) {
    const float borders = firstBorder + lastBorder;
    const float fit = borders > to - from ? (to - from) / borders : 1;
    return {from, from + firstBorder * fit, to - lastBorder * fit, to};
}

} // namespace

void DrawList::Reset(Color background) {
    _background = background;
    _number = 0;
    _releasesTexturesMadeFrom.reset();
    _quads.Clear();
    _batches.clear();
    _needsBatch = true;
    _tracksPlaces = false;
    SetView({});
}

// Starts over with full opacity and no outer states, so it must not come between a push and its
// `Pop`.
void DrawList::SetView(const Rect& view) {
    _opacity = 1;
    _outerStates.clear();
    SetState({.View = view, .Clip = view});
}

void DrawList::PushClip(const Rect& area, Vec2 softness) {
    DrawState state = _outerStates.emplace_back(_state);
    state.Clip = state.Clip.Intersection(area);
    // A hard clip leaves an outer soft area in force, while a soft one takes its place.
    if (softness != Vec2::Zero()) {
        state.SoftArea = area;
        state.Softness = softness;
    }
    SetState(state);
}

void DrawList::PushMask(const DrawMask& mask) {
    DrawState state = _outerStates.emplace_back(_state);
    // Nothing shows outside a normal mask, so its bounds can narrow the clip. An inverted mask
    // hides what it covers, and what lies around it must stay visible.
    if (!mask.Inverted)
        state.Clip = state.Clip.Intersection(TransformedBounds(mask.Transform, mask.Area));
    // An inner mask replaces the outer one until `Pop`; the two are not combined.
    state.Mask = mask;
    SetState(state);
}

void DrawList::Pop() {
    assert(!_outerStates.empty());
    // The state is copied before its entry leaves the stack. Opacity is not part of it and stays
    // as it is.
    SetState(_outerStates.back());
    _outerStates.pop_back();
}

void DrawList::AddSprite(const Affine& transform, const Sprite& sprite, const Paint& paint) {
    AddSprite(transform, sprite, sprite.Bounds(), paint);
}

void DrawList::AddSprite(const Affine& transform, const Sprite& sprite, const Rect& area, const Paint& paint) {
    // The pattern is an argument, so it is made, and its texture bound, before `Append` counts the
    // quad.
    Append(SpriteVertex(sprite.Page, paint), transform, area, sprite.Uv);
}

void DrawList::AddSliced(const Affine& transform, const Sprite& sprite, const Rect& area, const Paint& paint,
                         float borderScale, const Rect* crop) {
    if (area.IsEmpty())
        return;
    // The scale applies to the borders on the area but not to those in the texture. A sprite 40
    // wide with borders of 10, drawn 100 wide at scale 1, is cut at 0, 10, 90 and 100, and its
    // texture at 0, 0.25, 0.75 and 1.
    const SpriteBorder& border = sprite.Border;
    const auto xs = SliceLines(area.Min.X, area.Max.X, border.Left * borderScale, border.Right * borderScale);
    const auto ys = SliceLines(area.Min.Y, area.Max.Y, border.Bottom * borderScale, border.Top * borderScale);
    const auto us = SliceLines(0, 1, border.Left / sprite.Size.X, border.Right / sprite.Size.X);
    const auto vs = SliceLines(0, 1, border.Bottom / sprite.Size.Y, border.Top / sprite.Size.Y);

    const DrawVertex pattern = SpriteVertex(sprite.Page, paint);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
            const Rect part = crop ? cell.Intersection(*crop) : cell;
            if (part.IsEmpty())
                continue;
            const Rect uv{sprite.UvAt({us[column], vs[row]}), sprite.UvAt({us[column + 1], vs[row + 1]})};
            // A cropped cell shows the matching share of its texture instead of squeezing all of
            // it in.
            AppendPart(pattern, transform, area, part, UvOfPart(uv, cell, part));
        }
    }
}

void DrawList::AddTiled(const Affine& transform, const Sprite& sprite, const Rect& area, const Paint& paint,
                        Vec2 tileSize, Vec2 offset) {
    // A ground can be far larger than the view, so only the tiles in sight are laid.
    const Rect seen = area.Intersection(TransformedBounds(transform.Inverse(), VisibleArea()));
    // A tile size of zero would divide by zero below and keep the loops from advancing.
    if (seen.IsEmpty() || tileSize.X <= 0 || tileSize.Y <= 0)
        return;
    const Vec2 origin = area.Min + offset;
    // Multiplying from the origin, rather than adding up sizes, gives a tile's right edge the very
    // number that the next tile has as its left edge.
    const auto corner = [&](int column, int row) { return origin + tileSize * Vec2{1.0f * column, 1.0f * row}; };
    // Rounding down also finds a tile that begins before the visible part. With the area and the
    // view starting at 0, an offset of 3 and tiles of 10, the first column is -1: it spans -7 to 3
    // and is cut to 0 to 3.
    const int firstColumn = FloorToInt((seen.Min.X - origin.X) / tileSize.X);

    const DrawVertex pattern = SpriteVertex(sprite.Page, paint);
    for (int row = FloorToInt((seen.Min.Y - origin.Y) / tileSize.Y); corner(0, row).Y < seen.Max.Y; ++row) {
        for (int column = firstColumn; corner(column, 0).X < seen.Max.X; ++column) {
            const Rect tile{corner(column, row), corner(column + 1, row + 1)};
            if (const Rect part = tile.Intersection(area); !part.IsEmpty())
                AppendPart(pattern, transform, area, part, UvOfPart(sprite.Uv, tile, part));
        }
    }
}

void DrawList::AddRadial(const Affine& transform, const Sprite& sprite, const Rect& area, const Paint& paint,
                         float fromDegrees, float sweepDegrees) {
    const auto pointAt = [&](Vec2 fraction) { return MeshPoint{PointAt(area, fraction), sprite.UvAt(fraction)}; };
    // Dividing the ray by its larger part puts its end on the border of a square from -1 to 1,
    // which is then mapped to fractions. At 45 degrees that is (1, 1), the top right corner.
    const auto edgeAt = [&](float degrees) {
        const Vec2 ray = Vec2::FromAngle(degrees);
        return pointAt((ray / std::max(std::abs(ray.X), std::abs(ray.Y)) + Vec2::One()) / 2);
    };
    const MeshPoint center = pointAt({0.5f, 0.5f});

    // One triangle for each side of the area that the hand passes. The corners lie at 45 degrees and every 90 on.
    float angle = Repeat(std::min(fromDegrees, fromDegrees + sweepDegrees), 360);
    const float end = angle + std::min(std::abs(sweepDegrees), 360.0f);
    for (float corner = 45; angle < end; corner += 90) {
        if (corner <= angle)
            continue;
        const float next = std::min(corner, end);
        // The last point is given twice, which folds the quad into a triangle.
        AddQuad(transform, sprite.Page, std::array{center, edgeAt(angle), edgeAt(next), edgeAt(next)}, paint);
        angle = next;
    }
}

void DrawList::AddQuad(const Affine& transform, const Texture* texture, std::span<const MeshPoint, 4> corners,
                       const Paint& paint) {
    // The empty area is a placeholder: `Append` does the counting and tracking, and the positions,
    // texture coordinates and tints are overwritten below. `Along` stays, so a gleam crosses each
    // such quad by itself.
    DrawQuad& quad = Append(SpriteVertex(texture, paint), transform, {}, {});
    Reposition(quad, transform,
               {.Local = {corners[0].Position, corners[1].Position, corners[2].Position, corners[3].Position}});
    for (std::size_t i = 0; i < quad.size(); ++i) {
        quad[i].Uv = corners[i].Uv;
        quad[i].Tint = Pack(corners[i].Tint * paint.Tint, _opacity);
    }
}

void DrawList::AddRect(const Affine& transform, const Rect& area, Color color) {
    // A quad without a texture takes no slot, so it fits into a batch whose slots are all used.
    Append(SpriteVertex(nullptr, {.Tint = color}), transform, area, {});
}

void DrawList::AddGlyph(const Affine& transform, const Texture& texture, const Rect& area, const Rect& uv,
                        const GlyphPaint& paint) {
    const DrawVertex pattern{.Tint = Pack(paint.Face, _opacity),
                             .Accent = Pack(paint.OutlineWidth > 0 ? paint.Outline : paint.Face, _opacity),
                             .Parameters = {ToWord(paint.OutlineWidth), ToWord(paint.Weight), ToWord(paint.Softness)},
                             .Slot = Bind(&texture),
                             .Kind = Shading::Glyph};
    Append(pattern, transform, area, uv);
}

void DrawList::AddRoundedBox(const Affine& transform, const Rect& area, float cornerRadius, const ShapePaint& paint) {
    if (area.IsEmpty())
        return;
    // Lengths are stored as shares of the long half side, to fit the range 0 to 1. A box of 200 by
    // 100 with a border of 5 and corners of 10 gets 0.05, 0.1 for the corners and 0.5 for the
    // short side. Corners above 50 would be cut to 50.
    const float longHalf = std::max(area.Width(), area.Height()) / 2;
    const float shortHalf = std::min(area.Width(), area.Height()) / 2;
    DrawVertex pattern = ShapeVertex(Shading::Box, paint);
    pattern.Parameters = {ToWord(paint.BorderWidth / longHalf), ToWord(paint.Softness / longHalf),
                          ToWord(std::min(cornerRadius, shortHalf) / longHalf), ToWord(shortHalf / longHalf)};

    const Rect padded = area.Expanded(longHalf * ShapeMargin);
    // The coordinates start from the centre, in units of the long half side, so the box's own edge
    // lies at 1 and the margin beyond it.
    DrawQuad& quad = Append(pattern, transform, padded, Rect::FromCenter({}, padded.Size() / longHalf));
    // The shader takes X for the long side.
    if (area.Height() > area.Width()) {
        for (DrawVertex& vertex : quad)
            std::swap(vertex.Uv.X, vertex.Uv.Y);
    }
}

void DrawList::AddDisc(const Affine& transform, float radius, const ShapePaint& paint, float innerRadius,
                       float arcDegrees) {
    // Rules out a zero radius, by which the lengths are divided below.
    if (radius <= 0 || innerRadius >= radius || arcDegrees <= 0)
        return;
    DrawVertex pattern = ShapeVertex(Shading::Disc, paint);
    // An arc of 90 degrees is stored as 0.25, and arcs beyond a full turn are cut to 1.
    pattern.Parameters = {ToWord(paint.BorderWidth / radius), ToWord(paint.Softness / radius),
                          ToWord(innerRadius / radius), ToWord(arcDegrees / 360)};
    const Rect uv = Rect{}.Expanded(1 + ShapeMargin);
    Append(pattern, transform, {uv.Min * radius, uv.Max * radius}, uv);
}

// The source's quads are already transformed, so they are added without a further transform. They
// come under this list's clip and mask, not the source's, and take their effects from `paint`. The
// source must be another list, as batches may be added here while its own are walked.
void DrawList::AddCopy(const DrawList& source, const Paint& paint) {
    for (const DrawBatch& batch : source._batches) {
        for (const DrawQuad& quad : source.Quads().subspan(batch.FirstQuad, batch.QuadCount)) {
            // Relies on the order of `Shading`: glyphs, boxes and discs come after the two sprite
            // kinds and are left out.
            if (quad[0].Kind > Shading::SpriteWithEffects)
                continue;
            std::array<MeshPoint, 4> corners;
            std::ranges::transform(quad, corners.begin(), [](const DrawVertex& vertex) {
                return MeshPoint{vertex.Position, vertex.Uv, Unpack(vertex.Tint)};
            });
            // A slot number has a meaning only within its batch, so the texture is looked up
            // there.
            AddQuad({}, quad[0].Slot == DrawVertex::NoTexture ? nullptr : batch.Textures[quad[0].Slot], corners, paint);
        }
    }
}

// Copies the quads from `firstQuad` to the end, with their textures as runs of one page. Clips and
// masks are not kept, so a replay comes under the state that the list has by then.
void DrawList::Record(std::size_t firstQuad, QuadRecording& recording) {
    recording.Quads.Clear();
    recording.Quads.Append(Quads().subspan(firstQuad));
    recording.Runs.clear();
    // A page that did not fit the draw call's slots starts another call, so each quad reads its slot in its own.
    auto batch = std::ranges::find_if(_batches, [&](const DrawBatch& each) {
        return static_cast<std::size_t>(each.FirstQuad) + static_cast<std::size_t>(each.QuadCount) > firstQuad;
    });
    for (std::size_t quad = firstQuad; quad < _quads.Size(); ++quad) {
        // Also steps over batches that hold no quads.
        while (static_cast<std::size_t>(batch->FirstQuad) + static_cast<std::size_t>(batch->QuadCount) <= quad)
            ++batch;
        const std::uint8_t slot = Quads()[quad][0].Slot;
        const Texture* page = slot == DrawVertex::NoTexture ? nullptr : batch->Textures[slot];
        if (recording.Runs.empty() || recording.Runs.back().Page != page)
            recording.Runs.push_back({page});
        ++recording.Runs.back().QuadCount;
    }

    recording.Places.clear();
    recording.Transform.reset();
    // Tracking ends here in any case. The places are kept if it began at this very quad and
    // covered each one since; quads added by `Replay` are not tracked and make the counts differ.
    // Otherwise `Move` will refuse the recording.
    if (std::exchange(_tracksPlaces, false) && _placesFrom == firstQuad && _places.size() == recording.Quads.Size()) {
        recording.Places = _places;
        recording.Transform = _placesTransform;
    }
}

// Must be called just before the first quad that `Record` is to take, since `Record` compares the
// two positions.
void DrawList::TrackPlaces() {
    _tracksPlaces = true;
    _placesFrom = _quads.Size();
    _places.clear();
    _placesTransform.reset();
}

bool DrawList::Move(QuadRecording& recording, const Affine& transform) {
    // Without a transform the quads came from several, or were not all tracked, and the caller has
    // to draw them anew.
    if (!recording.Transform)
        return false;
    const std::span<DrawQuad> quads = recording.Quads.View();
    for (std::size_t i = 0; i < quads.size(); ++i) {
        const std::array<Vec2, 4> corners = recording.Places[i].Corners(transform);
        for (std::size_t corner = 0; corner < corners.size(); ++corner)
            quads[i][corner].Position = corners[corner];
    }
    recording.Transform = transform;
    return true;
}

void DrawList::Replay(const QuadRecording& recording) {
    // `Add` binds the texture of every quad, but binding the one just bound changes nothing. Only the first quad of a
    // run can start another draw call, so each run keeps one slot.
    std::span<const DrawQuad> from = recording.Quads.View();
    for (const QuadRecording::Run& run : recording.Runs) {
        // The page may have another slot here than when it was recorded. Binding also opens a
        // batch for a changed state, so it comes before the quads are counted. Tints keep the
        // opacity of the recording.
        const std::uint8_t slot = Bind(run.Page);
        const std::span<const DrawQuad> quads = from.first(run.QuadCount);
        from = from.subspan(run.QuadCount);
        DrawQuad* const first = _quads.Extend(quads.size());
        QuadArray::Copy(quads, first);
        _batches.back().QuadCount += static_cast<int>(quads.size());
        // `Record` makes no empty runs, so there is a first quad to compare.
        if (quads[0][0].Slot != slot) {
            for (DrawQuad& quad : std::span(first, quads.size()))
                for (DrawVertex& vertex : quad)
                    vertex.Slot = slot;
        }
    }
}

DrawVertex DrawList::SpriteVertex(const Texture* texture, const Paint& paint) {
    DrawVertex vertex{.Tint = Pack(paint.Tint, _opacity),
                      .Slot = Bind(texture),
                      .Kind = Shading::Sprite,
                      .Additive = ToByte(paint.Additive)};
    // The alpha carries the phase of the fill, so the opacity must not be multiplied in; the tint
    // already has it.
    if (paint.FillPhase > 0)
        vertex.Accent = Pack(paint.FillColor, paint.FillPhase);
    if (paint.Dissolve > 0 || paint.Shine > 0 || paint.Grey > 0 || paint.Brightness != 1) {
        vertex.Kind = Shading::SpriteWithEffects;
        vertex.Parameters = {ToWord(paint.Dissolve), ToWord(paint.Shine), ToWord(paint.Grey),
                             ToWord(paint.Brightness / MaxBrightness)};
    }
    return vertex;
}

// Leaves the parameters to the caller, as their meaning depends on the shape. Binding no texture
// is still needed, to open a batch for a changed state.
DrawVertex DrawList::ShapeVertex(Shading shading, const ShapePaint& paint) {
    return {.Tint = Pack(paint.Fill, _opacity),
            .Accent = Pack(paint.BorderWidth > 0 ? paint.Border : paint.Fill, _opacity),
            .Slot = Bind(nullptr),
            .Kind = shading,
            .Additive = ToByte(paint.Additive)};
}

/// Makes sure that the last batch has the current state and the texture, and gives the texture's slot in it.
std::uint8_t DrawList::Bind(const Texture* texture) {
    // The comparison lets a push and a pop with nothing drawn between them carry on in the old
    // batch.
    if (std::exchange(_needsBatch, false) && (_batches.empty() || _batches.back().State != _state))
        _batches.push_back({.State = _state, .FirstQuad = static_cast<int>(_quads.Size())});
    if (!texture)
        return DrawVertex::NoTexture;

    DrawBatch& batch = _batches.back();
    for (int slot = 0; slot < batch.TextureCount; ++slot) {
        if (batch.Textures[slot] == texture)
            return slot;
    }
    if (batch.TextureCount == DrawBatch::MaxTextures) {
        // The new batch has the same state and no textures, so the second call finds room at once.
        // It also leaves `batch` dangling, which is why nothing reads it afterwards.
        _batches.push_back({.State = _state, .FirstQuad = static_cast<int>(_quads.Size())});
        return Bind(texture);
    }
    batch.Textures[batch.TextureCount] = texture;
    return batch.TextureCount++;
}

void DrawList::SetState(const DrawState& state) {
    _state = state;
    // No batch is opened yet, so a state under which nothing is drawn leaves none behind.
    _needsBatch = true;
}

// Needs a batch, and so a call of `Bind` since the last change of state; otherwise the quad would
// be counted under the old one.
DrawQuad& DrawList::Append(const DrawVertex& pattern, const Affine& transform, const Rect& area, const Rect& uv) {
    ++_batches.back().QuadCount;
    DrawQuad& quad = *_quads.Extend(1);
    const QuadPlace place{.Local = {area.Min, {area.Width(), area.Height()}}, .IsArea = true};
    const std::array<Vec2, 4> corners = place.Corners(transform);
    const auto set = [&](int index, Vec2 cornerUv, Vec2 fraction) {
        quad[index] = pattern;
        quad[index].Position = corners[index];
        quad[index].Uv = cornerUv;
        quad[index].Along = AlongGleam(fraction);
    };
    set(0, uv.Min, {0, 0});
    set(1, {uv.Max.X, uv.Min.Y}, {1, 0});
    set(2, uv.Max, {1, 1});
    set(3, {uv.Min.X, uv.Max.Y}, {0, 1});
    if (_tracksPlaces) [[unlikely]]
        Track(transform, place);
    return quad;
}

void DrawList::Reposition(DrawQuad& quad, const Affine& transform, const QuadPlace& place) {
    const std::array<Vec2, 4> corners = place.Corners(transform);
    for (std::size_t i = 0; i < quad.size(); ++i)
        quad[i].Position = corners[i];
    // `Append` has already noted a place for this quad, so that one is replaced. This must
    // therefore follow `Append` before another quad is added.
    if (_tracksPlaces) [[unlikely]]
        _places.back() = place;
}

void DrawList::Track(const Affine& transform, const QuadPlace& place) {
    // One differing transform clears the common one for good: the list of places is no longer
    // empty, so no later quad sets it again.
    if (_places.empty())
        _placesTransform = transform;
    else if (_placesTransform && *_placesTransform != transform)
        _placesTransform.reset();
    _places.push_back(place);
}

/// Neighbouring parts get bit-equal corners, so that no seam opens between them, and one gleam crosses them all.
void DrawList::AppendPart(const DrawVertex& pattern, const Affine& transform, const Rect& whole, const Rect& part,
                          const Rect& uv) {
    DrawQuad& quad = Append(pattern, transform, part, uv);
    const QuadPlace place{.Local = {part.Min, Vec2{part.Max.X, part.Min.Y}, part.Max, Vec2{part.Min.X, part.Max.Y}}};
    Reposition(quad, transform, place);
    // `Append` measured the gleam over the part alone, which would start it anew in each cell or
    // tile.
    for (std::size_t i = 0; i < quad.size(); ++i)
        quad[i].Along = AlongGleam(FractionOf(whole, place.Local[i]));
}

} // namespace brackwold
