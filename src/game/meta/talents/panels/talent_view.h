#pragma once

#include "game/meta/talents/talent_rarity.h"
#include "game/ui/controls/reactive_button.h"

namespace brackwold {

class Image;
class Label;
class SpeechBubbleView;
struct EffectsConfig;
struct TalentData;

/// A talent's card, in the grid and on the reels.
class TalentView final : public ReactiveButton {
public:
    /// Face down.
    void ShowLocked(TalentRarity rarity);

    /// With all that its levels give; at level 0, face down.
    void ShowOwned(const EffectsConfig& effects, const TalentData& talent, int level);

    /// With what that one level would add.
    void ShowOffered(const EffectsConfig& effects, const TalentData& talent, int level);

    void SetGlowVisible(bool visible);
    SpeechBubbleView& SpeechBubble() const { return *_speechBubble; }

private:
    void ShowFace(const EffectsConfig& effects, const TalentData& talent, const std::string& value, int level,
                  bool isMax);

    Node* _discovered = nullptr;
    Node* _glow = nullptr;
    Image* _glyph = nullptr;
    Label* _typeText = nullptr;
    Label* _valueText = nullptr;
    Label* _levelText = nullptr;
    Node* _notMaxLevel = nullptr;
    Node* _maxLevel = nullptr;
    SpeechBubbleView* _speechBubble = nullptr;

    COMPONENT(TalentView, _discovered, _glow, _glyph, _typeText, _valueText, _levelText, _notMaxLevel, _maxLevel,
              _speechBubble);
};

} // namespace brackwold
