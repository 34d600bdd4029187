/*
 * Gives the hero offer's tile its widgets and three small helpers for its presenter, which also
 * fills the public fields directly. Visibility switches the whole node, so the button, portrait
 * and texts come and go together.
 */
#pragma once

#include "engine/text/label.h"
#include "game/ui/controls/reactive_button.h"

namespace brackwold {

class HeroRotatingOfferTileView final : public Component {
public:
    ReactiveButton* OfferButton = nullptr;
    Label* TimeLeftText = nullptr;
    Image* Portrait = nullptr;
    Label* HeroName = nullptr;

    bool Visible() const { return GetNode().IsActiveSelf(); }
    void SetVisible(bool visible) { GetNode().SetActive(visible); }
    void SetTimeLeftText(const std::string& text) { TimeLeftText->SetText(text); }

    COMPONENT(HeroRotatingOfferTileView, OfferButton, TimeLeftText, Portrait, HeroName);
};

} // namespace brackwold
