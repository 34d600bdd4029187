#pragma once

#include "base/inject/inject.h"
#include "engine/scene/component.h"

namespace brackwold {

class IHeroFeatureModel;
class IHeroModel;
class Image;
class IQuestsPoolModel;
class Label;
class ReactiveButton;
class Widget;
struct HeroFactionConfig;

/// A hero's tile in a list. Its marks are hidden until the list shows them.
class HeroItemView : public Component {
public:
    ReactiveButton* Tile = nullptr;
    Image* Ground = nullptr;
    Image* Portrait = nullptr;
    Image* Faction = nullptr;
    Label* HeroName = nullptr;
    Label* Level = nullptr;
    Node* LockedBadge = nullptr;
    Node* SelectedMark = nullptr;
    Node* QuestMark = nullptr;

    COMPONENT(HeroItemView, Tile, Ground, Portrait, Faction, HeroName, Level, LockedBadge, SelectedMark, QuestMark);
};

/// Keeps a tile true to its hero, for as long as the scope lasts.
class HeroItemPresenter {
public:
    HeroItemPresenter(HeroItemView& view, const IHeroModel& hero);

    /// For a list from which a hero is chosen: marks the selected one, the locked ones and those with a quest.
    void ShowMarks();

private:
    IDisposer& _disposer = Inject();
    const HeroFactionConfig& _factions = Inject();
    IQuestsPoolModel& _quests = Inject();
    IHeroFeatureModel& _heroes = Inject();

    HeroItemView& _view;
    const IHeroModel& _hero;
};

/// Completes the last row of a grid that shows so many tiles. The cells go when the disposer ends.
void AddEmptyCells(Widget& grid, int tileCount, IDisposer& disposer);

} // namespace brackwold
