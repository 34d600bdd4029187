/*
 * Looks for localisation terms that lack a text in the fallback language. CheckTexts first logs
 * the catalog's own problems, then walks the expanded templates through CheckElement, then reads
 * the game's sources line by line through CheckLine. Both walks end in RequireText, which logs a
 * missing term with the place that uses it.
 */
#include "base/log/log.h"
#include "engine/assets/assets.h"
#include "engine/scene/templates/template_library.h"
#include "game/localisation/text_catalog.h"
#include "playtest/core/check.h"

#include <fstream>
#include <map>

namespace brackwold {

namespace {

void RequireText(const TextCatalog& texts, std::string_view term, std::string_view place) {
    if (!texts.Find(TextCatalog::FallbackLanguage, term))
        LogError("{}: the term '{}' has no text", place, term);
}

void CheckElement(const TextCatalog& texts, const TemplateElement& element) {
    if (const TemplateAttribute* term = element.Find("term"); term && !term->Value.empty())
        RequireText(texts, term->Value, term->Place);
    for (const TemplateElement& child : element.Children)
        CheckElement(texts, child);
}

/// Null for a name that is no accessor.
const char* KeyOfAccessor(std::string_view accessor) {
    // Including terms.def under this TERM turns an entry TERM(Ok, "ok") into the pair {"Ok",
    // "ok"}, so the table follows the list without a copy to maintain.
    static constexpr std::pair<std::string_view, const char*> Terms[] = {
#define TERM(name, key) {#name, key},
#include "game/localisation/terms.def"
#undef TERM
    };
    const auto* found = std::ranges::find(Terms, accessor, &std::pair<std::string_view, const char*>::first);
    return found == std::end(Terms) ? nullptr : found->second;
}

void CheckLine(const TextCatalog& texts, std::string_view line, std::string_view file) {
    // The parameter is unsigned because isalnum is undefined for negative values, which the bytes
    // of UTF-8 text can be as plain char.
    const auto isInName = [](unsigned char character) { return std::isalnum(character) || character == '_'; };
    line = line.substr(0, line.find("//"));
    for (const std::string_view prefix : {"ScriptLocalization::", "ScriptTerms::"}) {
        for (auto at = line.find(prefix); at != std::string_view::npos; at = line.find(prefix, at + 1)) {
            const std::string_view rest = line.substr(at + prefix.size());
            // From 'ScriptTerms::Shop_Title)' the name is cut at the bracket, giving Shop_Title; a
            // name outside the table is passed over without an error.
            if (const char* key = KeyOfAccessor({rest.begin(), std::ranges::find_if_not(rest, isInName)}))
                RequireText(texts, key, file);
        }
    }
}

void CheckSources(const TextCatalog& texts, const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);)
            CheckLine(texts, line, entry.path().native());
    }
}

void CheckTexts(Harness& game) {
    Assets& assets = game.Resolve<Assets>();
    const TextCatalog& texts = assets.Shared<TextCatalog>();
    for (const std::string& problem : texts.Problems())
        LogError("{}", problem);

    TemplateExpander expander(assets);
    for (const std::string& name : assets.Shared<TemplateLibrary>().Names())
        RunGuarded(name, [&] { CheckElement(texts, expander.Expand(name)); });
    // Climbs two levels from the text folder: root/assets/text leads to root, and so to
    // root/src/game.
    CheckSources(texts, assets.Locate("text").parent_path().parent_path() / "src" / "game");
}

const Registered<ContentCheck> Texts({"texts", CheckTexts});

} // namespace

} // namespace brackwold
