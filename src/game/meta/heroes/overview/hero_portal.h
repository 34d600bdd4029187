#pragma once

#include "base/inject/inject.h"
#include "engine/scene/component.h"

namespace brackwold {

class ICurrenciesPersistence;
class IPanelManagementService;
class ITutorialModel;
class Label;
class ReactiveButton;
struct HeroShardsConfig;

class HeroPortalView final : public Component {
public:
    ReactiveButton* OpenPortalButton = nullptr;
    Label* Runestones = nullptr;
    Node* Glow = nullptr;
    Node* TutorialHint = nullptr;

    COMPONENT(HeroPortalView, OpenPortalButton, Runestones, Glow, TutorialHint);
};

/// The overview's way to the runic portal. It shows from the lesson that introduces the portal on, and glows while one
/// opening can be paid for.
class HeroPortalPresenter {
public:
    explicit HeroPortalPresenter(HeroPortalView& view);

private:
    IDisposer& _disposer = Inject();
    const HeroShardsConfig& _config = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    IPanelManagementService& _panels = Inject();
    ITutorialModel& _tutorial = Inject();
};

} // namespace brackwold
