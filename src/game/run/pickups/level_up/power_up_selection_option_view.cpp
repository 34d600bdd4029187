/*
 * Draws one level-up card and animates it. Show sets colours, texts, level pips and evolution
 * icons from the card data, PlayEntrance deals the card in, and PlayOutcome reacts to the player's
 * choice. Both animations drive the same scale and opacity, so they share one tween that is killed
 * before the next begins.
 */
#include "game/run/pickups/level_up/power_up_selection_option_view.h"

#include "engine/scene/node_tweens.h"
#include "engine/text/label.h"
#include "game/run/pickups/level_up/level_up_card.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/format/colors.h"

namespace brackwold {

namespace {

struct ColorScheme {
    Color Overlay;
    Color Tint;
    Color Glow;
    Color Text;
};

constexpr ColorScheme Normal{Colors::NormalModeOverlay, Colors::NormalModeTint2, Colors::NormalModeGlow,
                             Colors::NormalModeText};
constexpr ColorScheme Hard{Colors::HardModeOverlay, Colors::HardModeTint2, Colors::HardModeGlow, Colors::HardModeText};
constexpr ColorScheme Evolution{Colors::EvolutionOverlay, Colors::EvolutionTint2, Colors::EvolutionGlow,
                                Colors::EvolutionText};

// The third card, at position 2, waits 0.14 seconds and comes to rest 0.42 seconds after the deal
// began.
constexpr float DealInterval = 0.07f;
constexpr float DealSeconds = 0.28f;
constexpr float DealtFromScale = 0.7f;
constexpr float OutcomeSeconds = 0.12f;
constexpr float ChosenScale = 1.06f;
constexpr float PassedOverScale = 0.9f;

SpriteRef TileFor(LevelUpCardKind kind) {
    switch (kind) {
    case LevelUpCardKind::Weapon: return "ui/tile_teal";
    case LevelUpCardKind::Evolution: return "ui/tile_pink";
    case LevelUpCardKind::Tome: return "ui/tile_violet";
    // Leaves the switch for the final return, which also covers a value outside the enum.
    case LevelUpCardKind::Bonus: break;
    }
    return "ui/tile_light_blue";
}

} // namespace

// The one instantiation that the extern template declaration in the header relies on; without it
// the program would not link.
template const ComponentType& ComponentTypeOf<PowerUpSelectionOptionView>();

// Every part is overwritten or hidden, so a view shown before keeps nothing visible of its last
// card. Scale and opacity are not reset here; PlayEntrance does that.
void PowerUpSelectionOptionView::Show(const LevelUpCard& card, bool isHard) {
    SetColorScheme(isHard, card.Kind == LevelUpCardKind::Evolution);
    _tile->SetSprite(TileFor(card.Kind));
    _icon->SetSprite(card.Icon);
    _title->SetText(card.Name);
    _description->SetText(card.Description);
    _questRoot->SetActive(card.HasQuest);
    ShowLevels(card);
    ShowEvolutions(card);
}

// Starts from fixed values for scale and opacity, which also undoes what PlayOutcome left on the
// card. The fade takes half as long as the growth, so the card is opaque while it still settles.
void PowerUpSelectionOptionView::PlayEntrance(int position) {
    NewAnimation()
        .AppendInterval(DealInterval * static_cast<float>(position))
        .Append(TweenScale(GetNode(), 1, DealSeconds).From(DealtFromScale).SetEase(Ease::OutBack))
        .Join(TweenFade<Widget>(*_button, 1, DealSeconds / 2).From(0.0f));
}

void PowerUpSelectionOptionView::PlayOutcome(bool isChosen) {
    NewAnimation()
        .Append(TweenScale(GetNode(), isChosen ? ChosenScale : PassedOverScale, OutcomeSeconds))
        .Join(TweenFade<Widget>(*_button, isChosen ? 1 : 0, OutcomeSeconds));
}

void PowerUpSelectionOptionView::SetColorScheme(bool isHard, bool isEvo) {
    // Evolution colours win over those of a hard level, but the tag below depends on difficulty
    // alone, so an evolution card in a hard level still gets the dark tag.
    const ColorScheme& scheme = isEvo ? Evolution : isHard ? Hard : Normal;
    _frame->SetColor(scheme.Overlay);
    _band->SetColor(scheme.Tint);
    _glowImage->SetColor(scheme.Glow);
    _description->SetColor(scheme.Text);
    _labelImage->SetSprite(SpriteRef(isHard ? "ui/tag_dark" : "ui/tag_green"));
}

void PowerUpSelectionOptionView::ShowLevels(const LevelUpCard& card) {
    _labelImage->SetActive(!card.Level.empty());
    _level->SetText(card.Level);
    for (int index = 0; Image * pip : _pips) {
        // With 5 levels, 2 owned and 3 after the pick, the row reads on, on, next, off, off. A
        // power-up with a single level shows no pips, and neither does a bonus card with its count
        // of 0.
        pip->SetActive(card.LevelCount > 1 && index < card.LevelCount);
        pip->SetSprite(SpriteRef(index < card.LevelsOwned   ? "ui/pip_on"
                                 : index < card.LevelsAfter ? "ui/pip_next"
                                                            : "ui/pip_off"));
        ++index;
    }
}

void PowerUpSelectionOptionView::ShowEvolutions(const LevelUpCard& card) {
    _evolutionRoot->SetActive(!card.EvolutionIcons.empty());
    _evolutionShine->SetActive(card.OwnsEvolvable);
    for (std::size_t index = 0; index < _evolutionIcons.size(); ++index) {
        // The slots in the view set the limit: unused ones are hidden, and icons beyond the last
        // slot are not drawn.
        _evolutionIcons[index]->SetActive(index < card.EvolutionIcons.size());
        if (index < card.EvolutionIcons.size())
            _evolutionIcons[index]->SetSprite(card.EvolutionIcons[index]);
    }
}

Tween PowerUpSelectionOptionView::NewAnimation() {
    // Without this, an entrance still running would fight the outcome over the same scale and
    // opacity. The new sequence runs on unscaled time, so a slowed or stopped game does not hold
    // it up.
    _animation.Kill();
    return _animation = Tween::Sequence(*this).SetUnscaled();
}

} // namespace brackwold
