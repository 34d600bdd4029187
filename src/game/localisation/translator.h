#pragma once

#include "base/inject/inject.h"
#include "base/reactive/reactive_property.h"
#include "engine/text/i_term_source.h"
#include "game/localisation/text_catalog.h"

#include <string>

namespace brackwold {

/// Holds the current language. Labels reach it by injection; the static accessors use the one that exists.
class Translator final : public ITermSource {
public:
    Translator();
    ~Translator() override;

    /// Null while no game is running.
    static const Translator* Current();

    TextCatalog& Catalog() const { return _catalog; }
    const std::string& Language() const { return _language.Value(); }
    void SetLanguage(std::string code) { _language.Set(std::move(code)); }

    std::string Translate(std::string_view term) const override { return _catalog.Translate(Language(), term); }
    Observable<Unit> OnLanguageChanged() override { return _language.Changes().AsUnit(); }

private:
    Assets& _assets = Inject();
    TextCatalog& _catalog;
    ReactiveProperty<std::string> _language{std::string(TextCatalog::FallbackLanguage)};
};

} // namespace brackwold
