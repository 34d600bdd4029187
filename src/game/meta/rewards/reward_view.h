#pragma once

#include "base/reactive/observable.h"
#include "base/records/named_enum.h"
#include "engine/scene/component.h"

namespace brackwold {

NAMED_ENUM(FlipStateType, Unflipped, Flipping, FlippedOnHalf, FlippedCompletely);
NAMED_ENUM(GeneralRarity, Common, Great, Rare, Epic, Legendary, Ascended, Mythic);

/// A reward drawn as a card, with the nodes "front" and "back".
class RewardView : public Component {
public:
    FlipStateType FlipState() const { return _flipState; }
    void SetFlipState(FlipStateType state) {
        _flipState = state;
        _front->SetActive(state >= FlipStateType::FlippedOnHalf);
        _back->SetActive(state < FlipStateType::FlippedOnHalf);
    }

    /// The rarer the card, the more is made of its flip.
    virtual GeneralRarity Rarity() const { return GeneralRarity::Common; }

private:
    Node* _front = nullptr;
    Node* _back = nullptr;
    FlipStateType _flipState = FlipStateType::FlippedCompletely;

    COMPONENT(RewardView, _front, _back);
};

} // namespace brackwold
