/*
 * Runs the jeweler screen: a merge area fed by the merge model's selection, above a paged list of
 * the jewels that can be chosen. Opening the panel clears the selection, activates the merge area
 * and lays out a page; after that, a page change or an inventory change lays it out again. The
 * merge area writes the filter from the selection and the list's tiles are created with that same
 * filter property, so the two halves share only it and the merge model. Setup has to run before
 * SetActive, since the merge area keeps plain pointers to the view and the filter.
 */
#include "game/meta/jewels/panels/jeweler_panel_presenter.h"

#include "base/format/format_text.h"
#include "base/reactive/combine.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/transaction_data.h"
#include "game/localisation/script_localization.h"
#include "game/meta/equipment/blacksmith/i_merge_animation_panel_presenter.h"
#include "game/meta/equipment/stats_formatter.h"
#include "game/meta/jewels/panels/jeweler_bulk_merge_panel_presenter.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/meta/rewards/i_particles_service.h"
#include "game/meta/rewards/i_reward_targets_service.h"
#include "game/powerups/effects_config.h"
#include "game/ui/lists/tile_row_item.h"
#include "game/ui/messages/i_generic_message_service.h"

#include <algorithm>

namespace brackwold {

namespace {

constexpr float ToastSeconds = 3;
constexpr int TilesPerRow = 5;
constexpr float TileWidth = 177;
constexpr float TileGap = 10;

} // namespace

void JewelMergePresenter::Setup(JewelMergeView& view, ReactiveProperty<JewelFilter>& filter) {
    _view = &view;
    _filter = &filter;
}

void JewelMergePresenter::SetActive(IDisposer& disposer) {
    // Debounced by a frame, so a burst of selection changes redraws the slots once. Because of
    // that delay the count is also applied directly, at the end of this method and inside Merge.
    _merge.SelectedItems()
        .ObserveCountChanged(true)
        .DebounceFrames(1)
        .Subscribe([this](int count) { OnSelectionCount(count); })
        .AddTo(disposer);
    _merge.CanBulkMergeJewels()
        .Subscribe([this](bool canBulkMerge) { _view->BulkMergeButton->SetInteractable(canBulkMerge); })
        .AddTo(disposer);
    _view->MergeButton->OnButtonClicked().Subscribe([this] { Merge(); }).AddTo(disposer);
    // Clicks on the disabled button arrive on a stream of their own, so a player who has chosen
    // too few jewels gets a hint and Merge does not run.
    _view->MergeButton->OnButtonClickedNonInteractable()
        .Subscribe([this] { _messages.ShowToaster(ScriptLocalization::you_need_to_select_2_jewels(), ToastSeconds); })
        .AddTo(disposer);
    _view->BulkMergeButton->OnButtonClicked().Subscribe([this] { _bulkMerge.Open(); }).AddTo(disposer);
    _view->BulkMergeButton->OnButtonClickedNonInteractable()
        .Subscribe([this] {
            _messages.ShowToaster(ScriptLocalization::you_need_to_have_2_or_more_jewels_for_bulk(), ToastSeconds);
        })
        .AddTo(disposer);
    // Fills the area before it becomes visible; waiting for the debounced subscription would show
    // the old content first.
    OnSelectionCount(_merge.SelectedItems().Count());
    _view->SetVisible(true);
}

// Draws the merge area for a selection of the given size. A count above zero must match what the
// model holds, because the jewels are read by index; zero reads no jewel, which lets Merge reset
// the area by passing it. With one jewel the first slot is filled, the second shows a plus and the
// merge button stays off; with two, both are filled and the button turns on.
void JewelMergePresenter::OnSelectionCount(int count) {
    const auto& selected = _merge.SelectedItems();
    if (count == 0) {
        _filter->Set(NotSelected);
        for (JewelSlotView* slot : _view->SlotViews)
            slot->SetInUse(false);
        _view->EffectView->SetActive(false);
    } else {
        for (int index = 0; index < IJewelMergeModel::MergeAmount; ++index) {
            JewelSlotView& slot = *_view->SlotViews.at(static_cast<std::size_t>(index));
            if (index >= count) {
                slot.SetInUse(false);
                slot.SetPlusVisible(true);
                continue;
            }
            const auto& jewel = selected[index];
            if (index == 0) {
                // The first jewel chosen decides the filter; a second one leaves its kind and
                // level as they are.
                _filter->Set({jewel->JewelType(), jewel->Level().Value()});
                // The preview follows the highest level in the selection, not the first jewel.
                // Levels 2 and 4 would show the effect at 4 and at the level after it; on a tie
                // the earlier jewel is taken.
                const auto highest = std::ranges::max_element(
                    selected, [](const auto& a, const auto& b) { return a->Level().Value() < b->Level().Value(); });
                const UpgradeableEffectData& effect = (*highest)->Data().Effect;
                _view->EffectView->Title->SetText(StatsFormatter::ToLocalizedName(_effects, effect.StatType));
                _view->EffectView->Before->SetText(StatsFormatter::ParseValue(
                    _effects, effect.StatType, effect.OperationType, (*highest)->EffectValue().Value(), true));
                _view->EffectView->After->SetText(StatsFormatter::ParseValue(
                    _effects, effect.StatType, effect.OperationType, (*highest)->GetEffectValueAtNextLevel(), true));
                _view->EffectView->SetActive(true);
            }
            slot.SetupJewel(jewel->Data(), jewel->Level().Value());
            slot.SetInUse(true);
            slot.SetPlusVisible(false);
        }
    }
    _view->MergeButton->SetInteractable(count == IJewelMergeModel::MergeAmount);
    // The bar has two resting points: 0 until the selection is complete, then 3. A single chosen
    // jewel does not move it.
    _view->SetSelectedNumber(count == IJewelMergeModel::MergeAmount ? 3 : 0);
}

void JewelMergePresenter::Merge() {
    // The animation shows what the counters would otherwise fly in with.
    _particles.DisableParticles();
    const TransactionData transaction = _merge.Merge(false);
    // The merge empties the choice: the page that follows the inventory in this frame finds the filter open.
    OnSelectionCount(0);
    _mergeAnimation.ShowMergeAnimation(transaction);
    _currencies.UpdateAllDelayed();
    _particles.EnableParticles();
}

void JewelerPanelPresenter::Initialize() {
    _tabs.Register({.Id = LoadOutMenuBarTabId::Jeweler,
                    .Panel = TypeIdOf<JewelerPanelView>,
                    .UnlockChapter = _unlocks.JewelsUnlockChapter,
                    .IsUnlocked = _jewels.IsUnlocked(),
                    .Notification = _merge.CanMergeAnyJewels()});
}

// Gives the index of the last page, not the number of pages. For 100 jewels, 99 / 100 is 0; for
// 101, 100 / 100 is 1. The max keeps an empty inventory at page 0, and so does a selection model
// that is not set yet.
int JewelerPanelPresenter::PagesAmount() const {
    const int count = _selectionModel.Value() ? _selectionModel.Value()->InventoryJewelsCountThatIsNotMaxLevel() : 0;
    return std::max(count - 1, 0) / MaxItemPerPage;
}

void JewelerPanelPresenter::InitializeView() {
    JewelerPanelView& view = View();
    view.Content->DestroyChildren();
    _menuBars.Create(*view.MenuBar, Lifetime());
    _resourceBars.Create(*view.HudResources, Lifetime());
    _mergePresenter.Setup(*view.MergeView, _filterSelected);
    // The limit is worked out at each click, so it follows an inventory that grew or shrank since
    // the page was drawn.
    view.NextPageButton->OnButtonClicked()
        .Subscribe([this] { _currentPage.Set(std::clamp(_currentPage.Value() + 1, 0, PagesAmount())); })
        .AddTo(Lifetime());
    view.PreviousPageButton->OnButtonClicked()
        .Subscribe([this] { _currentPage.Set(std::clamp(_currentPage.Value() - 1, 0, PagesAmount())); })
        .AddTo(Lifetime());
    _currentPage.Changes().Subscribe([this](int) { UpdateInventoryView(); }).AddTo(Lifetime());
    // A bulk merge changes the inventory many times in a frame and costs one new page. The page needs nothing else
    // first: the merge model counts twins as it is asked, and a merge opens the filter before the page is laid out.
    _jewels.Inventory()
        .ObserveCountChanged()
        .SamplePerFrame()
        .Subscribe([this] {
            // A closed jeweler lays its page out when it opens.
            if (IsOpen())
                UpdateInventoryView();
        })
        .AddTo(Lifetime());
}

void JewelerPanelPresenter::ClearSelections() {
    _merge.RemoveAll();
    _filterSelected.Set(NotSelected);
}

void JewelerPanelPresenter::ActivateTab() {
    // SetActive adds a full set of subscriptions each time, so those of the previous activation go
    // first; otherwise one click would run Merge twice.
    _activeTabDisposer.Clear();
    ClearSelections();
    View().MergeView->SetVisible(false);
    // PagesAmount and the layout both read through this pointer, so it is set before the page is
    // laid out. While it is null the list stays empty.
    _selectionModel.Set(&_merge);
    _mergePresenter.SetActive(_activeTabDisposer);
    UpdateInventoryView();
}

void JewelerPanelPresenter::UpdateInventoryView() {
    JewelerPanelView& view = View();
    const int last = PagesAmount();
    // The inventory may have shrunk below the page on show. Setting the page comes back to this
    // method through the subscription made in InitializeView, so this call stops here instead of
    // laying out a page that does not exist.
    if (_currentPage.Value() > last) {
        _currentPage.Set(last);
        return;
    }
    view.PaginationContainer->SetActive(last > 0);
    _slotViewesDisposer.Clear();
    view.PaginationText->SetText(FormatText("{0}/{1}", _currentPage.Value() + 1, last + 1));
    if (!_selectionModel.Value()) {
        view.EmptyInventoryHint->SetActive(false);
        view.ScrollRect->Clear();
        return;
    }
    const auto ordered = _selectionModel.Value()->OrderedInventory();
    view.EmptyInventoryHint->SetActive(ordered.empty());
    // With 103 jewels on the second page, first is 100 and end is 103, which gives a single row of
    // three tiles.
    const std::size_t first = static_cast<std::size_t>(_currentPage.Value()) * MaxItemPerPage;
    const std::size_t end = std::min(ordered.size(), first + MaxItemPerPage);
    const TileRowLayout layout{{TileWidth, TileWidth}, TileGap, TilesPerRow};
    std::vector<OptimizedVerticalScrollView::Item> rows;
    for (std::size_t row = first; row < end; row += TilesPerRow) {
        std::vector<std::shared_ptr<IJewelItemModel>> jewels(
            ordered.begin() + static_cast<std::ptrdiff_t>(row),
            ordered.begin() + static_cast<std::ptrdiff_t>(std::min(end, row + TilesPerRow)));
        // Counted before the jewels move into the filler: the arguments are evaluated in no set order.
        const int count = static_cast<int>(jewels.size());
        rows.push_back(std::make_shared<TileRowItem<JewelTileView>>(
            _slotViewesDisposer, _viewPool, layout, count,
            [this, jewels = std::move(jewels), place = row - first](JewelTileView& tile, int column,
                                                                    IDisposer& whileVisible) {
                const std::shared_ptr<IJewelItemModel>& jewel = jewels[static_cast<std::size_t>(column)];
                tile.SetFocus(false);
                _tiles.Create(jewel, tile, _filterSelected, _selectionModel, whileVisible);
                // By its place on the page, as two jewels of one kind and level look alike.
                tile.GetNode().SetName(fmt::format("jewelerTile{}", place + static_cast<std::size_t>(column)));
                const std::string id = jewel->InstanceId();
                // An entry lasts only while its row is in sight: tiles come from a pool, so one
                // kept longer could point at a tile that shows another jewel.
                _inventorySlotViews.SetValue(id, &tile);
                whileVisible.OnDisposal([this, id] { _inventorySlotViews.Remove(id); });
            }));
    }
    view.ScrollRect->SetItems(rows);
}

void JewelerPanelPresenter::OnBeforeOpen() {
    MonitorElementsVisibility(OpenDisposer(), _inventorySlotViews, _jewels, *View().ScrollRect, nullptr);
}

Task<> JewelerPanelPresenter::OpenAsync() {
    // The base opening is awaited only at the end, so the tab is filled without waiting for it to
    // complete. ActivateTab relies on InitializeView having run, as that hands the merge area its
    // view.
    Task<> opening = PanelPresenter::OpenAsync();
    ActivateTab();
    View().ScrollInventoryToTop();
    co_await opening;
}

void JewelerPanelPresenter::OnBeforeClose() {
    _rewardTargets.CancelOverrides();
    View().ScrollRect->Clear();
    _slotViewesDisposer.Clear();
}

} // namespace brackwold
