/*
 * Builds the event bubbles of the two wheels and the draw from the current state of their models.
 * Bubble returns either nothing or a full set of details, and OnChanged signals when that answer
 * may differ, so both must watch the same conditions. The details point into the models and the
 * panel service, which must outlive them.
 */
#include "game/shop/wheels/wheel_bubbles.h"

#include "base/reactive/combine.h"
#include "game/localisation/script_localization.h"
#include "game/modes/lucky_wheel/i_lucky_wheel_mega_model.h"
#include "game/modes/lucky_wheel/i_lucky_wheel_normal.h"
#include "game/shop/wheels/draw/i_lucky_draw_model.h"
#include "game/shop/wheels/draw/lucky_draw_config.h"
#include "game/shop/wheels/mega/lucky_wheel_mega_config.h"
#include "game/shop/wheels/normal/lucky_wheel_normal_config.h"
#include "game/ui/panels/i_panel_management_service.h"

#include <string_view>

namespace brackwold {

class LuckyDrawPanelView;
class LuckyWheelMegaPanelView;
class LuckyWheelNormalPanelView;

namespace {

/// A wheel's bubble, while its event runs: a tap counts as a visit and opens the wheel.
template <typename PanelView, typename Model>
std::optional<BubbleDetails> WheelBubble(Model& model, IPanelManagementService& panels, std::string_view name) {
    // Checked first, so that the theme is read only while the event is active.
    if (!model.IsActive().Value())
        return std::nullopt;
    // The countdown and the notification flag go in by address, so their later changes can be
    // followed without building the details again.
    return BubbleDetails{.SecondsLeft = &model.SecondsLeft(),
                         .Name = Translate(name),
                         .OfferRoad = true,
                         .BubbleIcon = model.CurrentTheme().PanelBubble,
                         .BubbleClick =
                             [&model, &panels] {
                                 model.VisitBubbleNotification();
                                 panels.template Open<PanelView>();
                             },
                         .ShowNotification = &model.ShowNotification()};
}

} // namespace

std::optional<BubbleDetails> LuckyWheelNormalBubble::Bubble() {
    return WheelBubble<LuckyWheelNormalPanelView>(_model, _panels, "lucky_wheel");
}

// Activity is the one condition that WheelBubble tests, so no other stream is needed here.
Observable<Unit> LuckyWheelNormalBubble::OnChanged() const {
    return _model.IsActive().Changes().AsUnit();
}

std::optional<BubbleDetails> LuckyWheelMegaBubble::Bubble() {
    return WheelBubble<LuckyWheelMegaPanelView>(_model, _panels, "mega_lucky_wheel");
}

Observable<Unit> LuckyWheelMegaBubble::OnChanged() const {
    return _model.IsActive().Changes().AsUnit();
}

std::optional<BubbleDetails> LuckyDrawBubble::Bubble() {
    // Claiming the last reward takes the bubble away even while the event still runs.
    if (!_model.IsActive().Value() || _model.AllRewardsClaimed().Value())
        return std::nullopt;
    // The icon comes from the config and not from a theme as with the wheels. The tap handler
    // captures this, so the bubble object must outlive the details.
    return BubbleDetails{.SecondsLeft = &_model.SecondsLeft(),
                         .Name = Translate("lucky_draw"),
                         .OfferRoad = true,
                         .BubbleIcon = _config.Bubble,
                         .BubbleClick =
                             [this] {
                                 _model.VisitBubbleNotification();
                                 _panels.Open<LuckyDrawPanelView>();
                             },
                         .PresetType = BubbleViewPresetType::LuckyDraw,
                         .ShowNotification = &_model.ShowNotification()};
}

Observable<Unit> LuckyDrawBubble::OnChanged() const {
    // Both conditions tested in Bubble are merged. Without the second, nothing would signal that
    // the last reward was claimed before the event ended.
    return Merge(_model.IsActive().Changes().AsUnit(), _model.AllRewardsClaimed().Changes().AsUnit());
}

} // namespace brackwold
