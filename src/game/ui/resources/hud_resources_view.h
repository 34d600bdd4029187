#pragma once

#include "engine/scene/component.h"
#include "game/economy/currency_type.h"

namespace brackwold {

class Button;
class Image;
class Label;
class ProgressBar;

/// One counter of a resource bar: `<ui.resource currency="Coins"/>`, or `<ui.resource heroShards="true"/>` for the
/// shards of the hero who is being previewed.
class HudResourceItemView final : public Component {
public:
    CurrencyType Currency = CurrencyType::Coins;
    bool HeroShards = false;
    /// Where flying rewards land.
    Image* Icon = nullptr;
    Label* Amount = nullptr;
    /// These three are for what refills by itself.
    Node* Timer = nullptr;
    Label* Time = nullptr;
    Image* Fill = nullptr;
    /// Covers the counter, and is shown where the shop sells more of it.
    Button* ShopButton = nullptr;

    COMPONENT(HudResourceItemView, Currency, HeroShards, Icon, Amount, Timer, Time, Fill, ShopButton);
};

/// The strip of counters at the top of a screen. It holds whichever counters that screen needs.
class HudResourcesView final : public Component {
public:
    std::vector<HudResourceItemView*> Items() const;
    /// Throws when the bar has no such counter.
    HudResourceItemView& Item(CurrencyType currency) const;

    COMPONENT(HudResourcesView);
};

} // namespace brackwold
