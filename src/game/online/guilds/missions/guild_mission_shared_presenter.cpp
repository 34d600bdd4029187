/*
 * Connects a guild mission frame to the mission, guild and currency models. Setup subscribes the
 * buttons, the countdown, the state and the play price, and ties the subscriptions to the injected
 * disposer. The callbacks hold the view by reference, so the frame has to live until that disposer
 * ends them. Changes of payment, gems or refill time only signal UpdatePlayButton, which then
 * reads the current values from the models itself.
 */
#include "game/online/guilds/missions/guild_mission_shared_presenter.h"

#include "base/reactive/combine.h"
#include "base/text/decoration.h"
#include "engine/scene/node.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_refillable_currency_model.h"
#include "game/localisation/script_localization.h"
#include "game/meta/heroes/hero_panel_triggers.h"
#include "game/online/guilds/i_guild_model.h"
#include "game/online/guilds/missions/guild_base_view.h"
#include "game/online/guilds/missions/i_guild_mission_model.h"
#include "game/run/level/i_level_starter_model.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/number_formatter.h"
#include "game/ui/format/time_formatter.h"
#include "game/ui/panels/i_panel_management_service.h"

#include <stdexcept>

namespace brackwold {

// These views serve here only as type names for opening and finding panels, so a declaration is
// enough.
class GuildHelpPanelView;
class GuildLeagueInfoPanelView;
class GuildMissionInfoPanelView;

// The order of the checks is the priority: a required update wins even over an empty mission id,
// and an empty id wins over the active flag. A mission that is named but not active is on
// cooldown.
GuildMissionStateType GuildMissionSharedPresenter::GetGuildMissionState(const std::string& missionId, bool isActive,
                                                                        bool requiresUpdate) {
    if (requiresUpdate)
        return GuildMissionStateType::RequiresUpdate;
    if (missionId.empty())
        return GuildMissionStateType::Inactive;
    return isActive ? GuildMissionStateType::Active : GuildMissionStateType::OnCooldown;
}

void GuildMissionSharedPresenter::Setup(Node& frame, bool hideContentAndShowAlternate) {
    // The frame must carry a GuildBaseView, as the result is dereferenced without a check.
    GuildBaseView& view = *frame.Get<GuildBaseView>();
    _resources.Create(*view.Resources, _disposer);
    view.PlayButton->OnButtonClicked()
        .Subscribe([this] {
            // The event and the guild are read at the click, not kept from Setup, so the league
            // passed on is the current one. Without an event or guild info the click does nothing.
            const CurrentGuildValue& guild = _guild.CurrentGuild().Value();
            if (_mission.CurrentEvent() && guild.GuildInfo)
                _levelStarter.TryPlayGuildMission(*_mission.CurrentEvent(), guild.GuildInfo->GuildLeague);
        })
        .AddTo(_disposer);
    _mission.IsActive().Subscribe([&view](bool active) { view.HeroesButton->SetVisible(active); }).AddTo(_disposer);
    view.HeroesButton->OnButtonClicked().Subscribe([this] { _heroQuickSwap.OpenForAll(); }).AddTo(_disposer);
    view.GuildMembersButton->OnButtonClicked()
        .Subscribe([this] { _panels.Open<GuildMissionInfoPanelView>(); })
        .AddTo(_disposer);
    // The help and the league panels belong to the guild's screens; a build without them shows no button for them.
    view.InfoButton->SetVisible(_panels.HasPanel(TypeIdOf<GuildHelpPanelView>));
    view.InfoButton->OnButtonClicked().Subscribe([this] { _panels.Open<GuildHelpPanelView>(); }).AddTo(_disposer);
    // This button also displays the league number, so without its panel it stays visible and only
    // stops reacting, where the info button is hidden.
    view.GuildLeagueButton->SetInteractable(_panels.HasPanel(TypeIdOf<GuildLeagueInfoPanelView>));
    view.GuildLeagueButton->OnButtonClicked()
        .Subscribe([this] {
            if (_panels.HasPanel(TypeIdOf<GuildLeagueInfoPanelView>))
                _panels.Open<GuildLeagueInfoPanelView>();
        })
        .AddTo(_disposer);
    _mission.IsActive()
        .Subscribe([&view](bool active) {
            view.TimePrefix->SetText(active ? ScriptLocalization::ends_in() : ScriptLocalization::starts_in());
        })
        .AddTo(_disposer);
    _mission.SecondsLeft()
        .Subscribe([this, &view](double seconds) {
            // Without a current event the time is blank and the bar is at zero, so nothing remains
            // from the mission before.
            const auto& event = _mission.CurrentEvent();
            view.SetTime(event ? Formatter::ShortTime(seconds) : std::string());
            // The bar shows the time left as a share of the whole mission: 21600 seconds left of
            // 86400 give 0.25. A length of zero gives an empty bar instead of a division by zero.
            const double length = event ? (event->EndTime() - event->StartTime()).TotalSeconds() : 0;
            view.TimerSlider->SetFraction(length > 0 ? static_cast<float>(seconds / length) : 0.0f);
        })
        .AddTo(_disposer);
    // The three values travel as one tuple, so a state is always worked out from all of them
    // together, and DistinctUntilChanged spares the view a repeat when none has changed.
    CombineLatest([](const std::string& id, bool active, bool update) { return std::tuple(id, active, update); },
                  _mission.Id(), _mission.IsActive(), _mission.RequiresAppUpdate())
        .DistinctUntilChanged()
        .Subscribe([&view, hideContentAndShowAlternate](const std::tuple<std::string, bool, bool>& state) {
            view.SetState(GetGuildMissionState(std::get<0>(state), std::get<1>(state), std::get<2>(state)),
                          hideContentAndShowAlternate);
        })
        .AddTo(_disposer);
    // The guild is part of the combination only so that its change triggers the callback too; the
    // value itself is read again below.
    CombineLatest([](GuildMembershipState state, const CurrentGuildValue&) { return state; }, _guild.State(),
                  _guild.CurrentGuild())
        .Subscribe([this, &view](GuildMembershipState state) {
            const CurrentGuildValue& guild = _guild.CurrentGuild().Value();
            // A league below 1 is shown as 1. While the player is not in a guild the text stays as
            // it was.
            if (state == GuildMembershipState::Joined && guild.GuildInfo)
                view.GuildLeagueButton->SetText(Formatter::Amount(std::max(1, guild.GuildInfo->GuildLeague)));
        })
        .AddTo(_disposer);
    // There may be no refill model for tickets. A constant 0 then stands in, because CombineLatest
    // waits for a first value from each source and the play button would otherwise never be drawn.
    const IRefillableCurrencyModel* tickets = _refills.Models().GetValueOrDefault(CurrencyType::GuildEventTicket);
    const Observable<double> refill =
        tickets ? Observable<double>(tickets->SecondsLeftToRefill()) : Observable<double>::Return(0.0);
    CombineLatest([](PlayPaymentType, std::int64_t, double) { return Unit{}; }, _mission.PlayPayment(),
                  _currencies.GetCurrency(CurrencyType::Gems), refill)
        .Subscribe([this, &view] { UpdatePlayButton(view); })
        .AddTo(_disposer);
}

// Draws the button for the payment in force: a price in tickets or gems, or the time until the
// next ticket.
void GuildMissionSharedPresenter::UpdatePlayButton(GuildBaseView& view) {
    // The size tag is left open so that it covers the price appended after it.
    const std::string play = ScriptLocalization::play() + "\n<size=+5>";
    const PlayPaymentType payment = _mission.PlayPayment().Value();
    switch (payment) {
    case PlayPaymentType::Tickets:
        view.PlayButton->SetText(play + Formatter::Currency(static_cast<double>(_mission.PlayTicketCost()),
                                                            CurrencyType::GuildEventTicket, true));
        break;
    case PlayPaymentType::Gems: {
        const std::int64_t cost = _mission.PlayGemsCost();
        // Holding exactly the cost is enough: 50 gems for a cost of 50 stay white. Too few gems
        // only colour the text; the button can still be pressed, and the click goes on to the
        // level starter.
        const bool affordable = _currencies.GetCurrency(CurrencyType::Gems).Value() >= cost;
        view.PlayButton->SetText(
            Colorize(play + Formatter::Currency(static_cast<double>(cost), CurrencyType::Gems, true),
                     affordable ? Color::White() : Colors::RedNoMoney));
        break;
    }
    // The refill time is one of the signals combined in Setup, so this countdown is redrawn as it
    // changes.
    case PlayPaymentType::Cooldown: {
        const IRefillableCurrencyModel* tickets = _refills.Models().GetValueOrDefault(CurrencyType::GuildEventTicket);
        view.PlayButton->SetText(ScriptLocalization::guild_refreshes_btn() + "\n" +
                                 Formatter::ShortTime(tickets ? tickets->SecondsLeftToRefill().Value() : 0, true));
        break;
    }
    // A payment type added to the enum needs its own case here, or the redraw throws.
    default: throw std::out_of_range("data: Not implemented");
    }
    view.PlayButton->SetInteractable(payment != PlayPaymentType::Cooldown);
}

} // namespace brackwold
