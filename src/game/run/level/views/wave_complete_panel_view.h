/*
 * Lists the scene parts that the wave panel's presenter fills, for the panel and for one reward
 * tile. It holds no logic, and its pointers start as null.
 */
#pragma once

#include "engine/scene/template_ref.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

class AdReactiveButton;
class Image;
class Label;
class ProgressBar;
class ReactiveButton;
class SpeechBubbleView;
class WaveProgressBarView;

class WaveCompletePanelView final : public PanelView {
public:
    Label* Title = nullptr;
    // Takes the place of WaveProgress in event modes.
    Node* EventProgressText = nullptr;
    WaveProgressBarView* WaveProgress = nullptr;
    ProgressBar* Health = nullptr;
    Label* HealthText = nullptr;
    Node* RewardGroup = nullptr;
    // Instantiated once per reward of the last wave; its node must carry a WaveRewardTileView.
    TemplateRef RewardTile;
    Node* TutorialBubble = nullptr;
    ReactiveButton* StartButton = nullptr;
    // Shown instead of StartButton when the heal is free, never together with it.
    ReactiveButton* HealStartButton = nullptr;
    AdReactiveButton* HealButton = nullptr;
    ReactiveButton* StatsButton = nullptr;

    COMPONENT(WaveCompletePanelView, Title, EventProgressText, WaveProgress, Health, HealthText, RewardGroup,
              RewardTile, TutorialBubble, StartButton, HealStartButton, HealButton, StatsButton);
};

class WaveRewardTileView final : public Component {
public:
    Image* Icon = nullptr;
    Label* Amount = nullptr;
    ReactiveButton* InfoButton = nullptr;
    SpeechBubbleView* ToolTip = nullptr;

    COMPONENT(WaveRewardTileView, Icon, Amount, InfoButton, ToolTip);
};

} // namespace brackwold
