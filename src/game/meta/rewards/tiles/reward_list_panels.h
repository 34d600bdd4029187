/*
 * Declares the views and presenters of the two panels that list rewards. Each view holds only the
 * widgets bound from its template, and its presenter subscribes to a trigger in Initialize and
 * fills them on demand. They differ in how they treat a request that comes while the panel is
 * open: the generic one has no queue and refills itself, while the received one keeps the list
 * until the panel has closed.
 */
#pragma once

#include "game/meta/rewards/reward_panel_triggers.h"
#include "game/meta/rewards/tiles/rewards_group_presenter.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

#include <deque>

namespace brackwold {

class IAudioService;
class Image;
class Label;
class ScrollView;

class GenericRewardsPanelView final : public PanelView {
public:
    Label* Title = nullptr;
    // Hidden when the request brings no picture.
    Image* HeaderImage = nullptr;
    RewardGroupView* Rewards = nullptr;

    COMPONENT(GenericRewardsPanelView, Title, HeaderImage, Rewards);
};

/// Previews rewards in the order given, under a title and perhaps a picture.
class GenericRewardsPanelPresenter final : public PanelPresenter<GenericRewardsPanelView> {
public:
    void Initialize() override;

private:
    void ShowRewards(const GenericRewardsDto& rewards);

    IGenericRewardsPanelTrigger& _trigger = Inject();
    const ItemCatalog& _catalog = Inject();
};

class RewardsReceivedPanelView final : public PanelView {
public:
    RewardGroupView* Rewards = nullptr;
    ScrollView* Scroll = nullptr;

    COMPONENT(RewardsReceivedPanelView, Rewards, Scroll);
};

/// Shows what has just been received, one list for each opening.
class RewardsReceivedPanelPresenter final : public PanelPresenter<RewardsReceivedPanelView> {
public:
    void Initialize() override;
    // Also shows the next waiting list once the panel has closed.
    Task<> CloseAsync() override;

private:
    void InitializeView() override;
    // Does nothing while the queue is empty or the panel is visible, so it may be called at any
    // time after a change to either.
    void DequeueAndShowNext();

    IRewardsReceivedTrigger& _trigger = Inject();
    IRewardsGroupPresenterFactory& _groupFactory = Inject();
    IAudioService& _audio = Inject();
    // Null until InitializeView has created it for the view's group. It is then reused for each
    // list.
    RewardsGroupPresenter* _group = nullptr;
    // Lists not yet shown, oldest first. The one on show has already been taken out.
    std::deque<ItemList> _queue;
};

} // namespace brackwold
