/*
 * Fills the page from a term of the texts, wires its two buttons, and hands web addresses to the
 * system's browser.
 */
#include "game/ui/pages/web_page_panel_view.h"

#include "engine/canvas/scroll_view.h"
#include "engine/device/device_services.h"
#include "engine/text/label.h"
#include "game/app/support/i_email_utility.h"

namespace brackwold {

void WebPagePanelView::Awake() {
    PanelView::Awake();
    // Hiding the button also keeps its handler below from running with a null _email.
    _mailButton->SetVisible(_email != nullptr);
    _mailButton->OnButtonClicked().Subscribe([this] { _email->SendSupportEmail(); }).AddTo(Lifetime());
    _backToMainPage->OnButtonClicked().Subscribe([this] { _scroll->ScrollTo(0, true); }).AddTo(Lifetime());
    _scroll->OnScrolled()
        .Subscribe([this] { _backToMainPage->SetInteractable(_scroll->Scrolled() > 0); })
        .AddTo(Lifetime());
}

void WebPagePanelView::LateUpdate() {
    _backToMainPage->SetVisible(_scroll->CanScroll());
}

void WebPagePanelView::GoToUrl(const std::string& url) {
    // The address itself is the key of the text to show.
    _page->SetTerm(url);
    _scroll->ScrollTo(0);
}

bool TryOpenInBrowser(ILinkOpener& links, std::string_view url) {
    if (!url.starts_with("http://") && !url.starts_with("https://"))
        return false;
    std::string escaped;
    // Spaces are the only characters replaced: "my page" becomes "my%20page", and a "%20" already
    // there stays as it is.
    for (const char character : url)
        escaped += character == ' ' ? "%20" : std::string(1, character);
    links.Open(escaped);
    return true;
}

} // namespace brackwold
