#pragma once

#include "base/reactive/observable.h"

namespace brackwold {

/// Freezes game time. Requests do not stack: the first `Unpause` resumes, however many pauses came before.
class IPauseService {
public:
    virtual ~IPauseService() = default;

    virtual bool IsPaused() const = 0;
    virtual Observable<bool> OnPaused() const = 0;
    virtual void Pause() = 0;
    virtual void Unpause() = 0;
};

} // namespace brackwold
