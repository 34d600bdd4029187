#include "bake/art/atlas.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

namespace brackwold {
namespace {

// Cells start on multiples of this, so that the first mipmap levels do not mix neighbours.
constexpr int Grid = 4;

int CellSize(int texels) {
    return (texels + 2 * Atlas::Padding + Grid - 1) / Grid * Grid;
}

struct Cell {
    int Width = 0;
    int Height = 0;
};

/// The top edge of what a page holds so far, from left to right. A cell goes where its top would be lowest, so that
/// a short picture fills the gap beside a tall one rather than starting a row of its own.
class Skyline {
public:
    explicit Skyline(int width) : _steps{{0, 0, width}} {}

    /// The top-left corner of the lowest place for a cell whose bottom stays within `height`, the leftmost of equals.
    std::optional<Atlas::Spot> Find(Cell cell, int height) const {
        std::optional<Atlas::Spot> best;
        for (std::size_t first = 0; first < _steps.size(); ++first) {
            const int x = _steps[first].X;
            if (x + cell.Width > _steps.back().X + _steps.back().Width)
                break;
            int y = 0;
            for (std::size_t step = first; step < _steps.size() && _steps[step].X < x + cell.Width; ++step)
                y = std::max(y, _steps[step].Y);
            if (y + cell.Height <= height && (!best || y < best->Y))
                best = Atlas::Spot{.X = x, .Y = y};
        }
        return best;
    }

    void Place(Atlas::Spot spot, Cell cell) {
        const int right = spot.X + cell.Width;
        std::vector<Step> steps;
        for (const Step& step : _steps) {
            if (step.X < spot.X)
                steps.push_back({step.X, step.Y, std::min(step.Width, spot.X - step.X)});
            if (step.X + step.Width > right)
                steps.push_back({std::max(step.X, right), step.Y, step.X + step.Width - std::max(step.X, right)});
        }
        steps.push_back({spot.X, spot.Y + cell.Height, cell.Width});
        std::ranges::sort(steps, {}, &Step::X);
        _steps.clear();
        for (const Step& step : steps) {
            if (!_steps.empty() && _steps.back().Y == step.Y)
                _steps.back().Width += step.Width;
            else
                _steps.push_back(step);
        }
    }

private:
    struct Step {
        int X;
        int Y;
        int Width;
    };
    std::vector<Step> _steps;
};

struct Layout {
    std::vector<Atlas::Spot> Spots;
    std::vector<Cell> Pages;

    long long Area() const {
        return std::accumulate(Pages.begin(), Pages.end(), 0LL,
                               [](long long sum, Cell page) { return sum + 1LL * page.Width * page.Height; });
    }
};

/// Tallest first, onto pages `width` wide and at most `pageSize` high, or as high as one cell needs.
Layout LayOut(std::span<const Cell> cells, std::span<const std::size_t> order, int width, int pageSize) {
    Layout layout;
    layout.Spots.resize(cells.size());
    std::optional<Skyline> skyline;
    for (const std::size_t index : order) {
        const Cell cell = cells[index];
        std::optional<Atlas::Spot> spot = skyline ? skyline->Find(cell, pageSize) : std::nullopt;
        if (!spot) {
            skyline.emplace(width);
            layout.Pages.emplace_back();
            spot = skyline->Find(cell, std::max(pageSize, cell.Height));
        }
        skyline->Place(*spot, cell);
        Cell& page = layout.Pages.back();
        page.Width = std::max(page.Width, spot->X + cell.Width);
        page.Height = std::max(page.Height, spot->Y + cell.Height);
        layout.Spots[index] = {static_cast<int>(layout.Pages.size()) - 1, spot->X, spot->Y};
    }
    return layout;
}

// Of pages about as wide as they are high, the width that leaves the least room unused. A narrower page may hold
// fewer of its pictures side by side, but a small group still gets a roughly square page and not one long strip.
Layout LayOutTightly(std::span<const Cell> cells, std::span<const std::size_t> order, int pageSize) {
    double area = 0;
    int widest = 0;
    for (const Cell cell : cells) {
        area += static_cast<double>(cell.Width) * cell.Height;
        widest = std::max(widest, cell.Width);
    }
    std::optional<Layout> best;
    for (const double slack : {1.0, 1.05, 1.1, 1.15, 1.2, 1.3, 1.4}) {
        const int width =
            std::clamp(static_cast<int>(std::sqrt(area) * slack) / Grid * Grid, widest, std::max(widest, pageSize));
        Layout layout = LayOut(cells, order, width, pageSize);
        if (!best || layout.Area() < best->Area())
            best = std::move(layout);
    }
    return std::move(*best);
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
    std::vector<Cell> cells;
    cells.reserve(pictures.size());
    for (const Bitmap* picture : pictures)
        cells.push_back({CellSize(picture->Width), CellSize(picture->Height)});
    if (cells.empty())
        return {};

    const Layout layout = LayOutTightly(cells, tallestFirst, pageSize);
    Atlas atlas;
    for (const Cell page : layout.Pages)
        atlas.Pages.emplace_back(page.Width, page.Height);
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        const Atlas::Spot spot = layout.Spots[index];
        atlas.Spots.push_back({spot.Page, spot.X + Atlas::Padding, spot.Y + Atlas::Padding});
        Paste(*pictures[index], atlas.Spots.back(), atlas.Pages[spot.Page]);
    }
    return atlas;
}

} // namespace brackwold
