#pragma once

#include "backend/protocol/social_messages.h"
#include "base/inject/inject.h"
#include "engine/canvas/image.h"
#include "game/meta/main_screen/event_carousel/i_event_island.h"
#include "game/ui/controls/reactive_button.h"

#include <functional>

namespace brackwold {

class IPanelManagementService;
class IPlatformProvider;

/// The call to action of an inbox message: a button under a picture, the store button, a big picture button, or
/// the island of a timed mode as the main screen's carousel shows it, over a button that does what a tap on the island
/// does.
class GenericCtaView final : public Component {
public:
    ReactiveButton* Button = nullptr;
    Image* SmallImage = nullptr;
    ReactiveButton* StoreButton = nullptr;
    Image* StoreImage = nullptr;
    Node* BigIconGroup = nullptr;
    ReactiveButton* BigButton = nullptr;
    Image* BigImage = nullptr;
    Node* IslandsGroup = nullptr;
    ReactiveButton* IslandButton = nullptr;
    IEventIsland* BossEventCtaIcon = nullptr;
    IEventIsland* AdventureEventCtaIcon = nullptr;
    IEventIsland* ArenaEventCtaIcon = nullptr;
    IEventIsland* GuildEventCtaIcon = nullptr;
    IEventIsland* DungeonEventCtaIcon = nullptr;
    SpriteRef LuckyDrawIcon;
    SpriteRef AppStoreIcon;
    SpriteRef PlayStoreIcon;

    void SetVisible(bool visible) { SetActive(visible); }
    /// Shows the look of a kind of call to action: its island, the store button or nothing but the frame. Throws
    /// std::out_of_range for a value that is no call to action.
    void SetIconForCta(CtaType cta);
    /// A picture of the message's own: on the big button, or over the plain one.
    void SetIconForCta(const SpriteRef& sprite, bool big);

    COMPONENT(GenericCtaView, Button, SmallImage, StoreButton, StoreImage, BigIconGroup, BigButton, BigImage,
              IslandsGroup, IslandButton, BossEventCtaIcon, AdventureEventCtaIcon, ArenaEventCtaIcon, GuildEventCtaIcon,
              DungeonEventCtaIcon, LuckyDrawIcon, AppStoreIcon, PlayStoreIcon);

private:
    const IPlatformProvider& _platform = Inject();
};

/// Wires the generic view's buttons for one message: a tap closes every panel, then runs the action, which opens the
/// target only while its event runs.
class GenericCtaPresenter {
public:
    GenericCtaPresenter(GenericCtaView& view, std::function<void()> action);

private:
    IDisposer& _disposer = Inject();
    IPanelManagementService& _panels = Inject();
};

} // namespace brackwold
