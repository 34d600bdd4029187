/*
 * Lays a list of bubbles out over a fixed set of views. FillBubbleRow gives the first bubbles a
 * view each through the helper and turns to SetupMore only when the list is longer than the room.
 * Either way the panel of more bubbles hears what the row leaves out, even when that is nothing.
 * Subscriptions go to the caller's disposer, so the caller must clear it before filling the row
 * again.
 */
#include "game/shop/offers/bubbles/bubble_row.h"

#include "base/format/format_text.h"
#include "base/lifetime/disposer.h"
#include "game/localisation/script_localization.h"
#include "game/shop/offers/bubbles/i_bubble_helper.h"
#include "game/shop/offers/bubbles/i_more_bubbles_panel.h"
#include "game/ui/format/formatter.h"
#include "game/ui/widgets/offer_bubble_view.h"

#include <algorithm>
#include <memory>

namespace brackwold {

namespace {

/// The last view of a full row: the first of the rest's icon, their count, and a dot while one of them has news or
/// something free.
void SetupMore(std::vector<BubbleDetails> rest, BubbleView& view, IBubbleHelper& helper, IMoreBubblesPanel& more,
               IDisposer& shown) {
    more.Refresh(rest);
    BubbleDetails bubble{.Description =
                             FormatText(Translate("more_bubbles"), Formatter::Amount(static_cast<double>(rest.size()))),
                         .BubbleIcon = rest.front().BubbleIcon,
                         .PresetType = rest.front().PresetType};
    // Moved only now, after the panel, the count and the icon have read it. The click and the flag
    // handlers share this one list, which lives as long as they do.
    auto shared = std::make_shared<std::vector<BubbleDetails>>(std::move(rest));
    bubble.BubbleClick = [shared, &more] { more.Show(*shared); };
    helper.SetupBubble(bubble, view, shown);
    const auto news = [shared, &view] {
        const auto on = [](const ReactiveProperty<bool>* flag) { return flag && flag->Value(); };
        view.SetShowNotification(std::ranges::any_of(*shared, [&on](const BubbleDetails& details) {
            return on(details.ShowNotification) || on(details.ShowFreeIndicator);
        }));
    };
    for (const BubbleDetails& details : *shared)
        for (const ReactiveProperty<bool>* flag : {details.ShowNotification, details.ShowFreeIndicator})
            if (flag)
                flag->Changes().Subscribe(news).AddTo(shown);
    // Sets the dot at once, without waiting for a flag to change.
    news();
}

} // namespace

std::vector<BubbleView*> FillBubbleRow(const std::vector<BubbleDetails>& details, const std::vector<BubbleView*>& views,
                                       std::size_t room, IBubbleHelper& helper, IMoreBubblesPanel& more,
                                       IDisposer& shown) {
    for (BubbleView* view : views)
        view->SetShowBubble(false);
    room = std::min(room, views.size());
    // Six bubbles and four views: three get their own, and the fourth view holds the other three.
    // With no room nothing overflows, which keeps room - 1 from wrapping below zero.
    const bool overflows = details.size() > room && room > 0;
    const std::size_t own = overflows ? room - 1 : std::min(details.size(), room);
    std::vector<BubbleView*> filled;
    filled.reserve(own);
    for (std::size_t index = 0; index < own; ++index)
        filled.push_back(&helper.SetupBubble(details[index], *views[index], shown));
    if (overflows)
        SetupMore({details.begin() + static_cast<std::ptrdiff_t>(own), details.end()}, *views[own], helper, more,
                  shown);
    else
        more.Refresh({});
    return filled;
}

} // namespace brackwold
