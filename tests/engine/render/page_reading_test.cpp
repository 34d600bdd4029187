#include "base/files/temporary_folder.h"
#include "engine/render/gl/page_reading.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

using Pixel = std::array<std::uint8_t, 4>;

Picture Filled(int width, int height, const std::vector<Pixel>& pixels) {
    Picture picture{width, height};
    for (const Pixel& pixel : pixels)
        picture.Pixels.insert(picture.Pixels.end(), pixel.begin(), pixel.end());
    return picture;
}

// Each level halves the one before, rounded down, to a single pixel at the least; a pixel is the mean of the two by
// two above it, and the odd column of a picture three wide is left out.
TEST(PageReading, MakesEachLevelFromTheMeanOfTheLevelAbove) {
    const Picture picture = Filled(
        3, 2, {{0, 0, 0, 255}, {200, 0, 0, 255}, {9, 9, 9, 9}, {100, 0, 0, 255}, {100, 0, 0, 255}, {9, 9, 9, 9}});
    const std::vector<Picture> levels = MakeMipmaps(picture, 3);
    ASSERT_EQ(levels.size(), 1U) << "one pixel is the last level";
    EXPECT_EQ(levels[0].Width, 1);
    EXPECT_EQ(levels[0].Height, 1);
    EXPECT_EQ(levels[0].At(0, 0), (Pixel{100, 0, 0, 255}));

    const std::vector<Picture> tall =
        MakeMipmaps(Filled(1, 4, {{0, 0, 0, 0}, {4, 4, 4, 4}, {8, 8, 8, 8}, {8, 8, 8, 8}}), 3);
    ASSERT_EQ(tall.size(), 2U);
    EXPECT_EQ(tall[0].At(0, 0), (Pixel{2, 2, 2, 2}));
    EXPECT_EQ(tall[0].At(0, 1), (Pixel{8, 8, 8, 8}));
    EXPECT_EQ(tall[1].At(0, 0), (Pixel{5, 5, 5, 5}));
    EXPECT_TRUE(MakeMipmaps(picture, 0).empty());
}

// Pages read together come back in the order asked, premultiplied, with the levels asked; a page that cannot be read
// says why, and the others are read all the same.
TEST(PageReading, ReadsPagesTogetherAndSaysWhichCouldNotBeRead) {
    const TemporaryFolder folder;
    Filled(2, 2, std::vector<Pixel>(4, {200, 100, 0, 128})).SavePng(folder.Path() / "half.png");
    Filled(1, 1, {{10, 20, 30, 255}}).SavePng(folder.Path() / "opaque.png");
    const std::vector<PageToRead> files{
        {folder.Path() / "half.png", 3}, {folder.Path() / "missing.png", 0}, {folder.Path() / "opaque.png", 0}};
    const std::vector<ReadPage> pages = ReadPremultipliedPngs(files, 3);
    ASSERT_EQ(pages.size(), 3U);
    EXPECT_EQ(pages[0].Pixels.At(1, 1), (Pixel{100, 50, 0, 128}));
    ASSERT_EQ(pages[0].Mipmaps.size(), 1U);
    EXPECT_EQ(pages[0].Mipmaps[0].At(0, 0), (Pixel{100, 50, 0, 128}));
    EXPECT_NE(pages[1].Error.find("missing.png"), std::string::npos) << pages[1].Error;
    EXPECT_TRUE(pages[2].Error.empty());
    EXPECT_EQ(pages[2].Pixels.At(0, 0), (Pixel{10, 20, 30, 255}));
}

} // namespace
} // namespace brackwold
