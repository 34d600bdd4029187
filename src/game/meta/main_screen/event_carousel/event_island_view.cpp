/*
 * Switches the parts of the event islands: state objects, timers, names, banners and pictures. The
 * setters write straight to the widgets and mostly stand alone, with one order to keep: Awake
 * stores the timer offset that SetForceHideCloseIcon later restores. The adventure island also
 * starts its tint subscription and its endless glow in Start.
 */
#include "game/meta/main_screen/event_carousel/event_island_view.h"

#include "base/format/format_text.h"
#include "engine/scene/node_tweens.h"
#include "game/localisation/script_localization.h"
#include "game/meta/main_screen/chapter_card/i_main_screen_chapter_model.h"
#include "game/ui/widgets/speech_bubble.h"

#include <fmt/format.h>

namespace brackwold {

namespace {

// One fade takes 2 seconds and the way back another 2, so a full pulse lasts 4.
constexpr float GlowSeconds = 2;

} // namespace

void EventIslandView::Awake() {
    // The first timer's X stands for all of them, and has to be read before SetForceHideCloseIcon
    // moves it to 0.
    if (!_timerTexts.empty())
        _timerX = _timerTexts.front()->Offset().X;
}

void EventIslandView::SetTimerText(const std::string& text) {
    for (Label* label : _timerTexts)
        label->SetText(text);
}

void EventIslandView::SetNameText(const std::string& text) {
    for (Label* label : _nameTexts)
        label->SetText(text);
}

void EventIslandView::SetUnlockChapter(int chapter) {
    _lockedText->SetText(FormatText("{0} {1}", ScriptLocalization::chapter(), chapter));
}

void EventIslandView::SetCurrentState(EventIslandStates state) {
    _openObject->SetActive(state == EventIslandStates::Open);
    _closedObject->SetActive(state == EventIslandStates::Closed);
    _lockedObject->SetActive(state == EventIslandStates::Locked);
    _button->SetInteractable(state == EventIslandStates::Open);
}

void EventIslandView::SetIsEndingSoon(bool isEndingSoon) {
    for (Image* image : _stateImages)
        image->SetSprite(isEndingSoon ? _yellowSprite : _greenSprite);
}

void EventIslandView::SetForceHideCloseIcon(bool hide) {
    _closedIcon->SetActive(!hide);
    // Hiding the icon moves the timers to X 0, and showing it puts them at the stored X. Y stays
    // each label's own.
    for (Label* label : _timerTexts)
        label->SetOffset({hide ? 0 : _timerX, label->Offset().Y});
}

// Cross-fades two sets of widgets: at alpha 0.3 the front banners and the texts get 0.3 and the
// small banners 0.7.
void EventIslandView::SetFrontAlpha(float alpha) {
    for (Widget* banner : _frontBanners)
        banner->SetAlpha(alpha);
    for (Label* label : _timerTexts)
        label->SetAlpha(alpha);
    for (Label* label : _nameTexts)
        label->SetAlpha(alpha);
    for (Widget* banner : _smallBanners)
        banner->SetAlpha(1 - alpha);
}

void AdventureEventIslandView::SetIslandImage(const SpriteRef& sprite) {
    for (Image* image : _islandImages) {
        // An empty sprite hides the image but leaves its last sprite set.
        if (sprite)
            image->SetSprite(sprite);
        image->SetActive(static_cast<bool>(sprite));
    }
}

void ArenaEventIslandView::SetArenaIcon(const SpriteRef& card) {
    // The island draws the main screen's own copy of the card, at its size and under the same name: the items' cards
    // share large pages, which every frame of the main screen would otherwise hold for this one small picture.
    const std::string_view name = card.Name;
    // A name such as cards/bow becomes main_screen/bow. Without a slash rfind gives npos, and
    // adding 1 wraps to 0, which keeps the whole name. An empty card is passed on as it is.
    _arenaIcon->SetSprite(card ? SpriteRef(fmt::format("main_screen/{}", name.substr(name.rfind('/') + 1))) : card);
}

void AdventureEventIslandView::Start() {
    // Without a chapter model the closed image keeps the colour it has.
    if (_chapters) {
        _chapters->SelectedChapter()
            .Subscribe([this](const ChapterSelection& selected) {
                _closedImage->SetColor(selected.Mode == GameMode::Hard ? _redTint : _blueTint);
            })
            .AddTo(Lifetime());
    }
    // The tween is linked to the glow's node, and dies with it.
    _glow = TweenFade(*_glowImage, 0, GlowSeconds).SetEase(Ease::InOutSine).SetLoops(Tween::Forever, LoopType::Yoyo);
}

void BossEventIslandView::SetIsVictoryState(bool isVictory) {
    // Both outcomes set every part, so the view can change back and forth without leftovers of the
    // other state.
    _rays->SetColor(isVictory ? _greenColor : _redColor);
    _closedDoor->SetActive(isVictory);
    _hourglassIcon->SetActive(isVictory);
    _openDoor->SetActive(!isVictory);
    _greenIcon->SetActive(!isVictory);
    _yellowDot->SetActive(!isVictory);
    _icon->SetSprite(isVictory ? _victorySprite : _bossSprite);
}

} // namespace brackwold
