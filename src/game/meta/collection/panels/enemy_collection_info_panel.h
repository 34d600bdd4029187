#pragma once

#include "engine/canvas/progress_bar.h"
#include "game/meta/collection/panels/collection_item_view.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

#include <functional>

namespace brackwold {

class CollectionEnemyItemPersistence;
class EnemyAppearanceConfig;
class IArmoryItemInfoPanelTrigger;
class ICollectionModel;
class ICollectionPersistence;
struct BestiaryPreviewConfig;
struct CollectionBossData;
struct CollectionEnemyData;
struct EnemyArchetypeMappingConfig;
struct EnemyCollectionConfig;
struct EnemyStatsData;
struct OffsetMapping;

/// One enemy or boss in full: its figure, where it is met and what it resists, three ratings and its bounty.
class EnemyCollectionInfoPanelView final : public PanelView {
public:
    void IsElite(bool elite) { _eliteTag->SetActive(elite); }
    void Name(const std::string& name);
    void Description(const std::string& text);
    /// From 1 to 5: health, damage and speed.
    void Stats(int health, int damage, int speed);
    void IsClaimBountyVisible(bool visible) { _grpClaimBounty->SetActive(visible); }
    void ShowPreview(const FigureRef& figure, const OffsetMapping& offset);
    CollectionBountyView& CollectionBounty() const { return *_collectionBountyView; }

private:
    Rig* _preview = nullptr;
    Node* _eliteTag = nullptr;
    Label* _description = nullptr;
    Label* _name = nullptr;
    ProgressBar* _maxHpSlider = nullptr;
    ProgressBar* _damageSlider = nullptr;
    ProgressBar* _speedSlider = nullptr;
    CollectionBountyView* _collectionBountyView = nullptr;
    Node* _grpClaimBounty = nullptr;

    COMPONENT(EnemyCollectionInfoPanelView, _preview, _eliteTag, _description, _name, _maxHpSlider, _damageSlider,
              _speedSlider, _collectionBountyView, _grpClaimBounty);
};

/// Opens for the bestiary's discovered tiles. Each opening binds the claim button and the bounty block afresh.
class EnemyCollectionInfoPanelPresenter final : public PanelPresenter<EnemyCollectionInfoPanelView> {
public:
    void Initialize() override;
    Task<> CloseAsync() override;

    /// The paragraph on what the kind resists, or nothing when it resists nothing.
    static std::string ResistanceLine(const EnemyStatsData& stats, const EnemyCollectionConfig& catalogue);

private:
    void OnEnemyTrigger(const CollectionEnemyData& enemy);
    void OnBossTrigger(const CollectionBossData& boss);
    /// Binds the bounty block and its claim button for this opening, and opens.
    void OpenWithBounty(CollectionEnemyItemPersistence& record, const std::string& name, std::function<void()> claim);
    void FillBounty(CollectionEnemyItemPersistence& record, const std::string& name);
    void SetBountyLevel(CollectionEnemyItemPersistence& record);
    std::string GetDescription(const CollectionEnemyData& enemy) const;

    IArmoryItemInfoPanelTrigger& _trigger = Inject();
    const EnemyArchetypeMappingConfig& _archetypes = Inject();
    const EnemyCollectionConfig& _catalogue = Inject();
    ICollectionPersistence& _persistence = Inject();
    ICollectionModel& _model = Inject();
    const EnemyAppearanceConfig& _appearances = Inject();
    const BestiaryPreviewConfig& _previews = Inject();
    TransientDisposer _panelDisposer{Lifetime()};
};

} // namespace brackwold
