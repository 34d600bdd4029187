/*
 * Fills chat lines from values that the caller has already chosen, by setting texts, swapping
 * sprites and turning nodes on or off. Parts that a line may lack are tested for null first, so
 * that one base class serves lines with and without them. The achievement and shared-run lines
 * also decide whether they show at all. Both first undo what an earlier call left on the view,
 * then build up the new state.
 */
#include "game/online/guilds/panel/chat/guild_chat_message_views.h"

#include "base/format/format_text.h"
#include "base/text/decoration.h"
#include "game/localisation/script_localization.h"
#include "game/meta/chapters/area_config.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/inline_sprites.h"
#include "game/ui/format/number_formatter.h"
#include "game/ui/sprites_config.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace brackwold {

namespace {

/// The whole text as a whole number, or nothing: the texts come from other players' clients.
std::optional<std::int64_t> WholeNumber(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    // The parse has to stop exactly at the end of the text. "12" gives 12 and "-5" gives -5, while
    // "12a" stops early, " 12" does not start with a digit, and a number too large for 64 bits
    // reports an error, so these three give nothing.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}

} // namespace

void GuildChatMessageView::SetName(const std::string& text) {
    if (_name)
        _name->SetText(text);
}

void GuildChatMessageView::SetTheme(GuildChatMessageTheme theme) {
    // This test comes before the switch, so a view without a background ignores even a theme that
    // does not exist instead of throwing.
    if (!_background)
        return;
    switch (theme) {
    case GuildChatMessageTheme::Blue: _background->SetSprite(_sprites.GuildSystemBlue); break;
    case GuildChatMessageTheme::Red: _background->SetSprite(_sprites.GuildSystemRed); break;
    case GuildChatMessageTheme::Gray: _background->SetSprite(_sprites.GuildSystemGray); break;
    case GuildChatMessageTheme::Purple: _background->SetSprite(_sprites.GuildSystemPurple); break;
    default: throw std::out_of_range(FormatText("theme: {0}", static_cast<int>(theme)));
    }
}

void GuildChatMessageView::SetFlipped(bool flipped) {
    if (_layoutGroup)
        _layoutGroup->SetAlign(flipped ? Anchor::Left : Anchor::Right);
}

void AchievementMessageView::SetMessage(GuildChatMessageType type, const std::string& userName,
                                        const std::string& message) {
    const std::optional<std::int64_t> number = WholeNumber(message);
    const bool isArea =
        type == GuildChatMessageType::NewAreaUnlocked || type == GuildChatMessageType::NewHardAreaUnlocked;
    // Hidden first, so that each early return below leaves the line hidden, even if the view
    // showed something before. Only the end of the method shows it again, once icon and text are
    // both set.
    SetVisible(false);
    if (!number)
        return;
    if (type == GuildChatMessageType::GuildMissionComplete) {
        _icon->SetSprite(_guildMissionSprite);
        const std::string points = "  " + InlineSprites::GuildPoints + Formatter::Amount(*number);
        SetContent(FormatText(ScriptLocalization::guild_message_new_guild_mission_complete(), userName,
                              AddOutLine(Colorize(points, Colors::BattlePassNameYellow))));
    } else if (isArea) {
        const auto area = static_cast<AreaType>(*number);
        // The range is tested on the number before the cast. With a 32-bit enum, 4294967297 would
        // narrow to 1 and could pass for a defined area, but here it is refused as above 1000.
        if (*number < 0 || *number > 1000 || !IsDefined(area))
            return;
        // A defined area may still have no entry in the config. Without one there is no name to
        // show, so the line stays hidden.
        const auto found = std::ranges::find(_areas.AreaList, area, &AreaData::Type);
        if (found == _areas.AreaList.end())
            return;
        const bool hard = type == GuildChatMessageType::NewHardAreaUnlocked;
        _icon->SetSprite(hard ? _hardModeSprite : _normalModeSprite);
        SetContent(FormatText(ScriptLocalization::guild_message_new_area(), userName,
                              Colorize(found->Name(), Colors::GuildAchievementMessageHighlight),
                              hard ? ScriptLocalization::hard_mode() : ScriptLocalization::normal_mode()));
    } else {
        return;
    }
    SetVisible(true);
}

void BattlePassChatMessageView::SetShowLoadingCircle(bool loading) {
    if (ReactiveButton* claim = AcceptButton())
        claim->SetLoadingVisible(loading);
}

void BattlePassChatMessageView::SetIsOwn(bool own) {
    _claimGroup->SetActive(!own);
    // The background image is switched off together with the claim group, and comes back with it
    // when the view is given a line that can be claimed.
    if (Image* background = Background())
        background->SetEnabled(!own);
}

void ShareRunChatMessageView::SetMode(GameMode mode) {
    using enum GameMode;
    Node* const area = &_areaIcon->GetNode();
    Node* const icons[] = {area,           _normalIcon, _hardIcon,
                           _dungeonIcon,   _eventIcon,  _guildMissionIcon,
                           _adventureIcon, _arenaIcon,  _bossEventTicketIcon};
    Node* const groups[] = {_coinsGroup, _leagueGroup, _enemyGroup, _coinLine, _guildPointsGroup};
    // All the icons and groups go off before the mode's own go on. Otherwise a view that showed
    // Hard and now shows Arena would keep its area icon and coins.
    for (Node* node : icons)
        node->SetActive(false);
    for (Node* node : groups)
        node->SetActive(false);
    const auto show = [](std::initializer_list<Node*> nodes) {
        for (Node* node : nodes)
            node->SetActive(true);
    };
    // Brings back a view that an earlier playground mode had hidden.
    SetVisible(true);
    switch (mode) {
    case TestPlayground:
    case HeroPlayground: SetVisible(false); return;
    case Normal: show({area, _normalIcon, _coinsGroup, _enemyGroup, _coinLine}); break;
    // Dungeon shows the league group where Normal and Hard show the coins, and takes no area icon.
    case Dungeon: show({_dungeonIcon, _eventIcon, _leagueGroup, _enemyGroup, _coinLine}); break;
    case Hard: show({area, _hardIcon, _coinsGroup, _enemyGroup, _coinLine}); break;
    case GuildMission: show({_guildMissionIcon, _guildPointsGroup}); break;
    case Adventure: show({_normalIcon, _adventureIcon, _enemyGroup, _coinLine}); break;
    case Arena: show({_arenaIcon, _enemyGroup, _coinLine}); break;
    case BossEvent: show({_bossEventTicketIcon, _enemyGroup}); break;
    default: throw std::out_of_range(FormatText("gameMode: {0}", static_cast<int>(mode)));
    }
    Image* background = Background();
    if (!background)
        return;
    switch (mode) {
    case Hard: background->SetSprite(_redBackground); break;
    case GuildMission: background->SetSprite(_pinkBackground); break;
    case BossEvent: background->SetSprite(_bossEventBackground); break;
    // Normal, Dungeon, Adventure and Arena share blue. An unknown mode does not get this far, as
    // the first switch has thrown.
    default: background->SetSprite(_blueBackground); break;
    }
}

} // namespace brackwold
