/*
 * Publishes the Translator constructed last through a file-wide pointer, which static callers read
 * without injection.
 */
#include "game/localisation/translator.h"

#include "engine/assets/assets.h"

namespace brackwold {
namespace {

const Translator* currentTranslator = nullptr;

} // namespace

Translator::Translator() : _catalog(_assets.Shared<TextCatalog>()) {
    currentTranslator = this;
}

Translator::~Translator() {
    // An older instance that dies after a newer one was made must leave the newer one's pointer
    // alone.
    if (currentTranslator == this)
        currentTranslator = nullptr;
}

const Translator* Translator::Current() {
    return currentTranslator;
}

} // namespace brackwold
