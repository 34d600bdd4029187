/*
 * Connects jewels to their tiles in the inventory and in the jeweler's list, and clears the dots
 * of new jewels once they have been seen. An inventory tile follows its jewel and the quick assign
 * choice, and its tap goes to the info panel or to the assignment model. A jeweler's tile follows
 * whichever selection model is current, and its tap changes that model, whose count then updates
 * the tile's focus and openness. MonitorElementsVisibility works apart from both, on the tiles'
 * positions.
 */
#include "game/meta/jewels/panels/jewel_tile_presenters.h"

#include "base/reactive/combine.h"
#include "base/reactive/frame_streams.h"
#include "base/text/strings.h"
#include "engine/canvas/image.h"
#include "engine/canvas/ui_utility.h"
#include "game/meta/jewels/merge/i_jewel_merge_model.h"
#include "game/meta/jewels/panels/jewel_assignment_model.h"
#include "game/meta/jewels/panels/jewel_views.h"

#include <set>

namespace brackwold {

namespace {

/// How often the lists look for tiles in sight.
constexpr float VisibilityCheckInterval = 0.1f;

/// A tile is named after its jewel, as "jewel_health_3", so that a script can find it.
void NameTile(JewelTileView& view, const IJewelItemModel& jewel) {
    // The level is the one at creation; a later level up does not rename the tile.
    view.GetNode().SetName(fmt::format("jewel_{}_{}", ToLower(EnumName(jewel.JewelType())), jewel.Level().Value()));
}

} // namespace

JewelInventoryPresenter::JewelInventoryPresenter(std::shared_ptr<IJewelItemModel> jewel, JewelTileView& view,
                                                 IDisposer& disposer)
    : _jewel(std::move(jewel)), _view(view) {
    NameTile(_view, *_jewel);
    // SetInUse also makes the tile interactable, so it runs before the IsSelectable subscription
    // below, which may close the tile again.
    _view.SetInUse(true);
    _view.SetFocus(false);
    _view.SetSelectable(true);
    _view.SetEquippedMarker(false);
    _jewel->Level().Subscribe([this](int level) { _view.SetupJewel(_jewel->Data(), level); }).AddTo(disposer);
    _jewel->NotificationVisible()
        .Subscribe([this](bool isNew) { _view.SetNotificationVisible(isNew); })
        .AddTo(disposer);
    // An equipped jewel leaves the inventory list altogether instead of carrying the marker.
    _jewel->IsEquipped().Subscribe([this](bool isEquipped) { _view.SetActive(!isEquipped); }).AddTo(disposer);
    // A faded tile reports its taps through the second stream. Joining the two lets such a tile
    // still open the info panel outside quick assign.
    Merge(_view.OnButtonClicked(), _view.OnButtonClickedNonInteractable())
        .Subscribe([this] { OnJewelClicked(); })
        .AddTo(disposer);
    // Compares the jewel objects themselves, so of two jewels with the same kind and level just
    // the chosen one gets the focus.
    _assignment.SelectedJewel()
        .Subscribe([this](const auto& selected) { _view.SetFocus(selected == _jewel); })
        .AddTo(disposer);
    _jewel->IsSelectable().Subscribe([this](bool selectable) { _view.SetSelectable(selectable); }).AddTo(disposer);
}

void JewelInventoryPresenter::OnJewelClicked() {
    // Any tap counts as having seen the jewel, even one on an unselectable tile during quick
    // assign, which does nothing further.
    _jewel->DismissNotification();
    // A jewel that a shop shows is nobody's and goes into no socket: its tile only ever tells of it.
    if (!_assignment.IsEnabled() || _jewel->IsPreview())
        _infoPanel.Open(_jewel);
    else if (_jewel->IsSelectable().Value())
        _assignment.SelectJewel(_jewel);
}

// The filter and the selection are kept by reference and must outlive the disposer's
// subscriptions.
JewelerSlotPresenter::JewelerSlotPresenter(std::shared_ptr<IJewelItemModel> jewel, JewelTileView& view,
                                           const ReactiveProperty<JewelFilter>& filter,
                                           const ReactiveProperty<IJewelSelectionModel*>& selection,
                                           IDisposer& disposer)
    : _jewel(std::move(jewel)), _view(view), _selection(selection), _perSelection(disposer) {
    NameTile(_view, *_jewel);
    _view.SetupJewel(_jewel->Data(), _jewel->Level().Value());
    _view.SetInUse(true);
    _view.SetFocus(false);
    _view.SetEquippedMarker(false);
    // A null model is skipped and clears nothing: the bindings to the last model stay until
    // another one arrives or the disposer ends.
    _selection.Filter([](IJewelSelectionModel* model) { return model != nullptr; })
        .Subscribe([this, &filter](IJewelSelectionModel* model) {
            // Without this, changes in the former model would go on moving this tile's focus and
            // openness.
            _perSelection.Clear();
            model->SelectedItems()
                .ObserveCountChanged(true)
                .Subscribe([this, model] { _view.SetFocus(model->SelectedItems().Contains(_jewel)); })
                .AddTo(_perSelection);
            // A tile takes the filter as it stands when it is made, and its changes once a frame. The choice itself
            // counts at once: the filter follows it a frame late, and a tap in between must find the tile closed.
            CombineLatestNonAlloc(filter.Changes().DebounceFrames(1).StartWith(filter.Value()),
                                  _jewels.Inventory().ObserveCountChanged(true),
                                  model->SelectedItems().ObserveCountChanged(true))
                .Subscribe([this, model, &filter] {
                    // The filter is read as it stands now, whichever of the three streams fired. A
                    // filter of Area at level 3 matches an Area jewel of level 3 but not one of
                    // level 2, and level -1 matches every jewel. The model makes the final
                    // decision on both flags.
                    const auto [selectable, visible] =
                        model->IsSelectableAndVisible(filter.Value().Matches(*_jewel), *_jewel);
                    _view.SetSelectable(selectable);
                    _view.SetActive(visible);
                })
                .AddTo(_perSelection);
        })
        .AddTo(disposer);
    _jewel->Level().Subscribe([this](int level) { _view.SetLevelText(level); }).AddTo(disposer);
    _jewel->NotificationVisible()
        .Subscribe([this](bool isNew) { _view.SetNotificationVisible(isNew); })
        .AddTo(disposer);
    // Unlike the inventory's tile, this one listens to the interactable stream alone, so a closed
    // tile cannot be chosen.
    _view.OnButtonClicked().Subscribe([this] { OnSlotClicked(); }).AddTo(disposer);
    _jewel->IsEquipped().Subscribe([this](bool isEquipped) { _view.SetEquippedMarker(isEquipped); }).AddTo(disposer);
}

void JewelerSlotPresenter::OnSlotClicked() {
    // A tap needs a current selection model, as the pointer is followed at once.
    IJewelSelectionModel& selection = *_selection.Value();
    // Removal is tried first, so a chosen tile can be taken back when the selection is full. A
    // maximum of -1 means no limit. With a maximum of 3 and 3 chosen, a tap on a fourth jewel does
    // nothing.
    if (selection.SelectedItems().Contains(_jewel))
        selection.RemoveItem(_jewel);
    else if (selection.MaxSelection() == -1 || selection.SelectedItems().Count() < selection.MaxSelection())
        selection.AddItem(_jewel);
}

// The tiles, the jewels and the container are captured by reference and must stay valid while the
// lifetime runs; the jewels are used once more as it ends.
void MonitorElementsVisibility(IDisposer& lifetime, const OrderedDictionary<std::string, JewelTileView*>& tiles,
                               const IJewelsModel& jewels, const Widget& container, std::function<bool()> condition) {
    // Shared by the repeated check and the final clean-up. Being a set, it holds a jewel once
    // however many checks find it in sight.
    auto seen = std::make_shared<std::set<std::string>>();
    // Unscaled time keeps the checks going while game time is slowed or paused.
    Interval(VisibilityCheckInterval, TimeType::Unscaled)
        .StartWith()
        .Subscribe([seen, &tiles, &jewels, &container, condition] {
            // An empty condition means that every check counts.
            if (condition && !condition())
                return;
            for (const auto& [id, tile] : tiles) {
                const auto* jewel = jewels.Inventory().Find(id);
                if (jewel && (*jewel)->NotificationVisible().Value() && tile->IsActive() &&
                    IsFullyInside(tile->IconImage(), container))
                    seen->insert(id);
            }
        })
        .AddTo(lifetime);
    // The dots go at the end and not on sight, so they stay visible while the player looks at the
    // list.
    lifetime.OnDisposal([seen, &jewels] {
        for (const std::string& id : *seen) {
            // Looked up again by id, because a jewel seen earlier may have left the inventory
            // since.
            if (const auto* jewel = jewels.Inventory().Find(id))
                (*jewel)->DismissNotification();
        }
    });
}

} // namespace brackwold
