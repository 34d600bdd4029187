/*
 * Builds the animation that greets a player with a league. It first puts each part into its start
 * state, then chains the steps: the overlay fades in, the shield drops into place with the
 * previous league's number and name, turns to the new league if the two differ, and the
 * description comes last. The button stays off from the first line until the final callback, so a
 * tap cannot cut the greeting short. With equal leagues three half-second steps remain, about 1.5
 * seconds.
 */
#include "game/modes/dungeon/panels/dungeon_event_views.h"

#include "base/text/decoration.h"
#include "engine/scene/node.h"
#include "engine/scene/node_tweens.h"
#include "game/localisation/script_localization.h"
#include "game/ui/format/number_formatter.h"

namespace brackwold {
namespace {

constexpr float FadeSeconds = 0.5f;
constexpr float TurnSeconds = 0.3f;
constexpr float IconStartScale = 5;

} // namespace

Tween TimeLimitedEventWelcomeScreenView::CreateShowTween(int previousLeague, int newLeague,
                                                         const std::string& previousName, const std::string& newName) {
    // Pairs with the last callback of the sequence, which switches the button on again.
    _button->SetInteractable(false);
    for (Widget* widget :
         std::initializer_list<Widget*>{_canvasGroup, _iconImage, _leagueName, _subtitle, _description})
        widget->SetAlpha(0);
    Node& icon = _iconImage->GetNode();
    // The shield starts at five times its size and shrinks to 1; OutBack carries it slightly past
    // the target before it settles.
    icon.SetLocalScale(IconStartScale);
    // The rays are hidden by scale, not alpha, and grow on a promotion alone, so a demotion leaves
    // them at 0.
    _raysTransform->GetNode().SetLocalScale(0);
    _iconText->SetText(Formatter::Amount(previousLeague));
    _leagueName->SetText(previousName);
    _description->SetText(ScriptLocalization::dungeon_promotion_info());

    Tween sequence = Tween::Sequence(GetNode())
                         .Append(TweenFade(*_canvasGroup, 1, FadeSeconds))
                         .Append(TweenFade(*_iconImage, 1, FadeSeconds))
                         .Join(TweenScale(icon, 1, FadeSeconds).SetEase(Ease::OutBack))
                         .Join(TweenFade(*_leagueName, 1, FadeSeconds));
    if (previousLeague != newLeague) {
        const bool promoted = previousLeague < newLeague;
        // The text is set now but stays at alpha 0 until the shield turns back. From league 5 to
        // 4, promoted is false and the coloured text is used.
        _subtitle->SetText(promoted ? ScriptLocalization::promoted()
                                    : Colorize(ScriptLocalization::demoted(), "FF4E4E"));
        if (!promoted)
            _description->SetText(ScriptLocalization::dungeon_demotion_info());
        // The shield turns edge-on, changes its face, and turns back.
        sequence.AppendInterval(FadeSeconds)
            .Append(TweenScaleX(icon, 0, TurnSeconds).SetEase(Ease::Linear))
            .AppendCallback([this, newLeague, newName] {
                // newName is captured by copy, because the parameter is a reference and this runs
                // long after the call has returned.
                _iconText->SetText(Formatter::Amount(newLeague));
                _leagueName->SetText(newName);
            })
            .Append(TweenScaleX(icon, 1, TurnSeconds).SetEase(Ease::Linear))
            .Join(TweenFade(*_subtitle, 1, FadeSeconds));
        if (promoted)
            sequence.Join(TweenScale(_raysTransform->GetNode(), 1, FadeSeconds));
    }
    return sequence.Append(TweenFade(*_description, 1, FadeSeconds)).AppendCallback([this] {
        _button->SetInteractable(true);
    });
}

} // namespace brackwold
