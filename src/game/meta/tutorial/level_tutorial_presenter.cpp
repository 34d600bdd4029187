/*
 * Guides a new player through the first level with a chain of timed hints. Initialize decides
 * whether there is anything to teach and starts Teach, which runs the lessons strictly one after
 * another. All hints after the joystick's share one bubble, which Say fills and shows and the
 * lessons hide.
 */
#include "game/meta/tutorial/level_tutorial_presenter.h"

#include "base/format/format_text.h"
#include "base/tasks/waits.h"
#include "engine/scene/node_tweens.h"
#include "engine/scene/template_ref.h"
#include "engine/text/label.h"
#include "game/app/pause/i_pause_service.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/localisation/script_localization.h"
#include "game/meta/tutorial/i_tutorial_persistence.h"
#include "game/run/hud/i_gameplay_hud_hosts.h"
#include "game/run/level/i_level_model.h"
#include "game/run/pause/i_pause_menu.h"
#include "game/run/player/i_player_level_model.h"
#include "game/run/player/input/arrow_keys.h"
#include "game/run/player/input/i_joystick.h"
#include "game/ui/format/inline_sprites.h"

namespace brackwold {

namespace {

constexpr float BeatSeconds = 1;
constexpr float ReadingSeconds = 3;
constexpr float PopSeconds = 0.25f;

} // namespace

void LevelTutorialPresenter::Initialize() {
    const bool isNewPlayer = !_tutorial.IntroTutorialCompleted();
    _joystick.SetTutorialBubbleVisible(isNewPlayer);
    if (!isNewPlayer)
        return;

    // Must exist before Teach starts, because Say uses it without a check.
    _bubble = &_hud.OverlayHost().Instantiate("run/hud/tutorial_bubble");
    Teach().Forget();
}

Task<> LevelTutorialPresenter::Teach() {
    co_await TeachMoving();
    co_await AwaitSeconds(BeatSeconds);
    co_await SayBriefly(ScriptLocalization::tutorial_survive());
    // A pause after the hint has gone: 1 second of waiting, 3 of reading and 3 of quiet make 7
    // before the next hint.
    co_await AwaitSeconds(ReadingSeconds);

    Say(FormatText(ScriptLocalization::collect_xp_to_level_up(), InlineSprites::Xp));
    // Tests the level itself, not a change, so a level gained during the earlier hints counts too.
    co_await AwaitUntil([this] { return _playerLevel.Level().Value() > 1; });
    _bubble->SetActive(false);

    co_await AwaitUntil([this] { return _level.HasReachedTheEndOfWave(); });
    co_await AwaitSeconds(BeatSeconds);
    // The last enemy may already be down, and the hint must not outlast its wave into the next.
    if (_level.IsWaveCleared().Value())
        co_return;
    Say(ScriptLocalization::tutorial_finish_them());
    // Measured in run time: a hint shown at 60 seconds goes at 63, or earlier if the wave is
    // cleared.
    const float hideAt = _level.RunTime().Value() + ReadingSeconds;
    co_await AwaitUntil(
        [this, hideAt] { return _level.IsWaveCleared().Value() || _level.RunTime().Value() >= hideAt; });
    _bubble->SetActive(false);
}

Task<> LevelTutorialPresenter::TeachMoving() {
    co_await FirstValue(_scenes.OnSceneInitialized());
    // The game stands still until the player first steers, by touch or by keys.
    _pause.Pause();
    co_await AwaitUntil([this] { return _joystick.TouchInProgress() || IsSteeringByKeys(); });
    _pause.Unpause();
    // The joystick's bubble stays for a moment after play resumes.
    co_await AwaitSeconds(BeatSeconds);
    _joystick.SetTutorialBubbleVisible(false);
}

bool LevelTutorialPresenter::IsSteeringByKeys() const {
    // Arrow keys pressed while the pause menu is open do not count, or they would end the lesson's
    // pause from inside the menu.
    return !_pauseMenu.IsVisible().Value() && IsArrowKeyHeld(_input);
}

// The text is taken by value, so the coroutine owns it whatever happens to the caller's string.
Task<> LevelTutorialPresenter::SayBriefly(std::string text) {
    Say(text);
    co_await AwaitSeconds(ReadingSeconds);
    _bubble->SetActive(false);
}

void LevelTutorialPresenter::Say(const std::string& text) {
    _bubble->GetInChildren<Label>()->SetText(text);
    _bubble->SetActive(true);
    // Grows from nothing to full size, with the slight overshoot of this easing.
    TweenScale(*_bubble, 1, PopSeconds).From(0).SetEase(Ease::OutBack);
}

} // namespace brackwold
