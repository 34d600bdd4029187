/*
 * Loads one player's profile and lays it out on the panel. An id from the trigger clears what the
 * previous profile had subscribed, opens the panel and starts SetupView, which fetches the record
 * through PlayerProfileModel and passes it to ShowProfile; that in turn fills the guild block and
 * the favorites. The three faces (loading, error, content) switch around this sequence. Two
 * lifetimes matter: subscriptions made once go to Lifetime(), those that belong to the shown
 * profile go to _loading. _backendUserId and _profile hold what the panel's buttons act on.
 */
#include "game/online/social/panels/profile_panel.h"

#include "base/format/format_text.h"
#include "engine/text/rich_text.h"
#include "game/app/platform/i_environment_provider.h"
#include "game/app/time/i_time_provider.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/meta/chapters/area_config.h"
#include "game/meta/collection/i_collection_model.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/modes/dungeon/time_limited_event_config.h"
#include "game/online/auth/i_authentication_service.h"
#include "game/online/backend/i_backend_service.h"
#include "game/online/i_backend_model.h"
#include "game/online/social/i_dummy_social_player_model.h"
#include "game/online/social/i_social_model.h"
#include "game/online/social/panels/rename_panel.h"
#include "game/online/social/panels/sign_in_prompt.h"
#include "game/online/social/social_picture.h"
#include "game/powerups/power_ups_config.h"
#include "game/run/player/heroes/hero_config.h"
#include "game/ui/format/formatter.h"
#include "game/ui/panels/i_panel_management_service.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace brackwold {

namespace {

std::string Number(std::int64_t value) {
    return Formatter::Amount(static_cast<double>(value));
}

// A stage below 1 counts as none: 0 gives "-", 1 gives the formatted number.
std::string DashBelowOne(std::int64_t value) {
    return value < 1 ? "-" : Number(value);
}

/// The placings of the three kinds of board, as "{tag}{count}" for each kind with one: "0" for none.
std::string Medals(std::int64_t normal, std::int64_t hard, std::int64_t event) {
    std::string text;
    const std::pair<std::int64_t, std::string> kinds[] = {
        {normal, InlineSprites::NormalChapter}, {hard, InlineSprites::HardChapter}, {event, InlineSprites::Dungeon}};
    // Counts of 2, 0 and 1 give the normal tag with 2, two spaces, and the event tag with 1; the
    // hard kind drops out, and the loop below strips the spaces after the last entry.
    for (const auto& [count, tag] : kinds)
        if (count >= 1)
            text += tag + Formatter::Amount(count) + "  ";
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text.empty() ? "0" : text;
}

// Placings counted on the boards come before the stored rank, whichever kind of board they are
// from: one second place and no first gives 2, even if HighestRankAchieved says 5. The stored rank
// is used only when none of the nine counts is above zero.
std::int64_t BestRank(const StatsData& stats) {
    if (stats.Number1CountNormal > 0 || stats.Number1CountHard > 0 || stats.Number1CountEvent > 0)
        return 1;
    if (stats.Number2CountNormal > 0 || stats.Number2CountHard > 0 || stats.Number2CountEvent > 0)
        return 2;
    if (stats.Number3CountNormal > 0 || stats.Number3CountHard > 0 || stats.Number3CountEvent > 0)
        return 3;
    return stats.HighestRankAchieved;
}

/// A profile can hold more claims than the viewer's own collection has bounties: the bar is then full, not past its
/// end.
void ShowBounties(ProfileBountyLineView& line, std::int64_t completed, std::int64_t total) {
    line.Value->SetText(Formatter::XoutY(completed, total));
    // With 12 completed of 10 the text still says so, while the slider runs from 0 to 12 and
    // stands at its end. The range is set first, so that the value already lies inside it.
    line.ProgressSlider->SetRange(0, static_cast<float>(std::max(completed, total)));
    line.ProgressSlider->SetValue(static_cast<float>(completed));
}

} // namespace

Task<PlayerProfileResponse> PlayerProfileModel::GetProfile(std::string backendUserId, CancellationToken token) {
    // A debug build looks among the dummies first, because they exist only in memory and not on
    // the backend; the lookup has to come before the id is moved into the request.
    if (_environment.IsDebugBuild())
        if (const SocialData* dummy = _dummies.DummyPlayers().Find(backendUserId))
            co_return PlayerProfileResponse{backendUserId, *dummy};
    const auto result = co_await _backend.GetProfile({std::move(backendUserId)}, token);
    // A failed call becomes an empty record, which SetupView recognises by its missing UserId.
    co_return result.Success() ? result.Data : PlayerProfileResponse{};
}

void PlayerProfilePanelPresenter::Initialize() {
    _trigger.OnOpenPlayer()
        .Subscribe([this](const std::string& id) {
            // Every profile is the backend's, which answers only a signed-in player; a board that still shows rows
            // after a sign-out asks for the sign-in, as the social buttons do.
            if (!_authentication.IsAuthenticated().Value()) {
                Panels().Open<LogForSocialPanelView>();
                return;
            }
            // Ends the previous profile's subscriptions before the new id is stored; SetupView
            // then takes its token from the cleared _loading.
            _loading.Clear();
            _backendUserId = id;
            Open();
            SetupView(id).Forget();
        })
        .AddTo(Lifetime());
}

// These handlers are subscribed once and outlast a single profile. They read _backendUserId and
// _profile at the moment of the tap, so they need no new subscription when another profile opens.
void PlayerProfilePanelPresenter::InitializeView() {
    View()
        .RenameButton->OnButtonClicked()
        .Subscribe([this] { Panels().Open<PlayerNameChangePanelView>(); })
        .AddTo(Lifetime());
    View()
        .ReportButton->OnButtonClicked()
        .Subscribe([this] { _trigger.ReportPlayer(_backendUserId, _profile); })
        .AddTo(Lifetime());
    View().MedalsInfo->SetFlipped(true);
    View().MedalsInfoButton->OnButtonClicked().Subscribe([this] { View().MedalsInfo->Trigger(); }).AddTo(Lifetime());
    _backendModel.LastAchievementsSyncTime()
        .Subscribe([this](const std::optional<DateTimeOffset>& counted) {
            // A stored time of zero counts as never synchronised and shows a dash like a missing
            // one.
            const bool known = counted && counted->ToUnixTimeMilliseconds() != 0;
            View().MedalsInfo->SetText(FormatText(ScriptLocalization::medals_info(),
                                                  known ? Formatter::TimeAgo(_time.UtcNow() - *counted) : "-"));
        })
        .AddTo(Lifetime());
}

void PlayerProfilePanelPresenter::SetFaces(bool loading, bool failed) {
    View().LoadingGroup->SetActive(loading);
    View().ErrorGroup->SetActive(failed);
    View().Content->SetActive(!loading && !failed);
}

Task<> PlayerProfilePanelPresenter::SetupView(std::string userId) {
    SetFaces(true, false);
    // Taken before the first await: should another profile open while the statistics are being
    // sent, this call still asks with its own token and not the newer profile's.
    const CancellationToken token = _loading.Token();
    // The own statistics go out first, so the profile read afterwards can already include them.
    if (userId == _social.UserId())
        co_await _social.UpdateStats();
    PlayerProfileResponse profile = co_await _profiles.GetProfile(userId, token);
    // ShowProfile dereferences SocialData and the owner check dereferences UserId, so a record
    // lacking either stops here with the error face.
    if (!profile.UserId || profile.UserId->empty() || !profile.SocialData) {
        SetFaces(false, true);
        co_return;
    }
    _profile = std::move(profile);
    const bool isOwner = *_profile.UserId == _social.UserId();
    ShowProfile(_profile, isOwner);
    if (isOwner) {
        // The own name follows the document, so that a rename shows as soon as the backend has written it.
        _social.Data()
            .Filter([](const std::shared_ptr<const SocialData>& data) { return data->IsInitialized; })
            .Subscribe([this](const std::shared_ptr<const SocialData>& data) {
                View().NameText->SetText(EscapeRichText(data->Name.value_or("")));
            })
            .AddTo(_loading);
    }
    // Last, so the content appears only once it has been filled.
    SetFaces(false, false);
}

void PlayerProfilePanelPresenter::ShowProfile(const PlayerProfileResponse& profile, bool isOwner) {
    PlayerProfilePanelView& view = View();
    const SocialData& social = *profile.SocialData;
    const StatsData stats = social.Stats.value_or(StatsData{});
    const DateTimeOffset now = _time.UtcNow();
    view.NameText->SetText(EscapeRichText(social.Name.value_or("")));
    view.OwnerGroup->SetActive(isOwner);
    view.OtherPlayerGroup->SetActive(!isOwner);
    view.LastActivityGroup->SetActive(!isOwner);
    view.LastActivity->SetText(ScriptLocalization::last_activity() + " " +
                               Formatter::TimeAgo(now - DateTimeOffset::FromUnixTimeMilliseconds(social.LastOnline)));
    view.PlayingFor->SetText(
        Formatter::PlayingFor(now - DateTimeOffset::FromUnixTimeMilliseconds(stats.InstallationDate)));
    ShowPicture(*view.Portrait, social.Picture.value_or(""), _heroes);
    // A pass counts only while its end, in Unix milliseconds, lies ahead; an expired one of type 1
    // gives the plain white name and frame.
    const bool ownsPass = social.BattlePass && social.BattlePass->BattlePassType == 1 &&
                          social.BattlePass->CurrentPassShouldEnd > now.ToUnixTimeMilliseconds();
    const Color nameColor = ownsPass ? Colors::BattlePassNameYellow : Color{1, 1, 1, 1};
    view.CharacterFrame->SetColor(nameColor);
    view.NameText->SetColor(nameColor);

    // Progress is capped at the last chapter the area configuration knows: with 40 chapters there,
    // a stored 45 shows as 40. Hard mode at 0 shows a dash instead.
    const int last = _areas.LastChapter();
    view.Chapter->Set(Formatter::Amount(std::min(stats.HighestUnlockedChapter, last)));
    view.ChapterHard->Set(stats.HighestUnlockedChapterHard == 0
                              ? "-"
                              : Formatter::Amount(std::min(stats.HighestUnlockedChapterHard, last)));
    view.HighestLevelAchieved->Set(Number(stats.MaxLevel));
    view.HeroLevel->Set(Number(stats.HeroesLevel));
    view.HeroesUnlocked->Set(
        Formatter::XoutY(stats.HeroesUnlocked, static_cast<std::int64_t>(_heroes.Heroes().size())));
    view.TalentLevel->Set(Number(stats.TalentLevel));
    view.EquipmentLevel->Set(Number(stats.EquipmentLevel));
    view.Number1Count->Set(Medals(stats.Number1CountNormal, stats.Number1CountHard, stats.Number1CountEvent));
    view.Number2Count->Set(Medals(stats.Number2CountNormal, stats.Number2CountHard, stats.Number2CountEvent));
    view.Number3Count->Set(Medals(stats.Number3CountNormal, stats.Number3CountHard, stats.Number3CountEvent));
    view.HighestRankAchieved->Set(Formatter::Amount(BestRank(stats)));
    view.TotalRuns->Set(Number(stats.MatchesWon + stats.MatchesLost));
    view.TotalWins->Set(Number(stats.MatchesWon));
    view.EnemiesKilled->Set(Number(stats.TotalEnemiesKilled));
    view.MostKillsInRun->Set(Number(stats.MostEnemiesKilledInRun));
    view.CoinLooted->Set(Number(stats.TotalCoinsLooted));
    view.BiggestCoinRush->Set(Number(stats.BiggestCoinRush));
    view.CurrentLoginStreak->Set(Number(stats.LoginStreakCurrent));
    view.HighestLoginStreak->Set(Number(stats.LoginStreakMaximum));
    view.CurrentLeagueName->Set(_leagues.GetLeagueSettings(stats.CurrentLeague).LeagueName());
    view.CurrentLeague->Set(Number(stats.CurrentLeague));
    view.GoldCount->Set(Number(stats.TimiLimitedEventGoldCount));
    view.SilverCount->Set(Number(stats.TimiLimitedEventSilverCount));
    view.BronzeCount->Set(Number(stats.TimiLimitedEventBronzeCount));
    view.IronCount->Set(Number(stats.TimiLimitedEventIronCount));
    view.DungeonHighestLevel->Set(Number(stats.DungeonHighestLevelReached));
    view.DungeonMostKillsInCurrentLeague->Set(Number(stats.DungeonMostKillsInCurrentLeague));
    view.CurrentArenaStage->Set(DashBelowOne(stats.CurrentArenaStage));
    view.HighestArenaStage->Set(DashBelowOne(stats.HighestArenaStage));

    const auto& adventures = stats.AdventureProgress;
    int saved = 0;
    // The maximum stands for no completed adventure and ends up as a dash. For a completed one the
    // difference is cut to whole thousands: 90,500 gives 90.
    std::int64_t fastest = std::numeric_limits<std::int64_t>::max();
    for (const auto& [id, adventure] : adventures) {
        // An id may be present without a record; it is skipped here but still counts towards the
        // adventures participated in.
        if (!adventure)
            continue;
        saved += adventure->IsHeroSaved ? 1 : 0;
        if (adventure->IsCompleted)
            fastest = std::min(fastest, (adventure->LastStageCompletedTime - adventure->StartTime) / 1000);
    }
    view.AdventuresParticipated->Set(adventures.Count() == 0 ? "-"
                                                             : Number(static_cast<std::int64_t>(adventures.Count())));
    view.AdventuresHeroesSaved->Set(adventures.Count() == 0 ? "-" : Formatter::Amount(saved));
    view.AdventuresFastestTimeToComplete->Set(
        fastest == std::numeric_limits<std::int64_t>::max() ? "-" : Formatter::LongTime(static_cast<double>(fastest)));
    // The stage that the player reached in the adventure that runs for the viewer now.
    const std::optional<AdventureStatisticsData>* current = adventures.Find(_adventure.AdventureId());
    // Two checks are needed, since Find gives null for an unknown id and the entry it finds may
    // itself be empty.
    view.AdventuresCurrentAdventureStage->Set(_adventure.State().Value() == AdventureStateType::Active && current &&
                                                      *current
                                                  ? Formatter::Amount((*current)->CurrentStage)
                                                  : "-");
    // The completed bounties are the profile's, the totals the viewer's own collection's.
    const CollectionProgressDTO& bounties = _collection.BountyProgress().Value();
    ShowBounties(*view.BountyProgressMinions, stats.EnemiesBountiesCompleted,
                 bounties.RegularAndEliteEnemiesBounties());
    ShowBounties(*view.BountyProgressBosses, stats.BossesBountiesCompleted, bounties.Bosses.EnemiesBounties);

    // Its handlers go to _loading, like the favorites' below, so they end with this profile.
    SetupGuildBlock(isOwner, social);

    // League 0 hides the whole block; its figures are still written but not seen.
    view.BossEventBlock->SetActive(stats.BossEventHighestLeague != 0);
    view.Rank1ReachedCount->Set(Formatter::Amount(stats.BossEventRank1ReachedCount));
    view.Rank2ReachedCount->Set(Formatter::Amount(stats.BossEventRank2ReachedCount));
    view.Rank3ReachedCount->Set(Formatter::Amount(stats.BossEventRank3ReachedCount));
    view.HighestDamage->Set(Number(stats.BossEventHighestScore));
    view.HighestLeague->Set(Formatter::Amount(stats.BossEventHighestLeague));
    SetupFavorites(stats);
}

void PlayerProfilePanelView::HideToolTips() {
    for (const auto* tiles : {&FavoriteWeapons, &FavoriteTomes})
        for (ProfileFavoriteView* tile : *tiles)
            tile->SpeechBubble->SetVisible(false);
}

namespace {

/// The first three ids of a comma-separated list; a part that is empty or no defined id leaves its tile hidden.
template <typename Id, typename Show>
void ShowFavorites(const std::string& list, const std::vector<ProfileFavoriteView*>& tiles, Show show) {
    // The tiles are reused from profile to profile, so all are hidden before the list decides
    // which come back.
    for (ProfileFavoriteView* tile : tiles)
        tile->SetActive(false);
    std::size_t start = 0;
    // With "3,,7" the parts are 3, an empty one and 7: the first and third tiles show if both ids
    // are defined, and the second stays hidden rather than moving 7 forward. After the last part
    // start is one past the list's size, which ends the loop.
    for (std::size_t i = 0; i < std::min<std::size_t>(3, tiles.size()) && start <= list.size(); ++i) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string_view part(list.data() + start, comma - start);
        start = comma + 1;
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The whole part must be a number: "12x" stops early and " 5" fails at the space, and both
        // are skipped, as is a number too large for int.
        if (part.empty() || error != std::errc() || end != part.data() + part.size() ||
            !IsDefined(static_cast<Id>(value)))
            continue;
        tiles[i]->SetActive(true);
        show(*tiles[i], static_cast<Id>(value));
    }
}

// Reads the flags that ShowFavorites has set, so it must run after it.
bool AnyShown(const std::vector<ProfileFavoriteView*>& tiles) {
    return std::ranges::any_of(tiles, [](const ProfileFavoriteView* tile) { return tile->GetNode().IsActiveSelf(); });
}

} // namespace

void PlayerProfilePanelPresenter::SetupFavorites(const StatsData& stats) {
    PlayerProfilePanelView& view = View();
    const auto setup = [this](ProfileFavoriteView& tile, const SpriteRef& icon, const std::string& name) {
        tile.Icon->SetSprite(icon);
        tile.SpeechBubble->SetText(name);
        // Bound to _loading because the same tile is set up again for the next profile; a lasting
        // subscription would add one more handler each time.
        tile.Button->OnButtonClicked().Subscribe([&tile] { tile.SpeechBubble->Trigger(); }).AddTo(_loading);
    };
    ShowFavorites<WeaponId>(stats.FavoriteWeapon, view.FavoriteWeapons, [&](ProfileFavoriteView& tile, WeaponId id) {
        // A weapon without a configuration keeps its tile and icon, with an empty name in the
        // bubble.
        const WeaponData* weapon = _powerUps.FindWeaponConfig(id);
        setup(tile, _items.GetPowerUp(id).Icon, weapon ? weapon->Name() : std::string());
    });
    // Every tome's item has the one book for its icon; the tome's own picture tells them apart, as in a chest.
    ShowFavorites<TomeId>(stats.FavoriteUtil, view.FavoriteTomes, [&](ProfileFavoriteView& tile, TomeId id) {
        const TomeData& tome = _powerUps.GetTomeConfig(id);
        setup(tile, tome.Icon, tome.Name());
    });
    view.FavoriteWeaponsBlock->SetActive(AnyShown(view.FavoriteWeapons));
    view.FavoriteTomesBlock->SetActive(AnyShown(view.FavoriteTomes));
}

} // namespace brackwold
