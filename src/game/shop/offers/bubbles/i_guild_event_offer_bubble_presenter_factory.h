#pragma once

#include "base/inject/inject.h"

namespace brackwold {

class GuildEventOfferBubblePresenter;
class IIapPackageModel;
class ReactiveButton;

/// Puts a guild event offer on a button of the guild missions panel; the package must be a guild event offer. The
/// presenter lasts as long as the disposer.
using IGuildEventOfferBubblePresenterFactory =
    IFactory<GuildEventOfferBubblePresenter&, IIapPackageModel&, ReactiveButton&, IDisposer&>;

} // namespace brackwold
