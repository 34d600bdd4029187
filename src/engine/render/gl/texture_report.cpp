/*
 * Gathers what each frame drew into totals by page and by screen, then writes them out as text. A
 * page gets an index into `_pages` when it is first seen, and screens refer to pages by that
 * index, which stays valid because pages are only appended. Names are copied at that moment, so
 * describing needs no texture. Frame counts add up over time, while a page's bytes and uploads are
 * those of its latest use.
 */
#include "engine/render/gl/texture_report.h"

#include "engine/render/texture.h"

#include <algorithm>
#include <numeric>
#include <regex>

#include <fmt/format.h>

namespace brackwold {

namespace {

constexpr double MiB = 1 << 20;
constexpr std::size_t ScreensShown = 25;
constexpr std::size_t PagesShownOfAFrame = 8;
constexpr std::size_t ScreensShownOfAPage = 3;

double Mebibytes(std::size_t bytes) {
    return static_cast<double>(bytes) / MiB;
}

} // namespace

std::string PageName(const Texture& texture) {
    if (texture.File().empty())
        return fmt::format("{} {}", texture.Format() == TextureFormat::Distance ? "glyphs" : "drawn", texture.Id());
    // The stem has already lost the last extension. From "figures-sea-0123456789ab.0.png" it is
    // "figures-sea-0123456789ab.0", which becomes "figures-sea.0". The lookahead keeps the number,
    // and a name without a number at its end is left as it is. Static, so that the expression is
    // compiled once.
    static const std::regex ContentHash("-[0-9a-f]{12}(?=\\.[0-9]+$)");
    return std::regex_replace(texture.File().stem().string(), ContentHash, "");
}

void TextureReport::CountFrame(std::span<const TextureUse> frame, std::string_view screenName) {
    std::vector<std::size_t> pages;
    std::size_t bytes = 0;
    for (const TextureUse& use : frame) {
        // The index offered is the one that the next page will get, so a new id must be followed
        // at once by its page. For a known id nothing is inserted and its old index comes back.
        const auto [found, isNew] = _pageById.emplace(use.Page->Id(), _pages.size());
        if (isNew)
            _pages.push_back({.Name = PageName(*use.Page)});
        Page& page = _pages[found->second];
        page.Bytes = use.Bytes;
        page.Uploads = use.Uploads;
        // Looking up first lets the map compare the view directly, and makes a string only for a
        // screen that is new to the page.
        auto counted = page.FramesByScreen.find(screenName);
        if (counted == page.FramesByScreen.end())
            counted = page.FramesByScreen.emplace(screenName, 0).first;
        // Counts uses, which equal frames as long as a frame lists a page once.
        ++counted->second;
        pages.push_back(found->second);
        bytes += use.Bytes;
    }

    auto screen = _screens.find(screenName);
    if (screen == _screens.end())
        screen = _screens.emplace(screenName, Screen{}).first;
    // Among frames of equal size the first stays. The test for no pages lets a screen's first
    // frame in even when its bytes come to zero.
    if (bytes > screen->second.LargestFrameBytes || screen->second.Pages.empty()) {
        // Runs after the loop has stored this frame's sizes, which it sorts by. Pages of equal
        // size stay in the order of use.
        std::ranges::stable_sort(pages, std::greater{}, [&](std::size_t index) { return _pages[index].Bytes; });
        screen->second = {bytes, std::move(pages)};
    }
}

std::string TextureReport::Describe() const {
    // Sums every page ever counted, so it can exceed what was held at any one time.
    const std::size_t allBytes = std::accumulate(_pages.begin(), _pages.end(), std::size_t{0},
                                                 [](std::size_t sum, const Page& page) { return sum + page.Bytes; });
    std::string text = fmt::format("{} pages drawn, {:.1f} MiB in all\n", _pages.size(), Mebibytes(allBytes));

    std::vector<std::pair<std::string_view, const Screen*>> screens;
    screens.reserve(_screens.size());
    // The views and pointers refer to the map's own entries, which do not change while this const
    // method runs.
    for (const auto& [name, screen] : _screens)
        screens.emplace_back(name, &screen);
    std::ranges::stable_sort(screens, std::greater{},
                             [](const auto& screen) { return screen.second->LargestFrameBytes; });
    text += "The largest frame of each screen (MiB):\n";
    // `first` must not be given more than the span holds, hence the minimum. Screens beyond the
    // limit are left out without a line to say so.
    for (const auto& [name, screen] : std::span(screens).first(std::min(screens.size(), ScreensShown))) {
        std::vector<std::string> pages;
        // These are the pages' latest sizes, so they need not add up to the frame's total if a
        // copy has changed size since.
        for (const std::size_t index :
             std::span(screen->Pages).first(std::min(screen->Pages.size(), PagesShownOfAFrame)))
            pages.push_back(fmt::format("{} {:.1f}", _pages[index].Name, Mebibytes(_pages[index].Bytes)));
        // A frame of eleven pages names eight and ends with "3 more".
        if (screen->Pages.size() > PagesShownOfAFrame)
            pages.push_back(fmt::format("{} more", screen->Pages.size() - PagesShownOfAFrame));
        text += fmt::format("  {:5.1f}  {}: {}\n", Mebibytes(screen->LargestFrameBytes), name, fmt::join(pages, ", "));
    }

    std::vector<const Page*> pages;
    pages.reserve(_pages.size());
    for (const Page& page : _pages)
        pages.push_back(&page);
    std::ranges::stable_sort(pages, std::greater{}, &Page::Bytes);
    text += "The pages (MiB, uploads, and frames on the screens that drew them most):\n";
    for (const Page* page : pages) {
        std::vector<std::pair<std::string_view, int>> drawers(page->FramesByScreen.begin(), page->FramesByScreen.end());
        // The map yields screens by name, and the stable sort keeps that order among equal counts.
        std::ranges::stable_sort(drawers, std::greater{}, &std::pair<std::string_view, int>::second);
        std::vector<std::string> shown;
        for (const auto& [screen, frames] : std::span(drawers).first(std::min(drawers.size(), ScreensShownOfAPage)))
            shown.push_back(fmt::format("{} {}", screen, frames));
        if (drawers.size() > ScreensShownOfAPage)
            shown.push_back(fmt::format("{} more", drawers.size() - ScreensShownOfAPage));
        text += fmt::format("  {:5.1f} {:3}  {}: {}\n", Mebibytes(page->Bytes), page->Uploads, page->Name,
                            fmt::join(shown, ", "));
    }
    return text;
}

} // namespace brackwold
