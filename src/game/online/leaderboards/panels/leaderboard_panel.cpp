#include "game/online/leaderboards/panels/leaderboard_panel.h"

#include "base/tasks/waits.h"
#include "base/text/decoration.h"
#include "engine/text/rich_text.h"
#include "game/localisation/script_localization.h"
#include "game/meta/chapters/area_config.h"
#include "game/meta/main_screen/chapter_card/i_main_screen_chapter_model.h"
#include "game/meta/main_screen/i_main_screen_buttons.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/modes/dungeon/i_time_limited_event_model.h"
#include "game/modes/dungeon/i_time_limited_event_persistence.h"
#include "game/online/auth/i_authentication_service.h"
#include "game/online/social/i_player_profile_trigger.h"
#include "game/online/social/i_social_model.h"
#include "game/online/social/panels/sign_in_prompt.h"
#include "game/online/social/social_picture.h"
#include "game/run/player/heroes/i_hero_pool_persistence.h"
#include "game/services/analytics/i_analytics_service.h"
#include "game/ui/format/formatter.h"
#include "game/ui/panels/i_panel_management_service.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

namespace brackwold {

void LeaderboardEntryView::SetPosition(int position) {
    const SpriteRef* medals[] = {&FirstSprite, &SecondSprite, &ThirdSprite};
    PositionIcon->SetActive(position >= 1 && position <= 3);
    if (position >= 1 && position <= 3)
        PositionIcon->SetSprite(*medals[position - 1]);
    PositionText->SetText(position == 0 ? "-" : Formatter::Amount(position));
}

void LeaderboardEntryView::SetIsOwner(bool isOwner) {
    IsOwner = isOwner;
    Background->SetSprite(isOwner ? PlayerSprite : GeneralSprite);
}

void LeaderboardEntryView::SetLeaderboardType(LeaderboardType type) {
    IconType->SetSprite(type == LeaderboardType::Chapter ? ChapterEvents : TimeLimitedEvents);
}

GameMode ToGameMode(LeaderboardType type, GameMode gameMode) {
    switch (type) {
    case LeaderboardType::Chapter: return gameMode;
    case LeaderboardType::TimeLimitedEvent: return GameMode::Dungeon;
    }
    throw std::out_of_range(fmt::format("Leaderboard type {} is not supported", static_cast<int>(type)));
}

void LeaderboardPanelPresenter::Initialize() {
    // The boards open with the timed events, to a signed-in player; a signed-out one is asked to sign in. The board
    // is read without the player's document, which an outage may still hold back: the sign-in prompt would close
    // at once for a player who is signed in, and the tap would show nothing.
    _buttons.Add(MainScreenButtonId::Leaderboard,
                 [this] {
                     if (_authentication.IsAuthenticated().Value())
                         _trigger.Show(LeaderboardType::Chapter);
                     else
                         Panels().Open<LogForSocialPanelView>();
                 },
                 {.UnlockChapter = _unlocks.TimeLimitedEventsUnlockChapter});
    _trigger.Open()
        .Subscribe([this](LeaderboardType type) {
            _leaderboardType = type;
            _leaderboardId = -1;
            Open();
        })
        .AddTo(Lifetime());
    _trigger.OpenEventBoard()
        .Subscribe([this](int id) {
            _leaderboardType = LeaderboardType::TimeLimitedEvent;
            _leaderboardId = id;
            Open();
        })
        .AddTo(Lifetime());
    _social.Data().Subscribe([this](const auto&) { _loadedChapter = {GameMode::Normal, -1}; }).AddTo(Lifetime());
}

void LeaderboardPanelPresenter::InitializeView() {
    LeaderBoardsPanelView& view = View();
    _resourceBars.Create(*view.HudResources, Lifetime());
    _list = &_lists.Create(*view.Content);
    _list->FillWith([this](LeaderboardEntryView& row, int index, IDisposer& whileShown) {
        if (index < static_cast<int>(_rows.size()))
            Fill(row, _rows[static_cast<std::size_t>(index)]);
        WireOpening(row, whileShown);
    });
    WireOpening(*view.OwnRow, Lifetime());
    _list->Setup({.ItemHeight = RowHeight, .Spacing = RowSpacing, .Total = 0});
    _chapters.SelectedChapter()
        .Skip(1)
        .Filter([this](const auto&) { return IsOpen(); })
        .Subscribe([this](const auto&) { LoadLeaderboard().Forget(); })
        .AddTo(Lifetime());
    view.NextButton->OnButtonClicked().Subscribe([this] { _chapters.Next(); }).AddTo(Lifetime());
    view.PrevButton->OnButtonClicked().Subscribe([this] { _chapters.Prev(); }).AddTo(Lifetime());
    // An event's board is not browsed chapter by chapter.
    _chapters.NextEnabled()
        .Subscribe([this](bool enabled) {
            View().NextButton->SetVisible(enabled && _leaderboardType == LeaderboardType::Chapter);
        })
        .AddTo(Lifetime());
    _chapters.PrevEnabled()
        .Subscribe([this](bool enabled) {
            View().PrevButton->SetVisible(enabled && _leaderboardType == LeaderboardType::Chapter);
        })
        .AddTo(Lifetime());
}

void LeaderboardPanelPresenter::LoadEvent(const std::string& id) {
    int eventId = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), eventId);
    if (!id.empty() && error == std::errc() && end == id.data() + id.size())
        _trigger.ShowEventBoard(eventId);
}

void LeaderboardPanelPresenter::OnBeforeOpen() {
    const bool chapterBoard = _leaderboardType == LeaderboardType::Chapter;
    View().NextButton->SetVisible(chapterBoard && _chapters.NextEnabled().Value());
    View().PrevButton->SetVisible(chapterBoard && _chapters.PrevEnabled().Value());
    LoadLeaderboard().Forget();
}

void LeaderboardPanelPresenter::OnBeforeClose() {
    _analytics.TrackUiFeatureInteraction("leaderboard", UiInteractionType::Close);
}

std::pair<GameMode, int> LeaderboardPanelPresenter::WantedBoard() const {
    if (_leaderboardType == LeaderboardType::TimeLimitedEvent)
        return {GameMode::Dungeon, _leaderboardId == -1 ? _event.EventID() : _leaderboardId};
    const ChapterSelection selected = _chapters.SelectedChapter().Value();
    return {selected.Mode, selected.Chapter};
}

void LeaderboardPanelPresenter::ShowTitle(int boardId) {
    LeaderBoardsPanelView& view = View();
    if (_leaderboardType == LeaderboardType::TimeLimitedEvent) {
        // A past event's board is titled with the league that played it. Only the running event's board counts
        // down: a past one's, and one left open across its event's end, says that it is over.
        const int league =
            _leaderboardId == -1 ? _eventPersistence.CurrentLeague().Value() : _eventPersistence.PreviousLeague();
        view.Title->SetText(fmt::format("{} {} - {}", ScriptLocalization::league(), league,
                                        _eventConfig.GetLeagueSettings(league).LeagueName()));
        _event.SecondsLeft()
            .Subscribe([this, boardId](double seconds) {
                View().ResetInText->SetText(boardId == _event.EventID()
                                                ? Formatter::EndsIn(seconds, Colors::CountdownCounter)
                                                : ScriptLocalization::event_finished());
            })
            .AddTo(_load);
        return;
    }
    view.Title->SetText(fmt::format("{} - {} {}", _areas.GetAreaData(boardId).Name(), ScriptLocalization::chapter(),
                                    _areas.GetChapterNumberInArea(boardId)));
    _reset.SecondsToReset()
        .Subscribe([this](double seconds) {
            View().ResetInText->SetText(ScriptLocalization::resets_in() + ": " + InlineSprites::Watch + " " +
                                        Colorize(Formatter::ShortTime(seconds), Colors::CountdownCounter));
        })
        .AddTo(_load);
}

Task<> LeaderboardPanelPresenter::LoadLeaderboard() {
    const auto [mode, boardId] = WantedBoard();
    if (_isBoardKept && _loadedChapter == std::pair{mode, boardId})
        co_return;
    _load.Clear();
    const CancellationToken token = _load.Token();
    LeaderBoardsPanelView& view = View();
    ShowTitle(boardId);
    view.SetIsLoading(true);
    view.IconHard->SetActive(_leaderboardType == LeaderboardType::Chapter && mode == GameMode::Hard);
    _rows.clear();
    _list->UpdateTotalCount(0);
    _list->ResetScroll();
    co_await NextFrame(token);
    _rows = co_await _leaderboards.RetrieveLeaderboard(boardId, mode, token, false);
    _loadedChapter = {mode, boardId};
    // A board that could not be read comes as the player's own row alone, placed nowhere: it is shown, but the next
    // opening reads the board again instead of showing the failure until the social document next changes.
    _isBoardKept = !(_rows.size() == 1 && _rows.front().IsOwner && _rows.front().Position == 0);
    Populate();
    view.SetIsLoading(false);
}

void LeaderboardPanelPresenter::Populate() {
    _list->UpdateTotalCount(static_cast<int>(_rows.size()));
    const auto own = std::ranges::find_if(_rows, [](const ChapterLeaderboardDTO& row) { return row.IsOwner; });
    Fill(*View().OwnRow, own != _rows.end() ? *own : NoScoreRegistered());
    View().OwnRow->SetActive(true);
}

void LeaderboardPanelPresenter::Fill(LeaderboardEntryView& view, const ChapterLeaderboardDTO& row) {
    // Names are the players' own words: never markup.
    const PlayerText name = row.Name.value_or("");
    std::string shown = name.IsEmpty() ? "Anonymous" : EscapeRichText(name);
    if (row.BattlePass && row.BattlePass->BattlePassType == 1)
        shown = Colorize(shown, Colors::BattlePassNameYellow);
    view.NameText->SetText(shown);
    view.PointsText->SetText(Formatter::Amount(static_cast<double>(row.Highscore)));
    view.SetIsOwner(row.IsOwner);
    view.SetPosition(row.Position);
    view.SetLeaderboardType(_leaderboardType);
    view.Key = row.Key.value_or("");
    // A board that came back empty holds the player's row with no picture: he is shown as the hero that he would play
    // next, as in the footer, not as a hero that he may not even own.
    const std::string picture = row.Picture.value_or("");
    ShowPicture(*view.CharacterIcon, picture.empty() && row.IsOwner ? SelectedHeroPicture() : picture, _heroes);
}

void LeaderboardPanelPresenter::WireOpening(LeaderboardEntryView& view, IDisposer& owner) {
    // A row opens whoever it shows at the time of the tap. The own row is whoever is signed in then: a board filled
    // while signed out knew no id, and keeps its rows after the sign-in.
    view.Button->OnButtonClicked()
        .Subscribe([this, &view] { _profiles.OpenPlayer(view.IsOwner ? _authentication.UserId() : view.Key); })
        .AddTo(owner);
}

ChapterLeaderboardDTO LeaderboardPanelPresenter::NoScoreRegistered() const {
    ChapterLeaderboardDTO row;
    if (const BestScore* best = _progress.GetBestScores(_loadedChapter.first).Find(_loadedChapter.second))
        row.Highscore = static_cast<std::int64_t>(best->Score);
    const PlayerText name = _social.Data().Value()->Name.value_or("");
    row.Name = name.IsEmpty() ? ScriptLocalization::you() : name;
    row.IsOwner = true;
    row.Key = _authentication.UserId();
    // Not on the board yet: the hero that the player would play next.
    row.Picture = SelectedHeroPicture();
    return row;
}

std::string LeaderboardPanelPresenter::SelectedHeroPicture() const {
    return std::to_string(static_cast<int>(_heroPool.SelectedHeroId().Value()));
}

} // namespace brackwold
