/*
 * Keeps the views that can flip, lets an unflipped one turn by its button or through FlipAll, and
 * sends _finished after every single turn, so a listener has to ask IsAllItemsFlipped to know when
 * the last is done.
 */
#include "game/meta/rewards/chests/reward_item_flip_service.h"

#include "base/collections/sequences.h"
#include "game/meta/heroes/hero_shard_view.h"
#include "game/meta/rewards/flying/item_reward_view.h"
#include "game/ui/controls/reactive_button.h"

namespace brackwold {

bool RewardItemFlipService::TrySetupFlipService(const std::vector<ItemRewardView*>& views, IDisposer& disposer) {
    _cards = Filtered(views, [](const ItemRewardView* view) { return view->CanFlip(); });
    disposer.OnDisposal([this] { _cards.clear(); });
    for (ItemRewardView* view : _cards)
        view->CardButton().OnButtonClicked().Subscribe([this, view] { Flip(*view); }).AddTo(disposer);
    return !_cards.empty();
}

void RewardItemFlipService::FlipAll() {
    for (ItemRewardView* view : _cards)
        Flip(*view);
}

bool RewardItemFlipService::IsAllItemsFlipped() const {
    return std::ranges::all_of(_cards, [](const ItemRewardView* view) {
        return view->Card().FlipState() == FlipStateType::FlippedCompletely;
    });
}

void RewardItemFlipService::Flip(ItemRewardView& view) {
    // A card that has left Unflipped is passed over, so FlipAll does not turn it again.
    if (view.Card().FlipState() == FlipStateType::Unflipped)
        view.FlipAnimation().OnComplete([this] { _finished.OnNext({}); });
}

} // namespace brackwold
