/*
 * Parses an atlas index into page textures and sprites, and finds sprites by name. Load cuts the
 * text into lines; ReadLine turns a line into a page or, through Add, a sprite on the page before
 * it, so a sprite with no page yet is refused. Pages and sprites sit in deques that only grow at
 * the end, which keeps the pointers in _byName and Sprite::Page valid for the catalog's life.
 */
#include "engine/render/sprite_catalog.h"

#include "base/log/log.h"
#include "engine/assets/assets.h"

#include <charconv>

namespace brackwold {

namespace {

constexpr std::string_view IndexPath = "baked/atlas/index.txt";

/// Takes the text up to the next separator off the front.
std::string_view Take(std::string_view& text, char separator) {
    const std::string_view taken = text.substr(0, text.find(separator));
    // The last word has no separator after it, so the count is held to what is left.
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

/// True when the text holds these numbers and nothing more.
bool ReadNumbers(std::string_view text, auto&... numbers) {
    const auto read = [&](auto& number) {
        const std::string_view word = Take(text, ' ');
        const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
        // The number has to fill the word: "12px" stops short of its end, and the empty word
        // between two spaces is an error.
        return error == std::errc{} && end == word.end();
    };
    return (read(numbers) && ...) && text.empty();
}

} // namespace

SpriteCatalog::SpriteCatalog(Assets& assets) {
    Load(assets.Read(IndexPath), assets.Locate(IndexPath));
}

void SpriteCatalog::Load(std::string_view index, const std::filesystem::path& indexFile) {
    const std::filesystem::path folder = indexFile.parent_path();
    for (int number = 1; !index.empty(); ++number) {
        const std::string_view line = Take(index, '\n');
        if (!line.empty() && !ReadLine(line, folder))
            throw ContentError(indexFile.string(), number, "this is neither a page nor a sprite on one");
    }
}

const Sprite& SpriteCatalog::Add(Sprite sprite) {
    const Sprite& added = _sprites.emplace_back(std::move(sprite));
    // A replaced sprite stays in _sprites, because the map's key still views its Name and callers
    // may hold its address.
    _byName[added.Name] = &added;
    return added;
}

const Sprite* SpriteCatalog::Find(std::string_view name) const {
    const auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : found->second;
}

const Sprite* SpriteCatalog::Get(const SpriteRef& reference) const {
    const Sprite* sprite = Find(reference.Name);
    if (reference && !sprite)
        LogError("There is no sprite \"{}\"", reference.Name);
    return sprite;
}

bool SpriteCatalog::ReadLine(std::string_view line, const std::filesystem::path& folder) {
    const std::string_view kind = Take(line, ' ');
    const std::string_view name = Take(line, ' ');
    if (int width = 0, height = 0; kind == "page" && ReadNumbers(line, width, height)) {
        _pages.emplace_back(folder / name, width, height);
        return true;
    }

    Sprite sprite{.Name = std::string(name)};
    Vec2 corner;
    Vec2 pixels;
    SpriteBorder& border = sprite.Border;
    if (kind != "sprite" || _pages.empty() ||
        !ReadNumbers(line, corner.X, corner.Y, pixels.X, pixels.Y, sprite.Size.X, sprite.Size.Y, sprite.Pivot.X,
                     sprite.Pivot.Y, border.Left, border.Bottom, border.Right, border.Top))
        return false;

    sprite.Page = &_pages.back();
    const Vec2 perPixel{1.0f / sprite.Page->Width(), 1.0f / sprite.Page->Height()};
    // The first corner is the bottom left, the second the top right, though pixels count
    // downwards. A 30 by 40 sprite at 10, 20 on a 100 by 200 page gets (0.1, 0.3) and (0.4, 0.1).
    sprite.Uv = {(corner + Vec2{0, pixels.Y}) * perPixel, (corner + Vec2{pixels.X, 0}) * perPixel};
    Add(std::move(sprite));
    return true;
}

} // namespace brackwold
