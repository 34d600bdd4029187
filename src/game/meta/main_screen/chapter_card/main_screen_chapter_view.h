#pragma once

#include "engine/scene/component.h"

namespace brackwold {

class BattlePassPlayButtonView;
class Image;
class Label;
class ParticleEmitter;
class ReactiveButton;

/// The middle of the main screen: the hero on the area's island, the arrows and the play button.
class MainScreenChapterView final : public Component {
public:
    Label* ChapterText = nullptr;
    Label* ChapterNumber = nullptr;
    Label* Record = nullptr;
    Label* EnergyRequirement = nullptr;
    Node* Island = nullptr;
    Image* ChapterImage = nullptr;
    Image* AreaGlow = nullptr;
    Image* Hero = nullptr;
    Node* BossIndicator = nullptr;
    ParticleEmitter* NewAreaParticles = nullptr;
    ReactiveButton* PrevButton = nullptr;
    ReactiveButton* NextButton = nullptr;
    ReactiveButton* RateUsButton = nullptr;
    ReactiveButton* CommunityButton = nullptr;
    BattlePassPlayButtonView* PlayButton = nullptr;
    /// One shows at a time. The second follows the last chapter.
    Node* ChapterPage = nullptr;
    Node* ComingSoonPage = nullptr;

    COMPONENT(MainScreenChapterView, ChapterText, ChapterNumber, Record, EnergyRequirement, Island, ChapterImage,
              AreaGlow, Hero, BossIndicator, NewAreaParticles, PrevButton, NextButton, RateUsButton, CommunityButton,
              PlayButton, ChapterPage, ComingSoonPage);
};

} // namespace brackwold
