#pragma once

#include <string_view>

namespace brackwold {

/// The events that a game sends to the attribution platform, by their 6-character tokens, besides its analytics
/// events or, for the funnel's milestones and the chapters, in their place.
struct AttributionEvents {
    static constexpr std::string_view WaveComplete = "m2kfa8";
    static constexpr std::string_view WaveFail = "h8pd4u";
    static constexpr std::string_view WaveStart = "n3vj7x";
    static constexpr std::string_view WaveQuit = "g6tu3n";
    static constexpr std::string_view AdWatched = "r4ok7y";
    static constexpr std::string_view ChapterComplete = "w8bz5i";
    static constexpr std::string_view Chapter10CompletedIn24Hrs = "e5wq2j";
    static constexpr std::string_view FunnelIntroTutorialFinished = "c2ly6o";
    static constexpr std::string_view FunnelFirstChapterFinished = "t9hv4s";
    static constexpr std::string_view FunnelChapter5Finished = "k7rq2a";
    static constexpr std::string_view FunnelChapter10Finished = "p3xn8e";
};

/// The name that operators read an attribution event by: that of the analytics event it goes beside, or of its
/// milestone. Empty for a token that the game does not send.
std::string_view AttributionEventName(std::string_view token);

} // namespace brackwold
