#pragma once

#include "base/math/affine.h"
#include "base/math/rect.h"
#include "engine/render/draw_batch.h"
#include "engine/render/paint.h"
#include "engine/render/quad_array.h"
#include "engine/render/sprite.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace brackwold {

struct QuadRecording;

/// A corner of a free-form quad or triangle. Its colour multiplies the paint's tint.
struct MeshPoint {
    Vec2 Position;
    Vec2 Uv;
    Color Tint;
};

/// Everything that one frame shows, as quads in painting order. It is plain memory: a renderer may consume it, and
/// the game runs just the same when none does.
///
/// Each `Add` takes geometry in local units and the transformation that carries it into the current view. Only a
/// change of view, clip or mask, or more textures than a batch holds, starts another draw call.
class DrawList {
public:
    /// Forgets the last frame and keeps its memory.
    void Reset(Color background);

    /// The area that fills the screen from now on, in the coordinates of what is added next.
    void SetView(const Rect& view);

    /// The part of the view that the current clip leaves. What lies outside it need not be added.
    const Rect& VisibleArea() const { return _state.Clip; }

    /// Multiplies the alpha of all that is added from now on.
    void SetOpacity(float opacity) { _opacity = opacity; }
    float Opacity() const { return _opacity; }

    /// Shows only what lies in `area` (view coordinates), fading over `softness` inside its edges. Clips nest.
    void PushClip(const Rect& area, Vec2 softness = {});

    /// Shows only as much as the mask's alpha allows. Inside another mask, the outer one clips by its bounds alone.
    void PushMask(const DrawMask& mask);

    /// Ends the latest clip or mask.
    void Pop();

    /// At its natural size, with its pivot on the origin.
    void AddSprite(const Affine& transform, const Sprite& sprite, const Paint& paint = {});

    /// Stretched over `area`.
    void AddSprite(const Affine& transform, const Sprite& sprite, const Rect& area, const Paint& paint);

    /// Stretched over `area` but for its border, which is scaled by `borderScale` and shrinks where it cannot fit.
    /// Only the part inside `crop` shows, when one is given: that is how a bar fills.
    void AddSliced(const Affine& transform, const Sprite& sprite, const Rect& area, const Paint& paint,
                   float borderScale = 1, const Rect* crop = nullptr);

    /// Repeated over `area`, one tile having its bottom-left corner at `area.Min + offset`.
    void AddTiled(const Affine& transform, const Sprite& sprite, const Rect& area, const Paint& paint, Vec2 tileSize,
                  Vec2 offset = {});

    /// The wedge of a stretched sprite that a hand sweeps from `fromDegrees`; a negative sweep runs clockwise.
    void AddRadial(const Affine& transform, const Sprite& sprite, const Rect& area, const Paint& paint,
                   float fromDegrees, float sweepDegrees);

    /// Four corners in order round the edge; a triangle gives its last one twice. With no texture it is plain colour.
    void AddQuad(const Affine& transform, const Texture* texture, std::span<const MeshPoint, 4> corners,
                 const Paint& paint = {});

    void AddRect(const Affine& transform, const Rect& area, Color color);

    /// `uv.Min` shows at `area.Min`. The texture's format is `Distance`.
    void AddGlyph(const Affine& transform, const Texture& texture, const Rect& area, const Rect& uv,
                  const GlyphPaint& paint);

    void AddRoundedBox(const Affine& transform, const Rect& area, float cornerRadius, const ShapePaint& paint);

    /// A disc round the origin; a ring with an inner radius; a sector, centred on +X, with less than a full arc.
    void AddDisc(const Affine& transform, float radius, const ShapePaint& paint, float innerRadius = 0,
                 float arcDegrees = 360);

    /// The sprites of another list, where they stand there, with another paint.
    void AddCopy(const DrawList& source, const Paint& paint);

    /// Keeps the quads added since the list held `firstQuad` of them. They must all have been added in one state.
    /// Given `TrackPlaces` as the first of them was added, it also keeps where they lie, for `Move`.
    void Record(std::size_t firstQuad, QuadRecording& recording);

    /// Keeps where each quad added from now on lies, until the next `Record`.
    void TrackPlaces();

    /// Places recorded quads where adding them under `transform` instead would have, when the recording knows where
    /// they lie; otherwise it leaves them and returns false.
    static bool Move(QuadRecording& recording, const Affine& transform);

    /// Adds recorded quads as they were, in the current state, with their textures bound as `Add` would bind them.
    void Replay(const QuadRecording& recording);

    Color Background() const { return _background; }
    /// Its place among the lists that one builder made, from 1; 0 for a list of its own. The renderer notes for which
    /// list it made each copy of a texture.
    std::uint64_t Number() const { return _number; }
    void SetNumber(std::uint64_t number) { _number = number; }
    /// Once it is drawn, the renderer lets its copies of the textures that this list does not bind go, of those made
    /// for lists numbered so or later. With 0, every other: the screen has changed wholesale, and what the last one
    /// held would wait for the budget to fill before it went. With a panel's first list, what the panel brought in.
    std::optional<std::uint64_t> ReleasesTexturesMadeFrom() const { return _releasesTexturesMadeFrom; }
    void SetReleasesTexturesMadeFrom(std::optional<std::uint64_t> list) { _releasesTexturesMadeFrom = list; }
    std::span<const DrawQuad> Quads() const { return _quads.View(); }

    /// One for each draw call.
    std::span<const DrawBatch> Batches() const { return _batches; }

private:
    DrawVertex SpriteVertex(const Texture* texture, const Paint& paint);
    DrawVertex ShapeVertex(Shading shading, const ShapePaint& paint);
    std::uint8_t Bind(const Texture* texture);
    void SetState(const DrawState& state);
    DrawQuad& Append(const DrawVertex& pattern, const Affine& transform, const Rect& area, const Rect& uv);
    /// Moves the corners of the quad just added to where `place` puts them.
    void Reposition(DrawQuad& quad, const Affine& transform, const QuadPlace& place);
    void Track(const Affine& transform, const QuadPlace& place);
    void AppendPart(const DrawVertex& pattern, const Affine& transform, const Rect& whole, const Rect& part,
                    const Rect& uv);

    Color _background = Color::Black();
    std::uint64_t _number = 0;
    std::optional<std::uint64_t> _releasesTexturesMadeFrom;
    float _opacity = 1;
    DrawState _state;
    bool _needsBatch = true;
    std::vector<DrawState> _outerStates;
    QuadArray _quads;
    std::vector<DrawBatch> _batches;

    /// Where the quads since `_placesFrom` lie, while `TrackPlaces` holds.
    bool _tracksPlaces = false;
    std::size_t _placesFrom = 0;
    std::vector<QuadPlace> _places;
    /// That of the first of them; cleared when another has another.
    std::optional<Affine> _placesTransform;
};

} // namespace brackwold
