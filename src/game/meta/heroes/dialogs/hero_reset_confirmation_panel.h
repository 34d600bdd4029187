/*
 * Declares the dialog that resets a hero, with a title, a preview of the refund and a button that
 * carries the price. The presenter keeps the hero between opening and confirmation.
 */
#pragma once

#include "game/meta/heroes/hero_panel_triggers.h"
#include "game/meta/rewards/tiles/rewards_group_presenter.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

class IToasterMessageModel;
class ITransactionProcessor;
class Label;

class HeroResetConfirmationPanelView final : public PanelView {
public:
    Label* Title = nullptr;
    RewardGroupView* Refund = nullptr;
    ReactiveButton* ConfirmButton = nullptr;

    COMPONENT(HeroResetConfirmationPanelView, Title, Refund, ConfirmButton);
};

/// Takes a hero back to level 1 for gems, and returns all that went into its levels and skills.
class HeroResetConfirmationPanelPresenter final : public PanelPresenter<HeroResetConfirmationPanelView>,
                                                  public IHeroResetConfirmationPanelPresenter {
public:
    void OpenForHero(IHeroModel& hero) override;

private:
    void InitializeView() override;
    // Price and GetPayout read the stored hero, so OpenForHero must have run.
    ItemDto Price() const;
    ItemList GetPayout() const;
    void ConfirmReset();

    const ItemCatalog& _catalog = Inject();
    ITransactionProcessor& _transactions = Inject();
    IToasterMessageModel& _toaster = Inject();
    IRewardsGroupPresenterFactory& _rewardGroups = Inject();

    // Created in InitializeView, and filled anew for each hero.
    RewardsGroupPresenter* _refund = nullptr;
    // The hero of the last OpenForHero. It is not owned, and must live until the dialog is done
    // with it.
    IHeroModel* _hero = nullptr;
};

} // namespace brackwold
