#pragma once

#include "engine/render/sprite.h"
#include "engine/render/sprite_ref.h"
#include "engine/render/texture.h"

#include <deque>
#include <filesystem>
#include <string_view>
#include <unordered_map>

namespace brackwold {

class Assets;

/// Every sprite of the game, by its path under assets/art: "ui/panel", "effects/glow".
class SpriteCatalog {
public:
    SpriteCatalog() = default;
    /// The baked sprites. Use `assets.Shared<SpriteCatalog>()`, or inject it.
    explicit SpriteCatalog(Assets& assets);
    SpriteCatalog(const SpriteCatalog&) = delete;
    SpriteCatalog& operator=(const SpriteCatalog&) = delete;

    /// Reads an atlas index, but none of its pages. Throws `ContentError`.
    ///
    ///     page FILE WIDTH HEIGHT
    ///     sprite NAME X Y WIDTH HEIGHT SIZE_X SIZE_Y PIVOT_X PIVOT_Y LEFT BOTTOM RIGHT TOP
    ///
    /// A sprite lies on the page named last. Its first four numbers are pixels from the top-left corner.
    void Load(std::string_view index, const std::filesystem::path& indexFile);

    /// Replaces any sprite of the same name.
    const Sprite& Add(Sprite sprite);

    /// Null when there is no such sprite.
    const Sprite* Find(std::string_view name) const;

    /// Null for an empty reference; also for a dangling one, which is logged as an error.
    const Sprite* Get(const SpriteRef& reference) const;

    /// In the order of the index.
    const std::deque<Sprite>& All() const { return _sprites; }

private:
    bool ReadLine(std::string_view line, const std::filesystem::path& folder);

    std::deque<Texture> _pages;
    std::deque<Sprite> _sprites;
    std::unordered_map<std::string_view, const Sprite*> _byName;
};

} // namespace brackwold
