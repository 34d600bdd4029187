#pragma once

#include "game/meta/rewards/chests/chest_reward_dto.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

class AdReactiveButton;
class ChestViewAbstract;
class Label;
struct GachaModelOpenMoreButtonDto;

/// Where rewards come to rest, in canvas space, and the scale at which they all fit.
struct RewardPlaces {
    std::vector<Vec2> Positions;
    float Scale = 1;
};

/// The screen on which a chest opens. The rewards themselves are drawn above it, so that they can outlast it.
class RewardPanelView final : public PanelView {
public:
    /// Hides the buttons, and puts the right chest on show, closed.
    void SetupChestView(const ChestRewardDto& dto);
    ChestViewAbstract& SelectedChestView() const { return *_selectedChest; }
    RewardPlaces GetPositionsFor(int count) const;

    void SetBottomText(const std::string& text);
    void SetOpenMoreTexts(const GachaModelOpenMoreButtonDto& texts);

    ReactiveButton* TapToContinueButton = nullptr;
    Node* OpenMoreButtons = nullptr;
    ReactiveButton* OpenOneButton = nullptr;
    ReactiveButton* OpenMultipleButton = nullptr;
    ReactiveButton* FlipAllButton = nullptr;
    AdReactiveButton* DoubleRewardsAdBtn = nullptr;
    Node* CloseTutorialHint = nullptr;

private:
    /// The ordinary chest serves every look but those of a run's chest and of the portal.
    ChestViewAbstract* ChestViewFor(ChestVisualType look) const;
    RewardPlaces CalculatePositionsInGrid(int count) const;

    Widget* _darkenBackground = nullptr;
    Label* _bottomText = nullptr;
    Label* _discountOne = nullptr;
    Label* _discountMultiple = nullptr;
    Widget* _grid = nullptr;
    ChestViewAbstract* _chest = nullptr;
    ChestViewAbstract* _powerUpChest = nullptr;
    ChestViewAbstract* _portalChest = nullptr;
    ChestViewAbstract* _selectedChest = nullptr;

    COMPONENT(RewardPanelView, TapToContinueButton, OpenMoreButtons, OpenOneButton, OpenMultipleButton, FlipAllButton,
              DoubleRewardsAdBtn, CloseTutorialHint, _darkenBackground, _bottomText, _discountOne, _discountMultiple,
              _grid, _chest, _powerUpChest, _portalChest);
};

} // namespace brackwold
