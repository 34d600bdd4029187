/*
 * Builds the contact sheets for sprites and for posed figures. Both start from a fresh plan of all
 * the art, drop what does not match the prefix, rasterise the rest in parallel, and hand cells to
 * DrawContactSheet. The cells hold pointers to rasters owned by a local vector or by the figure
 * models, so those owners must stay in place until the sheet is drawn. A selection that leaves no
 * cells is reported as an error, so the layout code always has at least one.
 */
#include "bake/sheet/sheets.h"

#include "bake/art/bake_art.h"
#include "bake/art/figure_pose.h"
#include "bake/core/bake_error.h"
#include "bake/core/parallel.h"
#include "bake/sheet/contact_sheet.h"

namespace brackwold {
namespace {

constexpr int SheetWidth = 1600;
constexpr std::uint32_t PanelGround = 0x57508a;
constexpr std::uint32_t FieldGround = 0x5f9e55;
constexpr int PosesPerClip = 4;

ArtPlan Plan(const BakeContext& context) {
    return PlanArt(ArtLibrary(context.ReadSources(ArtFolder, ".svg"), context.Root / IconSetFile));
}

bool Matches(const std::string& name, const std::string& place, const std::string& prefix) {
    // The place is compared with the art folder put before the prefix, so the user types paths as
    // they are below that folder.
    return name.starts_with(prefix) || place.starts_with((ArtFolder / prefix).string());
}

int ColumnsFor(std::size_t cells) {
    // The factor 1.5 makes grids wider than tall: 24 cells give sqrt(36) = 6 columns and 4 rows.
    // The lower bound of 4 also keeps the divisions by the column count away from zero.
    return std::clamp(CeilToInt(std::sqrt(cells * 1.5)), 4, 14);
}

/// Draws one figure in any pose.
class FigureModel {
public:
    FigureModel(const FigureRecipe& figure, const ArtPlan& plan, const BakeContext& context)
        : _name(figure.Name), _rig(ReadFigureRig(figure, context)), _pieceNames(figure.Pieces) {
        // The plan must hold a sprite named Prefix + piece for each piece, since the search result
        // is used directly. That is why FigureSheet filters only the figures of its plan and
        // leaves the sprites whole.
        for (const std::string& piece : figure.Pieces)
            _pieces[piece] =
                Rasterise(*std::ranges::find(plan.Sprites, figure.Prefix + piece, &SpriteRecipe::Name), context);
    }

    // Appends this figure's cells, in the order of the rig's clips and not of the arguments. A
    // clip that is both named and covered by "all" still appears once. The layers point into
    // `_pieces`, so the model must outlive the cells.
    void AddCells(std::span<const std::string> clips, std::vector<SheetCell>& cells) {
        // Marks where this figure's cells begin, so that Frame leaves those of earlier figures
        // alone.
        const std::size_t first = cells.size();
        if (clips.empty())
            cells.push_back(Pose(_name, _rig.FindClip("walk"), 1.0f / PosesPerClip));
        for (const Clip& clip : _rig.Clips) {
            if (std::ranges::count(clips, clip.Name) == 0 && std::ranges::count(clips, "all") == 0)
                continue;
            for (int moment = 0; moment < PosesPerClip; ++moment) {
                // A loop is shown at 0, 0.25, 0.5 and 0.75, as 1 would repeat the pose at 0. Other
                // clips are shown at 0.2, 0.4, 0.6 and 0.8, evenly spaced between their two ends.
                const float time = (moment + (clip.Loops ? 0.0f : 1.0f)) / (PosesPerClip + (clip.Loops ? 0 : 1));
                cells.push_back(Pose(fmt::format("{} {} {}", _name, clip.Name, time), &clip, time));
            }
        }
        Frame(std::span(cells).subspan(first));
    }

private:
    SheetCell Pose(std::string label, const Clip* clip, float time) {
        SheetCell cell{.Label = std::move(label)};
        for (const PosedPiece& piece : PoseFigure(_rig, _pieceNames, clip, time))
            cell.Layers.push_back({&_pieces.at(piece.Piece), piece.Placement, piece.Alpha});
        return cell;
    }

    // All poses share one view, so that they can be compared.
    static void Frame(std::span<SheetCell> cells) {
        Vec2 min, max;
        for (const SheetCell& cell : cells) {
            for (const SheetCell::Layer& layer : cell.Layers) {
                // A placement can turn or mirror a piece, so any of its four corners may be the
                // outermost one.
                for (const Vec2 corner : {Vec2::Zero(), Vec2::Right(), Vec2::Up(), Vec2::One()}) {
                    const ArtBox& box = layer.Picture->Box;
                    const Vec2 point = layer.Placement.ApplyToPoint(box.Corner + box.Size * corner);
                    min = {std::min(min.X, point.X), std::min(min.Y, point.Y)};
                    max = {std::max(max.X, point.X), std::max(max.Y, point.Y)};
                }
            }
        }
        for (SheetCell& cell : cells)
            cell.View = {min, max - min};
    }

    std::string _name;
    RigData _rig;
    std::vector<std::string> _pieceNames;
    std::map<std::string, Raster> _pieces;
};

} // namespace

Bitmap SpriteSheet(const BakeContext& context, const std::string& prefix) {
    std::vector<SpriteRecipe> sprites = Plan(context).Sprites;
    std::erase_if(sprites, [&](const SpriteRecipe& sprite) { return !Matches(sprite.Name, sprite.Place, prefix); });
    if (sprites.empty())
        throw BakeError(prefix, "no sprite or art file begins with this");

    // Both vectors get their full size before the threads start: each call writes only its own
    // slot, and the addresses of the rasters stay valid.
    std::vector<Raster> rasters(sprites.size());
    std::vector<SheetCell> cells(sprites.size());
    ParallelFor(sprites.size(), [&](std::size_t index) {
        const SpriteRecipe& sprite = sprites[index];
        rasters[index] = Rasterise(sprite, context);
        // The label is the name without its folder and the separator after it, so "ui/coin" in
        // folder "ui" becomes "coin".
        cells[index] = {sprite.Name.substr(sprite.Folder.size() + 1), {{&rasters[index]}}, rasters[index].Box};
    });
    const int columns = ColumnsFor(cells.size());
    return DrawContactSheet(cells, columns, SheetWidth / columns, PanelGround);
}

Bitmap FigureSheet(const BakeContext& context, const std::string& prefix, std::span<const std::string> clips) {
    ArtPlan plan = Plan(context);
    std::erase_if(plan.Figures,
                  [&](const FigureRecipe& figure) { return !Matches(figure.Name, figure.Place, prefix); });
    // Optionals allow empty slots for a type with no default constructor, so that threads can
    // build the models in place.
    std::vector<std::optional<FigureModel>> models(plan.Figures.size());
    ParallelFor(models.size(), [&](std::size_t index) { models[index].emplace(plan.Figures[index], plan, context); });

    std::vector<SheetCell> cells;
    // Cells are added on one thread, which keeps the figures in plan order.
    for (std::optional<FigureModel>& model : models)
        model->AddCells(clips, cells);
    if (cells.empty())
        throw BakeError(prefix, "no figure or art file that begins with this has such clips");
    const int step = clips.empty() ? 1 : PosesPerClip;
    // Rounds down to a multiple of the poses per clip, so that the four poses of a clip share a
    // row: 24 cells give 6 columns, which become 4. The minimum of 4 from ColumnsFor keeps the
    // result above zero.
    const int columns = ColumnsFor(cells.size()) / step * step;
    return DrawContactSheet(cells, columns, SheetWidth / columns, FieldGround);
}

} // namespace brackwold
