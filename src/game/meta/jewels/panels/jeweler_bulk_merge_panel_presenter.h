#pragma once

#include "game/meta/jewels/merge/i_jewel_merge_model.h"
#include "game/meta/jewels/panels/jeweler_panel_view.h"
#include "game/ui/panels/panel_presenter.h"

namespace brackwold {

class IGenericMessageService;
class RewardsReceivedPanelTrigger;
struct JewelsConfig;

class IJewelerBulkMergePanelPresenter {
public:
    virtual ~IJewelerBulkMergePanelPresenter() = default;
    virtual void Open() = 0;
};

/// The bulk merge: the carousel offers every kind together and each kind that has pairs, the toggles the levels that
/// can be merged. The overlay and the carousel's drag come back when the merge ends, however it ends.
class JewelerBulkMergePanelPresenter final : public PanelPresenter<JewelerBulkMergePanelView>,
                                             public IJewelerBulkMergePanelPresenter {
public:
    void Open() override { PanelPresenter::Open(); }

private:
    void InitializeView() override;
    void OnBeforeOpen() override;

    bool IsNeedToUpdateCarousel() const;
    void UpdateCarouselView();
    void UpdateSelectedItemView();
    std::set<int> LevelsAvailable(const JewelerBulkMergeRequestData& entry) const;
    std::set<int> LevelsSelected();
    Task<> ProceedBulkMerge(JewelerBulkMergeRequestData entry);
    void SetWorking(bool isWorking);

    IJewelMergeModel& _merge = Inject();
    IJewelsModel& _jewels = Inject();
    const JewelsConfig& _config = Inject();
    RewardsReceivedPanelTrigger& _rewardsReceived = Inject();
    IGenericMessageService& _messages = Inject();
    std::vector<JewelerBulkMergeRequestData> _entries;
    ReactiveProperty<int> _selectedItemIndex{0};
    TransientDisposer _transientDisposer{Lifetime()};
};

} // namespace brackwold
