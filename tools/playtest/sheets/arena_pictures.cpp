#include "game/modes/arena/i_arena_level_trigger_model.h"
#include "game/modes/arena/i_arena_model.h"
#include "game/modes/arena/i_arena_persistence.h"
#include "game/modes/arena/ui/arena_tower_views.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/i_shop_model.h"
#include "game/shop/offers/i_offer_details_popup_panel_presenter.h"
#include "game/shop/packages/i_generic_offer_model.h"
#include "playtest/core/script.h"
#include "playtest/sheets/panel_picture.h"

namespace brackwold {

class ArenaModeInfoPanelView;

namespace {

/// The arena that runs at the start of the playtest clock, with so many stages cleared.
template <int Cleared>
void ShowTower(Harness& game) {
    RunScript(game, "chapter 18 \n wait 3");
    auto& progress = game.Resolve<IArenaPersistence>();
    const std::string id = game.Resolve<IArenaFeatureModel>().ArenaId();
    for (int stage = 1; stage <= Cleared; ++stage)
        progress.UpdateProgress(id, stage);
    OpenPanel<ArenaTowerPanelView>(game);
    game.Step(60);
}

/// Without an arena entry, the tower says that there is none.
void ShowNoArena(Harness& game) {
    RunScript(game, "chapter 18 \n wait 3 \n schedule arena/events off \n wait 1");
    OpenPanel<ArenaTowerPanelView>(game);
    game.Step(30);
}

/// The cover while the tower's layout loads.
void ShowLoading(Harness& game) {
    ShowTower<0>(game);
    game.Resolve<ArenaTowerPanelView>().SetLoadingVisible(true);
    game.Step(30);
}

/// Scrolled down to the first floor, far below the current one: the arrow back points up to it.
void ShowScrolledAway(Harness& game) {
    ShowTower<12>(game);
    game.Resolve<ArenaTowerPanelView>().TowerScrollRect().SetNormalizedPosition(0);
    game.Step(30);
}

void ShowInfo(Harness& game) {
    ShowTower<0>(game);
    OpenPanel<ArenaModeInfoPanelView>(game);
}

/// A stage's panel as a tap on the tower opens it; only the next stage can be entered.
template <int Stage, bool CanSelect, int Energy = 85>
void ShowStage(Harness& game) {
    ShowTower<1>(game);
    RunScript(game, "currency Energy " + std::to_string(Energy));
    game.Resolve<IArenaLevelTriggerModel>().OpenTile(Stage, CanSelect);
}

/// The tower with a stage cleared and so many tokens collected; a bought small bank puts the golden one in its place.
template <std::int64_t Tokens, bool SmallBought = false>
void ShowBank(Harness& game) {
    ShowTower<1>(game);
    auto& progress = game.Resolve<IArenaPersistence>();
    if (SmallBought)
        progress.AddPurchasedIap(132);
    progress.CollectedCurrentWeaponTokens().Set(Tokens);
    game.Step(30);
}

/// The bank's offer as the banner opens it.
template <int Offer, std::int64_t Tokens>
void ShowBankOffer(Harness& game) {
    ShowBank<Tokens, Offer != 132>(game);
    for (IIapPackageModel* model : game.Resolve<IShopModel>().AllIaps())
        if (model->Definition().Id() == Offer)
            game.Resolve<IOfferDetailsPopupPanelPresenter>().OpenForOffer(dynamic_cast<IGenericOfferModel&>(*model),
                                                                          OfferPopupOpenBehaviour::Default);
    game.Step(30);
}

const Registered<PanelPicture> Tower({"arena_tower", ShowTower<0>});
const Registered<PanelPicture> TowerClimbed({"arena_tower_climbed", ShowTower<7>});
const Registered<PanelPicture> TowerComplete({"arena_tower_complete", ShowTower<20>});
const Registered<PanelPicture> Loading({"arena_tower_loading", ShowLoading});
const Registered<PanelPicture> ScrolledAway({"arena_tower_scrolled_away", ShowScrolledAway});
const Registered<PanelPicture> NoArena({"arena_tower_no_event", ShowNoArena});
const Registered<PanelPicture> Bank({"arena_tower_bank", ShowBank<20>});
const Registered<PanelPicture> BankGold({"arena_tower_bank_gold", ShowBank<60, true>});
const Registered<PanelPicture> BankFull({"arena_tower_bank_full", ShowBank<70>});
const Registered<PanelPicture> BankOffer({"arena_piggy_bank_offer", ShowBankOffer<132, 20>});
const Registered<PanelPicture> BankOfferReady({"arena_piggy_bank_offer_ready", ShowBankOffer<132, 70>});
const Registered<PanelPicture> GoldBankOffer({"arena_piggy_bank_offer_gold", ShowBankOffer<133, 90>});
const Registered<PanelPicture> Info({"arena_info", ShowInfo});
const Registered<PanelPicture> StageEnter({"arena_stage_can_enter", ShowStage<2, true>});
const Registered<PanelPicture> StageNoEnergy({"arena_stage_no_energy", ShowStage<2, true, 0>});
const Registered<PanelPicture> StageLater({"arena_stage_cannot_enter", ShowStage<3, false>});
const Registered<PanelPicture> StageModifiers({"arena_stage_modifiers", ShowStage<15, false>});

} // namespace
} // namespace brackwold
