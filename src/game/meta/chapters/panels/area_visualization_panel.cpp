/*
 * Fills a carousel with one card for each area and selects a chapter in the area that the player
 * picks. The trigger and the main screen button both go through OpenForArea, which notes the area
 * and opens the panel. OnBeforeOpen then refreshes the cards and turns to that area's page. Cards
 * are matched to areas by position alone, so both loops must walk AreaList in the same order.
 */
#include "game/meta/chapters/panels/area_visualization_panel.h"

#include "base/format/format_text.h"
#include "engine/scene/node.h"
#include "game/localisation/script_localization.h"
#include "game/meta/chapters/area_config.h"
#include "game/meta/main_screen/chapter_card/i_main_screen_chapter_model.h"
#include "game/meta/main_screen/i_main_screen_buttons.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/ui/format/formatter.h"

namespace brackwold {

void AreaVisualizationItemView::SetIsCentered(bool isCentered) {
    CarouselItemViewBase::SetIsCentered(isCentered);
    Heading->SetActive(isCentered);
    Footer->SetActive(isCentered);
}

void AreaVisualizationPanelPresenter::Initialize() {
    _trigger.OnOpen().Subscribe([this](AreaType area) { OpenForArea(area); }).AddTo(Lifetime());
    _buttons.Add(MainScreenButtonId::Area,
                 [this] { OpenForArea(_areas.GetAreaType(_selection.SelectedChapter().Value().Chapter)); }, {});
}

void AreaVisualizationPanelPresenter::OpenForArea(AreaType area) {
    // Set before Open, as OnBeforeOpen reads it to choose the page.
    _openingArea = area;
    Open();
}

void AreaVisualizationPanelPresenter::InitializeView() {
    View().Cards->SetItemViewsAmount(static_cast<int>(_areas.AreaList.size()));
    for (int index = 0; const AreaData& area : _areas.AreaList) {
        View()
            .Cards->Item<AreaVisualizationItemView>(index++)
            .SelectButton->OnButtonClicked()
            .Subscribe([this, &area] {
                // The area is captured by reference into the config's list, so that list must
                // outlive the subscription and keep its elements in place.
                _selection.SetLevel(_selection.GetAreaSelectionChapter(area));
                Close();
            })
            .AddTo(Lifetime());
    }
}

void AreaVisualizationPanelPresenter::OnBeforeOpen() {
    View().HardBackground->SetActive(_selection.SelectedChapter().Value().Mode == GameMode::Hard);
    for (int index = 0; const AreaData& area : _areas.AreaList) {
        ShowCard(View().Cards->Item<AreaVisualizationItemView>(index), area);
        if (area.Type == _openingArea)
            View().Cards->GoToPage(index, false);
        ++index;
    }
}

void AreaVisualizationPanelPresenter::ShowCard(AreaVisualizationItemView& card, const AreaData& area) const {
    const int reached = _selection.HighestUnlockedChapter();
    const int first = _areas.GetGlobalChapterNumberFromChapterNumberInArea(area.Type, 1);
    const int last = first + area.ChaptersInArea - 1;
    const bool isLocked = reached < first;
    // An area is mastered once the player is past its last chapter. At the campaign's last
    // chapter, the collected one-time reward also counts, without a further chapter having to be
    // reached.
    const bool isMastered =
        reached > last || (reached == _areas.LastChapter() &&
                           _selection.GetSelectedChapterProgress().IsOneTimeRewardCollectedInChapter(reached));
    // The chapter reached does not count as done: in an area of chapters 11 to 20, reaching 14
    // gives (14 - 11) / 10 = 0.3. The value is negative on a locked card and can pass 1 on a
    // mastered one, but the bar is hidden on both, and the text is hidden or replaced.
    const float progress = static_cast<float>(reached - first) / static_cast<float>(area.ChaptersInArea);

    card.AreaNameText->SetText(area.Name());
    card.ChaptersText->SetText(FormatText(Translate("area_overview_chapters"), first, last));
    card.AreaSprite->SetSprite(area.PreviewSpriteReference);
    card.AreaSprite->SetGrey(isLocked);
    card.Glow->SetColor(area.AreaHighlightColor);
    card.Glow->SetActive(!isLocked);
    card.LockIcon->SetActive(isLocked);
    card.LockedText->SetActive(isLocked);
    card.LockedText->SetText(Formatter::ReachChapter(first));
    card.SelectButton->SetVisible(!isLocked);
    card.Progress->SetActive(!isLocked && !isMastered);
    card.Progress->SetFraction(progress);
    card.ProgressText->SetActive(!isLocked);
    card.ProgressText->SetText(isMastered ? ScriptLocalization::mastered() : Formatter::Percent(progress));
}

} // namespace brackwold
