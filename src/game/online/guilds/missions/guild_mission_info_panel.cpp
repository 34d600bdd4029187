/*
 * Fills the guild's mission panel once per opening, as soon as a guild and a progress value are
 * both at hand. OpenAsync shows the loading state and subscribes, Fill swaps it for the guild's
 * figures, and Rank supplies the member rows in order. The subscription, the spawned rows and
 * their click handlers hang on _openDisposer, which is cleared at each opening and again after
 * closing.
 */
#include "game/online/guilds/missions/guild_mission_info_panel.h"

#include "base/reactive/combine.h"
#include "base/time/i_clock.h"
#include "engine/scene/i_view_pool.h"
#include "engine/text/rich_text.h"
#include "game/online/guilds/i_guild_model.h"
#include "game/online/guilds/missions/i_guild_mission_model.h"
#include "game/online/social/i_player_profile_trigger.h"
#include "game/online/social/i_social_model.h"
#include "game/ui/format/label_formatter.h"
#include "game/ui/format/number_formatter.h"

#include <algorithm>

namespace brackwold {

// Writes every label, the owner mark and the colour anew, so a row reused from the pool shows
// nothing of an earlier member.
void GuildMissionMemberView::Fill(int position, const std::string& name, const std::string& role, int points,
                                  int tickets, bool isOwner, Color activity) {
    _position->SetText(Formatter::Amount(position));
    _name->SetText(name);
    _role->SetText(role);
    _points->SetText(Formatter::Amount(points));
    _tickets->SetText(Formatter::Amount(tickets));
    _owner->SetActive(isOwner);
    _activity->SetColor(activity);
}

std::vector<GuildMissionsInfoPanelPresenter::Row>
GuildMissionsInfoPanelPresenter::Rank(const GuildInfo& guild, const GuildEventProgressData* progress) {
    std::vector<Row> rows;
    // The guild's members decide the rows: one without contributions still gets a row, with 0
    // points and 0 tickets.
    for (const auto& [userId, member] : guild.Members) {
        Row row{userId, member};
        if (progress)
            if (const auto* runs = progress->MemberContributions.Find(userId)) {
                for (const auto& [run, points] : *runs)
                    row.Points += points;
                // One ticket is counted per recorded run: runs worth 30 and 45 points give 75
                // points and 2 tickets.
                row.Tickets = static_cast<int>(runs->Count());
            }
        rows.push_back(std::move(row));
    }
    std::ranges::stable_sort(rows, [](const Row& a, const Row& b) {
        if (a.Points != b.Points)
            return a.Points > b.Points;
        if (a.Member.GuildRole != b.Member.GuildRole)
            return a.Member.GuildRole > b.Member.GuildRole;
        return a.Member.LastOnline > b.Member.LastOnline;
    });
    return rows;
}

Task<> GuildMissionsInfoPanelPresenter::OpenAsync() {
    _openDisposer.Clear();
    GuildMissionInfoPanelView& view = View();
    view.SetLoadingVisible(true);
    view.SetGuildInfoVisible(false);
    // Only the guild is filtered for null; a null progress passes and shows zero totals. First()
    // ends the subscription after one pair, so later changes do not reorder the rows of an open
    // panel.
    CombineLatest(
        [](const CurrentGuildValue& guild, const std::shared_ptr<const GuildEventProgressData>& progress) {
            return std::pair(guild, progress);
        },
        _guild.CurrentGuild().Filter([](const CurrentGuildValue& guild) { return guild.GuildInfo != nullptr; }),
        _mission.EventProgressData())
        .First()
        .Subscribe([this](const auto& pair) { Fill(*pair.first.GuildInfo, pair.second.get()); })
        .AddTo(_openDisposer);
    co_await PanelPresenter::OpenAsync();
}

Task<> GuildMissionsInfoPanelPresenter::CloseAsync() {
    co_await PanelPresenter::CloseAsync();
    // Cleared only after the base has closed, so the rows stay filled until then.
    _openDisposer.Clear();
}

void GuildMissionsInfoPanelPresenter::Fill(const GuildInfo& guild, const GuildEventProgressData* progress) {
    GuildMissionInfoPanelView& view = View();
    view.SetLoadingVisible(false);
    view.SetGuildInfoVisible(true);
    view.SetName(Formatter::GuildName(guild.Name.value_or(""), guild.Tag, guild.GuildStatusType));
    // The founder's words, shown as written, never as markup.
    view.SetDescription(EscapeRichText(guild.Description.value_or("")));
    view.SetTotalPoints(progress ? progress->GuildMissionPoints : 0);
    // Counts the runs of every contributor in the progress, even one who is no longer a member and
    // so has no row below.
    int tickets = 0;
    if (progress)
        for (const auto& [member, runs] : progress->MemberContributions)
            tickets += static_cast<int>(runs.Count());
    view.SetTotalTickets(tickets);
    view.SetLeague(std::max(1, guild.GuildLeague));
    // Read once, so that all rows are measured against the same moment.
    const std::int64_t now = _clock.UtcNow().ToUnixTimeMilliseconds();
    int position = 0;
    for (const Row& row : Rank(guild, progress)) {
        GuildMissionMemberView& item = _rows.Spawn(_openDisposer, &view.Content());
        item.Fill(++position, EscapeRichText(row.Member.Name.value_or("")),
                  GuildTypesDefinitionExtensions::ToLocalizedString(row.Member.GuildRole), row.Points, row.Tickets,
                  row.UserId == _social.UserId(),
                  GuildTypesDefinitionExtensions::ToColor(GuildTypesDefinitionExtensions::ToOnlineStatus(
                      TimeSpan::FromMilliseconds(static_cast<double>(now - row.Member.LastOnline)))));
        // The ranked rows die with the loop, so the handler keeps its own copy of the user id.
        item.Button()
            .OnButtonClicked()
            .Subscribe([this, userId = row.UserId] { _profiles.OpenPlayer(userId); })
            .AddTo(_openDisposer);
    }
}

} // namespace brackwold
