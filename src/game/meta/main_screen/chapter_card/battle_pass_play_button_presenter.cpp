/*
 * Wires the play button to the chapter model and the level starter, and keeps the battle point
 * display in step with its currency pot. Initialize makes the subscriptions and ties them to
 * _disposer; from then on the labels follow the published values. A click reads the selection
 * afresh, brings it into the unlocked range and either starts the level or shows a toast.
 */
#include "game/meta/main_screen/chapter_card/battle_pass_play_button_presenter.h"

#include "base/text/decoration.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "game/economy/i_refillable_currency_model.h"
#include "game/localisation/script_localization.h"
#include "game/meta/main_screen/chapter_card/battle_pass_play_button_view.h"
#include "game/meta/main_screen/chapter_card/i_main_screen_chapter_model.h"
#include "game/run/level/i_level_starter_model.h"
#include "game/shop/battle_pass/i_battle_pass_model.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/format/formatter.h"
#include "game/ui/messages/i_toaster_message_model.h"

namespace brackwold {

void BattlePassPlayButtonPresenter::Initialize() {
    _view.PlayButton->OnButtonClicked().Subscribe([this] { PlaySelectedChapter(); }).AddTo(_disposer);
    _view.PlayButton->OnButtonClickedNonInteractable()
        .Subscribe([this] { _toaster.Show(ScriptLocalization::finish_previous_chapters_first()); })
        .AddTo(_disposer);
    _chapters.ShowHardIndication()
        .Subscribe([this](bool isHard) {
            _view.PlayButton->SetTheme(isHard ? ButtonTheme::Red : ButtonTheme::Yellow);
            _view.HardTag->SetActive(isHard);
        })
        .AddTo(_disposer);
    ShowBattlePoints();
}

void BattlePassPlayButtonPresenter::ShowBattlePoints() {
    // The pool must already hold this pot. The lambdas below keep a reference to it, so it has to
    // outlive their subscriptions.
    const IRefillableCurrencyModel& pot = *_refillables.Models().GetValue(CurrencyType::BattlePointsPot);
    pot.SecondsLeftToRefill()
        .Subscribe([this, &pot](double seconds) {
            // The pot's countdown is a clock's: it publishes once a second, as the second shown changes.
            _view.TimeLeft->SetActive(seconds > 0);
            _view.TimeLeft->SetText(Formatter::MoreBattlePointsIn(pot.RefillAmount(), seconds));
        })
        .AddTo(_disposer);
    pot.CurrentAmount()
        .Subscribe([this, &pot](std::int64_t amount) {
            // Only the amount left is coloured, not the limit after the slash.
            const std::string left = Colorize(Formatter::Amount(amount), Colors::HighLightCloudSave);
            _view.BattlePointsAmount->SetText(left + "/" + Formatter::Amount(pot.MaxAmount().Value()));
        })
        .AddTo(_disposer);
    _battlePass.Unlocked().Subscribe([this](bool unlocked) { _view.BattlePass->SetActive(unlocked); }).AddTo(_disposer);
}

void BattlePassPlayButtonPresenter::PlaySelectedChapter() {
    const auto [mode, selected] = _chapters.SelectedChapter().Value();
    // The lower bound is applied last, so it wins: selected 7 with 5 unlocked gives 5, and with 0
    // unlocked gives 1.
    const int chapter = std::max(1, std::min(selected, _chapters.HighestUnlockedChapter()));
    // Hard chapter 3 needs normal chapter 3 completed, not just unlocked; with 2 completed the
    // toast shows.
    if (mode == GameMode::Hard && _chapters.GetHighestCompletedChapter(GameMode::Normal) < chapter)
        _toaster.Show(ScriptLocalization::hardmode_chapter_locked());
    else
        _starter.TryPlayChapter(chapter, mode);
}

} // namespace brackwold
