/*
 * Gives the presenter of a player's profile a set of widgets to fill and switch on or off. Small
 * line and tile components wrap a label, a bar or an icon, and the panel view points at the
 * instances for the different values. There is hardly any logic here: what to show, and which
 * groups are visible, is decided by the presenter. The pointers start out null and nothing in this
 * header fills or checks them, so they must be set before the presenter uses the view.
 */
#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/slider.h"
#include "engine/text/label.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/panels/panel_view.h"
#include "game/ui/widgets/speech_bubble.h"

namespace brackwold {

// A forward declaration is enough because the view only stores a pointer; code that calls into the
// item has to include its full header.
class GuildPreviewItemView;

/// One line of the profile: its caption is the template's, its value the presenter's.
class ProfileStatLineView final : public Component {
public:
    Label* Value = nullptr;

    // Passes the text on unchanged and without a null check, so Value must be set by then, and
    // text written by another player must be escaped by the caller.
    void Set(const std::string& text) { Value->SetText(text); }

    COMPONENT(ProfileStatLineView, Value);
};

/// A bounty line: its text, and a bar whose end is the larger of the claimed count and the total.
class ProfileBountyLineView final : public Component {
public:
    Label* Value = nullptr;
    // With a total of 10 and 12 claimed the bar ends at 12, not 10. Unlike the plain line there is
    // no setter, so the code that fills this line has to keep the text and the bar in step itself.
    Slider* ProgressSlider = nullptr;

    COMPONENT(ProfileBountyLineView, Value, ProgressSlider);
};

/// A favourite weapon or tome: its icon, with its name in a bubble that a tap shows.
class ProfileFavoriteView final : public Component {
public:
    ReactiveButton* Button = nullptr;
    Image* Icon = nullptr;
    // Each tile has a bubble of its own, so opening one does not by itself close another; the
    // panel's HideToolTips covers them all.
    SpeechBubbleView* SpeechBubble = nullptr;

    COMPONENT(ProfileFavoriteView, Button, Icon, SpeechBubble);
};

/// A player's public profile: loading, error and content faces; the owner's rename button, the others' report button.
class PlayerProfilePanelView final : public PanelView {
public:
    // The presenter's SetFaces takes only a loading and a failed flag, so the state of Content has
    // to follow from those two.
    Node* LoadingGroup = nullptr;
    Node* ErrorGroup = nullptr;
    Node* Content = nullptr;
    // Ownership picks between this group and the next; the presenter passes it on as the isOwner
    // argument of ShowProfile.
    Node* OwnerGroup = nullptr;
    Node* OtherPlayerGroup = nullptr;
    Node* LastActivityGroup = nullptr;
    Image* Portrait = nullptr;
    Image* CharacterFrame = nullptr;
    // May hold a name that another player typed. The report panel escapes the same name before it
    // calls SetText, and this label needs the same care.
    Label* NameText = nullptr;
    Label* LastActivity = nullptr;
    Label* PlayingFor = nullptr;
    ReactiveButton* RenameButton = nullptr;
    ReactiveButton* ReportButton = nullptr;
    Node* BossEventBlock = nullptr;

    // The stat lines from here on share one type, so the compiler cannot notice a value that is
    // written to the wrong line; the field name is the only guide.
    ProfileStatLineView* Chapter = nullptr;
    ProfileStatLineView* ChapterHard = nullptr;
    ProfileStatLineView* HighestLevelAchieved = nullptr;
    ProfileStatLineView* HeroLevel = nullptr;
    ProfileStatLineView* HeroesUnlocked = nullptr;
    ProfileStatLineView* TalentLevel = nullptr;
    ProfileStatLineView* EquipmentLevel = nullptr;
    ReactiveButton* MedalsInfoButton = nullptr;
    /// When the backend last counted the places.
    SpeechBubbleView* MedalsInfo = nullptr;
    ProfileStatLineView* Number1Count = nullptr;
    ProfileStatLineView* Number2Count = nullptr;
    ProfileStatLineView* Number3Count = nullptr;
    ProfileStatLineView* HighestRankAchieved = nullptr;
    ProfileStatLineView* TotalRuns = nullptr;
    ProfileStatLineView* TotalWins = nullptr;
    ProfileStatLineView* EnemiesKilled = nullptr;
    ProfileStatLineView* MostKillsInRun = nullptr;
    ProfileStatLineView* CoinLooted = nullptr;
    ProfileStatLineView* BiggestCoinRush = nullptr;
    ProfileStatLineView* CurrentLoginStreak = nullptr;
    ProfileStatLineView* HighestLoginStreak = nullptr;
    ProfileStatLineView* CurrentLeagueName = nullptr;
    ProfileStatLineView* CurrentLeague = nullptr;
    ProfileStatLineView* GoldCount = nullptr;
    ProfileStatLineView* SilverCount = nullptr;
    ProfileStatLineView* BronzeCount = nullptr;
    ProfileStatLineView* IronCount = nullptr;
    ProfileStatLineView* DungeonHighestLevel = nullptr;
    ProfileStatLineView* DungeonMostKillsInCurrentLeague = nullptr;
    ProfileStatLineView* CurrentArenaStage = nullptr;
    ProfileStatLineView* HighestArenaStage = nullptr;
    ProfileStatLineView* AdventuresParticipated = nullptr;
    ProfileStatLineView* AdventuresCurrentAdventureStage = nullptr;
    ProfileStatLineView* AdventuresFastestTimeToComplete = nullptr;
    ProfileStatLineView* AdventuresHeroesSaved = nullptr;
    // The two bounty lines have their own type because they carry a bar besides the text, so
    // ProfileStatLineView::Set is not available on them.
    ProfileBountyLineView* BountyProgressMinions = nullptr;
    ProfileBountyLineView* BountyProgressBosses = nullptr;
    ProfileStatLineView* Rank1ReachedCount = nullptr;
    ProfileStatLineView* Rank2ReachedCount = nullptr;
    ProfileStatLineView* Rank3ReachedCount = nullptr;
    ProfileStatLineView* HighestDamage = nullptr;
    ProfileStatLineView* HighestLeague = nullptr;
    // The shown player's guild, and what the viewer may do about the player in it.
    Node* GuildGroup = nullptr;
    Node* GuildStatusGroup = nullptr;
    ProfileStatLineView* GuildRank = nullptr;
    ProfileStatLineView* GuildLeague = nullptr;
    ProfileStatLineView* GuildPointsCurrentEvent = nullptr;
    ProfileStatLineView* GuildRunsInCurrentEvent = nullptr;
    ProfileStatLineView* GuildPointsTotal = nullptr;
    ProfileStatLineView* GuildRunsInTotal = nullptr;
    GuildPreviewItemView* GuildPreviewItem = nullptr;
    // Holds the actions on the shown player. Which of them the viewer may use depends on the
    // viewer's rank, so the buttons are separate fields that can be shown one by one.
    Node* GuildManagementGroup = nullptr;
    ReactiveButton* KickButton = nullptr;
    ReactiveButton* DemoteButton = nullptr;
    ReactiveButton* PromoteButton = nullptr;
    // The presenter's matching task, TakeOverGuild, takes no player id, unlike those for kicking,
    // demoting and promoting.
    ReactiveButton* BecomeLeaderButton = nullptr;
    /// Three tiles each, under a heading; a list with no tile shown hides its heading too.
    Node* FavoriteWeaponsBlock = nullptr;
    Node* FavoriteTomesBlock = nullptr;
    // The type does not enforce the three tiles, so code that fills them should go by the vector's
    // size. With two favourites, the third tile is left over and has to be hidden.
    std::vector<ProfileFavoriteView*> FavoriteWeapons;
    std::vector<ProfileFavoriteView*> FavoriteTomes;

    /// Hides the bubbles of every favourite.
    void HideToolTips();

    // Names every field declared above. A field added to the class has to be added to this list
    // too, or the list no longer matches the class.
    COMPONENT(PlayerProfilePanelView, LoadingGroup, ErrorGroup, Content, OwnerGroup, OtherPlayerGroup,
              LastActivityGroup, Portrait, CharacterFrame, NameText, LastActivity, PlayingFor, RenameButton,
              ReportButton, BossEventBlock, Chapter, ChapterHard, HighestLevelAchieved, HeroLevel, HeroesUnlocked,
              TalentLevel, EquipmentLevel, MedalsInfoButton, MedalsInfo, Number1Count, Number2Count, Number3Count,
              HighestRankAchieved, TotalRuns, TotalWins, EnemiesKilled, MostKillsInRun, CoinLooted, BiggestCoinRush,
              CurrentLoginStreak, HighestLoginStreak, CurrentLeagueName, CurrentLeague, GoldCount, SilverCount,
              BronzeCount, IronCount, DungeonHighestLevel, DungeonMostKillsInCurrentLeague, CurrentArenaStage,
              HighestArenaStage, AdventuresParticipated, AdventuresCurrentAdventureStage,
              AdventuresFastestTimeToComplete, AdventuresHeroesSaved, BountyProgressMinions, BountyProgressBosses,
              Rank1ReachedCount, Rank2ReachedCount, Rank3ReachedCount, HighestDamage, HighestLeague, GuildGroup,
              GuildStatusGroup, GuildRank, GuildLeague, GuildPointsCurrentEvent, GuildRunsInCurrentEvent,
              GuildPointsTotal, GuildRunsInTotal, GuildPreviewItem, GuildManagementGroup, KickButton, DemoteButton,
              PromoteButton, BecomeLeaderButton, FavoriteWeaponsBlock, FavoriteTomesBlock, FavoriteWeapons,
              FavoriteTomes);
};

} // namespace brackwold
