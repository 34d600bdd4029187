/*
 * Fills and opens the two panels that list rewards, each driven by its trigger. The generic panel
 * refills itself at once on every request, so the latest one replaces what was there. The received
 * panel puts its lists in a queue and shows one at a time: a new list and a finished close both
 * try to take the next.
 */
#include "game/meta/rewards/tiles/reward_list_panels.h"

#include "engine/canvas/scroll_view.h"
#include "engine/text/label.h"
#include "game/app/audio/i_audio_service.h"
#include "game/economy/item_catalog.h"
#include "game/meta/rewards/tiles/reward_group_view.h"
#include "game/meta/rewards/tiles/reward_item_view.h"

namespace brackwold {

void GenericRewardsPanelPresenter::Initialize() {
    _trigger.Open().Subscribe([this](const GenericRewardsDto& rewards) { ShowRewards(rewards); }).AddTo(Lifetime());
}

void GenericRewardsPanelPresenter::ShowRewards(const GenericRewardsDto& rewards) {
    View().Title->SetText(rewards.Title);
    View().HeaderImage->SetSprite(rewards.Header);
    View().HeaderImage->SetActive(static_cast<bool>(rewards.Header));
    View().Rewards->Clear();
    // Goes straight to the view without a group presenter, so the tiles keep the given order and
    // are not summed. Entries with an amount of 0 or less get no tile.
    for (const ItemDto& reward : rewards.Items)
        if (reward.Amount > 0)
            View().Rewards->AddReward().ShowItem(_catalog.GetItem(reward.Id), reward.Amount);
    Open();
}

void RewardsReceivedPanelPresenter::Initialize() {
    _trigger.Open()
        .Subscribe([this](const ItemList& items) {
            _queue.push_back(items);
            DequeueAndShowNext();
        })
        .AddTo(Lifetime());
}

void RewardsReceivedPanelPresenter::InitializeView() {
    // DequeueAndShowNext uses this presenter unchecked, so it must exist before the first list is
    // shown.
    _group = &_groupFactory.Create(*View().Rewards);
}

Task<> RewardsReceivedPanelPresenter::CloseAsync() {
    // The close has to finish first: while the view is still visible, the call below returns at
    // once and the next list would stay in the queue.
    co_await PanelPresenter::CloseAsync();
    DequeueAndShowNext();
}

void RewardsReceivedPanelPresenter::DequeueAndShowNext() {
    // If lists A, B and C arrive together, A opens and the others wait here. Closing A brings up
    // B, and closing B brings up C.
    if (_queue.empty() || View().Visible())
        return;
    // Moved out before the pop, which destroys the queue's element.
    const ItemList items = std::move(_queue.front());
    _queue.pop_front();
    _group->SetupClaimableRewards(items, ItemClaimedDisplayType::None, true);
    _audio.PlaySfx(SfxClipType::ChestItemAppear);
    Open();
    // The previous list may have left the view scrolled down.
    View().Scroll->ScrollTo(0);
}

} // namespace brackwold
