#include "base/inject/container.h"
#include "engine/assets/assets.h"
#include "game/localisation/script_localization.h"
#include "game/localisation/translator.h"

#include <gtest/gtest.h>

namespace brackwold {

TEST(Translator, AccessorsFollowTheLanguageAndFallBackToEnglishThenToTheKey) {
    Assets assets({{"text/de/common.json", R"({"skip": "Weiter"})"}});
    Container container;
    container.BindInterfacesToInstance(assets);
    Translator& translator = container.Create<Translator>();
    EXPECT_EQ(ScriptLocalization::skip(), "Skip");

    translator.SetLanguage("de");
    EXPECT_EQ(ScriptLocalization::skip(), "Weiter");
    EXPECT_EQ(ScriptLocalization::continue_(), "Continue");
    EXPECT_EQ(Translate("no such term"), "no such term");
    EXPECT_TRUE(translator.Catalog().MissingTerms().contains("no such term"));
}

TEST(TextCatalog, ReportsTermsWithTwoTextsAndBrokenPlaceholders) {
    Assets assets(std::map<std::string, std::string>{{"text/de/a.json", R"({"ok": "Gut", "wave": "Welle {0"})"},
                                                     {"text/de/b.json", R"({"ok": "Ja"})"}});
    const TextCatalog catalog(assets);
    const auto isGerman = [](const std::string& problem) { return problem.starts_with("text/de/"); };
    EXPECT_EQ(std::ranges::count_if(catalog.Problems(), isGerman), 2);
}

} // namespace brackwold
