#pragma once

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

    COMPONENT(AdventurePassPopupPanelView, BuyGoldButton, GoldPrice, BuyDiamondButton, DiamondPrice, ActiveGoldGroup,
              ActiveDiamondGroup, LootGroup, BonusLootItems, TimeLeft, BonusLootTitle, ValueText, DiscountTextString);
};

/// What the Gold and Diamond passes bring, the loot collected so far, and the purchases.
class AdventurePassPopupPresenter final : public PanelPresenter<AdventurePassPopupPanelView> {
public:
    void Initialize() override;

private:
    void InitializeView() override;
    void OnBeforeOpen() override;
    void UpdateLoot();

    IAdventurePassPopupModel& _popup = Inject();
    IAdventurePersistence& _persistence = Inject();
    IAdventureModel& _model = Inject();
    const ItemCatalog& _catalog = Inject();
};

} // namespace brackwold
