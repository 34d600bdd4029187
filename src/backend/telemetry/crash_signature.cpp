/*
 * Builds a text that identifies a crash report and shortens its SHA-256 to twelve digits. Of takes
 * its frames from TopFrames, which cleans each line through FrameKey, and falls back on the
 * message when no frame is left. TelemetryService stores the result as the record's name, by which
 * GroupCrashReports groups.
 */
#include "backend/telemetry/crash_signature.h"

#include "backend/protocol/telemetry_messages.h"
#include "base/crypto/digest.h"
#include "base/crypto/encoding.h"
#include "base/text/strings.h"

#include <algorithm>
#include <cctype>

namespace brackwold::CrashSignature {

namespace {

/// "Foo::Bar() at src/foo.cpp:12" counts as "Foo::Bar()".
std::string FrameKey(std::string_view frame) {
    frame = Trim(frame);
    if (const std::size_t at = frame.find(" at "); at != std::string_view::npos)
        frame = frame.substr(0, at);
    return std::string(Trim(frame));
}

} // namespace

std::vector<std::string> TopFrames(std::string_view stack, int count) {
    std::vector<std::string> frames;
    for (std::string_view rest = stack; !rest.empty() && static_cast<int>(frames.size()) < count;) {
        const std::size_t end = rest.find('\n');
        const std::string key = FrameKey(rest.substr(0, end));
        // A blank line takes no place in the count: "\nA\n\nB" with a count of 2 still gives A and
        // B.
        if (!key.empty())
            frames.push_back(key);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return frames;
}

std::string Of(const CrashReportDto& report) {
    std::string key = report.Kind + "\n" + report.Reason + "\n";
    const std::vector<std::string> frames = TopFrames(report.Stack);
    if (frames.empty()) {
        std::string message = report.Message;
        // Digits are masked one by one, so "id 41" and "id 97" both become "id ##", while "id 412"
        // stays apart.
        std::ranges::replace_if(message, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }, '#');
        key += message;
    }
    for (const std::string& frame : frames)
        key += frame + "\n";
    return ToHex(Sha256(key)).substr(0, 12);
}

} // namespace brackwold::CrashSignature
