/*
 * Draws the treasure road's slots and plays the slide after a claim. The presenter fills slots by
 * index, top first; MoveUp hides the claimed slot's buttons, shifts the column, rotates the slots
 * and then signals, upon which the presenter fills them anew. The raycast blocker is on from the
 * slide's start until just before that signal.
 */
#include "game/shop/events/treasure_road/endless_treasure_road_panel_view.h"

#include "base/random/i_random.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/node_tweens.h"
#include "game/localisation/script_localization.h"
#include "game/ui/format/formatter.h"

#include <stdexcept>

namespace brackwold {

// Also brings back a slot that SetObjectEnabled had hidden; false shows the road's end in place of
// a tier.
void EndlessTreasureRoadItemView::ShowActiveGroup(bool active) {
    SetActive(true);
    _grpEnabled->SetActive(active);
    _grpDisabled->SetActive(!active);
}

void EndlessTreasureRoadItemView::SetPurchaseType(EndlessTreasureRoadPurchaseType type) {
    _giftButton->SetActive(type == EndlessTreasureRoadPurchaseType::Gift);
    _purchaseButton->SetActive(type == EndlessTreasureRoadPurchaseType::Iap);
    _adButton->SetActive(type == EndlessTreasureRoadPurchaseType::Ad);
    _giftButton->SetText(Translate("gift"));
}

ReactiveButton& EndlessTreasureRoadItemView::GetButton(EndlessTreasureRoadPurchaseType type) const {
    switch (type) {
    case EndlessTreasureRoadPurchaseType::Gift: return *_giftButton;
    case EndlessTreasureRoadPurchaseType::Iap: return *_purchaseButton;
    case EndlessTreasureRoadPurchaseType::Ad: return *_adButton;
    }
    throw std::out_of_range("purchaseType");
}

// Leaves the ad button's interactable state alone; the presenter toggles that through its ad
// binding.
void EndlessTreasureRoadItemView::SetCollected(bool collected, bool canCollect) {
    _buttonGroup->SetActive(!collected);
    _giftButton->SetInteractable(canCollect);
    _purchaseButton->SetInteractable(canCollect);
}

void EndlessTreasureRoadPanelView::OnEnable() {
    PanelView::OnEnable();
    // Otherwise only a slide's last callback lifts the blocker, so each showing starts with it
    // off.
    _animationRaycastBlocker->SetActive(false);
}

void EndlessTreasureRoadPanelView::MoveUp(float duration, IRandom& random) {
    if (_movingUpSequence.IsPlaying())
        return;
    _animationRaycastBlocker->SetActive(true);
    if (!_itemViews.empty())
        _itemViews.front()->SetCollected(true, false);
    // Read only when no slide runs; taken halfway, it would make the column drift by the distance
    // already covered.
    const Vec2 rest = _slots->Offset();
    _movingUpSequence = Tween::Sequence(*_slots)
                            .Append(TweenOffset(*_slots, {rest.X, rest.Y + _slotPitch}, duration))
                            .AppendCallback([this, rest] {
                                // The top slot is recycled to the bottom, and the column stands where it stood.
                                if (!_itemViews.empty()) {
                                    // Node order and list turn together, so index 0 stays the top
                                    // slot: A, B, C becomes B, C, A. Listeners refill by index, so
                                    // this comes before the signal.
                                    _itemViews.front()->GetNode().SetAsLastSibling();
                                    std::rotate(_itemViews.begin(), _itemViews.begin() + 1, _itemViews.end());
                                }
                                _slots->SetOffset(rest);
                                _animationRaycastBlocker->SetActive(false);
                                _onMoveUpAnimationFinished.OnNext();
                            })
                            .SetUnscaled();
    // Fireworks go off in turn, in an order of their own, while the column slides.
    const std::vector<ParticleEmitter*> order = random.Shuffled(_fireworks);
    float at = 0;
    // Starts lie 0.15 to 0.25 apart, so a duration of 1 gives roughly four to seven bursts, going
    // round again when there are fewer emitters. An empty list must end the loop before the
    // modulo.
    for (std::size_t index = 0; !order.empty() && at < duration; ++index) {
        ParticleEmitter* firework = order[index % order.size()];
        Tween::Sequence(*_slots).AppendInterval(at).AppendCallback([firework] { firework->Play(); }).SetUnscaled();
        at += random.Next(0.15f, 0.25f);
    }
}

void EndlessTreasureRoadPanelView::SetupItemViewRewards(int slot, EndlessTreasureRoadPurchaseType type,
                                                        const std::vector<EndlessTreasureRewardDto>& rewards) {
    EndlessTreasureRoadItemView& view = *_itemViews[static_cast<std::size_t>(slot)];
    view.ShowActiveGroup(true);
    view.SetPurchaseType(type);
    // Brings back the buttons that the slide hid on a claimed slot; only the top slot's can be
    // claimed.
    view.SetCollected(false, slot == 0);
    const std::vector<RewardItemView*>& tiles = view.RewardItemViews();
    for (RewardItemView* tile : tiles)
        tile->SetVisible(false);
    // Surplus tiles stay hidden and surplus rewards go undrawn: with 3 tiles and 4 rewards the
    // last has no tile, though the presenter still includes it in the payout.
    for (std::size_t index = 0; index < rewards.size() && index < tiles.size(); ++index) {
        tiles[index]->SetVisible(true);
        tiles[index]->SetIcon(rewards[index].Icon);
        tiles[index]->SetTitle(Formatter::XAmount(rewards[index].Amount));
        tiles[index]->SetTooltip(rewards[index].Tooltip);
    }
}

void EndlessTreasureRoadPanelView::SetTimeLeft(double secondsLeft) {
    _timerText->SetText(Formatter::OfferExpiresIn(secondsLeft));
}

void EndlessTreasureRoadPanelView::SetLoca(const std::string& header, const std::string& explainer) {
    _headerText->SetText(header);
    _explainerText->SetText(explainer);
}

} // namespace brackwold
