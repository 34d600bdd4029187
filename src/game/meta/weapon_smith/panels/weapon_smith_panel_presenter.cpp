/*
 * Fills the weapon panel each time a weapon is opened and keeps it current while that weapon stays
 * selected. The open trigger selects the weapon in the shared panel model, and the item model that
 * comes back drives the texts, the evolution, the tome tiles and the forge tree. Subscriptions
 * live in three scopes: the presenter's lifetime, the selected weapon's, and a shorter one for the
 * offer on show, which is renewed whenever the offer is published.
 */
#include "game/meta/weapon_smith/panels/weapon_smith_panel_presenter.h"

#include "base/format/format_text.h"
#include "base/text/decoration.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/meta/collection/i_armory_item_info_panel_trigger.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/meta/weapon_smith/i_weapon_smith_card_offer_model.h"
#include "game/modes/arena/i_arena_model.h"
#include "game/powerups/power_ups_config.h"
#include "game/powerups/weapon_damage_type.h"
#include "game/powerups/weapon_id_extensions.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/packages/i_generic_offer_model.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/label_formatter.h"
#include "game/ui/format/number_formatter.h"
#include "game/ui/format/time_formatter.h"
#include "game/ui/messages/i_generic_message_service.h"
#include "game/ui/widgets/speech_bubble.h"

namespace brackwold {

namespace {

constexpr float ToastSeconds = 3;

} // namespace

void WeaponSmithPanelPresenter::Initialize() {
    _trigger.OpenWeapon()
        .Subscribe([this](WeaponId weapon) { OnItemOpenTrigger(_panelModel.SetSelectedWeapon(weapon)); })
        .AddTo(Lifetime());
}

// The tab subscription belongs to the presenter's lifetime and not to a weapon's, so it is made
// once here and carries on across selections.
void WeaponSmithPanelPresenter::InitializeView() {
    WeaponSmithPanelView& view = View();
    _panelModel.CurrentTab()
        .Subscribe([&view](WeaponSmithTab tab) { view.SetActiveLeft(tab == WeaponSmithTab::Info); })
        .AddTo(Lifetime());
}

Task<> WeaponSmithPanelPresenter::CloseAsync() {
    ClearSelection();
    // The offer's subscriptions have a disposer of their own. It is emptied before the base close
    // is awaited, so the countdown and the buy button do not go on working while the panel closes.
    _offerLifetime.Clear();
    co_await PanelPresenter::CloseAsync();
}

void WeaponSmithPanelPresenter::OnUpgradeButtonBehaviourChange(WeaponSmithUpgradeButtonBehaviour behaviour,
                                                               IWeaponSmithItemModel& model) {
    WeaponSmithForgeTree::OnUpgradeButtonBehaviourChange(behaviour, model);
    View().Level(model.BoughtLevels());
}

void WeaponSmithPanelPresenter::OnItemOpenTrigger(IWeaponSmithItemModel& model) {
    WeaponSmithPanelView& view = View();
    ITransientDisposer& lifetime = SelectedWeaponLifetime();
    const WeaponData& data = model.Data();
    const WeaponId weapon = data.WeaponId;
    // ShowOffer reads the joker flag, the weapon and the on state as plain values, so this
    // subscription is what refreshes them. It relies on the model publishing the offer even when
    // it stays the same.
    _cardOffer.CurrentOffer()
        .Subscribe([this, weapon](IGenericOfferModel* offer) { ShowOffer(weapon, offer); })
        .AddTo(lifetime);
    // Each opening starts on the details, whichever tab was left open for the previous weapon.
    _panelModel.SetTabActive(WeaponSmithTab::Info);
    _panelModel.CurrentTab().Subscribe([this] { ScrollToCurrentRow(); }).AddTo(lifetime);
    view.UpgradeTreeIsUnlocked(model.IsWeaponForgeUnlocked());
    view.IsEvolutionVisible(model.IsWeaponEvolutionUnlocked());

    view.LeftTabButton()
        .OnButtonClicked()
        .Subscribe([this] { _panelModel.SetTabActive(WeaponSmithTab::Info); })
        .AddTo(lifetime);
    view.RightTabButton()
        .OnButtonClicked()
        .Subscribe([this, &model] {
            // A locked forge keeps the current tab and answers with a toast. While the arena is
            // locked the toast names the chapter that unlocks it; once the arena is open there is
            // no chapter left to name, so it says the forge is coming soon.
            if (model.IsWeaponForgeUnlocked()) {
                _panelModel.SetTabActive(WeaponSmithTab::Forge);
                return;
            }
            const bool arenaUnlocked = _arena.IsUnlocked().Value();
            _messages.ShowToaster(arenaUnlocked ? ScriptLocalization::coming_soon()
                                                : Formatter::ReachChapter(_unlocks.ArenaUnlockChapter),
                                  ToastSeconds);
        })
        .AddTo(lifetime);

    view.WeaponDescription(data.Description());
    view.WeaponDamageType(ToLocalizedType(data.DamageType));
    view.WeaponView().Button().SetInteractable(false);
    view.WeaponView().SetState(_catalog.GetPowerUp(weapon).Icon);
    view.Level(model.BoughtLevels());
    // ShowEvolution is reached only through this branch, so the evolution of a weapon that has
    // none is never looked up. Following the level count lets a purchase made in the open panel
    // update the evolution's locked look.
    if (data.CanEvolve()) {
        model.WeaponsmithLevels()
            .ObserveCountChanged(true)
            .Subscribe([this, &model] { ShowEvolution(model); })
            .AddTo(lifetime);
    }
    const std::vector<CollectionItemView*>& tomes = view.TomeViews();
    // Tile 0 is left to the evolution's required tome, so the list is shifted by one. With 5 tiles
    // and 2 matching tomes, tiles 1 and 2 take entries 0 and 1, and tiles 3 and 4 are hidden.
    // Tomes beyond the last tile are not shown.
    for (std::size_t i = 1; i < tomes.size(); ++i) {
        const bool hasTome = i - 1 < data.BestUsedWith.size();
        tomes[i]->SetActive(hasTome);
        if (hasTome)
            SetupUtility(static_cast<int>(i), data.BestUsedWith[i - 1], *tomes[i]);
    }
    WeaponSmithForgeTree::OnItemOpenTrigger(model);
}

void WeaponSmithPanelPresenter::ShowEvolution(IWeaponSmithItemModel& model) {
    WeaponSmithPanelView& view = View();
    const WeaponData& data = model.Data();
    // Needs at least one tome tile in the view, since front() on an empty list is undefined.
    SetupUtility(0, data.EvolutionRequirement, *view.TomeViews().front());
    const SpriteRef& icon = _catalog.GetPowerUp(data.Evolution).Icon;
    const bool available = model.IsWeaponEvolutionAvailable();
    view.EvolutionView().SetState(icon);
    if (!available)
        view.EvolutionView().SetUndiscovered(icon);
    view.IsEvolutionLocked(!available);
    const WeaponData& evolution = _powerUps.GetWeaponConfig(data.Evolution);
    view.EvolutionName(evolution.Name());
    // While locked, the description is dimmed by an alpha tag, and full alpha is restored before
    // the red notice so that only the description looks faded.
    view.EvolutionDescription(available ? evolution.Description()
                                        : "<alpha=#88>" + evolution.Description() + "<alpha=#FF>\n\n<align=center>" +
                                              Colorize(ScriptLocalization::unlocks_in_forge(), Colors::RedNoMoney));
}

void WeaponSmithPanelPresenter::SetupUtility(int index, TomeId tome, CollectionItemView& tile) {
    tile.SetActive(true);
    tile.Button().SetInteractable(true);
    // The tome's own picture, as the armory shows it: the catalogue gives every tome one book.
    const TomeData& data = _powerUps.GetTomeConfig(tome);
    tile.SetState(data.Icon);
    tile.SpeechBubble().SetText(data.Name());
    // The bubble flips for the last two of every four indices: 2 and 3, then 6 and 7, but not 0,
    // 1, 4 or 5.
    tile.SpeechBubble().SetFlipped(index % 4 > 1);
}

void WeaponSmithPanelPresenter::ShowOffer(WeaponId weapon, IGenericOfferModel* offer) {
    WeaponSmithPanelView& view = View();
    // Cleared before the early return as well, so a hidden offer keeps no handler. Without this,
    // each publication would add another click handler, and one click would start several
    // purchases.
    _offerLifetime.Clear();
    // The null check comes first because there may be no offer that can be bought. The weapon must
    // match too: the day's cards for another weapon are not advertised here.
    const bool shows = offer && _cardOffer.IsOfferOn().Value() && !_cardOffer.CurrentCardIsJoker().Value() &&
                       _cardOffer.CurrentWeaponId().Value() == weapon;
    view.ShowOffer(shows);
    if (!shows)
        return;
    const ItemList& payouts = offer->Payouts().Value();
    // Only the first payout is advertised; an empty list shows an amount of 0 instead of reading
    // past its end.
    const std::int64_t amount = payouts.empty() ? 0 : payouts.front().Amount;
    view.OfferDescription(
        FormatText(ScriptLocalization::level_up_x_with_y(), ToLocalizedName(weapon),
                   "<nobr>" + ToTokenInlineSprite(weapon) + " " + Formatter::Amount(amount) + "</nobr>"));
    view.OfferWeaponIcon(_catalog.GetWeaponTokenId(weapon).Icon);
    view.OfferBackgroundColor(offer->Definition().TintColor());
    view.OfferButton().OnButtonClicked().Subscribe([offer] { offer->InitiatePurchase(); }).AddTo(_offerLifetime);
    // The forge's offers last their day and carry no countdown; a timed one would count down here as on its tile.
    if (!offer->IsTimeLimited()) {
        // The view is reused between offers, so the text is blanked to remove a countdown left by
        // an earlier one.
        view.OfferTimer({});
        return;
    }
    offer->SecondsLeft()
        .Subscribe([&view](double seconds) { view.OfferTimer(Formatter::ShortTime(seconds)); })
        .AddTo(_offerLifetime);
}

} // namespace brackwold
