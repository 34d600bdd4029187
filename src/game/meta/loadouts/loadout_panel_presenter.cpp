/*
 * Draws the load-outs as cards and turns their buttons into calls on the models. The panel
 * presenter spawns a card for each model and leaves its content to a card presenter; the battle
 * pass card uses the same drawing code. Buttons do not redraw a card themselves: the model
 * changes, its property or list announces it, and a subscription draws the result. Subscriptions
 * are layered, with jewel levels inside a card's lifetime and the cards inside the panel's, so a
 * layer can be cleared and filled again.
 */
#include "game/meta/loadouts/loadout_panel_presenter.h"

#include "base/reactive/combine.h"
#include "engine/canvas/image.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/meta/equipment/i_equipment_model.h"
#include "game/meta/jewels/jewels_config.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/shop/battle_pass/i_battle_pass_popup_model.h"
#include "game/shop/i_shop_panel_trigger.h"
#include "game/ui/format/number_formatter.h"
#include "game/ui/messages/i_generic_message_service.h"
#include "game/ui/sprites_config.h"

namespace brackwold {

class EquipmentPanelView;

// A piece has sockets for these three rarities only. A record that names another one throws and
// ends the drawing of the card.
JewelSlotView& LoadOutEquipmentPieceView::GetSlotView(EquipmentRarity rarity) const {
    switch (rarity) {
    case EquipmentRarity::Epic: return *JewelSlotView1;
    case EquipmentRarity::Legendary: return *JewelSlotView2;
    case EquipmentRarity::Mythic: return *JewelSlotView3;
    default: throw std::invalid_argument(fmt::format("Not supported rarity {0}", rarity));
    }
}

// The slot must be the value the model holds now, because items are looked up through the model
// and sockets through the slot. Callers clear the levels first, or jewels of the former drawing
// would go on painting the same sockets.
void LoadOutCardRenderer::Render(FullLoadOutView& view, const ILoadOutContents& model, const LoadOutSlot& slot,
                                 IDisposer& levels) {
    view.HeroPreview->SetSprite(_catalog.GetHeroConfig(slot.HeroId).Icon);
    view.LoadOutName->SetText(slot.Name);
    for (LoadOutEquipmentPieceView* piece : view.LoadOutMappings) {
        // Stays at the lowest rarity when the item is missing, so that the sockets are drawn
        // locked.
        EquipmentRarity rarity = EquipmentRarity::Common;
        if (const IEquipmentItemModel* item = model.IsValidEquipment(piece->EquipmentType)) {
            rarity = item->Rarity();
            piece->ItemIcon->SetSprite(SpriteRef(item->Data().Icon));
            piece->ItemIcon->SetActive(true);
            piece->ItemFrame->SetSprite(_sprites.GetEquipmentRarityBackground(rarity));
        } else {
            // Both branches set the icon and the frame, since a card is redrawn in place and may
            // have shown an item before.
            piece->ItemIcon->SetActive(false);
            piece->ItemFrame->SetSprite(_sprites.NoRarityBackground);
        }
        for (const JewelSlotSavegame& record : slot.Slots) {
            if (record.SlotId.EquipmentType != piece->EquipmentType)
                continue;
            JewelSlotView& socket = piece->GetSlotView(record.SlotId.Rarity);
            const std::shared_ptr<IJewelItemModel> jewel = model.IsValidJewel(record);
            // Whether it holds a jewel first: an empty socket's colour follows that, and a card that is drawn anew
            // would otherwise keep the colour of what it showed before.
            socket.SetInUse(jewel != nullptr);
            socket.SetPlusVisible(jewel == nullptr);
            socket.SetRarity(record.SlotId.Rarity);
            // A Legendary piece opens the Epic and the Legendary socket and leaves the Mythic one
            // locked.
            socket.SetIsUnlocked(rarity >= record.SlotId.Rarity);
            // Followed rather than read once, so that a level gained while the card is shown is
            // drawn too.
            if (jewel)
                jewel->Level()
                    .Subscribe([&socket, data = &jewel->Data()](int level) {
                        socket.SetupJewel(*data, level);
                        socket.SetLevelVisible(false);
                    })
                    .AddTo(levels);
            // Covers the empty socket, which has no subscription to hide its level.
            socket.SetLevelVisible(false);
        }
    }
}

FullLoadOutPresenter::FullLoadOutPresenter(FullLoadOutView& view, std::shared_ptr<IFullLoadOutModel> model,
                                           IDisposer& disposer)
    : _view(view), _model(std::move(model)), _disposer(disposer), _levels(disposer) {
    _model->IsPurchased().Subscribe([this](bool isPurchased) { _view.SetIsPurchased(isPurchased); }).AddTo(disposer);
    _battlePassPopup.HasOffer()
        .Subscribe([this](bool hasOffer) { _view.BtnPurchaseBattlePass->SetActive(hasOffer); })
        .AddTo(disposer);
    // Draws the present record and draws it again after an overwrite, a rename or a replaced item.
    _model->LoadOutSlot()
        .Subscribe([this](const LoadOutSlot& slot) {
            _levels.Clear();
            Render(_view, *_model, slot, _levels);
        })
        .AddTo(disposer);
    _view.BtnPurchaseBattlePass->OnButtonClicked()
        .Subscribe([this] { _battlePassPopup.OpenDefault().OnNext(OfferPopupOpenBehaviour::Default); })
        .AddTo(disposer);
    _view.BtnOverwrite->OnButtonClicked()
        .Subscribe([this] {
            _messages.AskForConfirmation(ScriptLocalization::loadOut_overwrite_confirmation(), [this](bool yes) {
                if (yes)
                    _model->OverwriteLoadOut();
            });
        })
        .AddTo(disposer);
    _view.BtnDelete->OnButtonClicked()
        .Subscribe([this] {
            _messages.AskForConfirmation(ScriptLocalization::loadOut_delete_confirmation(), [this](bool yes) {
                if (yes)
                    _model->Delete();
            });
        })
        .AddTo(disposer);
    _view.BtnRename->OnButtonClicked().Subscribe([this] { Rename().Forget(); }).AddTo(disposer);
    _view.BtnLoad->OnButtonClicked()
        .Subscribe([this] {
            // Loaded first, so that the equipment panel opens on the restored set-up.
            _model->Load();
            _panels.CloseAllPanelsAndOpen<EquipmentPanelView>();
        })
        .AddTo(disposer);
}

// Passes the present name to the dialog, and the card's disposer supplies the token that ends the
// wait. An empty answer leaves the name as it was.
Task<> FullLoadOutPresenter::Rename() {
    const std::string name = co_await _messages.AskForInputAsync(
        ScriptLocalization::loadOut_rename(), ScriptLocalization::loadOut_enter_new_name(),
        ScriptLocalization::rename(), _model->LoadOutSlot().Value().Name, _disposer.Token());
    if (!name.empty())
        _model->Rename(name);
}

BattlePassLoadOutAdPresenter::BattlePassLoadOutAdPresenter(FullLoadOutView& view, IDisposer& disposer)
    : _levels(disposer) {
    // The card is the pass's offer of a slot, and its button the way to that offer.
    view.PurchaseText->SetText(ScriptLocalization::loadOut_battle_pass_slot_offer());
    // Both must hold: while there is no offer, the card stays hidden even if the pass could add a
    // slot.
    CombineLatest([](bool isVisible, bool hasOffer) { return isVisible && hasOffer; }, _model.IsVisible(),
                  _battlePassPopup.HasOffer())
        .Subscribe([&view](bool isShown) {
            view.SetActive(isShown);
            view.BtnPurchaseBattlePass->SetActive(isShown);
        })
        .AddTo(disposer);
    _model.LoadOutSlot()
        .Subscribe([this, &view](const LoadOutSlot& slot) {
            _levels.Clear();
            Render(view, _model, slot, _levels);
            // Set after Render, which writes the record's own name, and the preview has none.
            view.LoadOutName->SetText(ScriptLocalization::loadOut_battle_pass_bonus());
            view.SetIsPurchased(false);
        })
        .AddTo(disposer);
    view.BtnPurchaseBattlePass->OnButtonClicked()
        .Subscribe([this] { _battlePassPopup.OpenDefault().OnNext(OfferPopupOpenBehaviour::Default); })
        .AddTo(disposer);
}

// Uses no view. The tab's chapter is the same one from which the model reports itself unlocked, so
// the two agree.
void LoadOutPanelPresenter::Initialize() {
    _tabs.Register({.Id = LoadOutMenuBarTabId::LoadOut,
                    .Panel = TypeIdOf<LoadOutPanelView>,
                    .UnlockChapter = _unlocks.LoadOutUnlockChapter,
                    .IsUnlocked = _model.IsUnlocked()});
}

void LoadOutPanelPresenter::InitializeView() {
    LoadOutPanelView& view = View();
    _menuBars.Create(*view.MenuBar, Lifetime());
    _resourceBars.Create(*view.HudResources, Lifetime());
    _model.LoadOutModels()
        .ObserveAdd()
        .Subscribe([this](const auto& added) { AddCard(added.Value); })
        .AddTo(Lifetime());
    // The model's list grows by one or is cleared and refilled. Deleting one of three load-outs
    // therefore empties the panel and then adds two cards, and no handler for a single removal is
    // needed.
    _model.LoadOutModels().ObserveReset().Subscribe([this] { Populate(); }).AddTo(Lifetime());
    _model.LoadOutModels()
        .ObserveCountChanged(true)
        .Subscribe([&view](int count) { view.EmptyText->SetActive(count == 0); })
        .AddTo(Lifetime());
    // Makes the cards of load-outs that were in the list before the subscription above.
    Populate();
    CombineLatestNonAlloc(_model.PriceType(), _model.SlotPrice(), _model.CanAfford())
        .Subscribe([this, &view] {
            std::string text = ScriptLocalization::loadOut_save_btn();
            // The price is read only in this case, as it keeps its last value while saving is
            // free.
            if (_model.PriceType().Value() == SlotPriceType::Currency) {
                const ItemDto& price = _model.SlotPrice().Value();
                text += "\n" + Formatter::CanBuyWithCurrency(static_cast<double>(price.Amount),
                                                             _catalog.GetItem(price.Id).Item.CurrencyType,
                                                             _model.CanAfford().Value(), true);
            }
            view.Buy->SetText(text);
        })
        .AddTo(Lifetime());
    view.Buy->OnButtonClicked()
        .Subscribe([this] {
            // A free save goes through whatever CanAfford says; a price that cannot be met leads
            // to the shop.
            if (_model.PriceType().Value() != SlotPriceType::Currency || _model.CanAfford().Value())
                _model.Save();
            else
                _shop.ShowAndReturn(ShopCategoryType::Gems);
        })
        .AddTo(Lifetime());
    _battlePassCard.Create(*view.PurchaseView, Lifetime());
}

void LoadOutPanelPresenter::OnBeforeOpen() {
    View().ScrollRect->ScrollTo(0);
}

// Clearing first ends the earlier cards with their presenters, so a second call does not double
// them.
void LoadOutPanelPresenter::Populate() {
    _cardsDisposer.Clear();
    for (const auto& model : _model.LoadOutModels())
        AddCard(model);
}

// The model must already be in the list, because its place there, counted from zero, makes the
// card's name. View and presenter share one disposer and so end together.
void LoadOutPanelPresenter::AddCard(const std::shared_ptr<IFullLoadOutModel>& model) {
    FullLoadOutView& card = _cardPool.Spawn(_cardsDisposer, View().Content);
    // Named by its place, as "loadOut2", so that a script can find it.
    card.GetNode().SetName(fmt::format("loadOut{}", _model.LoadOutModels().IndexOf(model)));
    _cards.Create(card, model, _cardsDisposer);
}

} // namespace brackwold
