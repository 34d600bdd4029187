#pragma once

#include "base/tween/tween.h"
#include "game/economy/transaction_data.h"
#include "game/meta/equipment/blacksmith/i_merge_animation_panel_presenter.h"
#include "game/meta/equipment/panels/equipment_views.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

class IAudioService;
class ItemCatalog;
struct ItemData;
class ParticleEmitter;
class RewardsReceivedPanelTrigger;
struct EffectsConfig;
struct EquipmentConfig;
struct JewelData;
struct JewelsConfig;
struct PowerUpsConfig;

/// One line of what a merge improved: a value before and after, or a sentence.
class MergeEffectView final : public Component {
public:
    Label* Title = nullptr;
    Label* Description = nullptr;
    Label* ValueBefore = nullptr;
    Label* ValueAfter = nullptr;
    Node* ValueGroup = nullptr;

    void SetIsDescription(bool isDescription) const;
    void SetVisible(bool visible) { SetActive(visible); }

    COMPONENT(MergeEffectView, Title, Description, ValueBefore, ValueAfter, ValueGroup);
};

class MergeAnimationPanelView final : public PanelView {
public:
    /// A fuse of items, or a merge of jewels.
    Label* Title = nullptr;
    /// What was used, one for each item, starting at its anchor.
    std::vector<EquipmentFuseSlotView*> EquipmentSlots;
    std::vector<Widget*> EquipmentPositions;
    std::vector<Widget*> JewelPositions;
    Widget* MergeCenter = nullptr;
    EquipmentFuseSlotView* ResultingItem = nullptr;
    ParticleEmitter* Burst = nullptr;
    std::vector<MergeEffectView*> MergeEffectViews;

    COMPONENT(MergeAnimationPanelView, Title, EquipmentSlots, EquipmentPositions, JewelPositions, MergeCenter,
              ResultingItem, Burst, MergeEffectViews);
};

/// The first close while the merge plays only skips to its end; the next one closes, and then lists the payout when
/// it held more than the merged item.
class MergeAnimationPanelPresenter final : public PanelPresenter<MergeAnimationPanelView>,
                                           public IMergeAnimationPanelPresenter {
public:
    void ShowMergeAnimation(const TransactionData& transaction) override;
    Task<> CloseAsync() override;

private:
    Task<> AnimateMerge(TransactionData transaction);
    /// The number of effect lines that it filled.
    int SetupEquipment(const ItemData& payout, int level, const TransactionData& transaction);
    int SetupJewel(const ItemData& payout, int level, const TransactionData& transaction);
    void PlaceSlot(int index, const Widget* anchor);
    std::string MainEffectValue(EquipmentType slot, EquipmentRarity rarity, int level) const;
    std::string JewelEffectValue(const JewelData& jewel, int level) const;

    RewardsReceivedPanelTrigger& _rewards = Inject();
    const EquipmentConfig& _config = Inject();
    const ItemCatalog& _catalog = Inject();
    const JewelsConfig& _jewels = Inject();
    const EffectsConfig& _effects = Inject();
    const PowerUpsConfig& _powerUps = Inject();
    const SpritesConfig& _sprites = Inject();
    IAudioService& _audio = Inject();
    Tween _sequence;
    TransactionData _lastTransactionData;
};

} // namespace brackwold
