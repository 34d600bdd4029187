/*
 * Declares the functions that word the game's labels, each giving back a finished std::string in
 * the player's language. Callers pass raw numbers, or texts that are already worded, and the
 * functions add the translated sentence, digit grouping and colours. GuildName alone takes
 * PlayerText and escapes it; the other functions defined with it pass their string_view arguments
 * on unescaped, so rich text in them can take effect.
 */
#pragma once

#include "base/math/color.h"
#include "base/text/player_text.h"
#include "game/economy/currency_type.h"
#include "game/online/guilds/guild_status_type.h"
#include "game/run/game_mode.h"
#include "game/run/wave_type.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace brackwold::Formatter {

std::string MaxValue(std::string_view value);
std::string MultiplyRewardsByX(int coefficient);
std::string ReachChapter(int chapter);
std::string UpToDescription(std::string_view content);
std::string UpToRandomScrolls(std::string_view content);
std::string LevelX(int level);
std::string LevelXShort(int level);
std::string WaveXCleared(int wave);
// Takes texts, not numbers, so the caller formats both parts first.
std::string WinChapterXOf(std::string_view x, std::string_view of);
std::string UnlockHeroX(std::string_view hero);
std::string BuyX(std::string_view item);
std::string ContainsEquipment(std::string_view item, std::string_view item2);
std::string XUnlocked(std::string_view unlocked);
std::string AppearsIn(std::string_view appearances);
std::string XAndX(std::string_view x, std::string_view y);
std::string StageXCompleted(int row);
std::string ReachStage(int row);
std::string XOffer(std::string_view x);
std::string AutoSelectCoinStashAmount(std::int64_t amount);
// The rank reached comes first, then the highest one.
std::string Rank(int rank, int maxRank);
std::string GrowthFundDescription(std::int64_t totalGems);
std::string GrowthFundReachChapter(int chapter);
std::string PlusXFirstTimeBonus(std::string_view bonus);
std::string DayX(int day);
std::string YouHaveXFreeRestores(int amount);
std::string Stock(int stock);

std::string BattlePassLastReward(std::string_view payoutName, std::string_view pointsRequired);
// A fraction from 0 to 1 for 0% to 100%, shown without decimals.
std::string AutoSelectDescription(float fraction);
// Only GameMode::Hard is named in the text; other modes read alike.
std::string NewYearsBoostReachChapter(std::string_view areaName, int areaChapter, GameMode mode);
std::string BonusReward(std::string_view reward);
std::string StageX(int row);
std::string HeroStarRankX(int starRank);
std::string BossLevel(int level);
// Waves completed come first: 12 and 50 end in 12/50.
std::string TopWave(int completed, int waveCount);
// Throws std::out_of_range for a type outside the enum; the wave matters only for a Normal one.
std::string WaveType(brackwold::WaveType type, int wave);
std::string CoinRushTutorialText();
std::string AdRefillRemaining(int number);
std::string NotEnoughCurrency(CurrencyType type);
/// A guild's name, as its founder wrote it, with its tag, which a label that cuts the name keeps whole.
std::string GuildName(const PlayerText& name, int tag);
/// With a mark for a guild that one cannot simply join.
std::string GuildName(const PlayerText& name, int tag, GuildStatusType status);
std::string TalentRollsLeft(int rolls);
std::string GetHeroPassNow();
// A fraction, which may be negative: -0.1 shows -10%.
std::string CurrentCoinBonus(float fraction);
std::string CurrentCoinBonusInterrupted(int days);
std::string ReceiveCoins(std::int64_t coins);
// A whole percentage, unlike the fraction that CurrentCoinBonus takes.
std::string RestoreHealth(int percent);
std::string BuyJewel(std::string_view jewelName);
std::string UnlocksWithEquipmentRarity(std::string_view rarityName, Color rarityColor);
// The name is coloured in rarityColor, and the count has a fixed colour of its own.
std::string GuaranteedRarityInX(std::string_view rarityName, Color rarityColor, int pityCount);
std::string WatchAnAdAndGet(std::int64_t amount);
std::string ClaimXEnergy(std::int64_t amount);
std::string GetXEnergy(int amount);
std::string TalentReshuffleRemaining(int amount);
std::string GetAdventurePassNow(float gatePassMultiplier);
std::string GuildEventOfferDescription(std::int64_t ownTickets, std::int64_t guildTickets, std::int64_t gems);
// Without isToolTip the result carries no colour and rarityColor is ignored, so the label must
// bring its own.
std::string TalentChanceDescription(std::string_view rarityName, Color rarityColor, std::string_view chance,
                                    bool isToolTip = false);
// The time left is written once into the text, so a running countdown needs a new call for each
// change.
std::string RotatingHeroOfferDescription(std::string_view name, double secondsLeft, int level);
/// A monthly board's medal: `format` with the board that the content names ({"Chapter", "Mode"}) as {0}.
std::string ParseAchievementMedal(std::string_view content, std::string_view format);

} // namespace brackwold::Formatter
