#pragma once

#include "base/reactive/subject.h"
#include "base/tween/tween.h"
#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "game/meta/rewards/tiles/reward_item_view.h"
#include "game/shop/events/treasure_road/endless_treasure_road_config.h"
#include "game/ui/controls/ad_reactive_button.h"
#include "game/ui/panels/panel_view.h"

#include <vector>

namespace brackwold {

class IRandom;
class ParticleEmitter;

/// One reward of a tier as shown: after scaling, with its place on the whole road.
struct EndlessTreasureRewardDto {
    SpriteRef Icon;
    std::int64_t Amount = 0;
    std::string Tooltip;
    ItemDto Item;
    int RewardIndex = 0;
};

/// A slot of the window: a tier's rewards and the one button of its way of payment, or the road's end.
class EndlessTreasureRoadItemView final : public Component {
public:
    const std::vector<RewardItemView*>& RewardItemViews() const { return _rewardItemViews; }
    void SetPurchasePrice(const std::string& price) { _purchaseButton->SetText(price); }
    void ShowActiveGroup(bool active);
    void SetObjectEnabled(bool enabled) { SetActive(enabled); }
    void SetPurchaseType(EndlessTreasureRoadPurchaseType type);
    /// Throws for a type that has no button.
    ReactiveButton& GetButton(EndlessTreasureRoadPurchaseType type) const;
    AdReactiveButton& AdButton() const { return *_adButton; }
    void SetCollected(bool collected, bool canCollect);

private:
    std::vector<RewardItemView*> _rewardItemViews;
    ReactiveButton* _giftButton = nullptr;
    ReactiveButton* _purchaseButton = nullptr;
    AdReactiveButton* _adButton = nullptr;
    Node* _buttonGroup = nullptr;
    Node* _grpEnabled = nullptr;
    Node* _grpDisabled = nullptr;

    COMPONENT(EndlessTreasureRoadItemView, _rewardItemViews, _giftButton, _purchaseButton, _adButton, _buttonGroup,
              _grpEnabled, _grpDisabled);
};

/// The treasure road: five slots, the top one claimable. After a claim the column slides up by one slot under
/// fireworks, the top slot goes to the bottom, and the window is filled again.
class EndlessTreasureRoadPanelView final : public PanelView {
public:
    Observable<Unit> OnMoveUpAnimationFinished() const { return _onMoveUpAnimationFinished; }
    /// Top first; the order turns with every slide.
    const std::vector<EndlessTreasureRoadItemView*>& ItemViews() const { return _itemViews; }
    void SetMainImage(const SpriteRef& sprite) { _mainImage->SetSprite(sprite); }
    /// A second slide while one plays is ignored.
    void MoveUp(float duration, IRandom& random);
    bool IsMovingUp() const { return _movingUpSequence.IsPlaying(); }
    void SetupItemViewRewards(int slot, EndlessTreasureRoadPurchaseType type,
                              const std::vector<EndlessTreasureRewardDto>& rewards);
    void SetTimeLeft(double secondsLeft);
    void SetLoca(const std::string& header, const std::string& explainer);
    void SetPrice(int slot, const std::string& price) {
        _itemViews[static_cast<std::size_t>(slot)]->SetPurchasePrice(price);
    }

private:
    void OnEnable() override;

    Label* _timerText = nullptr;
    Label* _headerText = nullptr;
    Label* _explainerText = nullptr;
    Image* _mainImage = nullptr;
    Widget* _slots = nullptr;
    std::vector<EndlessTreasureRoadItemView*> _itemViews;
    Node* _animationRaycastBlocker = nullptr;
    std::vector<ParticleEmitter*> _fireworks;
    float _slotPitch = 300;
    Subject<Unit> _onMoveUpAnimationFinished;
    Tween _movingUpSequence;

    COMPONENT(EndlessTreasureRoadPanelView, _timerText, _headerText, _explainerText, _mainImage, _slots, _itemViews,
              _animationRaycastBlocker, _fireworks, _slotPitch);
};

} // namespace brackwold
