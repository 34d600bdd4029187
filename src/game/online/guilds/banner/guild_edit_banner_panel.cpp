/*
 * Runs the banner editor as a task the caller awaits. EditBanner moves five selectors to the given
 * banner, a selector's index is written into _bannerData and redrawn on the preview, and Save
 * hands that banner over. _pending holds the promise of the one edit under way, and saving,
 * closing or a new edit settles it.
 */
#include "game/online/guilds/banner/guild_edit_banner_panel.h"

#include "game/ui/format/number_formatter.h"

#include <string>
#include <vector>

namespace brackwold {

void GuildEditBannerPanelPresenter::InitializeView() {
    GuildEditBannerPanelView& view = View();
    Bind(*view.Frame, _config.BannerFrames.size(), &GuildBannerData::Frame);
    Bind(*view.FrameColor, _config.BannerFrameColors.size(), &GuildBannerData::FrameColor);
    Bind(*view.Pattern, _config.BannerPatterns.size(), &GuildBannerData::BgPattern);
    Bind(*view.PatternColor, _config.BannerPatternColors.size(), &GuildBannerData::BgColor);
    Bind(*view.Icon, _config.BannerIcons.size(), &GuildBannerData::Icon);
    view.UpdateButton->OnButtonClicked().Subscribe([this] { Save(); }).AddTo(Lifetime());
}

// Options are labelled by their index, from 0 to count - 1. The member pointer lets one routine
// serve all five parts, and a negative index is stored as 0.
void GuildEditBannerPanelPresenter::Bind(HorizontalSelector& selector, std::size_t count, int GuildBannerData::* part) {
    std::vector<std::string> options;
    options.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        options.push_back(Formatter::Amount(i));
    selector.SetOptions(std::move(options));
    selector.CurrentOptionIndex()
        .Subscribe([this, part](int index) {
            _bannerData.*part = std::max(0, index);
            View().BannerView->SetBanner(_bannerData);
        })
        .AddTo(Lifetime());
}

Task<GuildBannerData> GuildEditBannerPanelPresenter::EditBanner(GuildBannerData currentBanner) {
    GuildEditBannerPanelView& view = View();
    view.Frame->SetIndex(currentBanner.Frame);
    view.FrameColor->SetIndex(currentBanner.FrameColor);
    view.Pattern->SetIndex(currentBanner.BgPattern);
    view.PatternColor->SetIndex(currentBanner.BgColor);
    view.Icon->SetIndex(currentBanner.Icon);
    // An edit still awaited ends as cancelled; emplace alone would drop its promise unsettled.
    if (_pending)
        _pending->TrySetCanceled();
    _pending.emplace();
    Task<GuildBannerData> chosen = _pending->GetTask();
    Open();
    return chosen;
}

void GuildEditBannerPanelPresenter::Save() {
    if (_pending)
        _pending->TrySetResult(_bannerData);
    // Cleared before closing, so that CloseAsync finds nothing left to cancel.
    _pending.reset();
    Close();
}

Task<> GuildEditBannerPanelPresenter::CloseAsync() {
    if (_pending)
        _pending->TrySetCanceled();
    _pending.reset();
    co_await PanelPresenter::CloseAsync();
}

} // namespace brackwold
