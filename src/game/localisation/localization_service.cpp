/*
 * Passes the chosen language to the translator and stores it for the next start.
 */
#include "game/localisation/localization_service.h"

#include "game/app/platform/preferences_manager.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/localisation/translator.h"

namespace brackwold {

namespace {

constexpr const char* LanguageKey = "Language";

} // namespace

void LocalizationService::Initialize() {
    // With nothing stored, the translator keeps the language it already has.
    _translator.SetLanguage(_preferences.GetString(LanguageKey, _translator.Language()));
}

void LocalizationService::SetLanguage(std::string_view code) {
    _preferences.SetString(LanguageKey, std::string(code));
    // The translator must change before the reload, so that the rebuilt scene asks for its texts
    // in the new language.
    _translator.SetLanguage(std::string(code));
    if (_scenes.CurrentSceneIndex().Value() == SceneIndex::Main)
        _scenes.ReloadSavegameScene();
}

LanguageType LocalizationService::CurrentLanguageType() const {
    return FromLanguageCode(_translator.Language());
}

} // namespace brackwold
