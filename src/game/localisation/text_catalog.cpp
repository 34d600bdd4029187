/*
 * Loads the texts of all languages in the constructor and answers lookups from them afterwards.
 * Duplicate terms and failing placeholders are recorded as problems while files are read; plural
 * forms are checked only after all files are in, as a form and its base term may stand in
 * different files. Lookups try the asked language, then English, and Translate collects the terms
 * that neither has.
 */
#include "game/localisation/text_catalog.h"

#include "base/format/format_text.h"
#include "base/records/serialization.h"
#include "engine/assets/assets.h"

#include <algorithm>

namespace brackwold {
namespace {

constexpr std::string_view Folder = "text/";
constexpr int MostPlaceholders = 10;
constexpr std::string_view PluralCategories[] = {"one", "other"};

} // namespace

TextCatalog::TextCatalog(Assets& assets) {
    for (const std::string& path : assets.List("text", ".json")) {
        // For "text/de/shop.json" the search starts behind "text/" at 5 and finds the slash at 7,
        // so the two characters "de" are cut out.
        const std::string language = path.substr(Folder.size(), path.find('/', Folder.size()) - Folder.size());
        for (const auto& [term, text] : ParseRecord<Texts>(assets.Read(path), JsonFormat::Tuning(), path))
            Add(_languages[language], term, text, path);
    }
    for (const auto& [language, texts] : _languages)
        CheckPluralForms(language, texts);
}

std::string_view TextCatalog::PluralCategory(std::string_view /*language*/, double count) {
    return count == 1 ? "one" : "other";
}

void TextCatalog::CheckPluralForms(std::string_view language, const Texts& texts) {
    for (const auto& [term, text] : texts) {
        // A dot marks a plural form whatever it was meant for: "shop.title" is reported because
        // "title" is no category.
        const std::size_t dot = term.rfind('.');
        if (dot == std::string::npos)
            continue;
        const std::string_view category = std::string_view(term).substr(dot + 1);
        // Find falls back to English, so a form in another language passes when only English has
        // the base term.
        if (std::ranges::find(PluralCategories, category) == std::end(PluralCategories))
            _problems.push_back(fmt::format("{}{}/: \"{}\": \"{}\" is no plural category (one, other)", Folder,
                                            language, term, category));
        else if (!Find(language, term.substr(0, dot)))
            _problems.push_back(
                fmt::format("{}{}/: \"{}\" is a plural form of a term that has no text", Folder, language, term));
    }
}

void TextCatalog::Add(Texts& texts, const std::string& term, const std::string& text, std::string_view path) {
    if (!texts.TryAdd(term, text))
        _problems.push_back(fmt::format("{}: another file already has a text for \"{}\"", path, term));
    if (text.find_first_of("{}") == std::string::npos)
        return;
    try {
        // The result is dropped. The call is made only to learn whether the text throws with ten
        // empty arguments.
        FormatTextList(text, std::vector<FormatArgument>(MostPlaceholders, ""));
    } catch (const std::exception& error) {
        _problems.push_back(fmt::format("{}: \"{}\": {}", path, term, error.what()));
    }
}

const std::string* TextCatalog::Find(std::string_view language, std::string_view term) const {
    for (const std::string_view code : {language, FallbackLanguage}) {
        const Texts* texts = _languages.Find(code);
        if (const std::string* text = texts ? texts->Find(term) : nullptr)
            return text;
    }
    return nullptr;
}

std::string TextCatalog::TranslateCounted(std::string_view language, std::string_view term, double count) {
    const std::string form = fmt::format("{}.{}", term, PluralCategory(language, count));
    // Both steps run for one language before the next: for 3 tickets, "ticket.other" and then
    // "ticket" in German come before "ticket.other" in English. A plain text in the asked language
    // thus beats an English plural form.
    for (const std::string_view code : {language, FallbackLanguage}) {
        const Texts* texts = _languages.Find(code);
        if (!texts)
            continue;
        if (const std::string* text = texts->Find(form))
            return *text;
        if (const std::string* text = texts->Find(term))
            return *text;
    }
    // Nothing was found, so this records the term and returns it without the category.
    return Translate(language, term);
}

std::string TextCatalog::Translate(std::string_view language, std::string_view term) {
    if (const std::string* text = Find(language, term))
        return *text;
    // An empty term gives an empty string and does not count as missing.
    if (!term.empty())
        _missingTerms.emplace(term);
    return std::string(term);
}

} // namespace brackwold
