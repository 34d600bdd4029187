#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/progress_bar.h"
#include "engine/text/label.h"
#include "game/meta/chapters/panels/area_visualization_opening_trigger.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/lists/carousel_view.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

class IMainScreenButtons;
class IMainScreenChapterModel;
struct AreaConfig;
struct AreaData;

class AreaVisualizationItemView final : public CarouselItemViewBase {
public:
    /// The neighbours show only their islands, as the edge of the screen would cut their texts.
    void SetIsCentered(bool isCentered) override;

    Widget* Heading = nullptr;
    Widget* Footer = nullptr;
    Label* AreaNameText = nullptr;
    Label* ChaptersText = nullptr;
    Image* Glow = nullptr;
    Image* AreaSprite = nullptr;
    Node* LockIcon = nullptr;
    /// In place of the button, on a locked card: what opens the area.
    Label* LockedText = nullptr;
    ProgressBar* Progress = nullptr;
    Label* ProgressText = nullptr;
    ReactiveButton* SelectButton = nullptr;

    COMPONENT(AreaVisualizationItemView, Heading, Footer, AreaNameText, ChaptersText, Glow, AreaSprite, LockIcon,
              LockedText, Progress, ProgressText, SelectButton);
};

class AreaVisualizationPanelView final : public PanelView {
public:
    CarouselView* Cards = nullptr;
    Node* HardBackground = nullptr;

    COMPONENT(AreaVisualizationPanelView, Cards, HardBackground);
};

/// A page for each area, with how far the player has come in it. Picking one selects a chapter there.
class AreaVisualizationPanelPresenter final : public PanelPresenter<AreaVisualizationPanelView> {
public:
    void Initialize() override;

private:
    void InitializeView() override;
    void OnBeforeOpen() override;
    void OpenForArea(AreaType area);
    void ShowCard(AreaVisualizationItemView& card, const AreaData& area) const;

    const AreaConfig& _areas = Inject();
    IAreaVisualizationOpeningTrigger& _trigger = Inject();
    IMainScreenButtons& _buttons = Inject();
    IMainScreenChapterModel& _selection = Inject();
    AreaType _openingArea{};
};

} // namespace brackwold
