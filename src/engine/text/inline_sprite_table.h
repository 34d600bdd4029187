#pragma once

#include "base/collections/ordered_dictionary.h"

#include <string>
#include <string_view>

namespace brackwold {

class Assets;
class SpriteCatalog;
struct Sprite;

/// What `<sprite=…>` in a text stands for, from assets/fonts/inline_sprites.json.
/// Use `assets.Shared<InlineSpriteTable>()`.
class InlineSpriteTable {
public:
    /// Throws `ContentError` when a row names a sprite that does not exist.
    explicit InlineSpriteTable(Assets& assets);

    /// By a name in the table, by a position in it, or by the path of any sprite, as in "items/gems". Letter case
    /// does not count. Gives null and logs an error when there is none.
    const Sprite* Get(std::string_view key) const;

private:
    const SpriteCatalog& _catalog;
    OrderedDictionary<std::string, const Sprite*> _sprites;
};

} // namespace brackwold
