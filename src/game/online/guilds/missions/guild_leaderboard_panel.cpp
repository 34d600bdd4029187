/*
 * Loads the guild ranking, shows it in a reused list and pins the player's guild in a footer.
 * Opening the panel starts LoadLeaderboard, which returns at once while the cached rows are fresh.
 * Otherwise it clears the list, fetches new rows and hands them to Populate. Changes in the
 * current guild reach the cache through _lastLoadedTime, where the minimum value means that
 * nothing usable is loaded.
 */
#include "game/online/guilds/missions/guild_leaderboard_panel.h"

#include "base/format/format_text.h"
#include "base/tasks/waits.h"
#include "base/time/i_clock.h"
#include "engine/text/rich_text.h"
#include "game/localisation/script_localization.h"
#include "game/online/guilds/banner/guild_banner_view.h"
#include "game/online/guilds/i_guild_model.h"
#include "game/services/analytics/i_analytics_service.h"
#include "game/ui/format/label_formatter.h"
#include "game/ui/format/number_formatter.h"
#include "game/ui/resources/hud_resources_view.h"

#include <fmt/format.h>

namespace brackwold {

namespace {

constexpr int RowHeight = 200;
constexpr int RowSpacing = 20;
constexpr TimeSpan FreshFor = TimeSpan::FromMinutes(5);

} // namespace

void GuildLeaderboardEntryView::SetPosition(int position) {
    const SpriteRef* medals[] = {&_firstSprite, &_secondSprite, &_thirdSprite};
    // Places 1 to 3 map to array indexes 0 to 2; any other place hides the medal, so the array is
    // never read out of range.
    _positionIcon->SetActive(position >= 1 && position <= 3);
    if (position >= 1 && position <= 3)
        _positionIcon->SetSprite(*medals[position - 1]);
    _positionText->SetText(position == 0 ? "-" : Formatter::Amount(position));
}

void GuildLeaderboardEntryView::Start() {
    // Key is read at the moment of the tap, so a reused row opens the guild it shows now.
    _button->OnButtonClicked().Subscribe([this] { _guildModel.ShowGuildInfo(Key); }).AddTo(Lifetime());
}

int GuildLeaderboardPanelPresenter::TotalOwnGuildProgression(const GuildInfo* guild) {
    int total = 0;
    // No guild counts as 0. Members at 12 normal and 3 hard, and at 8 and 0, give 23.
    if (guild)
        for (const auto& [id, member] : guild->Members)
            total += member.HighestUnlockedChapter + member.HighestUnlockedChapterHard;
    return total;
}

void GuildLeaderboardPanelPresenter::Initialize() {
    _guildModel.CurrentGuild()
        .Filter([](const CurrentGuildValue& guild) { return !guild.GuildId.empty(); })
        .Subscribe([this] { ResetCacheIfGuildProgressed(); })
        .AddTo(Lifetime());
}

void GuildLeaderboardPanelPresenter::ResetCacheIfGuildProgressed() {
    const int total = TotalOwnGuildProgression(_guildModel.CurrentGuild().Value().GuildInfo.get());
    // Any difference counts, a lower total included, as when a member leaves. The stored total
    // starts at 0, so the first guild with progress also resets the time.
    if (total == _lastGuildScore)
        return;
    _lastGuildScore = total;
    _lastLoadedTime = DateTimeOffset::MinValue();
}

void GuildLeaderboardPanelPresenter::InitializeView() {
    GuildLeaderBoardsPanelView& view = View();
    _resources.Create(view.HudResources(), Lifetime());
    _list = &_lists.Create(view.Content());
    _list->FillWith([this](GuildLeaderboardEntryView& row, int index) {
        // The list may ask for an index that _rows no longer has; such a row is left as it is.
        if (index < static_cast<int>(_rows.size()))
            InternalPopulate(row, _rows[static_cast<std::size_t>(index)]);
    });
    _list->Setup({.ItemHeight = RowHeight, .Spacing = RowSpacing, .Total = 0});
}

Task<> GuildLeaderboardPanelPresenter::OpenAsync() {
    // The base opening comes first because the load uses the view and _list, which InitializeView
    // sets. The load itself isn't awaited, so the panel opens with its loading state.
    co_await PanelPresenter::OpenAsync();
    LoadLeaderboard().Forget();
}

Task<> GuildLeaderboardPanelPresenter::CloseAsync() {
    _analytics.TrackUiFeatureInteraction("guild-leaderboard", UiInteractionType::Close);
    co_await PanelPresenter::CloseAsync();
}

bool GuildLeaderboardPanelPresenter::LeaderboardAlreadyLoaded() const {
    // The minimum value is ruled out before the subtraction. Rows loaded at 12:00 are still fresh
    // at 12:04 and are read again from 12:05.
    return _lastLoadedTime != DateTimeOffset::MinValue() && _clock.UtcNow() - _lastLoadedTime < FreshFor;
}

Task<> GuildLeaderboardPanelPresenter::LoadLeaderboard() {
    if (LeaderboardAlreadyLoaded())
        co_return;
    // Clearing comes before taking the token, so that the token belongs to this load and not to an
    // earlier one.
    _load.Clear();
    const CancellationToken token = _load.Token();
    GuildLeaderBoardsPanelView& view = View();
    view.SetTitle(FormatText(ScriptLocalization::top_x_guilds(), ShownGuilds));
    view.SetIsLoading(true);
    _rows.clear();
    _list->UpdateTotalCount(0);
    _list->ResetScroll();
    co_await NextFrame(token);
    // The result stays in a local until the last wait is over, so a load that ends early leaves
    // neither rows nor a new time behind.
    std::vector<GuildLeaderboardDTO> rows = co_await _guildModel.LeaderboardDtos(token);
    co_await NextFrame(token);
    _rows = std::move(rows);
    // A ranking that could not be read comes as an empty list: it is shown, but the next opening reads it again.
    _lastLoadedTime = _rows.empty() ? DateTimeOffset::MinValue() : _clock.UtcNow();
    Populate();
    _list->ResetScroll();
    view.SetIsLoading(false);
}

void GuildLeaderboardPanelPresenter::Populate() {
    _list->UpdateTotalCount(static_cast<int>(_rows.size()));
    const auto own = std::ranges::find_if(_rows, [](const GuildLeaderboardDTO& row) { return row.IsPlayerGuild; });
    GuildLeaderboardEntryView& footer = View().LeaderboardEntryView();
    // A guild outside the ranking still gets a footer, built from the current guild's own data.
    InternalPopulate(footer, own != _rows.end() ? *own : NoScoreRegistered());
    footer.SetActive(true);
}

void GuildLeaderboardPanelPresenter::InternalPopulate(GuildLeaderboardEntryView& view, const GuildLeaderboardDTO& row) {
    view.SetName(Formatter::GuildName(row.Guild.Name.value_or(""), row.Guild.Tag));
    view.SetHighScore(Formatter::Amount(static_cast<double>(row.Guild.TotalGuildProgression)));
    view.SetIsOwner(row.IsPlayerGuild);
    view.SetPosition(row.Rank);
    view.BannerView().SetBanner(row.Guild.Banner);
    view.BannerView().SetLeague(row.Guild.GuildLeague);
    view.Key = row.Guild.GuildId.value_or("");
}

GuildLeaderboardDTO GuildLeaderboardPanelPresenter::NoScoreRegistered() const {
    const CurrentGuildValue& current = _guildModel.CurrentGuild().Value();
    // Rank 0 makes SetPosition show "-" without a medal.
    GuildLeaderboardDTO row{.Rank = 0, .IsPlayerGuild = true};
    row.Guild.GuildId = current.GuildId;
    if (const GuildInfo* guild = current.GuildInfo.get()) {
        row.Guild.Name = guild->Name;
        row.Guild.Tag = guild->Tag;
        row.Guild.Banner = guild->Banner;
        row.Guild.GuildLeague = guild->GuildLeague;
    }
    // Stands outside the null check because a missing guild simply totals 0.
    row.Guild.TotalGuildProgression = TotalOwnGuildProgression(current.GuildInfo.get());
    return row;
}

} // namespace brackwold
