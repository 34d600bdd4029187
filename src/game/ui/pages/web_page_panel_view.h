#pragma once

#include "game/ui/panels/panel_view.h"

namespace brackwold {

class IEmailUtility;
class ILinkOpener;
class Label;
class ScrollView;

/// A page of rich text, with buttons to write to support and to go back to its top.
///
/// A page that ships with the game is a term of the texts, and its address is that term.
class WebPagePanelView : public PanelView {
public:
    void GoToUrl(const std::string& url);

protected:
    void Awake() override;
    /// A page too short to scroll has no way back to its top to offer; its length is known once it is laid out.
    void LateUpdate() override;

private:
    IEmailUtility* _email = InjectOptional();
    ScrollView* _scroll = nullptr;
    Label* _page = nullptr;
    ReactiveButton* _mailButton = nullptr;
    ReactiveButton* _backToMainPage = nullptr;

    COMPONENT(WebPagePanelView, _scroll, _page, _mailButton, _backToMainPage);
};

/// Hands an http or https address to the system's browser, and returns false for any other.
bool TryOpenInBrowser(ILinkOpener& links, std::string_view url);

} // namespace brackwold
