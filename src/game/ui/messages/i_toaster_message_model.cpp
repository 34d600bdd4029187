/*
 * Turns the state of a video ad into a toast, or into none when the ad is available.
 */
#include "game/ui/messages/i_toaster_message_model.h"

#include "game/localisation/script_localization.h"
#include "game/services/ads/i_ad_service.h"

namespace brackwold {

void ShowForVideoState(IToasterMessageModel& toaster, VideoAdState state) {
    if (state == VideoAdState::NoInternet)
        toaster.Show(ScriptLocalization::ad_video_state_message_no_internet());
    else if (state != VideoAdState::Available)
        toaster.Show(ScriptLocalization::ad_video_state_message_no_ads());
}

} // namespace brackwold
