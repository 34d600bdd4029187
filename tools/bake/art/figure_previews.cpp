/*
 * Builds one small sprite per figure by joining the drawings of its pieces, posed at rest, into a
 * single drawing. A first coarse raster measures the figure, and the detail is then set to suit
 * the wanted size. The finished recipes join the plan's sprites and are baked like the others.
 */
#include "bake/art/figure_previews.h"

#include "bake/art/figure_pose.h"
#include "bake/art/rasteriser.h"
#include "bake/core/parallel.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

namespace brackwold {
namespace {

const std::string PreviewFolder = "previews";
/// Of the detail of the field's pieces: enough to measure a figure by before its preview is drawn.
constexpr float MeasuringShare = 0.25f;

/// Each piece names its gradients and filters from d1 up, so the pieces of one picture need names apart.
std::string WithOwnDefinitions(std::string drawing, std::size_t piece) {
    // For piece 2, `id="d1"` becomes `id="p2d1"` and `url(#d1)` becomes `url(#p2d1)`, so
    // references still match their definitions.
    const std::string prefix = fmt::format("p{}d", piece);
    for (const std::string_view use : {"id=\"d", "url(#d"}) {
        for (std::size_t at = 0; (at = drawing.find(use, at)) != std::string::npos; at += use.size() + prefix.size())
            drawing.replace(at + use.size() - 1, 1, prefix);
    }
    return drawing;
}

std::optional<SpriteRecipe> Preview(const FigureRecipe& figure,
                                    const std::map<std::string, const SpriteRecipe*>& pieces,
                                    const BakeContext& context) {
    std::string drawing;
    std::size_t count = 0;
    float detail = 0;
    for (const PosedPiece& posed : PoseFigure(ReadFigureRig(figure, context), figure.Pieces, nullptr, 0)) {
        // Hidden pieces are not counted, so a figure with nothing visible gets no preview.
        if (posed.Alpha <= 0)
            continue;
        const Affine& place = posed.Placement;
        drawing += fmt::format(R"svg(<g transform="matrix({} {} {} {} {} {})")svg", place.XAxis.X, place.XAxis.Y,
                               place.YAxis.X, place.YAxis.Y, place.Origin.X, place.Origin.Y);
        if (posed.Alpha < 1)
            drawing += fmt::format(R"( opacity="{}")", posed.Alpha);
        const SpriteRecipe& piece = *pieces.at(figure.Prefix + posed.Piece);
        drawing += ">" + WithOwnDefinitions(piece.Drawing, count++) + "</g>";
        detail = piece.Detail;
    }
    if (count == 0)
        return std::nullopt;

    SpriteRecipe preview{.Name = PreviewFolder + "/" + figure.Name,
                         .Place = figure.Place,
                         .Folder = PreviewFolder,
                         .Group = PreviewFolder + "/" + figure.Group,
                         .Drawing = std::move(drawing),
                         .Detail = detail * MeasuringShare};
    // Having no box, the preview is trimmed, and so the box measures what is drawn, in drawing
    // pixels. A figure 256 pixels long then gets a detail of 128 / 256 = 0.5.
    const ArtBox measured = Rasterise(preview, context).Box;
    preview.Detail = PreviewTexels / std::max(measured.Size.X, measured.Size.Y);
    return preview;
}

} // namespace

void AddFigurePreviews(ArtPlan& plan, const BakeContext& context) {
    std::map<std::string, const SpriteRecipe*> pieces;
    for (const SpriteRecipe& sprite : plan.Sprites)
        pieces.emplace(sprite.Name, &sprite);
    // Previews are gathered apart and appended at the end, because growing the sprite list could
    // move the sprites that `pieces` points to while other threads read them. Each thread fills
    // its own slot, which also keeps the figures' order.
    std::vector<std::optional<SpriteRecipe>> previews(plan.Figures.size());
    ParallelFor(previews.size(),
                [&](std::size_t index) { previews[index] = Preview(plan.Figures[index], pieces, context); });
    for (std::optional<SpriteRecipe>& preview : previews) {
        if (preview)
            plan.Sprites.push_back(std::move(*preview));
    }
}

} // namespace brackwold
