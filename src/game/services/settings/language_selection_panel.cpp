/*
 * Spawns one button for each language of the shared text catalogue and keeps the mark on the
 * current one. A press sets the language and then fires a signal, at which each button checks
 * itself again.
 */
#include "game/services/settings/language_selection_panel.h"

#include "engine/assets/assets.h"
#include "engine/scene/node.h"
#include "game/localisation/i_localization_service.h"
#include "game/localisation/text_catalog.h"
#include "game/services/settings/language_config.h"

namespace brackwold {

void LanguageSelectionPanelPresenter::InitializeView() {
    for (const std::string& code : _assets.Shared<TextCatalog>().Languages()) {
        const LanguageType language = FromLanguageCode(code);
        LanguageButton& button = _buttons.Spawn(Lifetime(), View().Languages);
        button.SetText(GetLocalizedName(language));
        button.SetIcon(_config.GetFlag(code));
        _chosen.StartWith()
            .Subscribe([this, &button, language] {
                button.Selected->SetActive(language == _localization.CurrentLanguageType());
            })
            .AddTo(Lifetime());
        // The code is captured by value, because the loop's reference is gone by the time of a
        // press.
        button.OnButtonClicked()
            .Subscribe([this, code] {
                // Set before the signal: the buttons read the service when it fires, and would
                // otherwise mark the previous language.
                _localization.SetLanguage(code);
                _chosen.OnNext();
            })
            .AddTo(Lifetime());
    }
}

} // namespace brackwold
