#pragma once

#include "game/online/guilds/banner/guild_banner_view.h"
#include "game/online/guilds/banner/i_guild_edit_banner_panel_presenter.h"
#include "game/ui/controls/horizontal_selector.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

#include <optional>

namespace brackwold {

class GuildEditBannerPanelView final : public PanelView {
public:
    GuildBannerView* BannerView = nullptr;
    HorizontalSelector* Frame = nullptr;
    HorizontalSelector* FrameColor = nullptr;
    HorizontalSelector* Pattern = nullptr;
    HorizontalSelector* PatternColor = nullptr;
    HorizontalSelector* Icon = nullptr;
    ReactiveButton* UpdateButton = nullptr;

    COMPONENT(GuildEditBannerPanelView, BannerView, Frame, FrameColor, Pattern, PatternColor, Icon, UpdateButton);
};

/// Picks a banner's five parts on a preview. The selectors stop at their ends, so a banner whose indices lie past
/// the lists opens on each list's last entry.
class GuildEditBannerPanelPresenter final : public PanelPresenter<GuildEditBannerPanelView>,
                                            public IGuildEditBannerPanelPresenter {
public:
    Task<GuildBannerData> EditBanner(GuildBannerData currentBanner) override;
    Task<> CloseAsync() override;

private:
    void InitializeView() override;
    void Bind(HorizontalSelector& selector, std::size_t count, int GuildBannerData::* part);
    void Save();

    const IGuildConfig& _config = Inject();
    std::optional<TaskCompletionSource<GuildBannerData>> _pending;
    GuildBannerData _bannerData;
};

} // namespace brackwold
