/*
 * Animates the merge area's bar and writes the level toggles' captions.
 */
#include "base/format/format_text.h"
#include "base/tween/tween.h"
#include "game/localisation/script_localization.h"
#include "game/meta/jewels/panels/jeweler_panel_view.h"

namespace brackwold {

void JewelMergeView::SetSelectedNumber(int amount) {
    // Stops a running tween first, so that two never drive the slider at once. An amount of 3
    // eases it to 300 within one second.
    KillTweens(FuseSlider->GetNode());
    Tween::Value(FuseSlider->Value(), static_cast<float>(amount) * 100, 1.0f,
                 [slider = FuseSlider](float value) { slider->SetValue(value); })
        .SetEase(Ease::InOutQuart)
        .SetLink(FuseSlider->GetNode());
}

void JewelerBulkMergeLevelToggle::UpdateText() {
    Text->SetText(FormatText(ScriptLocalization::level_x(), Level));
}

} // namespace brackwold
