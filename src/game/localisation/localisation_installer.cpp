#include "game/localisation/localisation_installer.h"

#include "base/inject/container.h"
#include "game/localisation/localization_service.h"
#include "game/localisation/translator.h"

namespace brackwold {

void InstallLocalisation(Container& container) {
    container.BindInterfacesAsSingleTo<Translator, ITermSource>().NonLazy();
    container.BindInterfacesAsSingleTo<LocalizationService, ILocalizationService>();
}

} // namespace brackwold
