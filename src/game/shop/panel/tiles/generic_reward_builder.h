#pragma once

#include "base/inject/inject.h"
#include "base/math/color.h"
#include "engine/render/sprite_ref.h"
#include "game/economy/item_dto.h"

#include <string>

namespace brackwold {

class GenericRewardVerticalListView;
class ItemCatalog;
struct HeroConfig;
struct JewelsConfig;

struct RewardLine {
    SpriteRef Icon;
    std::string Text;
    std::int64_t Amount = 0;
};

/// A payout item as one short line, for the lists of tiles and the tooltips of payout slots. What it cannot describe
/// (an item of an unbuilt kind) throws, so that the tile that asked stops its set-up.
class GenericRewardBuilder {
public:
    /// The highlight colours a jewel's level.
    RewardLine GetIconAndDescription(const ItemDto& item, Color highlight) const;
    /// Replaces the list's lines with one for each item.
    void Build(const ItemList& items, GenericRewardVerticalListView& list, Color highlight) const;

private:
    std::string DescribeOther(const ItemDto& item) const;

    const ItemCatalog& _catalog = Inject();
    const HeroConfig& _heroes = Inject();
    const JewelsConfig& _jewels = Inject();
};

} // namespace brackwold
