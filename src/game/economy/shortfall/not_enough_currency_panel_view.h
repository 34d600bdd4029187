#pragma once

#include "engine/text/label.h"
#include "game/ui/panels/panel_view.h"

#include <vector>

namespace brackwold {

/// One item that is lacking.
class MissingItemView final : public Component {
public:
    Image* Icon = nullptr;
    Label* ItemName = nullptr;
    Label* Amount = nullptr;

    COMPONENT(MissingItemView, Icon, ItemName, Amount);
};

class NotEnoughCurrencyPanelView final : public PanelView {
public:
    Label* Header = nullptr;
    std::vector<MissingItemView*> Items;
    ReactiveButton* PlayBtn = nullptr;
    ReactiveButton* ShopBtn = nullptr;
    ReactiveButton* BuyBtn = nullptr;
    /// To the runic portal, for hero shards and skill books.
    ReactiveButton* HeroShardsBtn = nullptr;

    COMPONENT(NotEnoughCurrencyPanelView, Header, Items, PlayBtn, ShopBtn, BuyBtn, HeroShardsBtn);
};

} // namespace brackwold
