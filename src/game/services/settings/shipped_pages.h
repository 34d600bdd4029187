#pragma once

#include "game/app/app_config.h"
#include "game/ui/pages/web_page_panel_presenter.h"

namespace brackwold {

class SupportPagePanelView final : public WebPagePanelView {
    COMPONENT(SupportPagePanelView);
};

/// The questions that players ask most, with the button that writes to support below them.
class SupportPagePanelPresenter final : public WebPagePanelPresenter<SupportPagePanelView> {
    std::string Url() const override { return _app.FaqSite; }

    const AppConfig& _app = Inject();
};

class StorePagePanelView final : public WebPagePanelView {
    COMPONENT(StorePagePanelView);
};

/// Where a player rates the game. A build that no store sells shows a page of its own in place of the store's.
class StorePagePanelPresenter final : public WebPagePanelPresenter<StorePagePanelView> {
    std::string Url() const override { return _app.GetPlatformStoreUrl(); }

    const AppConfig& _app = Inject();
};

} // namespace brackwold
