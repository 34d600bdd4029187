/*
 * Dresses one bubble view from its details and hooks it to the models behind them. Views are
 * reused, so the text and both flags are written in either case, and the subscriptions go to the
 * caller's disposer, which must end them before the view is filled again.
 */
#include "game/shop/offers/bubbles/bubble_helper.h"

#include "base/lifetime/disposer.h"
#include "game/ui/format/formatter.h"
#include "game/ui/widgets/offer_bubble_view.h"

namespace brackwold {

BubbleView& BubbleHelper::SetupBubble(const BubbleDetails& details, BubbleView& view, IDisposer& disposer) {
    view.SetShowBubble(true);
    if (details.Description) {
        view.SetTimerText(*details.Description);
        view.SetTimerTextCapslock(false);
    } else {
        view.SetTimerText({});
        view.SetTimerTextCapslock(true);
    }
    // A null property means the mark is off and nothing is followed.
    view.SetShowNotification(details.ShowNotification && details.ShowNotification->Value());
    view.SetShowFreeIndicator(details.ShowFreeIndicator && details.ShowFreeIndicator->Value());
    if (details.ShowNotification)
        details.ShowNotification->Subscribe([&view](bool show) { view.SetShowNotification(show); }).AddTo(disposer);
    if (details.ShowFreeIndicator)
        details.ShowFreeIndicator->Subscribe([&view](bool show) { view.SetShowFreeIndicator(show); }).AddTo(disposer);
    if (details.SecondsLeft)
        details.SecondsLeft->Subscribe([&view](double seconds) { view.SetTimerText(Formatter::LongTime(seconds)); })
            .AddTo(disposer);
    // The function is copied, because the caller's details are gone by the time of a tap.
    if (details.BubbleClick)
        view.BubbleButton().OnButtonClicked().Subscribe([click = details.BubbleClick] { click(); }).AddTo(disposer);
    bool showBigIcon = true;
    // An event's bubble keeps the big icon even if a percentage is asked for.
    if (!details.OfferRoad && details.ShowPercentageOff) {
        view.SetValueText(Formatter::OfferValuePercentOff(details.OfferValue));
        showBigIcon = false;
    }
    view.SetIcon(details.BubbleIcon, showBigIcon, details.PresetType);
    return view;
}

} // namespace brackwold
