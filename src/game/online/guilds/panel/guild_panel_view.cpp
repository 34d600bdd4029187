/*
 * Puts ready values into the guild panel's widgets and switches its faces by membership state.
 * GuildPreviewItemView serves both the search rows and the chat header, so some of its parts are
 * optional and checked for null.
 */
#include "game/online/guilds/panel/guild_panel_view.h"

#include "base/format/format_text.h"
#include "game/online/guilds/banner/guild_banner_view.h"
#include "game/online/guilds/i_guild_model.h"
#include "game/ui/format/number_formatter.h"

#include <stdexcept>

namespace brackwold {

void GuildPreviewItemView::SetMembersCount(int count) {
    if (_members)
        _members->SetActive(true);
    _membersCount->SetText(Formatter::XoutY(count, IGuildModel::MaxMembers));
}

// The requirement's frame and its text are checked separately, so a layout may have either, both
// or neither.
void GuildPreviewItemView::SetChapterRequirement(int chapter) {
    if (_requirement)
        _requirement->SetActive(true);
    if (_chapterRequirement)
        _chapterRequirement->SetText(Formatter::Amount(chapter));
}

void GuildPreviewItemView::SetFlag(const SpriteRef& flag) {
    if (!_flag)
        return;
    // An empty sprite hides the flag, so a language without one leaves no blank picture.
    _flag->SetActive(static_cast<bool>(flag));
    _flag->SetSprite(flag);
}

void GuildPreviewItemView::SetBanner(const GuildBannerData& banner, int league) {
    _banner->SetBanner(banner);
    _banner->SetLeague(league);
}

void SearchGuildView::SetNoGuildsFoundText(const std::string& text) {
    _noGuildsFoundText->SetText(text);
}

void SearchGuildView::SetSearchInProgress(bool searching) {
    _searchIcon->SetActive(!searching);
    _searchLoading->SetActive(searching);
}

void GuildPanelView::SetState(GuildMembershipState state) {
    // Checked before anything is switched, so a bad value leaves the present face whole.
    if (!IsDefined(state))
        throw std::out_of_range(FormatText("state: {0}", static_cast<int>(state)));
    const bool joined = state == GuildMembershipState::Joined;
    _loadingCircle->SetActive(state == GuildMembershipState::Unknown);
    _searchBackground->SetActive(!joined);
    _searchView->SetActive(state == GuildMembershipState::NoGuild);
    _chatView->SetVisible(joined);
    _chatBackground->SetActive(joined);
}

} // namespace brackwold
