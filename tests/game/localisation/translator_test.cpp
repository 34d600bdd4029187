/*
 * Turns terms into texts with small German files held in memory, without launching the game. The
 * first test creates a Translator through the container and reads it by the static accessors; the
 * other two ask a TextCatalog directly. No test supplies an English file, yet English texts are
 * expected, so rewording those texts can fail these cases.
 */
#include "base/inject/container.h"
#include "engine/assets/assets.h"
#include "game/localisation/script_localization.h"
#include "game/localisation/translator.h"

#include <tuple>

#include <gtest/gtest.h>

namespace brackwold {

TEST(Translator, AccessorsFollowTheLanguageAndFallBackToEnglishThenToTheKey) {
    Assets assets({{"text/de/common.json", R"({"skip": "Weiter"})"}});
    Container container;
    container.BindInterfacesToInstance(assets);
    Translator& translator = container.Create<Translator>();
    EXPECT_EQ(ScriptLocalization::skip(), "Skip");

    // The accessors take no translator as an argument, yet they follow this object's language from
    // the next call on.
    translator.SetLanguage("de");
    EXPECT_EQ(ScriptLocalization::skip(), "Weiter");
    EXPECT_EQ(ScriptLocalization::continue_(), "Continue");
    EXPECT_EQ(Translate("no such term"), "no such term");
    // A term found in neither language comes back as its own key, and the catalog also remembers
    // it as missing.
    EXPECT_TRUE(translator.Catalog().MissingTerms().contains("no such term"));
}

TEST(TextCatalog, ReportsTermsWithTwoTextsBrokenPlaceholdersAndStrayPluralForms) {
    Assets assets(std::map<std::string, std::string>{
        {"text/de/a.json", R"({"ok": "Gut", "wave": "Welle {0"})"},
        {"text/de/b.json", R"({"ok": "Ja", "ok.other": "Jas", "gone.other": "Weg", "ok.few": "Ein paar"})"}});
    const TextCatalog catalog(assets);
    const auto isGerman = [](const std::string& problem) { return problem.starts_with("text/de/"); };
    // The four are the second text of "ok", the unclosed brace in "wave", "gone.other" without a
    // "gone", and "ok.few", a form German lacks. "ok.other" is in order. Counting German problems
    // alone keeps the other texts out of the number.
    EXPECT_EQ(std::ranges::count_if(catalog.Problems(), isGerman), 4);
}

TEST(TextCatalog, ACountedTermTakesTheFormOfItsCountInTheLanguageBeforeEnglish) {
    Assets assets({{"text/de/economy.json", R"({"currency_Gems": "Edelsteine", "scrolls": "Rolle",
                                                 "scrolls.other": "Rollen"})"}});
    TextCatalog catalog(assets);
    // In these cases only a count of exactly 1 takes the singular; 0 and 2.5 take the other form.
    // Placeholders come back unfilled, since the count merely picks the form.
    const std::tuple<const char*, const char*, double, const char*> cases[] = {
        {"en", "boss_event_ticket", 1, "Boss Ticket"},
        {"en", "boss_event_ticket", 5, "Boss Tickets"},
        {"en", "boss_event_ticket", 0, "Boss Tickets"},
        {"en", "currency_Coins", 1, "Coin"},
        {"en", "currency_Coins", 2.5, "Coins"},
        {"en", "x_at_y_purchases", 1, "{0} at {1} purchase"},
        {"en", "x_at_y_spins", 1, "{0} at {1} spin"},
        {"en", "adventure_pass_extra_tickets_late", 1, "+{0} for the day you joined late"},
        {"en", "adventure_pass_extra_tickets_late", 2, "+{0} for the days you joined late"},
        {"de", "scrolls", 3, "Rollen"},
        {"de", "scrolls", 1, "Rolle"},
        // A German name without forms stands for every count, rather than an English form.
        {"de", "currency_Gems", 1, "Edelsteine"},
        {"de", "boss_event_ticket", 2, "Boss Tickets"},
        {"en", "no such term", 2, "no such term"},
    };
    for (const auto& [language, term, count, text] : cases)
        EXPECT_EQ(catalog.TranslateCounted(language, term, count), text) << language << " " << term << " " << count;
}

} // namespace brackwold
