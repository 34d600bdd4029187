#pragma once

#include "base/lifetime/disposer.h"
#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/modes/adventure/i_adventure_pass_popup_model.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

class IEventState;
class ItemCatalog;

class AdventurePassPopupPanelView final : public PanelView {
public:
    void SetPassState(AdventurePassType pass);

    ReactiveButton* BuyGoldButton = nullptr;
    Label* GoldPrice = nullptr;
    ReactiveButton* BuyDiamondButton = nullptr;
    Label* DiamondPrice = nullptr;
    Node* ActiveGoldGroup = nullptr;
    Node* ActiveDiamondGroup = nullptr;
    Node* LootGroup = nullptr;
    Node* BonusLootItems = nullptr;
    Label* TimeLeft = nullptr;
    Label* BonusLootTitle = nullptr;
    Label* ValueText = nullptr;
    Label* DiscountTextString = nullptr;
    Label* ExtraTicketsDescription = nullptr;
    Label* ExtraPotionsDescription = nullptr;
    Label* SpeedUpGateDescription = nullptr;
    Label* AllBenefitsText = nullptr;
    Label* SkipToStageText = nullptr;
    Image* BackgroundImage = nullptr;

    COMPONENT(AdventurePassPopupPanelView, BackgroundImage, BuyGoldButton, GoldPrice, BuyDiamondButton, DiamondPrice,
              ActiveGoldGroup, ActiveDiamondGroup, LootGroup, BonusLootItems, TimeLeft, BonusLootTitle, ValueText,
              DiscountTextString, ExtraTicketsDescription, ExtraPotionsDescription, SpeedUpGateDescription,
              AllBenefitsText, SkipToStageText);
};

/// What the Gold and Diamond passes bring, the loot collected so far, and the purchases.
///
/// Opened by the player it closes at once; pushed by the offer popup queue it first stays a moment, as every popup
/// of the queue does.
class AdventurePassPopupPresenter final : public PanelPresenter<AdventurePassPopupPanelView> {
public:
    /// How long a pushed popup cannot be closed by a tap beside it, or at all when it announces an unlock.

    void Initialize() override;

private:
    void InitializeView() override;
    /// Opens for the adventure that runs, and stays closed when there is none.
    void Show(OfferPopupOpenBehaviour behaviour);
    void UpdateLoot();
    /// What the Gold pass adds in tickets and potions, with the tickets of the days the player joined late.
    void UpdateTickets();
    /// The figures of the current adventure: how much faster its gates open, and the Diamond pass's stage.
    void UpdateBenefits();

    IAdventurePassPopupModel& _popup = Inject();
    IAdventurePersistence& _persistence = Inject();
    IAdventureModel& _model = Inject();
    const ItemCatalog& _catalog = Inject();
    /// What one showing set up, until the next showing or its close.
    TransientDisposer _showDisposer{Lifetime()};
};

} // namespace brackwold
