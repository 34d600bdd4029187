#include "engine/device/device.h"

#include "base/crypto/entropy.h"
#include "base/files/i_file_system.h"
#include "base/frame/frame_loop.h"
#include "base/inject/container.h"
#include "base/random/presentation_random.h"
#include "base/random/random.h"
#include "base/time/i_clock.h"
#include "engine/application.h"
#include "engine/device/local_notifications.h"
#include "engine/device/preference_store.h"

namespace brackwold {

void Device::Install(Container& container) const {
    container.BindInterfacesToInstance(Clock);
    container.BindInterfacesToInstance(Entropy);
    container.BindInterfacesToInstance(Files);
    container.BindInterfacesToInstance(Clipboard);
    container.BindInterfacesToInstance(Links);
    container.BindInterfacesToInstance(Vibrator);
    container.BindInterfacesToInstance(AppWindow);
    container.BindInterfacesToInstance(Facts);
    container.BindInterfacesAsSingleTo<PreferenceStore>(std::ref(Files), std::cref(Clock));
    container.BindInterfacesAsSingleTo<LocalNotifications>();
    // One draw of entropy seeds both sources, so that the draws after it stay what they were.
    const std::uint64_t seed = Entropy.NextSeed();
    container.BindInterfacesAsSingleTo<Random, IRandom>(seed, Random::GoldenGamma);
    container.BindInterfacesAsSingleTo<PresentationRandom, IPresentationRandom>(seed);

    // Posted, so that what the game stores on hearing of the pause is saved too.
    const auto save = [&container] { container.Resolve<PreferenceStore>().Save(); };
    container.Resolve<Application>()
        .OnPauseChanged()
        .Subscribe([save](bool) { FrameLoop::Current().Post(save); })
        .AddTo(container.Lifetime());
}

} // namespace brackwold
