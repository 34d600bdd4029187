#pragma once

#include "game/meta/heroes/hero_panel_triggers.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

class HeroItemView;
class IHeroFeatureModel;
class Image;
class IToasterMessageModel;
class Label;
struct HeroFactionConfig;

/// A faction's banner, name and motto above a grid of heroes.
class HeroFactionView final : public Component {
public:
    /// With no faction, there is only the grid.
    void Setup(std::optional<HeroFactionType> faction);
    HeroItemView& AddTile();

    Widget* Tiles = nullptr;

private:
    const HeroFactionConfig& _factions = Inject();

    Node* _header = nullptr;
    Image* _banner = nullptr;
    Label* _title = nullptr;
    Label* _description = nullptr;

    COMPONENT(HeroFactionView, Tiles, _header, _banner, _title, _description);
};

class HeroFactionsPanelView final : public PanelView {
public:
    /// In the order of the factions.
    std::vector<HeroFactionView*> Sections;

    COMPONENT(HeroFactionsPanelView, Sections);
};

/// Shows the whole roster by faction.
class HeroFactionsPanelPresenter final : public PanelPresenter<HeroFactionsPanelView> {
    void InitializeView() override;

    Container& _container = Inject();
    IHeroFeatureModel& _heroes = Inject();
};

class HeroQuickSwapPanelView final : public PanelView {
public:
    HeroFactionView* Section = nullptr;

    COMPONENT(HeroQuickSwapPanelView, Section);
};

/// A tap on an unlocked hero selects it and closes the panel.
class HeroQuickSwapPanelPresenter final : public PanelPresenter<HeroQuickSwapPanelView>,
                                          public IHeroQuickSwapPanelTrigger {
public:
    void OpenForAll() override { OpenFor(std::nullopt); }
    void OpenForFaction(HeroFactionType faction) override { OpenFor(faction); }

private:
    void InitializeView() override;
    void OnBeforeOpen() override;
    void OpenFor(std::optional<HeroFactionType> faction);
    void OnTileClicked(const IHeroModel& hero);

    Container& _container = Inject();
    IHeroFeatureModel& _heroes = Inject();
    IToasterMessageModel& _toaster = Inject();

    std::optional<HeroFactionType> _faction;
    std::vector<std::pair<HeroFactionType, HeroItemView*>> _tiles;
};

} // namespace brackwold
