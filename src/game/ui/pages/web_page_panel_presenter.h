#pragma once

#include "game/ui/pages/web_page_panel_view.h"
#include "game/ui/panels/panel_presenter.h"

namespace brackwold {

/// The base of panels that show a page. One on the internet opens in the browser, in place of the panel.
template <class TView>
class WebPagePanelPresenter : public PanelPresenter<TView> {
public:
    Task<> OpenAsync() override {
        return TryOpenInBrowser(*_links, Url()) ? CompletedTask() : PanelPresenter<TView>::OpenAsync();
    }

protected:
    virtual std::string Url() const = 0;
    void OnBeforeOpen() override { this->View().GoToUrl(Url()); }

private:
    Lazy<ILinkOpener> _links;
};

} // namespace brackwold
