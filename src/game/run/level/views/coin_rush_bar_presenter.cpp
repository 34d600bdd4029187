/*
 * Replaces the HUD's experience bar with a coin multiplier once a campaign run reaches its bonus
 * wave. Initialize waits for that wave, Show makes the swap and starts to follow the reward
 * model's factor, and ShowMultiplier redraws the bar for each value that gets through. The
 * subscriptions hang on the injected disposer.
 */
#include "game/run/level/views/coin_rush_bar_presenter.h"

#include "base/text/decoration.h"
#include "engine/canvas/progress_bar.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/node_tweens.h"
#include "engine/text/label.h"
#include "game/localisation/script_localization.h"
#include "game/run/hud/gameplay_hud_view.h"
#include "game/run/level/i_level_model.h"
#include "game/run/level/i_level_reward_model.h"
#include "game/run/level/views/coin_rush_bar_view.h"
#include "game/ui/format/formatter.h"

#include <cmath>

namespace brackwold {
namespace {

/// From here on the fire speaks for itself.
constexpr float SparklessMultiplier = 4.25f;
// From this multiplier on, the number is set in the giant font.
constexpr float GiantMultiplier = 5;
constexpr float GiantFontSize = 120;
constexpr float JumpScale = 1.12f;
constexpr float JumpSeconds = 0.2f;

// Rounds to two decimals so that DistinctUntilChanged can drop tinier steps: 2.341 and 2.344 both
// become 2.34 and cause one redraw.
float ToHundredths(float value) {
    return std::nearbyint(value * 100) / 100;
}

} // namespace

void CoinRushBarPresenter::Initialize() {
    if (IsCampaign(_level.GameMode()))
        _level.CurrentWaveIndex()
            .Filter([this] { return _level.IsBonusWave(); })
            .First()
            .Subscribe([this] { Show(); })
            .AddTo(_disposer);
}

// Runs once at most, because First ends the wave subscription after its first match.
void CoinRushBarPresenter::Show() {
    _hud->XpBarRoot->SetActive(false);
    _view->GetNode().SetParent(&_hud->TopHost());
    _view->GetNode().SetAsFirstSibling();
    // The bar spans from zero to the highest factor of the bonus wave, so LevelConfig must have a
    // BonusWaveConfig here.
    _view->Bar->SetRange(0, _level.LevelConfig().BonusWaveConfig->MaxGoldDropFactor);
    _rewards.CurrentCoinRushScalingFactor()
        .Map(&ToHundredths)
        .DistinctUntilChanged()
        .Subscribe([this](float multiplier) { ShowMultiplier(multiplier); })
        .AddTo(_disposer);
}

void CoinRushBarPresenter::ShowMultiplier(float multiplier) {
    const std::vector<CoinRushMapping>& mappings = _level.LevelConfig().BonusWaveConfig->CoinRushMappings;
    // The lower bound is excluded and the upper included: with ranges 1 to 2 and 2 to 3, a
    // multiplier of 2 takes the first look and 2.01 the second.
    const auto found = std::ranges::find_if(mappings, [multiplier](const CoinRushMapping& mapping) {
        return multiplier > mapping.MultiplierRange.X && multiplier <= mapping.MultiplierRange.Y;
    });
    // A value outside the ranges takes the first mapping, and at() throws on an empty list, so the
    // config needs at least one.
    const CoinRushMapping& look = found == mappings.end() ? mappings.at(0) : *found;

    _view->Bar->SetValue(multiplier);
    _view->Bar->SetFillColor(look.SliderColor);
    _view->MultiplierName->SetText(Colorize(Translate(look.LocaKey), look.TextColor));
    _view->Multiplier->SetText(Formatter::XAmount(multiplier));
    // Each redraw jumps to 1.12 and settles back to 1.
    TweenScale(_view->Multiplier->GetNode(), 1, JumpSeconds).From(JumpScale);
    _view->Fire->SetActive(look.FireVisible);
    _view->Sparks->SetStartColor(look.SliderColor);
    if (multiplier >= SparklessMultiplier)
        _view->Sparks->Stop();
    if (multiplier >= GiantMultiplier)
        _view->Multiplier->SetFontSize(GiantFontSize);
}

} // namespace brackwold
