/*
 * Declares the language button, the panel view that holds such buttons and the presenter that
 * fills it.
 */
#pragma once

#include "engine/scene/i_view_pool.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

class ILocalizationService;
class TextCatalog;
class Assets;
struct LanguageConfig;

class LanguageButton final : public ReactiveButton {
public:
    // Active only while the button's language is the current one.
    Node* Selected = nullptr;

    COMPONENT(LanguageButton, Selected);
};

class LanguageSelectionPanelView final : public PanelView {
public:
    // Parent under which the presenter spawns the buttons.
    Node* Languages = nullptr;

    COMPONENT(LanguageSelectionPanelView, Languages);
};

/// Offers the languages that have texts, and marks the current one.
class LanguageSelectionPanelPresenter final : public PanelPresenter<LanguageSelectionPanelView> {
    void InitializeView() override;

    Assets& _assets = Inject();
    const LanguageConfig& _config = Inject();
    ILocalizationService& _localization = Inject();
    IViewPool<LanguageButton>& _buttons = Inject();
    // Carries no value: each button asks the localization service for the current language, so one
    // signal both sets the new mark and clears the old.
    Subject<Unit> _chosen;
};

} // namespace brackwold
