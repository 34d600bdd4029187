/*
 * Fills translated terms with values to build the sentences and short labels of the game's
 * screens. The plain functions are one FormatText call: the term supplies the wording and the
 * arguments fill {0}, {1} in order, so a change to their order must be matched in the terms. Coin,
 * gem and energy amounts go through Amount first, while levels, chapters and stages go in as bare
 * numbers. Larger labels reuse smaller ones, as BossLevel does with LevelX.
 */
#include "game/ui/format/label_formatter.h"

#include "base/format/format_text.h"
#include "base/json/json.h"
#include "base/text/decoration.h"
#include "base/text/strings.h"
#include "engine/text/rich_text.h"
#include "game/localisation/script_localization.h"
#include "game/localisation/script_terms.h"
#include "game/run/game_mode_rules.h"
#include "game/ui/format/formatter.h"

namespace brackwold::Formatter {

namespace {

using Text = ScriptLocalization;

// The shared look of an amount in the energy and talent reshuffle sentences below; a change of
// colour here reaches all of them.
std::string Highlighted(std::int64_t amount) {
    return Colorize(Amount(amount), Colors::BattlePassYellow);
}

} // namespace

std::string MaxValue(std::string_view value) {
    return FormatText(Text::max_value(), value);
}

std::string MultiplyRewardsByX(int coefficient) {
    return FormatText(Text::multiplty_rewards_by_x(), coefficient);
}

std::string ReachChapter(int chapter) {
    return FormatText(Text::reach_chapter_x_to_unlock(), chapter);
}

std::string UpToDescription(std::string_view content) {
    return FormatText(Text::up_to_x(), content);
}

std::string UpToRandomScrolls(std::string_view content) {
    return FormatText(Text::up_to_x_random_scrolls(), content);
}

std::string LevelX(int level) {
    return FormatText(Text::level_x(), level);
}

std::string LevelXShort(int level) {
    return FormatText(Text::level_short(), level);
}

std::string WaveXCleared(int wave) {
    return FormatText(Text::wave_x_cleared(), wave);
}

// The chapter fills {0} and what it is counted in fills {1}, both as the caller wrote them.
std::string WinChapterXOf(std::string_view x, std::string_view of) {
    return FormatText(Text::win_chapter_of(), x, of);
}

std::string UnlockHeroX(std::string_view hero) {
    return FormatText(Text::unlock_hero(), hero);
}

std::string BuyX(std::string_view item) {
    return FormatText(Text::buy_x(), item);
}

std::string ContainsEquipment(std::string_view item, std::string_view item2) {
    return FormatText(Text::contains_one_or_equipment(), item, item2);
}

std::string XUnlocked(std::string_view unlocked) {
    return FormatText(Text::x_unlocked(), unlocked);
}

std::string AppearsIn(std::string_view appearances) {
    return FormatText(Text::appears_in_x(), appearances);
}

std::string XAndX(std::string_view x, std::string_view y) {
    return FormatText(Text::x_and_y(), x, y);
}

std::string StageXCompleted(int row) {
    return FormatText(Text::stage_x_completed(), row);
}

std::string ReachStage(int row) {
    return FormatText(Text::adventure_reach_stage(), row);
}

std::string XOffer(std::string_view x) {
    return FormatText(Text::x_offer(), x);
}

std::string AutoSelectCoinStashAmount(std::int64_t amount) {
    return FormatText(Text::auto_select_coinstash_x(), Amount(amount));
}

// Both numbers go in bare, so unlike XoutY this neither groups digits nor sets the stroke: the
// term decides what stands between them.
std::string Rank(int rank, int maxRank) {
    return FormatText(Text::rank_out_of(), rank, maxRank);
}

std::string GrowthFundDescription(std::int64_t totalGems) {
    return FormatText(Text::growth_fund_description(), Amount(totalGems));
}

std::string GrowthFundReachChapter(int chapter) {
    return FormatText(Text::growth_fund_reach_chapter_x(), chapter);
}

std::string PlusXFirstTimeBonus(std::string_view bonus) {
    return FormatText(Text::plus_x_first_time_purchase_bonus(), bonus);
}

std::string DayX(int day) {
    return FormatText(Text::day_x(), day);
}

std::string YouHaveXFreeRestores(int amount) {
    return FormatText(Text::you_have_x_restores(), Amount(amount));
}

std::string Stock(int stock) {
    return FormatText(Text::stock_x(), Amount(stock));
}

// Takes a fraction, which Percent rounds to a whole percentage: 0.25 is put in as 25%.
std::string AutoSelectDescription(float fraction) {
    return FormatText(Text::auto_select_description(), Percent(fraction));
}

// Built in two steps: the area, chapter and mode become one text, which then fills the single
// place in beat_x. The hard term brings its own leading space, as {1}{2} has none, so that other
// modes leave no space at the end. Chapter 5 of an area reads as the area, 5 and, in Hard only,
// the hard term.
std::string NewYearsBoostReachChapter(std::string_view areaName, int areaChapter, GameMode mode) {
    return FormatText(Text::beat_x(), FormatText("{0} {1}{2}", areaName, areaChapter,
                                                 mode == GameMode::Hard ? " " + Text::hard() : ""));
}

// Here and in the next two labels the code fixes the word order, term first and value second, so a
// translation cannot turn it round.
std::string BonusReward(std::string_view reward) {
    return FormatText("{0} {1}", Text::bonus(), reward);
}

std::string StageX(int row) {
    return FormatText("{0} {1}", Text::stage(), row);
}

std::string HeroStarRankX(int starRank) {
    return FormatText("{0} {1}", Text::hero_rank(), starRank);
}

std::string BossLevel(int level) {
    return Text::boss() + " " + LevelX(level);
}

std::string TopWave(int completed, int waveCount) {
    return Text::top_wave() + ": " + XoutY(completed, waveCount);
}

// The parameter type is written with its namespace because this function's own name hides the enum
// inside Formatter. Only a Normal wave shows its number; the other two ignore it.
std::string WaveType(brackwold::WaveType type, int wave) {
    switch (type) {
    case brackwold::WaveType::Normal: return FormatText("{0} {1}", Text::wave(), wave);
    case brackwold::WaveType::CoinRush: return Text::coin_rush();
    case brackwold::WaveType::Boss: return Text::boss_fight();
    }
    // Reached only by a value outside the three enumerators, since each case above returns.
    throw std::out_of_range("type");
}

std::string CoinRushTutorialText() {
    return Text::bonus_wave() + ":\n" + Text::coin_rush_tutorial_description();
}

std::string AdRefillRemaining(int number) {
    return FormatText("{0}: {1}", Text::remaining_today(), Amount(number));
}

// Currencies without a sentence of their own share the general one, so a new currency works here
// before it has its own term.
std::string NotEnoughCurrency(CurrencyType type) {
    switch (type) {
    case CurrencyType::Coins: return Text::not_enough_coins();
    case CurrencyType::Gems: return Text::not_enough_gems();
    case CurrencyType::GuildToken: return Text::not_enough_guild_tokens();
    default: return Text::not_enough_currency();
    }
}

// Open is the status without a mark, so this gives the name and tag alone.
std::string GuildName(const PlayerText& name, int tag) {
    return GuildName(name, tag, GuildStatusType::Open);
}

// Players write the name, so it is escaped to show any rich text tags in it as plain characters
// instead of letting them act on the label. The tag and mark are added after escaping, because the
// mark is a sprite that must still be read as markup.
std::string GuildName(const PlayerText& name, int tag, GuildStatusType status) {
    const auto mark = [status]() -> std::string {
        switch (status) {
        case GuildStatusType::InviteOnly: return " " + InlineSprites::Mail;
        case GuildStatusType::ApprovalRequired: return " " + InlineSprites::Lock;
        default: return "";
        }
    };
    // A name too long for its place is cut before its tag, which tells it from guilds of like names, and its mark.
    return FormatText("{0}<keep>#{1}{2}</keep>", EscapeRichText(name), tag, mark());
}

std::string TalentRollsLeft(int rolls) {
    return FormatText("{0}{1} ({2})", InlineSprites::TalentRoll, Text::talent_rolls_left(), rolls);
}

std::string GetHeroPassNow() {
    return FormatText(Text::get_x_now(), Colorize(ToUpper(Text::battle_pass_premium_name()), Colors::BattlePassYellow));
}

// The format has three sections, for values above, below and at zero, so a bonus carries its sign
// but none at all is a plain 0. For example, 0.15 becomes 15 and reads +15%, while 0 reads 0%.
std::string CurrentCoinBonus(float fraction) {
    return FormatText("{0}: <color=#ffe568>{1:+0;-0;0}%</color>", Text::current_bonus_long(), fraction * 100);
}

// The days are used twice: as a number to choose the term's counted form, then as coloured text to
// fill its {0}.
std::string CurrentCoinBonusInterrupted(int days) {
    return FormatText(TranslateCounted(ScriptTerms::current_bonus_interrupted, days),
                      FormatText("<color=#0EEEF1>{0}</color>", days));
}

std::string ReceiveCoins(std::int64_t coins) {
    return FormatText(Text::receive_coins(), Colorize(Amount(coins), Colors::PowerUpHighlightColor));
}

// Takes whole percents, not a fraction: 25 reads 25%, where Percent would be given 0.25.
std::string RestoreHealth(int percent) {
    return FormatText(Text::restore_health(), Colorize(Amount(percent) + "%", Colors::PowerUpHighlightColor));
}

std::string BuyJewel(std::string_view jewelName) {
    return FormatText(Text::buy_jewel_x(), Colorize(jewelName, Colors::PowerUpHighlightColor));
}

std::string UnlocksWithEquipmentRarity(std::string_view rarityName, Color rarityColor) {
    return FormatText(Text::unlocks_with_equipment(), Colorize(rarityName, rarityColor));
}

std::string GuaranteedRarityInX(std::string_view rarityName, Color rarityColor, int pityCount) {
    return FormatText(Text::guaranteed_rarity_in_x(), Colorize(rarityName, rarityColor),
                      Colorize(Amount(pityCount), "FFEB04"));
}

std::string WatchAnAdAndGet(std::int64_t amount) {
    return FormatText(Text::watch_ad_get_x_energy(), Highlighted(amount));
}

std::string ClaimXEnergy(std::int64_t amount) {
    return FormatText(Text::claim_x_energy(), Highlighted(amount));
}

std::string GetXEnergy(int amount) {
    return FormatText(Text::get_x_energy(), Highlighted(amount));
}

std::string TalentReshuffleRemaining(int amount) {
    return FormatText(Text::talent_reshuffle_remaining(), Highlighted(amount));
}

// The multiplier skips Amount, which would drop its decimals: 1.5 reads 1.5x.
std::string GetAdventurePassNow(float gatePassMultiplier) {
    return FormatText(Text::adventure_fortified_gate_speed_up_pass(),
                      Colorize(FormatText("{0}x", gatePassMultiplier), Colors::HighLightBattlePass2));
}

// One sentence in two looks. A tooltip is aligned right, coloured whole in the rarity's colour and
// adds nothing to the size of the chance; elsewhere the chance is enlarged by 10 and the text is
// returned without colour, so rarityColor has no effect.
std::string TalentChanceDescription(std::string_view rarityName, Color rarityColor, std::string_view chance,
                                    bool isToolTip) {
    const std::string text =
        FormatText(Text::spin_chance_description(), rarityName, AddSize(chance, isToolTip ? 0 : 10));
    return isToolTip ? "<align=right>" + Colorize(text, rarityColor) : text;
}

// Three blocks with an empty line between each: the name, enlarged and in yellow, the saving with
// its level, and the time left in smaller print.
std::string RotatingHeroOfferDescription(std::string_view name, double secondsLeft, int level) {
    return FormatText("{0}<br><br>{1}<br><br>{2}", AddSize(Colorize(name, Colors::BattlePassYellow), 10),
                      FormatText(Text::save_time_and_resources(), Colorize(LevelX(level), Colors::BattlePassYellow)),
                      AddSize(OfferExpiresIn(secondsLeft), -10));
}

// Reads the board from JSON, words it in the player's language, then puts it into the format that
// the caller passes. Content that does not parse ends up as a null value and takes the same path
// as an object without fields: chapter 0 and no mode.
std::string ParseAchievementMedal(std::string_view content, std::string_view format) {
    Json medal;
    try {
        medal = ParseJson(content, "medal");
    } catch (const std::exception&) {
        // A medal that names no board still reads, with no chapter.
        medal = Json();
    }
    // Content such as a bare number or a list is valid JSON and raises no exception above, so both
    // fields are read only from an object.
    const int chapter = medal.is_object() ? medal.value("Chapter", 0) : 0;
    const std::string mode = medal.is_object() ? medal.value("Mode", std::string()) : std::string();
    std::string board = FormatText("{0} {1}", Text::chapter(), chapter);
    // Hard is added after the chapter, but Event replaces the whole board, so its chapter is not
    // shown. Chapter 7 in Hard reads as the chapter term, 7 and the hard term; any other mode
    // leaves just the first two.
    if (mode == "Hard")
        board += " " + Text::hard();
    else if (mode == "Event")
        board = ToLiveEventName(GameMode::Dungeon);
    return FormatText(format, board);
}

} // namespace brackwold::Formatter
