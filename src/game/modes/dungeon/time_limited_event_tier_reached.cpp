/*
 * Announces during a dungeon run that the kill count has passed a medal's threshold. The model
 * turns the costs of the league's medals into running totals, compares each new kill count with
 * the next total and emits the tier. The presenter answers with a pooled notice and a sound, and
 * after the last medal offers for a while to leave the level. Both stay idle in other game modes.
 */
#include "game/modes/dungeon/time_limited_event_tier_reached.h"

#include "base/format/format_text.h"
#include "base/tasks/waits.h"
#include "engine/canvas/image.h"
#include "engine/scene/view_pool.h"
#include "engine/text/label.h"
#include "game/app/audio/i_audio_service.h"
#include "game/localisation/script_localization.h"
#include "game/modes/dungeon/i_time_limited_event_persistence.h"
#include "game/modes/dungeon/time_limited_event_config.h"
#include "game/run/hud/i_gameplay_hud_hosts.h"
#include "game/run/level/i_level_model.h"
#include "game/run/level/i_level_presenter.h"
#include "game/ui/controls/reactive_button.h"

namespace brackwold {
namespace {

constexpr float NoticeSeconds = 4;
constexpr float SkipOfferSeconds = 10;

} // namespace

void TimeLimitedEventTierReachedModel::Initialize() {
    if (_level.GameMode() != GameMode::Dungeon)
        return;
    std::int64_t sum = 0;
    // The league is read once, so the thresholds stay fixed for the level.
    const auto& tiers = _config.GetLeagueSettings(_persistence.CurrentLeague().Value()).TierRewards;
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        // Medals are bought in order from one balance, so each needs the costs before it as well:
        // costs of 100, 200 and 400 give thresholds of 100, 300 and 700.
        sum += tiers[i].Cost.Amount;
        _thresholds.emplace_back(static_cast<int>(i), sum);
    }
    // Subscribed after the loop, because the handler relies on the complete list.
    _level.EnemiesDefeated().Subscribe([this](int count) { OnEnemiesDefeated(count); }).AddTo(_disposer);
}

void TimeLimitedEventTierReachedModel::OnEnemiesDefeated(int count) {
    // One medal a change at most; the next follows at the next kill.
    if (_passed >= static_cast<int>(_thresholds.size()) ||
        _thresholds[static_cast<std::size_t>(_passed)].second >= count)
        return;
    _tierReached.OnNext(_thresholds[static_cast<std::size_t>(_passed)].first);
    ++_passed;
}

void TimeLimitedEventTierReachedPresenter::Initialize() {
    if (_level.GameMode() != GameMode::Dungeon)
        return;
    _model.TierReached().Subscribe([this](int tier) { DisplayTierReached(tier).Forget(); }).AddTo(_disposer);
}

Task<> TimeLimitedEventTierReachedPresenter::DisplayTierReached(int tier) {
    TimeLimitedEventTierNoticeView& line = _lines.Spawn(&_hud.TopHost());
    // The tier serves as an index here, so the settings need an entry for each tier that a league
    // can reach.
    const TimeLimitedEventTierSettings& settings = _config.TierSettings().at(static_cast<std::size_t>(tier));
    line.Description->SetText(
        _model.MaxTierReached()
            ? ScriptLocalization::time_limited_event_tier_complete()
            : FormatText(ScriptLocalization::time_limited_event_tier_reached(), settings.TierName()));
    line.Icon->SetSprite(settings.TierBadge);
    // The view comes from a pool and may carry the state of its last use, so both parts are set
    // explicitly.
    line.Complete->SetActive(true);
    line.SkipButton->SetActive(false);
    _audio.PlaySfx(SfxClipType::QuestComplete);
    co_await AwaitSeconds(NoticeSeconds, _disposer.Token());
    if (_model.MaxTierReached()) {
        line.SkipButton->SetActive(true);
        // Ends with this block, and the click handler with it. The handler refers to the line,
        // which goes back to the pool right after.
        TransientDisposer skip(_disposer);
        line.SkipButton->OnButtonClicked()
            .First()
            .Subscribe([this, &line] {
                line.SkipButton->SetActive(false);
                _levelPresenter.QuitLevel();
            })
            .AddTo(skip);
        // The notice stays for the full time even if the button is pressed early, so the last one
        // lasts 4 + 10 = 14 seconds.
        co_await AwaitSeconds(SkipOfferSeconds, _disposer.Token());
        line.SkipButton->SetActive(false);
    }
    _lines.Despawn(line);
}

} // namespace brackwold
