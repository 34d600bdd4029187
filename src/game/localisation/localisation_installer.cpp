/*
 * Binds a single `Translator` behind its interfaces, created up front rather than on first
 * request.
 */
#include "game/localisation/localisation_installer.h"

#include "base/inject/container.h"
#include "game/localisation/translator.h"

namespace brackwold {

void InstallLocalisation(Container& container) {
    container.BindInterfacesAsSingleTo<Translator, ITermSource>().NonLazy();
}

} // namespace brackwold
