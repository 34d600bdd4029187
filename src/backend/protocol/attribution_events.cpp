/*
 * Turns an attribution token into its readable name by scanning a fixed table built at compile
 * time.
 */
#include "backend/protocol/attribution_events.h"

#include <array>
#include <utility>

namespace brackwold {

// The match is exact, case included, so "M2KFA8" finds nothing. The view returned points at a
// string literal and stays valid after the call.
std::string_view AttributionEventName(std::string_view token) {
    using Names = AttributionEvents;
    // The row count is written out: a row added without raising it does not compile.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 11> ByToken = {{
        {Names::WaveComplete, "wave_complete"},
        {Names::WaveFail, "wave_fail"},
        {Names::WaveStart, "wave_start"},
        {Names::WaveQuit, "wave_quit"},
        {Names::AdWatched, "ad_watched"},
        {Names::ChapterComplete, "chapter_complete"},
        {Names::Chapter10CompletedIn24Hrs, "chapter_10_complete_within_24_hours"},
        {Names::FunnelIntroTutorialFinished, "funnel_intro_tutorial_finished"},
        {Names::FunnelFirstChapterFinished, "funnel_first_chapter_finished"},
        {Names::FunnelChapter5Finished, "funnel_chapter_5_finished"},
        {Names::FunnelChapter10Finished, "funnel_chapter_10_finished"},
    }};
    for (const auto& [known, name] : ByToken)
        if (known == token)
            return name;
    return {};
}

} // namespace brackwold
