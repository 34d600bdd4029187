/*
 * Draws the selected chapter's card and turns the arrow buttons into moves of the chapter model. A
 * new selection runs SetupChapter, which fills the texts and images, replays the island's pop and
 * may start the new-area particles. Past the last chapter comes one more page, tracked only by
 * _isComingSoon while the model stays where it is. The arrows depend on both that flag and the
 * model, so RefreshArrows runs when either changes.
 */
#include "game/meta/main_screen/chapter_card/main_screen_chapter_presenter.h"

#include "base/format/format_text.h"
#include "base/reactive/combine.h"
#include "base/tasks/waits.h"
#include "engine/device/device_services.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/node_tweens.h"
#include "engine/text/label.h"
#include "game/app/app_config.h"
#include "game/localisation/script_localization.h"
#include "game/meta/chapters/area_config.h"
#include "game/meta/chapters/chapter_data.h"
#include "game/meta/energy/energy_config.h"
#include "game/meta/main_screen/chapter_card/battle_pass_play_button_view.h"
#include "game/meta/main_screen/chapter_card/i_main_screen_chapter_model.h"
#include "game/meta/main_screen/chapter_card/main_screen_chapter_view.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/format/formatter.h"
#include "game/ui/messages/i_toaster_message_model.h"
#include "game/ui/panels/i_panel_management_service.h"

namespace brackwold {

class StorePagePanelView;

namespace {

constexpr float QuietSecondsBeforeCelebration = 0.5f;
constexpr float IslandPopScale = 0.86f;
constexpr float IslandPopSeconds = 0.35f;

} // namespace

void MainScreenChapterPresenter::Initialize() {
    // Comes first so that IsClaimed, on which the coming-soon page depends, already counts these
    // rewards when a chapter is set up.
    _model.ClaimUnclaimedRewards();
    _model.SelectedChapter()
        .Subscribe([this](const ChapterSelection& selected) { SetupChapter(selected.Chapter); })
        .AddTo(_disposer);
    _heroes.SelectedHeroId()
        .Subscribe([this] { _view.Hero->SetSprite(_heroes.GetSelectedHero().Data().HeroPortrait); })
        .AddTo(_disposer);
    _view.EnergyRequirement->SetText(Formatter::XAmount(_energy.OneLevelPayment.front().Amount));
    SetupButtons();
}

void MainScreenChapterPresenter::SetupButtons() {
    // The model sets these flags after the selection itself, so the RefreshArrows call within
    // SetupChapter may still read the old ones. This subscription brings the arrows up to date
    // when the flags change.
    CombineLatestNonAlloc(_model.PrevEnabled(), _model.NextEnabled())
        .Subscribe([this] { RefreshArrows(); })
        .AddTo(_disposer);
    _view.PrevButton->OnButtonClicked().Subscribe([this] { ShowPrevious(); }).AddTo(_disposer);
    _view.NextButton->OnButtonClicked().Subscribe([this] { ShowNext(); }).AddTo(_disposer);
    _view.NextButton->OnButtonClickedNonInteractable()
        .Subscribe([this] { _toaster.Show(ScriptLocalization::disabled_next_button_message()); })
        .AddTo(_disposer);
    _view.RateUsButton->OnButtonClicked().Subscribe([this] { _panels.Open<StorePagePanelView>(); }).AddTo(_disposer);
    _view.CommunityButton->OnButtonClicked().Subscribe([this] { _links.Open(_app.CommunityServer); }).AddTo(_disposer);
}

void MainScreenChapterPresenter::SetupChapter(int chapter) {
    SetAsComingSoon(false);
    chapter = std::min(chapter, _areas.LastChapter());
    const AreaData& area = _areas.GetAreaData(chapter);
    _view.ChapterImage->SetSprite(area.PreviewSpriteReference);
    _view.AreaGlow->SetColor(area.AreaHighlightColor);
    _view.ChapterText->SetText(fmt::format("{} {}", area.Name(), _areas.GetChapterNumberInArea(chapter)));
    _view.ChapterNumber->SetText(ScriptLocalization::chapter() + " " + Formatter::Amount(chapter));
    _view.Record->SetText(RecordText());
    _view.BossIndicator->SetActive(_model.GetSelectedChapterData().LevelConfig->FirstBossWave() != nullptr);
    // Quick leafing can start a new pop before the last one has ended, and two tweens would then
    // write the same scale.
    KillTweens(*_view.Island);
    TweenScale(*_view.Island, 1, IslandPopSeconds).From(IslandPopScale).SetEase(Ease::OutBack);

    // A new normal area takes precedence: while there is one, a new hard area is not looked at.
    // With neither, the empty optional equals no area type and nothing is celebrated.
    const std::optional<AreaType> newNormalArea = _progress.Normal().NewUnlockedArea();
    if ((newNormalArea ? newNormalArea : _progress.Hard().NewUnlockedArea()) == area.Type)
        CelebrateNewArea().Forget();
}

std::string MainScreenChapterPresenter::RecordText() const {
    const auto [mode, chapter] = _model.SelectedChapter().Value();
    // A completed chapter shows no waves. Otherwise a best of 12 out of 20 passes both numbers to
    // the text, and a best of 0 passes only the 20.
    if (chapter <= _model.GetHighestCompletedChapter(mode))
        return Translate("chapter_card_cleared");
    const int best = _model.GetSelectedChapterProgress().HighestWaveNumberCompleted();
    // The bonus wave counts, as on the chapter's wave bar and in the run.
    const int waves = _model.GetSelectedChapterData().LevelConfig->LevelWaveCount();
    return best > 0 ? FormatText(Translate("chapter_card_best_wave"), best, waves)
                    : FormatText(Translate("chapter_card_untried"), waves);
}

void MainScreenChapterPresenter::ShowNext() {
    // On the last chapter with its reward unclaimed neither branch applies and nothing happens.
    // The IsLastChapter check also keeps Next, which has no limit of its own, from going past the
    // end.
    if (ShouldShowComingSoon())
        SetAsComingSoon(true);
    else if (!_model.IsLastChapter())
        _model.Next();
}

void MainScreenChapterPresenter::ShowPrevious() {
    // The model did not move for the coming-soon page, so going back just shows the last chapter
    // again.
    if (_isComingSoon)
        SetAsComingSoon(false);
    else
        _model.Prev();
}

void MainScreenChapterPresenter::SetAsComingSoon(bool isComingSoon) {
    // Set before RefreshArrows, which reads it.
    _isComingSoon = isComingSoon;
    _view.ComingSoonPage->SetActive(isComingSoon);
    _view.ChapterPage->SetActive(!isComingSoon);
    _view.PlayButton->SetActive(_model.CanPlaySelected());
    RefreshArrows();
}

bool MainScreenChapterPresenter::ShouldShowComingSoon() const {
    return _model.IsLastChapter() && _model.IsClaimed();
}

void MainScreenChapterPresenter::RefreshArrows() {
    _view.PrevButton->SetVisible(_isComingSoon || _model.PrevEnabled().Value());
    _view.NextButton->SetVisible(!_isComingSoon);
    // A locked next arrow stays visible, so that a click on it can still bring up the message from
    // SetupButtons.
    _view.NextButton->SetInteractable(_model.NextEnabled().Value() || ShouldShowComingSoon());
}

Task<> MainScreenChapterPresenter::CelebrateNewArea() {
    do {
        co_await AwaitUntil([this] { return !_panels.AnyPanelsOpen().Value(); });
        // A panel may open during this half second; the loop then waits for it to close and starts
        // the quiet time over, so the particles don't play behind it.
        co_await AwaitSeconds(QuietSecondsBeforeCelebration);
    } while (_panels.AnyPanelsOpen().Value());
    _view.NewAreaParticles->Play();
}

} // namespace brackwold
