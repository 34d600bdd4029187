/*
 * Lets the player choose a kind of jewel on a carousel, tick levels and merge everything that
 * fits. _entries matches the carousel page for page, with the merge of all kinds at index 0, and
 * _selectedItemIndex points into both. UpdateCarouselView rebuilds the pages, and
 * UpdateSelectedItemView then derives the toggles and the button from the chosen entry. Controls
 * are bound once in InitializeView, while changes of the merge state are followed only while the
 * panel is open. ProceedBulkMerge runs as a task and blocks the panel until it ends.
 */
#include "game/meta/jewels/panels/jeweler_bulk_merge_panel_presenter.h"

#include "base/lifetime/disposable.h"
#include "base/log/log.h"
#include "base/reactive/frame_streams.h"
#include "base/tasks/waits.h"
#include "engine/canvas/image.h"
#include "engine/canvas/toggle.h"
#include "game/localisation/script_localization.h"
#include "game/meta/jewels/jewels_config.h"
#include "game/meta/jewels/merge/jewel_merge_utils.h"
#include "game/meta/rewards/reward_panel_triggers.h"
#include "game/ui/messages/i_generic_message_service.h"

#include <algorithm>

namespace brackwold {

void JewelerBulkMergePanelPresenter::InitializeView() {
    JewelerBulkMergePanelView& view = View();
    for (JewelerBulkMergeLevelToggle* toggle : view.LevelToggles)
        toggle->UpdateText();
    // Both carousel streams write the same index, so the name and the toggles follow a page as it
    // is being selected and again once it is centred.
    view.Carousel->NewPanelCentered().Subscribe([this](int index) { _selectedItemIndex.Set(index); }).AddTo(Lifetime());
    view.Carousel->PanelSelecting().Subscribe([this](int index) { _selectedItemIndex.Set(index); }).AddTo(Lifetime());
    view.MergeButton->OnButtonClicked()
        .Subscribe([this] {
            const int index = _selectedItemIndex.Value();
            if (index >= 0 && index < std::ssize(_entries))
                ProceedBulkMerge(_entries[static_cast<std::size_t>(index)]).Forget();
            else
                LogError("Trying to bulk merge while no jewel is available for merge!");
        })
        .AddTo(Lifetime());
    view.MergeButton->OnButtonClickedNonInteractable()
        .Subscribe([this] {
            _messages.ShowToaster(ScriptLocalization::select_available_jewel_levels_to_perform_bulk_merg(), 3);
        })
        .AddTo(Lifetime());
    _selectedItemIndex.Subscribe([this] { UpdateSelectedItemView(); }).AddTo(Lifetime());
    for (JewelerBulkMergeLevelToggle* toggle : view.LevelToggles)
        toggle->LevelToggle->OnValueChanged().Subscribe([this] { UpdateSelectedItemView(); }).AddTo(Lifetime());
    SetWorking(false);
}

void JewelerBulkMergePanelPresenter::OnBeforeOpen() {
    _merge.OnJewelMergeStateUpdated()
        .Subscribe([this] {
            // A rebuild sends the carousel back to page 0, so it is done just when the kinds on
            // offer have changed. Otherwise the player keeps the page and only its levels are
            // worked out again.
            if (IsNeedToUpdateCarousel())
                UpdateCarouselView();
            else
                UpdateSelectedItemView();
            // Closes the panel once the last possible merge is gone.
            if (!_merge.CanBulkMergeJewels().Value())
                Close();
        })
        .AddTo(OpenDisposer());
    UpdateCarouselView();
}

bool JewelerBulkMergePanelPresenter::IsNeedToUpdateCarousel() const {
    const auto available = JewelMergeUtils::GetJewelDataAvailableForBulkMergeOrdered(_jewels);
    // The extra one is the entry that merges all kinds: 3 available kinds need 4 entries.
    if (available.size() + 1 != _entries.size())
        return true;
    // Equal counts can still hide an exchange, such as Health gone and Area come, so each
    // available kind is looked up among the entries.
    return std::ranges::any_of(available, [this](const JewelData* data) {
        // The entry that merges all carries Health as a mere filler. Unless it is skipped, it
        // would pass for the page of the Health jewels.
        return std::ranges::none_of(
            _entries, [data](const auto& entry) { return !entry.IsMergeAll() && entry.JewelType == data->Type; });
    });
}

void JewelerBulkMergePanelPresenter::UpdateCarouselView() {
    // Removes the click handlers of the former pages, which would otherwise pile up with each
    // rebuild.
    _transientDisposer.Clear();
    _entries.clear();
    _entries.push_back({JewelerBulkMergeRequestType::MergeAll, JewelType::Health, _config.BulkMergeAllSprite,
                        ScriptLocalization::merge_all()});
    for (const JewelData* data : JewelMergeUtils::GetJewelDataAvailableForBulkMergeOrdered(_jewels))
        _entries.push_back(JewelerBulkMergeRequestData::SingleType(*data));
    CarouselView& carousel = *View().Carousel;
    carousel.SetItemViewsAmount(static_cast<int>(_entries.size()));
    for (int index = 0; index < std::ssize(_entries); ++index) {
        const JewelerBulkMergeRequestData& entry = _entries[static_cast<std::size_t>(index)];
        auto& item = carousel.Item<JewelerCarouselItemView>(index);
        item.GemImage->SetSprite(SpriteRef(entry.Sprite));
        item.Text->SetText(entry.Name);
        // Set on every page, so that an item view enlarged earlier goes back to 1.
        item.GemImage->SetLocalScale(entry.IsMergeAll() ? _config.BulkMergeAllSpriteScaling : 1.0f);
        item.Button->OnButtonClicked()
            .Subscribe([&carousel, index] { carousel.GoToPage(index); })
            .AddTo(_transientDisposer);
    }
    _selectedItemIndex.Set(0);
    // Called directly because the index may have been 0 already, in which case setting it need not
    // notify anyone, though the entry behind it is new.
    UpdateSelectedItemView();
    carousel.GoToPage(0, false);
}

std::set<int> JewelerBulkMergePanelPresenter::LevelsAvailable(const JewelerBulkMergeRequestData& entry) const {
    return JewelMergeUtils::GetLevelsAvailableForBulkMerge(entry.JewelType, entry.IsMergeAll(), _jewels,
                                                           IJewelMergeModel::MergeAmount);
}

// Counts every toggle that is on, even one hidden because its level is not available. Callers must
// therefore match the result against LevelsAvailable.
std::set<int> JewelerBulkMergePanelPresenter::LevelsSelected() {
    std::set<int> levels;
    for (const JewelerBulkMergeLevelToggle* toggle : View().LevelToggles) {
        if (toggle->LevelToggle->IsOn())
            levels.insert(toggle->Level);
    }
    return levels;
}

void JewelerBulkMergePanelPresenter::UpdateSelectedItemView() {
    JewelerBulkMergePanelView& view = View();
    const int index = _selectedItemIndex.Value();
    // Covers the time before the first open, when _entries is still empty: no level is offered and
    // the button is closed.
    if (index < 0 || index >= std::ssize(_entries)) {
        for (JewelerBulkMergeLevelToggle* toggle : view.LevelToggles)
            toggle->SetActive(false);
        view.MergeButton->SetInteractable(false);
        return;
    }
    const JewelerBulkMergeRequestData& entry = _entries[static_cast<std::size_t>(index)];
    const std::set<int> available = LevelsAvailable(entry);
    view.ChosenJewelNameText->SetText(entry.Name);
    for (JewelerBulkMergeLevelToggle* toggle : view.LevelToggles)
        toggle->SetActive(available.contains(toggle->Level));
    const std::set<int> selected = LevelsSelected();
    // One level both available and ticked is enough. With 1 and 2 available, a hidden toggle left
    // on at 4 does not open the button, but 2 does.
    view.MergeButton->SetInteractable(
        std::ranges::any_of(available, [&selected](int level) { return selected.contains(level); }));
}

void JewelerBulkMergePanelPresenter::SetWorking(bool isWorking) {
    View().Carousel->SetInteractable(!isWorking);
    View().LoadingScreen->SetActive(isWorking);
}

// The entry is taken by value because a merge can trigger UpdateCarouselView, which clears
// _entries while this task is still waiting.
Task<> JewelerBulkMergePanelPresenter::ProceedBulkMerge(JewelerBulkMergeRequestData entry) {
    SetWorking(true);
    // Whether the merge ends, fails or is cancelled, the panel takes taps again.
    const Finally restore([this] {
        // The task may end after the presenter's lifetime, and then the view must not be touched.
        if (!Lifetime().IsDisposed())
            SetWorking(false);
    });
    // Gives the loading screen a frame to appear before the merge starts.
    co_await NextFrame(Lifetime().Token());
    std::set<int> allowed;
    const std::set<int> available = LevelsAvailable(entry);
    // Keeps the ticked levels that this entry really offers, as seen after the wait. With 1 and 4
    // ticked and 1 and 2 available, just 1 is merged.
    for (const int level : LevelsSelected()) {
        if (available.contains(level))
            allowed.insert(level);
    }
    // If the merge throws, no rewards are shown, but restore still frees the panel.
    const ItemList received = co_await _merge.BulkMerge(entry, allowed);
    _rewardsReceived.Show(received);
}

} // namespace brackwold
