/*
 * Declares the service that joins the stored language, the translator and the scene reload.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/localisation/i_localization_service.h"

namespace brackwold {

class ISceneManagementService;
class PreferencesManager;
class Translator;

/// Keeps the choice of language in the preferences.
class LocalizationService final : public ILocalizationService, public IInitializable {
public:
    // Restores the stored choice; until then the translator's own language applies.
    void Initialize() override;
    void SetLanguage(std::string_view code) override;
    // Derived from the translator's code at each call, so no second copy can disagree.
    LanguageType CurrentLanguageType() const override;

private:
    Translator& _translator = Inject();
    PreferencesManager& _preferences = Inject();
    ISceneManagementService& _scenes = Inject();
};

} // namespace brackwold
