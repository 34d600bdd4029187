/*
 * Draws a talent card in one of three states: face down, owned or offered. ShowOwned and
 * ShowOffered share ShowFace and differ in the value they hand it, the total so far or the gain of
 * one level.
 */
#include "game/meta/talents/panels/talent_view.h"

#include "base/text/strings.h"
#include "engine/text/label.h"
#include "game/localisation/script_localization.h"
#include "game/meta/talents/talent_data.h"
#include "game/ui/format/formatter.h"
#include "game/ui/widgets/speech_bubble.h"

namespace brackwold {

namespace {

SpriteRef SideOf(std::string_view side, TalentRarity rarity) {
    // The sprite path joins side and lower-case rarity, as in "talents/back_common", so renaming a
    // rarity in the enum also changes the sprite it asks for.
    return SpriteRef(fmt::format("talents/{}_{}", side, ToLower(EnumName(rarity))));
}

} // namespace

void TalentView::ShowLocked(TalentRarity rarity) {
    SetSprite(SideOf("back", rarity));
    _discovered->SetActive(false);
}

void TalentView::ShowOwned(const EffectsConfig& effects, const TalentData& talent, int level) {
    // Leaves before the bubble's text is set, so a card that falls back to level 0 keeps its old
    // text.
    if (level < 1)
        return ShowLocked(talent.Rarity);
    const bool isMax = level >= talent.MaxLevel;
    ShowFace(effects, talent, talent.ValuePerLevelTalent(effects, level), level, isMax);
    _speechBubble->SetText((isMax ? ScriptLocalization::max_level() : Formatter::LevelX(level)) + "\n" +
                           talent.Description(effects, level));
}

void TalentView::ShowOffered(const EffectsConfig& effects, const TalentData& talent, int level) {
    // Passes false for the maximum, so an offered card shows its level even when that is the last
    // one. The bubble is left untouched.
    ShowFace(effects, talent, talent.UpgradeDeltaValue(effects), level, false);
}

void TalentView::SetGlowVisible(bool visible) {
    _glow->SetActive(visible);
}

void TalentView::ShowFace(const EffectsConfig& effects, const TalentData& talent, const std::string& value, int level,
                          bool isMax) {
    SetSprite(SideOf("face", talent.Rarity));
    _discovered->SetActive(true);
    _glyph->SetSprite(talent.Icon(effects));
    _typeText->SetText(talent.Name(effects));
    _valueText->SetText(value);
    _levelText->SetText(Formatter::Amount(level));
    // Two nodes that exclude each other; both are set, as a card is drawn again whenever its level
    // changes.
    _notMaxLevel->SetActive(!isMax);
    _maxLevel->SetActive(isMax);
}

} // namespace brackwold
