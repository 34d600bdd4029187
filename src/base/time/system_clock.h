#pragma once

#include "base/time/i_clock.h"

namespace brackwold {

/// The operating system's clock and zone.
class SystemClock final : public IClock {
public:
    DateTimeOffset UtcNow() const override;
    TimeSpan LocalOffsetAt(DateTimeOffset instant) const override;
};

} // namespace brackwold
