/*
 * Looks terms up in a text catalog for the language in use. Each lookup asks for the current
 * translator anew, so a change of language shows at the next call.
 */
#include "game/localisation/script_localization.h"

#include "engine/assets/assets.h"
#include "game/localisation/translator.h"

namespace brackwold {
namespace {

TextCatalog& CurrentCatalog() {
    const Translator* translator = Translator::Current();
    // Texts can be asked for with no translator around: the shared catalog then serves, together
    // with the fallback language below.
    return translator ? translator->Catalog() : Assets::Installed().Shared<TextCatalog>();
}

std::string_view CurrentLanguage() {
    const Translator* translator = Translator::Current();
    return translator ? std::string_view(translator->Language()) : TextCatalog::FallbackLanguage;
}

} // namespace

std::string Translate(std::string_view term) {
    return CurrentCatalog().Translate(CurrentLanguage(), term);
}

std::string TranslateCounted(std::string_view term, double count) {
    return CurrentCatalog().TranslateCounted(CurrentLanguage(), term, count);
}

bool HasTranslation(std::string_view term) {
    return CurrentCatalog().Find(CurrentLanguage(), term) != nullptr;
}

// Expands each entry of the term list into the body of a function that the header declares from
// the same list, so the two cannot drift apart.
#define TERM(name, key)                                                                                                \
    std::string ScriptLocalization::name() {                                                                           \
        return Translate(key);                                                                                         \
    }
#include "game/localisation/terms.def"
#undef TERM

} // namespace brackwold
