#pragma once

#include "engine/scene/i_view_pool.h"
#include "game/meta/collection/panels/collection_item_view.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/panels/panel_view.h"
#include "game/ui/resources/hud_resources_view.h"

namespace brackwold {

class SpeechBubbleGroup;

/// The collection screen: the armory and the bestiary on two tabs, each a grid of four tiles a row under headings.
class CollectionPanelView final : public PanelView {
public:
    HudResourcesView& HudResources() const { return *_hudResources; }
    Node& ArmoryContent() const { return *_armoryContent; }
    Node& BestiaryContent() const { return *_bestiaryContent; }
    ReactiveButton& ArmoryButton() const { return *_armoryButton; }
    ReactiveButton& BestiaryButton() const { return *_bestiaryButton; }
    SpeechBubbleGroup& SpeechBubble2Group() const { return *_speechBubble2Group; }

    void BestiaryActive(bool active);
    void ArmoryNotificationVisible(bool visible) { _armoryBadge->SetActive(visible); }
    void BestiaryNotificationVisible(bool visible) { _bestiaryBadge->SetActive(visible); }
    /// Fills the last row of a section with empty places; nothing for a row that is full.
    void AddComingSoonSlot(int slots, Node& parent, IViewPool<CollectionComingSoonView>& pool);
    void ComingSoon(bool isComingSoon);

private:
    HudResourcesView* _hudResources = nullptr;
    Node* _armoryContent = nullptr;
    Node* _bestiaryContent = nullptr;
    ReactiveButton* _armoryButton = nullptr;
    ReactiveButton* _bestiaryButton = nullptr;
    Node* _armoryBadge = nullptr;
    Node* _bestiaryBadge = nullptr;
    Node* _bestiaryRoot = nullptr;
    Node* _armoryRoot = nullptr;
    Node* _bestiaryButtonGlow = nullptr;
    Node* _armoryButtonGlow = nullptr;
    SpeechBubbleGroup* _speechBubble2Group = nullptr;
    std::vector<CollectionComingSoonView*> _collectionComingSoonViews;

    COMPONENT(CollectionPanelView, _hudResources, _armoryContent, _bestiaryContent, _armoryButton, _bestiaryButton,
              _armoryBadge, _bestiaryBadge, _bestiaryRoot, _armoryRoot, _bestiaryButtonGlow, _armoryButtonGlow,
              _speechBubble2Group);
};

} // namespace brackwold
