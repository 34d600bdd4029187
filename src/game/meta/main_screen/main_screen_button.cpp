/*
 * Shows a feature button's lock, badge and free indicator. The badge and the free indicator share
 * one rule, so changes to either go through SetNotificationVisible.
 */
#include "game/meta/main_screen/main_screen_button.h"

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "game/ui/format/number_formatter.h"

namespace brackwold {

namespace {

constexpr std::int64_t LargestCountShown = 100;

} // namespace

Node& MainScreenButton::IconTransform() const {
    return IconImage()->GetNode();
}

void MainScreenButton::SetIsLocked(bool isLocked) {
    IconImage()->SetGrey(isLocked);
    IconImage()->SetBrightness(isLocked ? 0.6f : 1.0f);
    _lock->SetActive(isLocked);
}

void MainScreenButton::SetNotificationVisible(bool visible) {
    // The request is remembered even while the free indicator suppresses the badge, so that it can
    // return later.
    _showNotification = visible;
    _notification->SetActive(visible && !_freeIndicator->IsActiveSelf());
}

void MainScreenButton::SetFreeIndicatorVisible(bool visible) {
    // The indicator must change first, because the call below reads its active state to decide on
    // the badge.
    _freeIndicator->SetActive(visible);
    SetNotificationVisible(_showNotification);
}

void MainScreenButton::SetNotificationAmount(std::int64_t amount) {
    _notificationText->SetText(amount > LargestCountShown ? "99+" : Formatter::Amount(amount));
}

} // namespace brackwold
