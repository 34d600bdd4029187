#pragma once

#include "base/reactive/reactive_property.h"

namespace brackwold {

class ITutorialPersistence {
public:
    virtual ~ITutorialPersistence() = default;

    /// The player is past the tutorial chapter.
    virtual bool IntroTutorialCompleted() const = 0;
    virtual const ReactiveProperty<bool>& HeroTutorialCompleted() const = 0;
    virtual void SetHeroTutorialCompleted() = 0;
};

} // namespace brackwold
