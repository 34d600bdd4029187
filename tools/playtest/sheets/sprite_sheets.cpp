/*
 * Lays out the sprites of the catalog on contact sheets, one sheet for each top folder in the
 * sprites' names. Fill sorts the sprites into cells, and each cell calls ShowFitted to draw its
 * sprite centred and at a common size. The cells refer to the catalog's sprites, so the catalog
 * must outlive them.
 */
#include "engine/assets/assets.h"
#include "engine/render/sprite_catalog.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "playtest/core/gallery.h"

#include <map>

namespace brackwold {
namespace {

/// How much of its cell a sprite's longer side takes.
constexpr float CellShare = 0.7f;

void ShowFitted(Node& place, const Sprite& sprite) {
    Node& node = place.CreateChild();
    auto& renderer = node.Add<SpriteRenderer>();
    renderer.ShowSprite(&sprite);
    // The bounds are those of the sprite just shown, so they can't be read before ShowSprite.
    const Rect bounds = renderer.LocalBounds().value();
    // The longer side decides: a sprite of 2 by 1 gets 0.7 / 2 = 0.35 and ends up 0.7 by 0.35.
    const float scale = CellShare / std::max(bounds.Width(), bounds.Height());
    node.SetLocalScale(scale);
    // The position is in the parent's units, so the centre is scaled too. A centre at (1, 0.5)
    // with scale 0.35 moves the node by (-0.35, -0.175).
    node.SetLocalPosition(-bounds.Center() * scale);
}

void Fill(Gallery& gallery) {
    std::map<std::string, std::vector<SheetCell>> folders;
    for (const Sprite& sprite : gallery.Content().Shared<SpriteCatalog>().All()) {
        // Only the first slash splits: "a/b/c" goes to folder "a" as "b/c". Without a slash, npos
        // + 1 wraps to 0, and the whole name serves as both folder and label.
        const std::size_t slash = sprite.Name.find('/');
        folders[sprite.Name.substr(0, slash)].push_back(
            {sprite.Name.substr(slash + 1), [&sprite](Node& place) { ShowFitted(place, sprite); }});
    }
    for (const auto& [folder, cells] : folders)
        gallery.AddSheet("sprites/" + folder, cells, {.Columns = 10, .CellUnits = 1});
}

const Registered<GallerySection> Sprites({"sprites", Fill});

} // namespace
} // namespace brackwold
