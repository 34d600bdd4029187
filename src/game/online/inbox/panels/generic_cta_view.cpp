/*
 * Switches the parts of a message's call to action on and off and joins its buttons to one action.
 * The first SetIconForCta sets the visibility of the islands, buttons and pictures anew, so
 * nothing stays from the message before; the second starts from that blank state and adds a single
 * sprite. GenericCtaPresenter listens to three buttons at once, whichever of them the view shows.
 */
#include "game/online/inbox/panels/generic_cta_view.h"

#include "base/reactive/combine.h"
#include "game/app/platform/i_platform_provider.h"
#include "game/ui/panels/i_panel_management_service.h"

#include <stdexcept>

namespace brackwold {

void GenericCtaView::SetIconForCta(CtaType cta) {
    // Each of these tests names a different kind, so at most one island shows.
    BossEventCtaIcon->SetShown(cta == CtaType::BossEvent);
    AdventureEventCtaIcon->SetShown(cta == CtaType::AdventureEvent);
    ArenaEventCtaIcon->SetShown(cta == CtaType::ArenaEvent);
    GuildEventCtaIcon->SetShown(cta == CtaType::GuildMission);
    DungeonEventCtaIcon->SetShown(cta == CtaType::Dungeon);
    StoreButton->SetVisible(cta == CtaType::BrkAppStorePage);
    SmallImage->SetActive(false);
    IslandsGroup->SetActive(false);
    // Only an island that can be opened gets its button (the message panel wires both).
    IslandButton->SetVisible(false);
    BigIconGroup->SetActive(false);
    Button->SetVisible(false);
    switch (cta) {
    case CtaType::LuckyDraw:
        SmallImage->SetSprite(LuckyDrawIcon);
        SmallImage->SetActive(true);
        Button->SetVisible(true);
        break;
    case CtaType::BossEvent:
    case CtaType::ArenaEvent:
    case CtaType::AdventureEvent:
    case CtaType::GuildMission:
    case CtaType::Dungeon: IslandsGroup->SetActive(true); break;
    // The store button was made visible above; only its picture depends on the platform.
    case CtaType::BrkAppStorePage: StoreImage->SetSprite(_platform.IsAndroid() ? PlayStoreIcon : AppStoreIcon); break;
    // These kinds add nothing to the blank state, which is why the sprite overload can use None as
    // its reset.
    case CtaType::None:
    case CtaType::Community:
    case CtaType::MegaLuckyWheel:
    case CtaType::NormalLuckyWheel:
    case CtaType::EndlessTreasureRoad:
    case CtaType::OfferRoad:
    case CtaType::OfferList:
    case CtaType::NewYearsBoost: break;
    // By now each part has been hidden, so the view is left blank when this throws.
    default: throw std::out_of_range("cta");
    }
}

void GenericCtaView::SetIconForCta(const SpriteRef& sprite, bool big) {
    // Without this reset a big picture could show together with an earlier small one or an island.
    SetIconForCta(CtaType::None);
    if (big) {
        BigImage->SetSprite(sprite);
        BigIconGroup->SetActive(true);
    } else {
        SmallImage->SetSprite(sprite);
        SmallImage->SetActive(true);
        Button->SetVisible(true);
    }
}

GenericCtaPresenter::GenericCtaPresenter(GenericCtaView& view, std::function<void()> action) {
    // The panels close even when the action then finds that its event has ended.
    Merge(view.Button->OnButtonClicked(), view.StoreButton->OnButtonClicked(), view.BigButton->OnButtonClicked())
        .Subscribe([this, action = std::move(action)] {
            _panels.CloseAllPanels();
            // An empty action is allowed: the tap then only closes the panels.
            if (action)
                action();
        })
        .AddTo(_disposer);
}

} // namespace brackwold
