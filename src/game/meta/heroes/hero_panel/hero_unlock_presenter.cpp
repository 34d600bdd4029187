/*
 * Decides how a locked hero can be had, and runs the two unlock buttons accordingly. The
 * constructor sets which buttons are visible, subscribes to their taps and redraws both when a
 * currency they cost changes. A tap on the main button is sorted by OnUnlockTapped into an event
 * panel, a message, the guild panel or a purchase, while the second button goes straight to Buy.
 * DescribeUnlock makes similar choices without a presenter, for places that have room for one
 * line. The subscriptions hang on the injected disposer, so the view and the hero must live at
 * least as long as it does.
 */
#include "game/meta/heroes/hero_panel/hero_unlock_presenter.h"

#include "base/format/format_text.h"
#include "base/reactive/combine.h"
#include "game/app/audio/i_audio_service.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_not_enough_currency_model.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/meta/heroes/hero_panel/hero_panel_view.h"
#include "game/run/player/heroes/hero_id_extensions.h"
#include "game/run/player/heroes/i_hero_model.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/format/formatter.h"
#include "game/ui/messages/i_toaster_message_model.h"
#include "game/ui/panels/i_panel_management_service.h"

namespace brackwold {

class GuildPanelView;

namespace {

bool IsWonInEvents(HeroId hero) {
    return IsAdventureHero(hero) || SoldInLuckyWheel(hero);
}

bool HasAlternative(const HeroUnlockData& unlock) {
    // A hero whose main price is in gems gets no second button, even if an alternative price is
    // configured.
    return unlock.AlternativePrice && unlock.Price.Currency != CurrencyType::Gems;
}

/// With no events and no guilds, nobody can earn what their heroes cost.
bool HasOnlyAlternative(const CharacterData& hero, const std::vector<IHeroOffers*>& offers) {
    // Asks whether any event is bound at all, not whether one offers this hero now. A single bound
    // event is enough to keep the main button.
    return offers.empty() && HasAlternative(hero.UnlockData) && (IsWonInEvents(hero.Id) || SoldInGuildShop(hero.Id));
}

} // namespace

std::string DescribeUnlock(const CharacterData& hero, const std::vector<IHeroOffers*>& offers,
                           const ICurrenciesPersistence& currencies) {
    // An offer that is running now goes before every price.
    if (const std::optional<HeroOffer> offer = FirstOfferOf(offers, hero.Id))
        return Translate(offer->Term);
    if (HasOnlyAlternative(hero, offers))
        return HeroUnlockData{*hero.UnlockData.AlternativePrice, {}}.GetOneLineUnlockPrice(currencies);
    if (SoldInLuckyWheel(hero.Id))
        return ScriptLocalization::unlock_in_lucky_wheel();
    // An adventure hero without a running offer has no line to show; callers must cope with the
    // empty text.
    return IsAdventureHero(hero.Id) ? "" : hero.UnlockData.GetOneLineUnlockPrice(currencies);
}

HeroUnlockPresenter::HeroUnlockPresenter(HeroPanelView& view, IHeroModel& hero) : _view(view), _hero(hero) {
    const HeroUnlockData& unlock = hero.Data().UnlockData;
    // Falls back on the main price so that there is a currency to watch below. The second button
    // is hidden in that case, so the duplicate is not seen.
    const HeroPrice alternative = unlock.AlternativePrice.value_or(unlock.Price);
    const auto taps = [](const ReactiveButton& button) {
        // Taps on a greyed button count too, because they lead to an explanation or to the dialog
        // about missing currency.
        return Merge(button.OnButtonClicked(), button.OnButtonClickedNonInteractable());
    };
    view.UnlockButton->SetVisible(!HasOnlyAlternative(hero.Data(), _offers));
    view.AlternativeUnlockButton->SetVisible(HasAlternative(unlock));
    taps(*view.UnlockButton).Subscribe([this] { OnUnlockTapped(); }).AddTo(_disposer);
    // The price is captured by value, as the local variable is gone when the tap comes.
    taps(*view.AlternativeUnlockButton).Subscribe([this, alternative] { Buy(alternative); }).AddTo(_disposer);
    CombineLatestNonAlloc(_currencies.GetCurrency(unlock.Price.Currency), _currencies.GetCurrency(alternative.Currency))
        .Subscribe([this, alternative] {
            SetupUnlockPrice();
            ShowPrice(*_view.AlternativeUnlockButton, alternative);
        })
        .AddTo(_disposer);
}

void HeroUnlockPresenter::SetupUnlockPrice() {
    ReactiveButton& button = *_view.UnlockButton;
    const std::optional<HeroOffer> offer = Offer();
    if (!offer && !IsWonInEvents(_hero.Id()))
        return ShowPrice(button, _hero.Data().UnlockData.Price);
    // A hero won in events cannot be bought here, so the button is active just while an event
    // offers the hero. Without one it names the event, and a tap still gets a message.
    button.SetInteractable(offer.has_value());
    button.SetText(offer                         ? Translate(offer->Term)
                   : IsAdventureHero(_hero.Id()) ? ScriptLocalization::unlock_in_adventure()
                                                 : ScriptLocalization::unlock_in_lucky_wheel());
}

void HeroUnlockPresenter::ShowPrice(ReactiveButton& button, const HeroPrice& price) const {
    button.SetInteractable(CanPay(price));
    button.SetText(Formatter::Unlock(price.Amount, price.Currency, Formatter::PriceColor(CanPay(price))));
}

bool HeroUnlockPresenter::CanPay(const HeroPrice& price) const {
    // Holding exactly the amount is enough: 50 pays a price of 50, 49 does not.
    return _currencies.GetCurrency(price.Currency).Value() >= price.Amount;
}

std::optional<HeroOffer> HeroUnlockPresenter::Offer() const {
    return FirstOfferOf(_offers, _hero.Id());
}

void HeroUnlockPresenter::OnUnlockTapped() {
    const HeroPrice& price = _hero.Data().UnlockData.Price;
    // The order matters: a running offer wins even if the price could be paid, and the event
    // heroes are caught before the purchase. For a price in guild tokens that cannot be paid, the
    // guild panel opens instead of the general dialog.
    if (const std::optional<HeroOffer> offer = Offer())
        _panels.OpenAndReturnAsync(offer->Panel).Forget();
    else if (IsAdventureHero(_hero.Id()))
        _toaster.Show(FormatText(ScriptLocalization::hero_adventure_not_live(), _hero.Data().Name()));
    else if (SoldInLuckyWheel(_hero.Id()))
        _toaster.Show(FormatText(ScriptLocalization::hero_special_event_not_live(), _hero.Data().Name()));
    else if (price.Currency == CurrencyType::GuildToken && !CanPay(price))
        _panels.OpenAndReturn<GuildPanelView>();
    else
        Buy(price);
}

void HeroUnlockPresenter::Buy(const HeroPrice& price) {
    // Checked again here because taps also come through while the button shows a price that is too
    // high.
    if (!CanPay(price))
        return _notEnoughCurrency.Open(_catalog.Currency(price.Currency, price.Amount));
    // The price is passed along because the hero may have two, and the model has to know which one
    // was chosen.
    _hero.Unlock(price);
    _audio.PlaySfx(SfxClipType::HeroUnlock);
}

} // namespace brackwold
