#include "bake/art/atlas.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace brackwold {
namespace {

// Cells start on multiples of this, so that the first mipmap levels do not mix neighbours.
constexpr int Grid = 4;

int CellSize(int texels) {
    return (texels + 2 * Atlas::Padding + Grid - 1) / Grid * Grid;
}

// Small groups get a roughly square page and not one long strip.
int ShelfWidth(std::span<const Bitmap* const> pictures, int pageSize) {
    constexpr double Slack = 1.2;
    double area = 0;
    int widest = 0;
    for (const Bitmap* picture : pictures) {
        area += CellSize(picture->Width) * CellSize(picture->Height);
        widest = std::max(widest, CellSize(picture->Width));
    }
    return std::clamp(static_cast<int>(std::sqrt(area) * Slack), widest, std::max(widest, pageSize));
}

void Paste(const Bitmap& picture, Atlas::Spot spot, Bitmap& page) {
    for (int y = -Atlas::Padding; y < picture.Height + Atlas::Padding; ++y) {
        for (int x = -Atlas::Padding; x < picture.Width + Atlas::Padding; ++x) {
            page.At(spot.X + x, spot.Y + y) =
                picture.At(std::clamp(x, 0, picture.Width - 1), std::clamp(y, 0, picture.Height - 1));
        }
    }
}

} // namespace

Atlas PackAtlas(std::span<const Bitmap* const> pictures, int pageSize) {
    std::vector<std::size_t> tallestFirst(pictures.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    std::ranges::sort(tallestFirst, {}, [&](std::size_t index) { return std::pair(-pictures[index]->Height, index); });

    Atlas atlas;
    atlas.Spots.resize(pictures.size());
    const int shelfWidth = ShelfWidth(pictures, pageSize);
    int x = 0;
    int shelfTop = 0;
    for (const std::size_t index : tallestFirst) {
        const int width = CellSize(pictures[index]->Width);
        const int height = CellSize(pictures[index]->Height);
        if (x + width > shelfWidth) {
            x = 0;
            shelfTop = atlas.Pages.back().Height;
        }
        if (atlas.Pages.empty() || (shelfTop > 0 && shelfTop + height > pageSize)) {
            atlas.Pages.emplace_back();
            shelfTop = 0;
        }
        atlas.Spots[index] = {static_cast<int>(atlas.Pages.size()) - 1, x + Atlas::Padding, shelfTop + Atlas::Padding};
        x += width;
        Bitmap& page = atlas.Pages.back();
        page.Width = std::max(page.Width, x);
        page.Height = std::max(page.Height, shelfTop + height);
    }

    for (Bitmap& page : atlas.Pages)
        page = Bitmap(page.Width, page.Height);
    for (std::size_t index = 0; index < pictures.size(); ++index)
        Paste(*pictures[index], atlas.Spots[index], atlas.Pages[atlas.Spots[index].Page]);
    return atlas;
}

} // namespace brackwold
