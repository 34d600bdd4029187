/*
 * Opens a web page panel on the address that its trigger delivers. The presenter keeps that
 * address, and the base class asks for it through Url().
 */
#pragma once

#include "game/ui/pages/i_probabilities_panel_trigger.h"
#include "game/ui/pages/web_page_panel_presenter.h"

namespace brackwold {

class ProbabilitiesPanelView final : public WebPagePanelView {
    COMPONENT(ProbabilitiesPanelView);
};

/// Shows the drop rates that were last asked for.
class ProbabilitiesPanelPresenter final : public WebPagePanelPresenter<ProbabilitiesPanelView> {
public:
    void Initialize() override {
        _trigger.OnOpen()
            .Subscribe([this](const std::string& url) {
                // Stored before Open, so that the panel opens on the new address and not the
                // previous one.
                _url = url;
                Open();
            })
            .AddTo(Lifetime());
    }

private:
    std::string Url() const override { return _url; }

    IProbabilitiesPanelTrigger& _trigger = Inject();
    std::string _url;
};

} // namespace brackwold
