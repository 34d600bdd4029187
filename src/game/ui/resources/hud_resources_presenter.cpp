/*
 * Ties each counter of a resource bar to the live value behind it. The constructor picks one way
 * of showing for each item, by hero shards, energy, refillable ticket or plain amount, and then
 * decides whether its shop button leads anywhere. From there on the subscriptions do the work:
 * they write straight into the item's widgets until the disposer ends them, so the items must live
 * at least that long.
 */
#include "game/ui/resources/hud_resources_presenter.h"

#include "base/reactive/combine.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_refillable_currency_model.h"
#include "game/economy/item_catalog.h"
#include "game/meta/energy/i_discounted_energy_model.h"
#include "game/meta/energy/i_energy_model.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/shop/i_shop_panel_trigger.h"
#include "game/ui/format/formatter.h"
#include "game/ui/panels/i_panel_management_service.h"

namespace brackwold {

// Serves only as the template argument of Open, for which a declaration is enough here.
class ShopEnergyPanelView;

namespace {

// A maximum this high or higher means that there is no limit: ShowOutOf then writes the bare
// amount and fills the bar.
constexpr std::int64_t NoCap = std::numeric_limits<std::int32_t>::max();

/// Whether rewards fly to this currency's counter, which then waits for them.
bool WaitsForRewards(CurrencyType currency) {
    using enum CurrencyType;
    // The counters of these four follow Amount in ShowAmount; the others follow DelayedAmount,
    // which lags behind until the rewards have landed.
    return currency != HeroOrb && currency != SkillBookCore && currency != SkillBookUltimate &&
           currency != EventMegaLuckyWheelTicket;
}

// With 5 of 20 the text names both numbers and the bar fills to 0.25. The casts come before the
// division, since whole numbers would give 0 there.
void ShowOutOf(HudResourceItemView& item, std::int64_t amount, std::int64_t max) {
    item.Amount->SetText(max >= NoCap ? Formatter::Amount(amount) : Formatter::XoutY(amount, max));
    item.Fill->SetFillAmount(max >= NoCap ? 1 : static_cast<float>(amount) / static_cast<float>(max));
}

} // namespace

HudResourcesPresenter::HudResourcesPresenter(HudResourcesView& view, IDisposer& disposer) : _disposer(disposer) {
    for (HudResourceItemView* item : view.Items()) {
        // A shards counter also gets an icon by its Currency here, which ShowHeroShards replaces
        // with the one of the previewed hero.
        item->Icon->SetSprite(_catalog.GetCurrencyConfig(item->Currency).Icon);
        // This goes first because a shards counter still has a Currency, Coins unless set
        // otherwise, and would else be shown as an amount of coins.
        if (item->HeroShards)
            ShowHeroShards(*item);
        else if (item->Currency == CurrencyType::Energy)
            ShowEnergy(*item);
        else if (const auto* tickets = _refillables.Models().GetValueOrDefault(item->Currency))
            ShowTickets(*item, *tickets);
        else
            ShowAmount(*item);
        LeadToShop(*item);
    }
}

void HudResourcesPresenter::LeadToShop(HudResourceItemView& item) {
    using enum CurrencyType;
    // Every scene has the shop and the energy panel, so these always lead somewhere.
    const bool leads = !item.HeroShards && (item.Currency == Coins || item.Currency == Gems || item.Currency == Energy);
    // Without the check for shards, a shards counter with the default Currency would open the shop
    // at the coins.
    item.ShopButton->SetActive(leads);
    if (!leads)
        return;
    item.ShopButton->OnClicked()
        .Subscribe([this, currency = item.Currency] {
            if (currency == Energy)
                return _panels.Open<ShopEnergyPanelView>();
            // Energy has returned above and only three currencies get this far, so what is not
            // Coins is Gems.
            _shop.Show(currency == Coins ? ShopCategoryType::Coins : ShopCategoryType::Gems);
        })
        .AddTo(_disposer);
}

void HudResourcesPresenter::ShowAmount(HudResourceItemView& item) {
    // Chosen once, when the counter is bound: a currency does not change between the two streams
    // later.
    const LongDelayedReactive& held = _currencies.GetDelayed(item.Currency);
    (WaitsForRewards(item.Currency) ? held.DelayedAmount() : held.Amount())
        .Subscribe([&item](std::int64_t amount) {
            item.Amount->SetText(Formatter::Currency(static_cast<double>(amount), item.Currency));
        })
        .AddTo(_disposer);
}

void HudResourcesPresenter::ShowEnergy(HudResourceItemView& item) {
    const auto& shown = _currencies.GetDelayed(CurrencyType::Energy).DelayedAmount();
    // A change in any of the four redraws the counter. The handler is passed no values and reads
    // the current ones itself.
    CombineLatestNonAlloc(shown, _unlimitedEnergy.IsActive(), _energy.MaxEnergy(), _energy.IsFull())
        .Subscribe([this, &item, &shown] {
            const bool isUnlimited = _unlimitedEnergy.IsActive().Value();
            // Full energy has nothing to count down to, so the timer hides, unless unlimited
            // energy is running and its own time left must show.
            item.Timer->SetActive(isUnlimited || !_energy.IsFull().Value());
            if (!isUnlimited)
                return ShowOutOf(item, shown.Value(), _energy.MaxEnergy().Value());
            item.Amount->SetText(InlineSprites::Infinity);
            item.Fill->SetFillAmount(1);
        })
        .AddTo(_disposer);
    // Both clocks write to the same label. SwitchMap drops the old one when unlimited energy
    // starts or ends, so the two never overwrite each other.
    _unlimitedEnergy.IsActive()
        .SwitchMap([this](bool isUnlimited) {
            return isUnlimited ? _unlimitedEnergy.SecondsLeft().Map(&Formatter::LongTime)
                               : _energy.SecondsLeftToRefill().Map(&Formatter::LivesTimeLeft);
        })
        .Subscribe([&item](const std::string& time) { item.Time->SetText(time); })
        .AddTo(_disposer);
}

// The handlers keep a reference to the model, so it must outlive the subscriptions.
void HudResourcesPresenter::ShowTickets(HudResourceItemView& item, const IRefillableCurrencyModel& tickets) {
    // In the energy's units: a clock of hours, minutes and seconds over a counter reads as a time of day. A ticket that
    // refills at midnight counts down to it, full or not; one that refills by the interval stops while it is full.
    tickets.SecondsLeftToRefill()
        .Subscribe([&item](double seconds) {
            item.Timer->SetActive(seconds > 0);
            item.Time->SetText(Formatter::ShortTime(seconds));
        })
        .AddTo(_disposer);
    const auto& shown = _currencies.GetDelayed(item.Currency).DelayedAmount();
    // The amount and the maximum can each change alone, and either one alters both the text and
    // the fill.
    CombineLatestNonAlloc(shown, tickets.MaxAmount())
        .Subscribe([&item, &shown, &tickets] { ShowOutOf(item, shown.Value(), tickets.MaxAmount().Value()); })
        .AddTo(_disposer);
}

void HudResourcesPresenter::ShowHeroShards(HudResourceItemView& item) {
    _heroes.PreviewHeroId()
        .Subscribe([this, &item](HeroId hero) { item.Icon->SetSprite(_catalog.GetHeroShardItemData(hero).Icon); })
        .AddTo(_disposer);
    // When the preview moves to another hero, SwitchMap lets go of the former hero's shards, so a
    // later change to those cannot overwrite the number shown.
    _heroes.PreviewHeroId()
        .SwitchMap([this](HeroId hero) -> Observable<std::int64_t> { return _heroes.GetHero(hero).Shards(); })
        .Subscribe(
            [&item](std::int64_t shards) { item.Amount->SetText(Formatter::Amount(static_cast<double>(shards))); })
        .AddTo(_disposer);
}

} // namespace brackwold
