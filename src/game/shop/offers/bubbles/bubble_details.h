#pragma once

#include "base/reactive/reactive_property.h"
#include "base/records/named_enum.h"
#include "engine/render/sprite_ref.h"

#include <functional>
#include <optional>
#include <string>

namespace brackwold {

class BubbleView;

/// The look of a bubble: the usual one, or the lucky draw's with a portrait.
NAMED_ENUM(BubbleViewPresetType, Default, LuckyDraw);

/// What one bubble shows and does. It carries a countdown or else a fixed label; the reactive parts are followed for
/// as long as the bubble's set-up lives.
struct BubbleDetails {
    const ReactiveProperty<double>* SecondsLeft = nullptr;
    std::optional<std::string> Description;
    /// What a bubble with a countdown is, in its own title's words. Out of its row, in the panel of those that the row
    /// has no room for, a countdown alone does not tell the treasure road from an offer; that panel shows it.
    std::string Name;
    /// An event's bubble, which never shows the percentage off.
    bool OfferRoad = false;
    SpriteRef BubbleIcon;
    bool ShowPercentageOff = false;
    int OfferValue = 0;
    std::function<void()> BubbleClick;
    BubbleViewPresetType PresetType = BubbleViewPresetType::Default;
    const ReactiveProperty<bool>* ShowNotification = nullptr;
    const ReactiveProperty<bool>* ShowFreeIndicator = nullptr;
    /// Run by the owner once the bubble is set up.
    std::function<void(BubbleView&)> OnBubbleActivated;
};

} // namespace brackwold
