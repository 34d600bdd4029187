/*
 * Declares the guild mission panel: a passive view for one member's row, a passive view for the
 * whole panel, and the presenter that fills both. The views only write what they are given to
 * their widgets. The presenter reads the guild and the mission's progress, ranks the members and
 * spawns one row view for each under the panel's content node.
 */
#pragma once

#include "base/math/color.h"
#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "game/online/guilds/guild_types.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/format/number_formatter.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

class IClock;
class IGuildMissionModel;
class IGuildModel;
class IPlayerProfileTrigger;
class ISocialModel;
template <class T>
class IViewPool;

/// One member's part in the mission: place, name, rank, points and runs, and how lately the member was online.
class GuildMissionMemberView final : public Component {
public:
    ReactiveButton& Button() const { return *_button; }
    void Fill(int position, const std::string& name, const std::string& role, int points, int tickets, bool isOwner,
              Color activity);

private:
    // The widgets start as null and are used without a check, so they must be bound before Button
    // or Fill is called.
    ReactiveButton* _button = nullptr;
    Label* _position = nullptr;
    Label* _name = nullptr;
    Label* _role = nullptr;
    Label* _points = nullptr;
    Label* _tickets = nullptr;
    Node* _owner = nullptr;
    Widget* _activity = nullptr;

public:
    COMPONENT(GuildMissionMemberView, _button, _position, _name, _role, _points, _tickets, _owner, _activity);
};

/// The guild during the mission: its name, description and league, its points and runs, and the members ranked by
/// what they brought.
class GuildMissionInfoPanelView final : public PanelView {
public:
    // This and the loading switch are independent; the presenter sets both together so that one of
    // the two shows.
    void SetGuildInfoVisible(bool visible) { _guildInfo->SetActive(visible); }
    void SetLoadingVisible(bool visible) { _loading->SetActive(visible); }
    void SetName(const std::string& text) { _name->SetText(text); }
    void SetDescription(const std::string& text) { _description->SetText(text); }
    void SetTotalPoints(int points) { _totalPoints->SetText(Formatter::Amount(points)); }
    void SetTotalTickets(int tickets) { _totalTickets->SetText(Formatter::Amount(tickets)); }
    void SetLeague(int league) { _league->SetText(Formatter::Amount(league)); }
    // Parent node of the spawned member rows.
    Node& Content() const { return *_content; }

private:
    Node* _guildInfo = nullptr;
    Node* _loading = nullptr;
    Label* _name = nullptr;
    Label* _description = nullptr;
    Label* _totalPoints = nullptr;
    Label* _totalTickets = nullptr;
    Label* _league = nullptr;
    Node* _content = nullptr;

public:
    COMPONENT(GuildMissionInfoPanelView, _guildInfo, _loading, _name, _description, _totalPoints, _totalTickets,
              _league, _content);
};

// Everything made for one opening belongs to _openDisposer, not to the presenter's whole lifetime,
// so the panel can be opened again and again.
class GuildMissionsInfoPanelPresenter final : public PanelPresenter<GuildMissionInfoPanelView> {
public:
    Task<> OpenAsync() override;
    Task<> CloseAsync() override;

    /// Points first, then rank, then who was online last; equal members keep the document's order.
    struct Row {
        std::string UserId;
        // A copy, so a row does not depend on the guild it was made from.
        GuildMemberInfo Member;
        int Points = 0;
        int Tickets = 0;
    };
    // Reads only its arguments. A null progress is allowed and leaves every row at zero, ordered
    // by rank and last time online.
    static std::vector<Row> Rank(const GuildInfo& guild, const GuildEventProgressData* progress);

private:
    void Fill(const GuildInfo& guild, const GuildEventProgressData* progress);

    IGuildModel& _guild = Inject();
    ISocialModel& _social = Inject();
    IViewPool<GuildMissionMemberView>& _rows = Inject();
    IPlayerProfileTrigger& _profiles = Inject();
    const IClock& _clock = Inject();
    IGuildMissionModel& _mission = Inject();
    // Bound to Lifetime() as well, for a presenter that goes away without CloseAsync.
    TransientDisposer _openDisposer{Lifetime()};
};

} // namespace brackwold
