#include "bake/sheet/sheets.h"

#include "bake/art/bake_art.h"
#include "bake/core/bake_error.h"
#include "bake/core/parallel.h"
#include "bake/sheet/contact_sheet.h"

namespace brackwold {
namespace {

constexpr int SheetWidth = 1600;
constexpr std::uint32_t PanelGround = 0x57508a;

ArtPlan Plan(const BakeContext& context) {
    return PlanArt(ArtLibrary(context.ReadSources(ArtFolder, ".svg"), context.Root / IconSetFile));
}

bool Matches(const std::string& name, const std::string& place, const std::string& prefix) {
    return name.starts_with(prefix) || place.starts_with((ArtFolder / prefix).string());
}

int ColumnsFor(std::size_t cells) {
    return std::clamp(CeilToInt(std::sqrt(cells * 1.5)), 4, 14);
}

} // namespace

Bitmap SpriteSheet(const BakeContext& context, const std::string& prefix) {
    std::vector<SpriteRecipe> sprites = Plan(context).Sprites;
    std::erase_if(sprites, [&](const SpriteRecipe& sprite) { return !Matches(sprite.Name, sprite.Place, prefix); });
    if (sprites.empty())
        throw BakeError(prefix, "no sprite or art file begins with this");

    std::vector<Raster> rasters(sprites.size());
    std::vector<SheetCell> cells(sprites.size());
    ParallelFor(sprites.size(), [&](std::size_t index) {
        const SpriteRecipe& sprite = sprites[index];
        rasters[index] = Rasterise(sprite, context);
        cells[index] = {sprite.Name.substr(sprite.Group.size() + 1), {{&rasters[index]}}, rasters[index].Box};
    });
    const int columns = ColumnsFor(cells.size());
    return DrawContactSheet(cells, columns, SheetWidth / columns, PanelGround);
}

} // namespace brackwold
