#pragma once

#include "base/time/date_time_offset.h"
#include "base/time/time_span.h"

#include <string>
#include <string_view>

namespace brackwold {

/// Writes the parts of a span, without its sign: `d` days, `h` hours, `m` minutes, `s` seconds, `f` fractions of a
/// second. Repeating a letter pads it, a backslash or quotes make letters literal, and other signs stand for
/// themselves: `hh:mm:ss`. No pattern gives the stored form.
std::string FormatSpan(TimeSpan span, std::string_view pattern);

/// The whole seconds that a countdown shows of what is left: rounded up, so that it reads 30 s for as long as more than
/// 29 are left, a whole day just after midnight, and 0 only once it has ended, however long ago. The milliseconds are
/// rounded first, so that noise below them does not add a second.
double CountdownSeconds(double seconds);

/// Like FormatSpan, with `y` year, `M` month, `d` day, `H` hour of 24 and `h` hour of 12: `dd.MM.yyyy HH:mm`.
/// Fields are those of the value's own offset.
std::string FormatDate(DateTimeOffset time, std::string_view pattern);

} // namespace brackwold
