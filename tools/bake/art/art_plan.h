#pragma once

#include "bake/art/art_library.h"
#include "base/math/vec2.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace brackwold {

/// A rectangle in a drawing's own pixels, where Y runs down.
struct ArtBox {
    Vec2 Corner;
    Vec2 Size;
};

/// Everything that decides one sprite.
struct SpriteRecipe {
    std::string Name;
    std::string Place;
    /// Below the art folder: where its file lies, and the start of its name.
    std::string Folder;
    /// Sprites of one group share atlas pages: those of a folder, or of one file or variant.
    std::string Group;
    /// Plain SVG elements.
    std::string Drawing;
    /// Without one, the sprite is trimmed to what is drawn.
    std::optional<ArtBox> Box;
    Vec2 Pivot;
    /// Left, top, right and bottom.
    std::array<float, 4> Slice{};
    /// Drawing pixels in one unit of the game.
    float Unit = 1;
    /// Texels in one drawing pixel.
    float Detail = 1;
    /// The longest side of its group's pages, in texels. Smaller pages let a screen that shows a few pictures of a
    /// large group hold only the pages that those lie on.
    int PageSize = 2048;
};

/// A skin of a rig. Its sprites are named `Prefix` + piece, and measured in drawing pixels.
struct FigureRecipe {
    std::string Name;
    std::string Place;
    std::string Rig;
    std::string Prefix;
    /// Field units in one drawing pixel.
    float Scale = 1;
    /// Where its pieces' pages are grouped.
    std::string Group;
    std::vector<std::string> Pieces;
};

struct ArtPlan {
    std::vector<SpriteRecipe> Sprites;
    std::vector<FigureRecipe> Figures;
};

/// Lists what the art files ask for, in their order.
ArtPlan PlanArt(const ArtLibrary& library);

} // namespace brackwold
