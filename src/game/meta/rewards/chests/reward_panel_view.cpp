#include "game/meta/rewards/chests/reward_panel_view.h"

#include "engine/text/label.h"
#include "game/meta/gacha/i_gacha_reward_model.h"
#include "game/meta/rewards/chests/chest_view_abstract.h"
#include "game/ui/controls/ad_reactive_button.h"

#include <algorithm>

namespace brackwold {

namespace {

constexpr float LightBackground = 0.5f;
constexpr float DarkBackground = 0.98f;
/// The room that a reward takes with its text, at its natural size.
constexpr Vec2 Cell{240, 310};
constexpr float MaxRewardScale = 1.35f;
constexpr float PresetScale = 1.15f;

void SetDiscount(Label& label, const std::string& text) {
    label.SetText(text);
    label.GetNode().Parent()->SetActive(!text.empty());
}

} // namespace

void RewardPanelView::SetupChestView(const ChestRewardDto& dto) {
    SetCloseButtonVisible(false);
    SetBottomText({});
    OpenMoreButtons->SetActive(false);
    FlipAllButton->SetVisible(false);
    DoubleRewardsAdBtn->SetVisible(false);
    _darkenBackground->SetAlpha(dto.ChestRewardType == ChestRewardType::PowerUps ? LightBackground : DarkBackground);

    _selectedChest = ChestViewFor(dto.ChestVisualType);
    for (ChestViewAbstract* chest : {_chest, _powerUpChest, _portalChest})
        chest->SetActive(chest == _selectedChest);
    _selectedChest->ResetAnimation();
    _selectedChest->SetupView(dto.ChestVisualType, dto.Count());
}

ChestViewAbstract* RewardPanelView::ChestViewFor(ChestVisualType look) const {
    switch (look) {
    case ChestVisualType::PowerUpChestReward: return _powerUpChest;
    case ChestVisualType::RunicPortal:
    case ChestVisualType::RunicPortalEmpty: return _portalChest;
    default: return _chest;
    }
}

// A chest's own places are points of the panel, which a tall screen draws smaller; the rewards shrink with it, or
// their names would run into each other.
RewardPlaces RewardPanelView::GetPositionsFor(int count) const {
    std::vector<Vec2> preset = _selectedChest->ParticlePositions(count);
    if (preset.empty())
        return CalculatePositionsInGrid(count);
    const float panelScale = _grid->WorldRect().Size().X / std::max(_grid->Width(), 1.0f);
    return RewardPlaces{std::move(preset), PresetScale * panelScale};
}

/// The number of columns that lets the rewards be largest; of several, the one with the fewest rows. Rows are centred.
/// The largest scale goes with the panel's: where a tall screen draws the panel smaller, a few rewards stay in the one
/// row that the panel's backdrops are made for, rather than growing into two.
RewardPlaces RewardPanelView::CalculatePositionsInGrid(int count) const {
    const Rect area = _grid->WorldRect();
    const float largest = MaxRewardScale * area.Size().X / std::max(_grid->Width(), 1.0f);
    const auto rowsFor = [count](int columns) { return (count + columns - 1) / columns; };
    RewardPlaces places{.Scale = 0};
    int columns = 1;
    for (int tried = count; tried > 0; --tried) {
        const float scale = std::min({largest, area.Size().X / (Cell.X * static_cast<float>(tried)),
                                      area.Size().Y / (Cell.Y * static_cast<float>(rowsFor(tried)))});
        if (scale > places.Scale) {
            places.Scale = scale;
            columns = tried;
        }
    }
    for (int index = 0; index < count; ++index) {
        const int row = index / columns;
        const int inRow = std::min(columns, count - row * columns);
        const Vec2 halfCells(static_cast<float>(2 * (index % columns) - inRow + 1),
                             static_cast<float>(rowsFor(columns) - 1 - 2 * row));
        places.Positions.push_back(area.Center() + halfCells * Cell * (places.Scale / 2));
    }
    return places;
}

void RewardPanelView::SetBottomText(const std::string& text) {
    _bottomText->SetText(text);
}

void RewardPanelView::SetOpenMoreTexts(const GachaModelOpenMoreButtonDto& texts) {
    OpenOneButton->SetText(texts.OpenOneButtonText);
    OpenMultipleButton->SetText(texts.OpenMultipleButtonText);
    OpenMultipleButton->SetVisible(texts.IsOpenMultipleEnabled);
    SetDiscount(*_discountOne, texts.DiscountOneText);
    SetDiscount(*_discountMultiple, texts.DiscountMultipleText);
}

} // namespace brackwold
