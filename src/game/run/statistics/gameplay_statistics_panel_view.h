/*
 * Gives the statistics panel its handles on the scene: a heading, five summary lines, a scrolled
 * list of weapons, the tome slots, the modifiers and the share button. The three types hold fields
 * and no logic. Every field is named again in the COMPONENT list of its type, so the two change
 * together.
 */
#pragma once

#include "engine/scene/template_ref.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

class Image;
class Label;
class ModifierListView;
class PowerUpInGameView;
class ProgressBar;
class ScrollIndicationUtility;
class ScrollView;

// One layout serves the level, enemies, waves, wave progress and gold lines alike.
class LevelInfoSummaryLineView final : public Component {
public:
    Image* Icon = nullptr;
    Label* Title = nullptr;
    Label* Content = nullptr;

    COMPONENT(LevelInfoSummaryLineView, Icon, Title, Content);
};

class WeaponInfoSummaryLineView final : public Component {
public:
    Image* Icon = nullptr;
    Label* WeaponName = nullptr;
    Label* Level = nullptr;
    Label* Damage = nullptr;
    Label* Dps = nullptr;
    Label* TotalKills = nullptr;
    /// Its damage against that of the strongest weapon.
    ProgressBar* DamageBar = nullptr;

    COMPONENT(WeaponInfoSummaryLineView, Icon, WeaponName, Level, Damage, Dps, TotalKills, DamageBar);
};

class GameplayStatisticsPanelView final : public PanelView {
public:
    Label* Chapter = nullptr;
    Widget* Banner = nullptr;
    Node* HardIcon = nullptr;
    ScrollView* Scroll = nullptr;
    /// Fades and arrows at the ends of the list beyond which there is more.
    ScrollIndicationUtility* ScrollHints = nullptr;
    LevelInfoSummaryLineView* LevelLine = nullptr;
    LevelInfoSummaryLineView* EnemiesDefeatedLine = nullptr;
    LevelInfoSummaryLineView* WavesDefeatedLine = nullptr;
    LevelInfoSummaryLineView* WaveProgressLine = nullptr;
    LevelInfoSummaryLineView* GoldRewardLine = nullptr;
    // Unlike the five figures above, weapons have no field for each line: WeaponLine is a
    // template, and this is the node that goes with it.
    Node* WeaponLines = nullptr;
    TemplateRef WeaponLine;
    std::vector<PowerUpInGameView*> TomeSlots;
    ModifierListView* Modifiers = nullptr;
    ReactiveButton* ShareRunButton = nullptr;

    COMPONENT(GameplayStatisticsPanelView, Chapter, Banner, HardIcon, Scroll, ScrollHints, LevelLine,
              EnemiesDefeatedLine, WavesDefeatedLine, WaveProgressLine, GoldRewardLine, WeaponLines, WeaponLine,
              TomeSlots, Modifiers, ShareRunButton);
};

} // namespace brackwold
