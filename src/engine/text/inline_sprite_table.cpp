/*
 * Turns the key of an inline sprite into a sprite. The table is read once and each row's path is
 * resolved then, so a wrong row fails at loading and the stored pointers are never null.
 */
#include "engine/text/inline_sprite_table.h"

#include "base/log/log.h"
#include "base/records/serialization.h"
#include "base/text/strings.h"
#include "engine/assets/assets.h"
#include "engine/render/sprite_catalog.h"

namespace brackwold {

namespace {

constexpr std::string_view TableFile = "fonts/inline_sprites.json";

} // namespace

InlineSpriteTable::InlineSpriteTable(Assets& assets) : _catalog(assets.Shared<SpriteCatalog>()) {
    using Rows = OrderedDictionary<std::string, std::string>;
    for (const auto& [name, path] : ParseRecord<Rows>(assets.Read(TableFile), JsonFormat::Tuning(), TableFile)) {
        const Sprite* sprite = _catalog.Find(path);
        if (!sprite)
            throw ContentError(TableFile, fmt::format("'{}' names the sprite '{}', which does not exist", name, path));
        _sprites.SetValue(ToLower(name), sprite);
    }
}

const Sprite* InlineSpriteTable::Get(std::string_view key) const {
    const std::string name = ToLower(key);
    // Names go before positions, so a row named "2" wins over the row at position 2.
    if (const Sprite* const* listed = _sprites.Find(name))
        return *listed;
    // Positions count from 0 in the table's order. A number out of range is not an error yet; it
    // is still tried as a path below.
    if (const std::optional<int> index = ParseInteger<int>(name); index && *index >= 0 && *index < _sprites.Count())
        return _sprites.GetItem(*index).second;
    const Sprite* sprite = _catalog.Find(name);
    if (!sprite)
        LogError("{}: there is no inline sprite '{}'", TableFile, key);
    return sprite;
}

} // namespace brackwold
