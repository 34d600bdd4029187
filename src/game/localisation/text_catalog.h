#pragma once

#include "base/collections/ordered_dictionary.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace brackwold {

class Assets;

/// The texts of every language: assets/text/<language code>/, with one JSON object of terms for each feature.
class TextCatalog {
public:
    static constexpr std::string_view FallbackLanguage = "en";

    explicit TextCatalog(Assets& assets);

    /// The codes of the languages that have texts.
    std::vector<std::string> Languages() const { return _languages.Keys(); }

    /// Falls back to English. Null when that has no text either.
    const std::string* Find(std::string_view language, std::string_view term) const;

    /// A term without a text gives its key, and is remembered.
    std::string Translate(std::string_view language, std::string_view term);

    const std::set<std::string>& MissingTerms() const { return _missingTerms; }
    void ForgetMissingTerms() { _missingTerms.clear(); }

    /// Terms that have two texts, and texts whose placeholders are broken, each with its file.
    const std::vector<std::string>& Problems() const { return _problems; }

private:
    using Texts = OrderedDictionary<std::string, std::string>;

    void Add(Texts& texts, const std::string& term, const std::string& text, std::string_view path);

    OrderedDictionary<std::string, Texts> _languages;
    std::set<std::string> _missingTerms;
    std::vector<std::string> _problems;
};

} // namespace brackwold
