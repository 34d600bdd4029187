/*
 * Turns planned sprites into atlas pages with a text index, and planned figures into JSON. BakeArt
 * builds the plan, has the previews added as further sprites, and hands it to BakeAtlases, which
 * sorts the sprites into groups. A group draws its distinct pictures, packs them and writes files
 * whose names carry a hash of its contents, so an unchanged group is read back instead of drawn.
 * Groups point into the plan's sprite list, which must not change while they live.
 */
#include "bake/art/bake_art.h"

#include "bake/art/atlas.h"
#include "bake/art/figure_previews.h"
#include "bake/art/rasteriser.h"
#include "bake/core/parallel.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace brackwold {
namespace {

namespace fs = std::filesystem;

const fs::path AtlasFolder = "atlas";
const fs::path IndexFile = AtlasFolder / "index.txt";

// The pivot becomes a share of the box, counted from the bottom left: a corner of (10, 20), a size
// of (40, 80) and a pivot of (30, 100) give 0.5 and 0. Slices go out as left, bottom, right, top,
// unlike their order in the recipe.
std::string IndexLine(const SpriteRecipe& sprite, const Raster& raster, Atlas::Spot spot) {
    const Vec2 size = raster.Box.Size / sprite.Unit;
    const Vec2 pivot = sprite.Pivot - raster.Box.Corner;
    const auto [left, top, right, bottom] = sprite.Slice;
    return fmt::format("sprite {} {} {} {} {} {:g} {:g} {:g} {:g} {:g} {:g} {:g} {:g}\n", sprite.Name, spot.X, spot.Y,
                       raster.Image.Width, raster.Image.Height, size.X, size.Y, pivot.X / raster.Box.Size.X,
                       1 - pivot.Y / raster.Box.Size.Y, left / sprite.Unit, bottom / sprite.Unit, right / sprite.Unit,
                       top / sprite.Unit);
}

/// The sprites of one folder, which share pages.
class SpriteGroup {
public:
    void Add(const SpriteRecipe& sprite) {
        const std::string pixels = ContentHash(PixelRecipeOf(sprite));
        // Sprites with equal pixels share one picture, even when their names, pivots or units
        // differ.
        const auto [picture, isNew] = _pictureByPixels.emplace(pixels, _pictures.size());
        if (isNew)
            _pictures.push_back(&sprite);
        _sprites.emplace_back(&sprite, picture->second);
        _pageSize = std::min(_pageSize, sprite.PageSize);
        // Holds what decides the index lines and the layout. A new field that IndexLine uses has
        // to go in here too, or Bake would find the old lines under an unchanged name.
        _recipe += fmt::format("{} {} {} {} {} {} {}\n", sprite.Name, pixels, sprite.Unit, sprite.Pivot.X,
                               sprite.Pivot.Y, fmt::join(sprite.Slice, " "), sprite.PageSize);
    }

    /// Brings the pages up to date, and gives the group's lines of the index. They are kept beside the pages, under
    /// a name that changes with any of the sprites.
    std::string Bake(const BakeContext& context) const {
        const fs::path linesFile = AtlasFolder / (Stem() + ".txt");
        if (std::optional<std::string> known = ReadIfPresent(context.Output / linesFile))
            return std::move(*known);

        std::vector<Raster> rasters(_pictures.size());
        ParallelFor(rasters.size(), [&](std::size_t index) { rasters[index] = Rasterise(*_pictures[index], context); });
        std::vector<const Bitmap*> images;
        images.reserve(rasters.size());
        for (const Raster& raster : rasters)
            images.push_back(&raster.Image);
        const Atlas atlas = PackAtlas(images, _pageSize);

        std::vector<std::string> pages(atlas.Pages.size());
        ParallelFor(pages.size(), [&](std::size_t index) {
            const Bitmap& page = atlas.Pages[index];
            const std::string file = fmt::format("{}.{}.png", Stem(), index);
            context.Write(AtlasFolder / file, page.ToPng());
            pages[index] = fmt::format("page {} {} {}\n", file, page.Width, page.Height);
        });
        // Waits until the page lines are set, since a page's sprites are appended below its own
        // line.
        for (const auto& [sprite, picture] : _sprites)
            pages[atlas.Spots[picture].Page] += IndexLine(*sprite, rasters[picture], atlas.Spots[picture]);

        const std::string lines = fmt::format("{}", fmt::join(pages, ""));
        // Comes after the pages, so that a bake that stops halfway leaves no lines file and is
        // done again.
        context.Write(linesFile, lines);
        return lines;
    }

    /// What the names of the group's files begin with.
    std::string Stem() const {
        constexpr std::size_t HashDigits = 12;
        // There is a front picture because BakeAtlases creates a group by adding a sprite to it.
        // The group `a/b` gives a flat name that begins with `a-b-`.
        std::string folder = _pictures.front()->Group;
        std::ranges::replace(folder, '/', '-');
        return folder + "-" + ContentHash(fmt::format("{}\n{}", Atlas::Layout, _recipe)).substr(0, HashDigits);
    }

private:
    std::map<std::string, std::size_t> _pictureByPixels;
    std::vector<const SpriteRecipe*> _pictures;
    std::vector<std::pair<const SpriteRecipe*, std::size_t>> _sprites;
    /// The smallest that any of its files asks for.
    int _pageSize = Atlas::PageSize;
    std::string _recipe;
};

void BakeAtlases(const ArtPlan& plan, const BakeContext& context) {
    std::map<std::string, SpriteGroup> groups;
    for (const SpriteRecipe& sprite : plan.Sprites)
        groups[sprite.Group].Add(sprite);

    std::string index;
    std::set<fs::path> current{IndexFile.stem()};
    for (const auto& [folder, group] : groups) {
        index += group.Bake(context);
        current.insert(group.Stem());
    }
    context.Write(IndexFile, index);

    // Taking the stem twice reduces both `x.0.png` and `x.txt` to `x`, the form that Stem gives.
    for (const fs::path& file : fs::directory_iterator(context.Output / AtlasFolder)) {
        if (!current.contains(file.stem().stem()))
            fs::remove(file);
    }
}

std::string FigureIndex(const ArtPlan& plan) {
    // Starts as an object, so that a plan without figures gives {} and not null.
    nlohmann::ordered_json index = nlohmann::ordered_json::object();
    for (const FigureRecipe& figure : plan.Figures) {
        index[figure.Name] = {
            {"Rig", figure.Rig}, {"Scale", figure.Scale}, {"Prefix", figure.Prefix}, {"Pieces", figure.Pieces}};
    }
    return index.dump();
}

} // namespace

void BakeArt(const BakeContext& context) {
    const std::vector<SourceFile> sources = context.ReadSources(ArtFolder, ".svg");
    // The previews pose the figures by their rigs.
    std::vector<SourceFile> inputs = sources;
    std::ranges::move(context.ReadSources("assets/rigs", ".json"), std::back_inserter(inputs));
    context.RunIfChanged("art", inputs, [&] {
        ArtPlan plan = PlanArt(ArtLibrary(sources, context.Root / IconSetFile));
        // Has to come before BakeAtlases: appending sprites could move those that the groups point
        // to.
        AddFigurePreviews(plan, context);
        BakeAtlases(plan, context);
        context.Write("figures.json", FigureIndex(plan));
    });
}

} // namespace brackwold
