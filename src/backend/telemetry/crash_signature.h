#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brackwold {

struct CrashReportDto;

/// How reports of one fault are told from those of another: by their kind, their reason and the top frames of their
/// stacks. A frame counts by its function alone, without its place in the source, so that a fault keeps
/// its signature across builds that moved its code; a frame that was not symbolised counts by its module and offset.
namespace CrashSignature {

inline constexpr int TopFrameCount = 3;

/// The first frames of a stack, the innermost first, as they count for the signature.
std::vector<std::string> TopFrames(std::string_view stack, int count = TopFrameCount);

/// Twelve hexadecimal digits. A report with no stack counts by its message, with its digits masked, as its numbers
/// change from one player to the next.
std::string Of(const CrashReportDto& report);

} // namespace CrashSignature
} // namespace brackwold
