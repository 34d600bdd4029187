#pragma once

#include "base/tasks/task.h"
#include "engine/scene/component.h"

namespace brackwold {

class Button;
class ILinkOpener;
class Label;
class Node;
class PreferencesManager;
struct AppConfig;

/// The privacy notice on the boot screen, which a player accepts once.
class GdprPanelView final : public Component {
public:
    /// Ends once consent is given, and at once if it was given before.
    Task<> Initialize();

private:
    void ShowPolicy();

    PreferencesManager& _preferences = Inject();
    ILinkOpener& _links = Inject();
    const AppConfig& _config = Inject();
    Button* _moreInfoButton = nullptr;
    Button* _acceptButton = nullptr;
    /// The privacy policy, over the notice, with its own close button.
    Node* _policyPage = nullptr;
    Label* _policyText = nullptr;
    Button* _closeButton = nullptr;

    COMPONENT(GdprPanelView, _moreInfoButton, _acceptButton, _policyPage, _policyText, _closeButton);
};

} // namespace brackwold
