#pragma once

#include "engine/render/gl/gl_textures.h"

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brackwold {

/// Finds what fills a renderer's texture budget: which pages the frames drew from, how large their copies are, how
/// often they were made, and which screens drew them. It is fed one frame at a time, with the caller's name for what
/// the frame showed.
class TextureReport {
public:
    void CountFrame(std::span<const TextureUse> frame, std::string_view screen);

    /// Lines for a person: every page drawn, how much they come to, the largest frame of each screen with its pages,
    /// and the pages with the screens that drew them, largest first.
    std::string Describe() const;

private:
    struct Page {
        std::string Name;
        std::size_t Bytes = 0;
        int Uploads = 0;
        std::map<std::string, int, std::less<>> FramesByScreen;
    };
    struct Screen {
        std::size_t LargestFrameBytes = 0;
        /// Those of its largest frame.
        std::vector<std::size_t> Pages;
    };

    std::map<std::uint32_t, std::size_t> _pageById;
    std::vector<Page> _pages;
    std::map<std::string, Screen, std::less<>> _screens;
};

/// The page's file without the content hash that the bake gives it, as "figures-sea.0"; or what kind of picture in
/// memory it is.
std::string PageName(const Texture& texture);

} // namespace brackwold
