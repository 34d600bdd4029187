/*
 * Runs the panel of one shrine and the overview of all its map's blessings. An opened shrine tile
 * first selects that shrine in the shared model; texts, prices and offers are then read from the
 * model, and the purchases go back to it. What one opening subscribes to is dropped at the start
 * of the next, so handlers do not pile up on the reused view. The overview only reads: it builds
 * its items anew before each opening.
 */
#include "game/modes/adventure/panels/adventure_shrine_panels.h"

#include "base/reactive/combine.h"
#include "engine/canvas/widget.h"
#include "engine/scene/node.h"
#include "engine/scene/template_ref.h"
#include "game/localisation/script_localization.h"
#include "game/modes/adventure/panels/adventure_row_exit.h"
#include "game/run/modifiers/modifier_formatter.h"
#include "game/services/ads/ad_placement.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/formatter.h"
#include "game/ui/messages/i_generic_message_service.h"

namespace brackwold {

namespace {

// Only the first modifier is described: a blessing of two shows one line, and an empty one gives
// an empty text instead of reaching front() of an empty vector.
std::string Describe(const EffectsConfig& effects, const std::vector<StatModifierSettings>& blessing, Color color) {
    return blessing.empty() ? std::string()
                            : ModifierFormatter::GetLocalizedDescription(effects, blessing.front(), color);
}

} // namespace

void AdventureShrinePanelPresenter::Initialize() {
    // Bound to the presenter's lifetime, not to one opening, since this subscription is what
    // starts each opening.
    _trigger.OnTileOpened()
        .Filter([](const AdventureOpenedTile& tile) { return tile.Type == AdventureTileType::Shrine; })
        .Subscribe([this](const AdventureOpenedTile& tile) { OpenForTile(tile); })
        .AddTo(Lifetime());
}

void AdventureShrinePanelPresenter::OpenForTile(const AdventureOpenedTile& tile) {
    // Must come first: with the last opening's click handlers still attached, one tap would be
    // handled twice.
    _openingDisposer.Clear();
    // The payouts, availability and price below are read from the model without a tile, so the
    // shrine has to be chosen before them.
    _shrine.SetShrineForTile(tile.Id);
    _canSelect = tile.CanSelect;
    AdventureShrinePanelView& view = View();
    view.SmallText->SetText(Describe(_effects, _shrine.AdPayOut(), Colors::BattlePassYellow));
    view.BigText->SetText(Describe(_effects, _shrine.GemPurchasePayOut(), Colors::BattlePassYellow));
    // Read once per opening and copied into the price handler below; OnGemsClicked reads the pass
    // again at the click.
    const bool diamond = _persistence.AdventurePassState().Value() == AdventurePassType::Diamond;
    // A shrine that can be selected follows the live offers and takes clicks. For one that cannot,
    // both offers are shown as a fixed preview and no click handler is attached here.
    if (tile.CanSelect) {
        _shrine.AdAvailable()
            .Subscribe([this](bool available) {
                View().AdButton->SetVisible(available);
                View().SmallBought->SetActive(!available);
            })
            .AddTo(_openingDisposer);
        // The ad button is handed to the factory with the purchase as its callback, so no click
        // handler is added to it here.
        _adButtons.Create(
            *view.AdButton, AdPlacement::AdventureShrine,
            [this] { _shrine.PurchaseItem(AdventureMonetizationType::Ad); }, _openingDisposer);
        _shrine.IsGemsPurchaseAvailable()
            .Subscribe([this](bool available) {
                View().GemsButton->SetVisible(available);
                View().BigBought->SetActive(!available);
            })
            .AddTo(_openingDisposer);
        view.GemsButton->OnButtonClicked().Subscribe([this] { OnGemsClicked(); }).AddTo(_openingDisposer);
        view.AbandonButton->OnButtonClicked().Subscribe([this] { Abandon().Forget(); }).AddTo(_openingDisposer);
    } else {
        // The view is reused, so the flags are set back by hand: a shrine opened before may have
        // left a button hidden and its bought mark on.
        view.AdButton->SetVisible(true);
        view.SmallBought->SetActive(false);
        view.GemsButton->SetVisible(true);
        view.BigBought->SetActive(false);
    }
    // The price takes part only to trigger the update. The combiner drops its value, and the
    // handler reads the current one from the model.
    CombineLatest([](bool canBuy, int) { return canBuy; }, _shrine.CanBuyGemsPurchase(), _shrine.GemsPurchasePrice())
        .Subscribe([this, diamond](bool canBuy) {
            View().GemsText->SetText(diamond ? ScriptLocalization::free()
                                             : Formatter::CanBuyWithCurrency(_shrine.GemsPurchasePrice().Value(),
                                                                             CurrencyType::Gems, canBuy, true));
        })
        .AddTo(_openingDisposer);
    view.CannotSelectBlocker->SetActive(!tile.CanSelect);
    view.AbandonButton->SetVisible(tile.CanSelect);
    FollowRowExit(*view.AbandonButton, *view.AbandonText, _persistence, _openingDisposer);
    // After a blessing the offers close; the way on stays.
    _persistence.ItemPurchasedInCurrentRow()
        .ObserveCountChanged(true)
        .Filter([](int count) { return count > 0; })
        .Subscribe([this] {
            // Subscribed after the availability handlers, so where values arrive on subscribing
            // this one has the last word: a blessing already taken in the row hides both offers.
            View().AdButton->SetVisible(false);
            View().GemsButton->SetVisible(false);
        })
        .AddTo(_openingDisposer);
    view.StageText->SetText(Formatter::StageX(tile.Id.Row));
    view.GrpDiamonds->SetActive(diamond);
    Open();
}

// Three ways out: a Diamond pass takes the big blessing at once, without price or question; too
// few gems give only a message; otherwise the gems are spent after a confirmation.
void AdventureShrinePanelPresenter::OnGemsClicked() {
    if (_persistence.AdventurePassState().Value() == AdventurePassType::Diamond)
        return _shrine.PurchaseItem(AdventureMonetizationType::DiamondPass);
    if (!_shrine.CanBuyGemsPurchase().Value())
        return _messages.ShowToaster(Formatter::NotEnoughCurrency(CurrencyType::Gems), 3);
    // The question names the same payout the panel shows. The purchase is made in the callback, so
    // nothing is bought when the answer is no.
    _messages.AskForConfirmation(
        ScriptLocalization::adventure_shrine_overview_header(),
        Formatter::BuyX(Describe(_effects, _shrine.GemPurchasePayOut(), Colors::BattlePassYellow)), [this](bool yes) {
            if (yes)
                _shrine.PurchaseItem(AdventureMonetizationType::GemsPurchase);
        });
}

// With something taken in the row it leaves at once. With nothing taken it waits for an answer,
// and the panel stays open meanwhile.
Task<> AdventureShrinePanelPresenter::Abandon() {
    if (_persistence.ItemPurchasedInCurrentRow().Count() == 0) {
        const ButtonClickResult answer = co_await AskToLeaveRow(
            _messages, ScriptLocalization::adventure_magical_shrine(),
            ScriptLocalization::adventure_magical_shrine_skip_confirmaiton(), "adventure/shrine");
        // Only the right button leaves; any other result keeps the shrine and the panel as they
        // are.
        if (answer != ButtonClickResult::RightButtonClick)
            co_return;
    }
    _shrine.AbandonShrine();
    Close();
}

// Each shrine gives two items, small then big, so three shrines make six. The old ones are
// destroyed first, or a second opening would list them twice.
void AdventureShrineOverviewPanelPresenter::OnBeforeOpen() {
    View().Content->DestroyChildren();
    for (const IAdventureShrineBlessingModel* blessing : _overview.BlessingModels()) {
        AddItem(*blessing, false);
        AddItem(*blessing, true);
    }
}

// The flag picks the modifiers, title and icon, and below it also decides which purchase counts as
// this item's own.
void AdventureShrineOverviewPanelPresenter::AddItem(const IAdventureShrineBlessingModel& blessing, bool big) {
    auto& item = View().Content->Instantiate("modes/adventure/shrine_item").Require<AdventureShrineOverviewItemView>();
    item.Description->SetText(
        Describe(_effects, big ? blessing.BigModifiers() : blessing.SmallModifiers(), Colors::HighLightBattlePass2));
    item.Title->SetText(big ? ScriptLocalization::adventure_magical_shrine_big()
                            : ScriptLocalization::adventure_magical_shrine_small());
    item.Icon->SetSprite(big ? "adventure/blessing_big" : "adventure/blessing_small");
    item.ReachText->SetText(Formatter::ReachStage(blessing.TileId().Row));
    Widget& widget = Widget::Of(item.GetNode());
    const bool discovered = blessing.IsDiscovered().Value();
    const ShrineModifierState state = blessing.ModifierState().Value();
    item.DiscoveredGroup->SetActive(discovered);
    item.UndiscoveredGroup->SetActive(!discovered);
    // The state holds one value, so at most one item of a pair is taken. With BigBought on a
    // discovered shrine the big item gets alpha 1 and the small one 0.2; while undiscovered both
    // stay at 0.2.
    const bool taken = discovered && state == (big ? ShrineModifierState::BigBought : ShrineModifierState::SmallBought);
    widget.SetAlpha(taken ? 1.0f : 0.2f);
}

} // namespace brackwold
