#pragma once

#include "game/meta/collection/panels/collection_item_view.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

class IArmoryItemInfoPanelTrigger;
class ICollectionModel;
enum class BreakableItemType;
enum class TomeId;
struct AreaConfig;
struct BreakableItemConfig;
struct PowerUpsConfig;

/// A tome or a crystal from the armory: what it does, the tomes that go well with it and where it unlocks.
class ArmoryItemInfoPanelView final : public PanelView {
public:
    void TittleText(const std::string& text);
    void SubTittleText(const std::string& text);
    void DescriptionText(const std::string& text);
    void TypeText(const std::string& text);
    /// Shown only when there is something to say.
    void UnlockText(const std::string& text);
    void GrpTomesVisible(bool visible) { _grpTomes->SetActive(visible); }
    CollectionItemView& ItemView() const { return *_itemView; }
    const std::vector<CollectionItemView*>& ArmoryItemViews() const { return _armoryItemViews; }
    void ClearToolTips();

private:
    Label* _tittleText = nullptr;
    Label* _subTittleText = nullptr;
    Label* _descriptionText = nullptr;
    Label* _unlockText = nullptr;
    Label* _typeText = nullptr;
    CollectionItemView* _itemView = nullptr;
    Node* _grpTomes = nullptr;
    std::vector<CollectionItemView*> _armoryItemViews;

    COMPONENT(ArmoryItemInfoPanelView, _tittleText, _subTittleText, _descriptionText, _unlockText, _typeText, _itemView,
              _grpTomes, _armoryItemViews);
};

/// The line that names the chapter, within its area, whose win unlocks something.
std::string UnlockChapterDescription(const AreaConfig& areas, int chapter);

class ArmoryItemInfoPanelPresenter final : public PanelPresenter<ArmoryItemInfoPanelView> {
public:
    void Initialize() override;

private:
    void OnItemOpenTrigger(TomeId tome);
    void OnItemOpenTrigger(BreakableItemType item);
    void SetupItem(const SpriteRef& icon);

    const PowerUpsConfig& _powerUps = Inject();
    IArmoryItemInfoPanelTrigger& _trigger = Inject();
    const AreaConfig& _areas = Inject();
    ICollectionModel& _model = Inject();
    const BreakableItemConfig& _breakables = Inject();
};

} // namespace brackwold
