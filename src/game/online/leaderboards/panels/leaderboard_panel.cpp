#include "game/online/leaderboards/panels/leaderboard_panel.h"

#include "base/tasks/waits.h"
#include "base/text/decoration.h"
#include "engine/text/rich_text.h"
#include "game/localisation/script_localization.h"
#include "game/meta/chapters/area_config.h"
#include "game/meta/main_screen/chapter_card/i_main_screen_chapter_model.h"
#include "game/meta/main_screen/i_main_screen_buttons.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/online/auth/i_authentication_service.h"
#include "game/online/social/i_player_profile_trigger.h"
#include "game/online/social/i_social_model.h"
#include "game/online/social/panels/sign_in_prompt.h"
#include "game/online/social/social_picture.h"
#include "game/ui/format/formatter.h"
#include "game/ui/panels/i_panel_management_service.h"

#include <charconv>

#include <fmt/format.h>

namespace brackwold {

void LeaderboardEntryView::SetPosition(int position) {
    const SpriteRef* medals[] = {&FirstSprite, &SecondSprite, &ThirdSprite};
    PositionIcon->SetActive(position >= 1 && position <= 3);
    if (position >= 1 && position <= 3)
        PositionIcon->SetSprite(*medals[position - 1]);
    PositionText->SetText(position == 0 ? "-" : std::to_string(position));
}

void LeaderboardEntryView::SetIsOwner(bool isOwner) {
    Background->SetSprite(isOwner ? PlayerSprite : GeneralSprite);
}

void LeaderboardPanelPresenter::Initialize() {
    // The board needs a signed-in player with a document; until then the button asks for the sign-in.
    _buttons.Add(MainScreenButtonId::Leaderboard,
                 [this] {
                     if (_authentication.IsAuthenticated().Value() && _social.Data().Value()->IsInitialized)
                         Open();
                     else
                         Panels().Open<LogForSocialPanelView>();
                 },
                 {});
    _social.Data().Subscribe([this](const auto&) { _loadedChapter = {GameMode::Normal, -1}; }).AddTo(Lifetime());
}

void LeaderboardPanelPresenter::InitializeView() {
    LeaderBoardsPanelView& view = View();
    _resourceBars.Create(*view.HudResources, Lifetime());
    _list = &_lists.Create(*view.Content);
    _list->FillWith([this](LeaderboardEntryView& row, int index) {
        if (index < static_cast<int>(_rows.size()))
            Fill(row, _rows[static_cast<std::size_t>(index)]);
    });
    _list->Setup({.ItemHeight = RowHeight, .Spacing = RowSpacing, .Total = 0});
    _chapters.SelectedChapter()
        .Skip(1)
        .Filter([this](const auto&) { return IsOpen(); })
        .Subscribe([this](const auto&) { LoadLeaderboard().Forget(); })
        .AddTo(Lifetime());
    view.NextButton->OnButtonClicked().Subscribe([this] { _chapters.Next(); }).AddTo(Lifetime());
    view.PrevButton->OnButtonClicked().Subscribe([this] { _chapters.Prev(); }).AddTo(Lifetime());
    _chapters.NextEnabled()
        .Subscribe([this](bool enabled) { View().NextButton->SetVisible(enabled); })
        .AddTo(Lifetime());
    _chapters.PrevEnabled()
        .Subscribe([this](bool enabled) { View().PrevButton->SetVisible(enabled); })
        .AddTo(Lifetime());
}

void LeaderboardPanelPresenter::ShowEventBoard(int eventId) {
    _eventBoard = eventId;
    Open();
}

void LeaderboardPanelPresenter::LoadEvent(const std::string& id) {
    int eventId = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), eventId);
    if (!id.empty() && error == std::errc() && end == id.data() + id.size())
        ShowEventBoard(eventId);
}

void LeaderboardPanelPresenter::OnBeforeOpen() {
    View().NextButton->SetVisible(!_eventBoard && _chapters.NextEnabled().Value());
    View().PrevButton->SetVisible(!_eventBoard && _chapters.PrevEnabled().Value());
    View().ResetInText->SetActive(!_eventBoard);
    LoadLeaderboard().Forget();
}

void LeaderboardPanelPresenter::OnBeforeClose() {
    _eventBoard.reset();
}

std::pair<GameMode, int> LeaderboardPanelPresenter::WantedBoard() const {
    if (_eventBoard)
        return {GameMode::Dungeon, *_eventBoard};
    const ChapterSelection selected = _chapters.SelectedChapter().Value();
    return {selected.Mode, selected.Chapter};
}

Task<> LeaderboardPanelPresenter::LoadLeaderboard() {
    const auto [mode, chapter] = WantedBoard();
    if (_loadedChapter == std::pair{mode, chapter})
        co_return;
    _load.Clear();
    const CancellationToken token = _load.Token();
    LeaderBoardsPanelView& view = View();
    view.Title->SetText(mode == GameMode::Dungeon
                            ? ScriptLocalization::dungeon_challenge()
                            : fmt::format("{} - {} {}", _areas.GetAreaData(chapter).Name(),
                                          ScriptLocalization::chapter(), _areas.GetChapterNumberInArea(chapter)));
    _reset.SecondsToReset()
        .Subscribe([this](double seconds) {
            View().ResetInText->SetText(ScriptLocalization::resets_in() + ": " + InlineSprites::Watch + " " +
                                        Colorize(Formatter::ShortTime(seconds), Colors::CountdownCounter));
        })
        .AddTo(_load);
    view.SetIsLoading(true);
    view.IconHard->SetActive(mode == GameMode::Hard);
    _rows.clear();
    _list->UpdateTotalCount(0);
    _list->ResetScroll();
    co_await NextFrame(token);
    _rows = co_await _leaderboards.RetrieveLeaderboard(chapter, mode, token, mode == GameMode::Dungeon);
    _loadedChapter = {mode, chapter};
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
    const std::string name = row.Name.value_or("");
    std::string shown = name.empty() ? "Anonymous" : EscapeRichText(name);
    if (row.BattlePass && row.BattlePass->BattlePassType == 1)
        shown = Colorize(shown, Colors::BattlePassNameYellow);
    view.NameText->SetText(shown);
    view.PointsText->SetText(Formatter::FormattedNumber(static_cast<double>(row.Highscore)));
    view.SetIsOwner(row.IsOwner);
    view.SetPosition(row.Position);
    view.Key = row.Key.value_or("");
    ShowPicture(*view.CharacterIcon, row.Picture.value_or(""), _heroes);
    // Rows are pooled: each is wired once, and opens whoever it shows at the time of the tap.
    if (_wired.insert(&view).second)
        view.Button->OnButtonClicked().Subscribe([this, &view] { _profiles.OpenPlayer(view.Key); }).AddTo(Lifetime());
}

ChapterLeaderboardDTO LeaderboardPanelPresenter::NoScoreRegistered() const {
    ChapterLeaderboardDTO row;
    if (const BestScore* best = _progress.GetBestScores(_loadedChapter.first).Find(_loadedChapter.second))
        row.Highscore = static_cast<std::int64_t>(best->Score);
    const std::string name = _social.Data().Value()->Name.value_or("");
    row.Name = name.empty() ? ScriptLocalization::you() : name;
    row.IsOwner = true;
    row.Key = _authentication.UserId();
    return row;
}

} // namespace brackwold
