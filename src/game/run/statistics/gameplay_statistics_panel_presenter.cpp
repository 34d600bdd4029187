/*
 * Fills the statistics panel from a snapshot and lets the player share that run with the guild. A
 * request from the trigger reaches Show, which copies the snapshot into _dto, has the helpers fill
 * the summary, weapons and tomes from it, and then opens the panel. Share later sends the same
 * _dto. The _shared flag outlives a single showing, so the share button keeps its state when the
 * panel is shown again, until the main scene is entered.
 */
#include "game/run/statistics/gameplay_statistics_panel_presenter.h"

#include "base/text/decoration.h"
#include "engine/canvas/image.h"
#include "engine/canvas/progress_bar.h"
#include "engine/canvas/scroll_view.h"
#include "engine/decor/scroll_indication_utility.h"
#include "engine/text/label.h"
#include "game/app/platform/i_environment_provider.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/localisation/script_localization.h"
#include "game/meta/chapters/area_config.h"
#include "game/modes/dungeon/i_time_limited_event_model.h"
#include "game/powerups/power_ups_config.h"
#include "game/run/game_mode_rules.h"
#include "game/run/hud/power_ups_strip/power_ups_in_use_view.h"
#include "game/run/modifiers/modifier_list_view.h"
#include "game/run/player/heroes/hero_config.h"
#include "game/run/run_titles.h"
#include "game/run/statistics/i_share_run_statistics_model.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/formatter.h"
#include "game/ui/widgets/speech_bubble.h"

#include <algorithm>
#include <ranges>

#include <fmt/ranges.h>

namespace brackwold {

namespace {

constexpr Color DebugTextColor = Color::FromRgb(0xffeb04);
constexpr float DebugTextShrink = -10;

/// Of equal weapons, the later one.
const PowerUpDto& Strongest(const std::vector<PowerUpDto>& weapons, float PowerUpDto::* figure) {
    // max_element returns the first of equal elements, so walking from the back gives the last: of
    // 10, 20 and 20, the third. The list must not be empty, and the result refers into it, so the
    // list must outlive the result.
    return *std::ranges::max_element(weapons.rbegin(), weapons.rend(), {}, figure);
}

// Sets the colour in both cases, so the label never depends on the colour it had before.
void ShowFigure(Label& label, const std::string& text, bool isStrongest) {
    label.SetText(text);
    label.SetColor(isStrongest ? Colors::CountdownCounterGreen : Color::White());
}

} // namespace

void GameplayStatisticsPanelPresenter::Initialize() {
    _trigger.OnOpen().Subscribe([this](const StatisticsRequest& request) { Show(request); }).AddTo(Lifetime());
    // Back in the main scene the run is over, so the next one can be shared.
    _scenes.CurrentSceneIndex().IfEqual(SceneIndex::Main).Subscribe([this] { _shared = false; }).AddTo(Lifetime());
}

void GameplayStatisticsPanelPresenter::InitializeView() {
    // A click handler can't wait for the task, so Forget lets it run on by itself.
    View().ShareRunButton->OnButtonClicked().Subscribe([this] { Share().Forget(); }).AddTo(Lifetime());
    // The slot pointer is captured by value, because the loop variable is gone by the time of a
    // click.
    for (PowerUpInGameView* slot : View().TomeSlots)
        slot->ToolTipBtn->OnButtonClicked().Subscribe([slot] { slot->Tooltip->Trigger(); }).AddTo(Lifetime());
}

void GameplayStatisticsPanelPresenter::Show(const StatisticsRequest& request) {
    // Kept as a copy, since Share needs it after this request has gone.
    _dto = request.Snapshot;
    View().ShareRunButton->SetVisible(request.CanShare && _sharing.IsInGuild());
    ShowShareState();

    // The hard look serves both hard chapters and hard adventure stages; the banner, icon and
    // scroll hints all follow this one value.
    const bool isHard = _dto.GameMode == GameMode::Hard || _dto.AdventureIsHard;
    View().Banner->SetColor(isHard ? Colors::HardModeTint : Colors::NormalModeTint);
    View().HardIcon->SetActive(isHard);
    PaintScrollHints(isHard);
    View().Chapter->SetText(Title());
    // An adventure stage without modifiers of its own still lists the blessings that its run carries.
    const std::vector<StatModifierDto> blessings = _dto.ShrineModifiers.value_or(std::vector<StatModifierDto>());
    // Hidden only when both lists are empty.
    View().Modifiers->SetActive(!_dto.Modifiers.IsEmpty() || !blessings.empty());
    View().Modifiers->Show(_dto.Modifiers, blessings);
    ShowSummary();
    ShowWeapons();
    ShowTomes();
    // The view is used again for each request, so the scroll position left by the last one is
    // reset. Opening comes last, when everything is filled in.
    View().Scroll->ScrollTo(0);
    Open();
}

void GameplayStatisticsPanelPresenter::PaintScrollHints(bool isHard) {
    using enum ScrollIndicationUtility::End;
    ScrollIndicationUtility& hints = *View().ScrollHints;
    for (const auto end : {Start, Finish}) {
        hints.SetFadeColor(end, isHard ? Colors::HardModeTint2 : Colors::NormalModeTint3);
        hints.SetArrowColor(end, isHard ? Colors::HardModeOverlay : Colors::NormalModeOverlay);
    }
}

void GameplayStatisticsPanelPresenter::ShowSummary() {
    const GameplayStatisticsPanelView& view = View();
    const CharacterData& hero = _heroes.HeroesById.GetValue(_dto.Hero);
    view.LevelLine->Icon->SetSprite(hero.HeroPortrait);
    view.LevelLine->Title->SetText(hero.Name());
    view.LevelLine->Content->SetText(Formatter::LevelX(_dto.Level));

    // A boss event uses the enemies line for the damage dealt to the boss, so both title and
    // content are set each time.
    const bool isBossEvent = _dto.GameMode == GameMode::BossEvent;
    view.EnemiesDefeatedLine->Title->SetText(isBossEvent ? ScriptLocalization::damage_dealt()
                                                         : ScriptLocalization::enemies_defeated());
    view.EnemiesDefeatedLine->Content->SetText(isBossEvent ? Formatter::Amount(_dto.DamageDealtToBoss)
                                                           : Formatter::Amount(_dto.EnemiesDefeatedCount));
    view.WavesDefeatedLine->Content->SetText(Formatter::XoutY(_dto.WavesDefeated, _dto.WaveCount));
    view.WaveProgressLine->Content->SetText(Formatter::Percent(_dto.CurrentWaveProgress));
    // One wave with coins is enough to show the line; a run without any hides it.
    view.GoldRewardLine->SetActive(
        std::ranges::any_of(_dto.CoinRewardPerWave, [](std::int64_t coins) { return coins > 0; }));
    // Only the waves that were cleared or are under way: a row of zeros for the waves ahead says nothing.
    const auto& coins = _dto.CoinRewardPerWave;
    // Adds the wave under way to the defeated ones: 3 defeated and a progress of 0.4 make 4, while
    // a progress of 1 means that the current wave is already counted, so 3 stay 3.
    const int started = _dto.WavesDefeated + (_dto.CurrentWaveProgress < 1 ? 1 : 0);
    // The cap keeps the end of the loop inside the list: 11 started waves with 10 entries give 10.
    const auto reached = static_cast<std::ptrdiff_t>(std::min(coins.size(), static_cast<std::size_t>(started)));
    std::string perWave;
    // The slash goes in only between entries, as in 120/80/45.
    for (auto each = coins.begin(); each != coins.begin() + reached; ++each)
        perWave += (perWave.empty() ? "" : "/") + Formatter::Amount(*each);
    view.GoldRewardLine->Content->SetText(perWave);
}

void GameplayStatisticsPanelPresenter::ShowWeapons() {
    // Comes before the test for an empty list, so that the lines of an earlier run go away even
    // when this one has no weapons.
    View().WeaponLines->DestroyChildren();
    if (_dto.Weapons.empty())
        return;
    const PowerUpDto& fastest = Strongest(_dto.Weapons, &PowerUpDto::DamagePerSecond);
    const PowerUpDto& hardest = Strongest(_dto.Weapons, &PowerUpDto::TotalDamage);
    // Sorts a copy: the two references above point into _dto.Weapons, and sorting that list would
    // put other weapons in their places.
    std::vector<PowerUpDto> weapons = _dto.Weapons;
    // Highest damage per second first, then highest total damage: (50, 900) comes before (50,
    // 400), and both before (30, 2000). Full ties keep their order in the snapshot.
    std::ranges::stable_sort(weapons, std::greater(), [](const PowerUpDto& weapon) {
        return std::pair(weapon.DamagePerSecond, weapon.TotalDamage);
    });

    for (const PowerUpDto& weapon : weapons) {
        const WeaponData& data = _powerUps.GetWeaponConfig(weapon.WeaponId);
        auto& line = View().WeaponLines->Instantiate(View().WeaponLine).Require<WeaponInfoSummaryLineView>();
        line.Icon->SetSprite(data.Icon);
        line.WeaponName->SetText(WeaponName(weapon));
        // Levels count from 0, so level 0 shows as 1. A weapon that can't evolve further shows the
        // evolution text instead of a number.
        line.Level->SetText(data.CanEvolve() ? Formatter::Amount(weapon.Level + 1LL)
                                             : ScriptLocalization::evolution_power_up_selection());
        // Compared by id and not by value, so a weapon that merely ties with the strongest stays
        // white.
        ShowFigure(*line.Damage, Formatter::Damage(weapon.TotalDamage), weapon.WeaponId == hardest.WeaponId);
        ShowFigure(*line.Dps, Formatter::Damage(weapon.DamagePerSecond) + "/s", weapon.WeaponId == fastest.WeaponId);
        line.TotalKills->SetText(Formatter::Minified(weapon.Kills));
        // The bar is relative to the weapon with the most damage: 300 against 1200 fills a
        // quarter. The test avoids dividing by zero when no weapon did damage.
        line.DamageBar->SetValue(hardest.TotalDamage > 0 ? weapon.TotalDamage / hardest.TotalDamage : 0);
    }
}

void GameplayStatisticsPanelPresenter::ShowTomes() {
    // Goes through the slots and not the tomes, so that slots filled by an earlier, longer list
    // are switched off.
    for (std::size_t index = 0; index < View().TomeSlots.size(); ++index) {
        PowerUpInGameView& slot = *View().TomeSlots[index];
        slot.InUse->SetActive(index < _dto.Tomes.size());
        if (index >= _dto.Tomes.size())
            continue;
        const TomeData& tome = _powerUps.GetTomeConfig(_dto.Tomes[index].TomeId);
        slot.Icon->SetSprite(tome.Icon);
        slot.Level->SetText(Formatter::Amount(_dto.Tomes[index].Level + 1LL));
        slot.Tooltip->SetText(tome.Name());
    }
}

// Sets loading, interaction and text together from _shared, so it serves both a fresh showing and
// the end of a share.
void GameplayStatisticsPanelPresenter::ShowShareState() {
    ReactiveButton& button = *View().ShareRunButton;
    button.SetLoadingVisible(false);
    button.SetInteractable(!_shared);
    button.SetText(_shared ? ScriptLocalization::shared() : ScriptLocalization::share_run_in_guild_view_btn());
}

Task<> GameplayStatisticsPanelPresenter::Share() {
    View().ShareRunButton->SetLoadingVisible(true);
    // A result of false leaves the button interactable, so that the player can try again.
    _shared = co_await _sharing.ShareRun(_dto);
    ShowShareState();
}

// The names come from the snapshot and the configs, not from the run's models. Arena shows its
// chapter number after the name, and a dungeon its league's name and number.
std::string GameplayStatisticsPanelPresenter::Title() const {
    switch (_dto.GameMode) {
    case GameMode::Normal:
    case GameMode::Hard: return ChapterTitle(_areas, _dto.Chapter);
    case GameMode::Dungeon:
        return fmt::format("{}\n{} ({})", ScriptLocalization::dungeon_challenge(),
                           _dungeon.GetLeagueSettings(_dto.CurrentLeague).LeagueName(), _dto.CurrentLeague);
    case GameMode::GuildMission: return ScriptLocalization::guild_event_name();
    case GameMode::Adventure:
        return fmt::format("{} - {}\n{}", ScriptLocalization::adventure_name(), Formatter::StageX(_dto.AdventureStage),
                           AdventureTileName(_dto.AdventureIsHard));
    case GameMode::Arena: return fmt::format("{} {}", ScriptLocalization::arena(), _dto.Chapter);
    case GameMode::BossEvent: return ScriptLocalization::boss_event_name();
    case GameMode::TestPlayground:
    case GameMode::HeroPlayground: return ScriptLocalization::training_ground();
    // A mode that has no title is an error and not an empty banner, so a new mode needs a case
    // here.
    default: ThrowUnsupportedMode(_dto.GameMode);
    }
}

std::string GameplayStatisticsPanelPresenter::WeaponName(const PowerUpDto& weapon) const {
    std::string name = _powerUps.GetWeaponConfig(weapon.WeaponId).Name();
    // The split into direct and secondary damage is for debug builds only. Zero damage also ends
    // here, as the shares below divide by the total.
    if (!_environment.IsDebugBuild() || weapon.TotalDamage <= 0)
        return name;
    // With a total of 1000, direct damage of 750 and secondary damage of 250 give shares of 0.75
    // and 0.25.
    const auto share = [&](double damage) {
        return Formatter::Percent(static_cast<float>(damage / weapon.TotalDamage));
    };
    const std::string shares =
        fmt::format("({}/{})", share(weapon.TotalDirectDamage), share(weapon.TotalSecondaryDamage));
    return name + "\n" + Colorize(AddSize(shares, DebugTextShrink), DebugTextColor);
}

} // namespace brackwold
