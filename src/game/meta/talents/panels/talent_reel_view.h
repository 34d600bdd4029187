#pragma once

#include "base/tween/tween.h"
#include "engine/scene/component.h"
#include "game/meta/talents/talent_rarity.h"

namespace brackwold {

class ParticleEmitter;
class TalentView;
class Widget;

/// One column of the slot machine. It runs from its first card to its last but one, which is the result.
class TalentReelView final : public Component {
public:
    const std::vector<TalentView*>& Cards() const { return _cards; }
    TalentView& Result() const { return *_cards[_cards.size() - 2]; }

    /// Puts the first card in the window.
    void Rewind();

    /// Ends in sparks for all but a common result.
    Tween Spin(TalentRarity result, float seconds);

private:
    void Celebrate(TalentRarity result);

    Widget* _strip = nullptr;
    std::vector<TalentView*> _cards;

    /// For the rarities above common, in their order.
    std::vector<ParticleEmitter*> _sparks;

    /// From one card to the next.
    float _pitch = 0;

    COMPONENT(TalentReelView, _strip, _cards, _sparks, _pitch);
};

} // namespace brackwold
