#include "engine/animation/rig.h"
#include "engine/animation/rig_library.h"
#include "engine/assets/assets.h"
#include "engine/scene/node.h"
#include "playtest/core/gallery.h"

namespace brackwold {
namespace {

/// How much of its cell a figure's longer side takes, leaving room for wings and weapons to swing.
constexpr float CellShare = 0.7f;

void ShowWalking(Node& place, const std::string& figure) {
    Rig& rig = place.Add<Rig>();
    rig.SetFigure(figure);
    rig.SetFit(CellShare);
    if (rig.HasClip("walk"))
        rig.Play("walk", true);
}

void Fill(Gallery& gallery) {
    std::vector<SheetCell> cells;
    for (const std::string& name : gallery.Content().Shared<RigLibrary>().FigureNames())
        cells.push_back({name, [name](Node& place) { ShowWalking(place, name); }});
    gallery.AddSheet("figures", cells, {.Columns = 6, .CellUnits = 1, .Seconds = 0.15f});
}

const Registered<GallerySection> Figures({"figures", Fill});

} // namespace
} // namespace brackwold
