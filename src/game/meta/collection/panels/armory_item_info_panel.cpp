/*
 * Shows the details of a tome or a breakable item in one shared panel. The presenter listens to
 * two streams of the trigger; each handler looks up the tuning, fills the view and opens the panel
 * as its last step. Since the same view serves both kinds, each handler writes all the texts,
 * passing an empty one to hide a line it has no use for, so that nothing of the previous entry
 * stays on screen.
 */
#include "game/meta/collection/panels/armory_item_info_panel.h"

#include "base/text/decoration.h"
#include "engine/text/label.h"
#include "game/localisation/script_localization.h"
#include "game/meta/chapters/area_config.h"
#include "game/meta/collection/i_armory_item_info_panel_trigger.h"
#include "game/meta/collection/i_collection_model.h"
#include "game/powerups/effect_type_extensions.h"
#include "game/powerups/power_ups_config.h"
#include "game/run/pickups/breakable_item_config.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/label_formatter.h"
#include "game/ui/format/number_formatter.h"
#include "game/ui/widgets/speech_bubble.h"

namespace brackwold {

void ArmoryItemInfoPanelView::TittleText(const std::string& text) {
    _tittleText->SetText(text);
}

// An empty text hides the label; the handler for breakable items relies on this, as they have no
// subtitle.
void ArmoryItemInfoPanelView::SubTittleText(const std::string& text) {
    _subTittleText->SetText(text);
    _subTittleText->SetActive(!text.empty());
}

void ArmoryItemInfoPanelView::DescriptionText(const std::string& text) {
    _descriptionText->SetText(text);
}

void ArmoryItemInfoPanelView::TypeText(const std::string& text) {
    _typeText->SetText(text);
}

void ArmoryItemInfoPanelView::UnlockText(const std::string& text) {
    _unlockText->SetText(text);
    _unlockText->SetActive(!text.empty());
}

void ArmoryItemInfoPanelView::ClearToolTips() {
    for (CollectionItemView* tile : _armoryItemViews)
        tile->SpeechBubble().SetVisible(false);
}

// The chapter comes in as the overall index, and the area config turns it into the number within
// its area. Only the number and the area's name are coloured.
std::string UnlockChapterDescription(const AreaConfig& areas, int chapter) {
    return Formatter::WinChapterXOf(
        Colorize(Formatter::Amount(areas.GetChapterNumberInArea(chapter)), Colors::EquipmentFilterColor),
        Colorize(areas.GetAreaData(chapter).Name(), Colors::EquipmentFilterColor));
}

void ArmoryItemInfoPanelPresenter::Initialize() {
    _trigger.OpenUtility().Subscribe([this](TomeId tome) { OnItemOpenTrigger(tome); }).AddTo(Lifetime());
    _trigger.OpenBreakableItem()
        .Subscribe([this](BreakableItemType item) { OnItemOpenTrigger(item); })
        .AddTo(Lifetime());
}

// The shared part of both handlers. It hides the tome group, so it has to run before the loop that
// may show that group again. The large tile only displays the entry, hence its disabled button.
void ArmoryItemInfoPanelPresenter::SetupItem(const SpriteRef& icon) {
    ArmoryItemInfoPanelView& view = View();
    view.ItemView().Button().SetInteractable(false);
    view.GrpTomesVisible(false);
    view.ItemView().SetState(icon);
}

void ArmoryItemInfoPanelPresenter::OnItemOpenTrigger(TomeId tome) {
    ArmoryItemInfoPanelView& view = View();
    const TomeData& data = _powerUps.GetTomeConfig(tome);
    const bool isDiscovered = _model.IsDiscoveredByTomeId().GetValue(tome)->Value();
    view.TittleText(data.Name());
    view.DescriptionText(data.Description());
    view.TypeText(ScriptLocalization::tome());
    // Only the first stat decides the line. The check for an empty list comes first because
    // front() on an empty vector is undefined; a tome without stats is described as affecting
    // weapons.
    const bool isGlobal = !data.Stats.empty() && IsGlobalStat(data.Stats.front().StatType);
    view.SubTittleText(isGlobal ? ScriptLocalization::affects_player() : ScriptLocalization::affects_weapons());
    // Every tome's item has the one book for its icon; the tome's own picture tells them apart, as in a chest.
    SetupItem(data.Icon);
    std::string unlock;
    if (!isDiscovered) {
        // The first chapter that lists the tome wins. A discovered tome, or one that no chapter
        // lists, leaves the text empty and so the label hidden.
        for (const auto& [chapter, unlocks] : _powerUps.PowerUpsUnlockPerChapter) {
            if (unlocks.Contain(tome)) {
                unlock = UnlockChapterDescription(_areas, chapter);
                break;
            }
        }
    }
    view.UnlockText(unlock);
    Open();
}

void ArmoryItemInfoPanelPresenter::OnItemOpenTrigger(BreakableItemType item) {
    ArmoryItemInfoPanelView& view = View();
    const BreakableItemSettings& settings = _breakables.ItemsById.GetValue(item);
    view.TittleText(Translate(settings.NameKey));
    view.DescriptionText(Translate(settings.DescriptionKey));
    view.TypeText(ScriptLocalization::power_ups());
    view.SubTittleText({});
    SetupItem(settings.PreviewSprite);
    const std::vector<CollectionItemView*>& tiles = view.ArmoryItemViews();
    // Hiding all tiles first clears what a longer list left behind: after an item with four tomes,
    // one with two must not keep the third and fourth.
    for (CollectionItemView* tile : tiles)
        tile->SetActive(false);
    for (std::size_t i = 0; i < settings.BestUsedWith.size(); ++i) {
        // The tuning is checked to fit the tiles; a longer list would stop here and leave the panel closed.
        if (i >= tiles.size())
            return;
        const TomeId tome = settings.BestUsedWith[i];
        CollectionItemView& tile = *tiles[i];
        tile.SetActive(true);
        tile.Button().SetInteractable(true);
        const TomeData& data = _powerUps.GetTomeConfig(tome);
        tile.SetState(data.Icon);
        tile.SpeechBubble().SetText(data.Name());
        // Tiles 0 and 1 keep the bubble's normal side, 2 and 3 flip it, 4 and 5 are normal again.
        tile.SpeechBubble().SetFlipped(i % 4 >= 2);
        // Set inside the loop, so an item without matching tomes keeps the group hidden as
        // SetupItem left it.
        view.GrpTomesVisible(true);
    }
    view.UnlockText({});
    Open();
}

} // namespace brackwold
