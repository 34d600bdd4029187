/*
 * Applies the lock state, lock text, featured weapon and scroll position to the hub's widgets; the
 * presenter decides the values.
 */
#include "game/online/event_hub/event_hub_panel_view.h"

#include "base/format/format_text.h"
#include "game/localisation/script_localization.h"
#include "game/ui/resources/hud_resources_view.h"

namespace brackwold {

// Overwrites the visibility of the go button and the tickets, so a caller with stricter conditions
// for them must set those afterwards. The title stays visible when locked, but in white.
void EventHubItemView::SetIsUnlocked(bool isUnlocked) {
    _assetImage->SetGrey(!isUnlocked);
    _background->SetGrey(!isUnlocked);
    _goButton->SetVisible(isUnlocked);
    _hudResourcesView->SetActive(isUnlocked);
    _eventTimerText->SetActive(isUnlocked);
    _eventDescriptionText->SetActive(isUnlocked);
    _grpLock->SetActive(!isUnlocked);
    _eventTittleText->SetColor(isUnlocked ? _unlockedColor : Color::White());
}

void EventHubItemView::SetEventLockChapter(int chapter) {
    _eventLockText->SetText(FormatText("{0} {1}", ScriptLocalization::chapter(), chapter));
}

void EventHubArenaItemView::SetFeaturedIcon(const SpriteRef& icon, const std::string& name) {
    _featuredIconImage->SetSprite(icon);
    _featuredIconName->SetText(name);
}

void EventHubPanelView::ResetScroll() {
    _content->SetLocalPosition({0, 0});
}

} // namespace brackwold
