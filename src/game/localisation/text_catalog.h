#pragma once

#include "base/collections/ordered_dictionary.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace brackwold {

class Assets;

/// The texts of every language: assets/text/<language code>/, with one JSON object of terms for each feature.
/// A term that follows a count may have a form for each plural category of the language, as further terms with the
/// category behind a dot ("boss_event_ticket.other": "Boss Tickets"); without one, the term's own text serves.
class TextCatalog {
public:
    static constexpr std::string_view FallbackLanguage = "en";

    /// The plural category of a count: "one" for exactly 1, else "other". That is the rule of English, and serves
    /// every language until one has texts that need another.
    static std::string_view PluralCategory(std::string_view language, double count);

    explicit TextCatalog(Assets& assets);

    /// The codes of the languages that have texts.
    std::vector<std::string> Languages() const { return _languages.Keys(); }

    /// Falls back to English. Null when that has no text either.
    const std::string* Find(std::string_view language, std::string_view term) const;

    /// A term without a text gives its key, and is remembered.
    std::string Translate(std::string_view language, std::string_view term);
    /// The term's form for the count's plural category, else its own text; the language before English.
    std::string TranslateCounted(std::string_view language, std::string_view term, double count);

    const std::set<std::string>& MissingTerms() const { return _missingTerms; }
    void ForgetMissingTerms() { _missingTerms.clear(); }

    /// Terms that have two texts, texts whose placeholders are broken, and plural forms of no term, each with its
    /// file.
    const std::vector<std::string>& Problems() const { return _problems; }

private:
    using Texts = OrderedDictionary<std::string, std::string>;

    void Add(Texts& texts, const std::string& term, const std::string& text, std::string_view path);
    void CheckPluralForms(std::string_view language, const Texts& texts);

    OrderedDictionary<std::string, Texts> _languages;
    std::set<std::string> _missingTerms;
    std::vector<std::string> _problems;
};

} // namespace brackwold
