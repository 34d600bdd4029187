/*
 * Bakes small SVG sources in a temporary folder and checks the recipes, the text index and the
 * page files that come of them, while the Atlas tests hand bitmaps straight to PackAtlas. A
 * fixture test writes its sources first, then calls Plan to see what would be drawn or Bake to
 * draw and pack it. A source changed after one bake shows in the next. Many expected numbers rest
 * on the 4 pixels of padding round a packed picture.
 */
#include "bake/art/atlas.h"
#include "bake/art/bake_art.h"
#include "bake/art/rasteriser.h"
#include "base/files/disk_file_system.h"
#include "base/files/temporary_folder.h"

#include <cstdio>
#include <map>
#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace brackwold {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class BakeArtTest : public testing::Test {
protected:
    BakeArtTest() {
        // Lets each fixture test say $red, or name a variant red, without defining it. A palette
        // adds no sprite to a plan.
        Write("shared/house", R"(<palette id="house" unit="1" detail="0" ink="#000" outline="4" red="#f00"/>)");
    }

    void Write(const std::string& name, const std::string& body, const std::string& root = "<svg>") {
        files.Write("assets/art/" + name + ".svg", root + "\n" + body + "</svg>");
    }

    std::string Bake() {
        BakeArt(context);
        return files.Read("baked/atlas/index.txt").value();
    }

    // Stops before anything is drawn or packed, so a plan can name a rig whose file the test never
    // wrote.
    ArtPlan Plan() const { return PlanArt(ArtLibrary(context.ReadSources(ArtFolder, ".svg"), {})); }

    // Must stay the first member: the two below take their paths from it while they are
    // constructed, and it has to outlive them.
    TemporaryFolder folder;
    DiskFileSystem files{folder.Path()};
    BakeContext context{folder.Path(), folder.Path() / "baked", folder.Path() / "cache"};
};

TEST_F(BakeArtTest, TheIndexGivesSizePivotAndBorderInUnits) {
    Write("a/trimmed",
          R"(<sprite id="bar" unit="10" detail="1"><rect x="1" y="-19" width="38" height="18"/></sprite>)");
    Write("b/framed", R"(<sprite id="panel" size="60 40" slice="1 2 3 4" detail="2"><circle r="5"/></sprite>)");
    // After the name come the place on the page, the size in pixels, the size in units, the pivot
    // and the border. The bar is 38 by 18 with one pixel more on each side, and 40 / 10 gives 4
    // units. Detail 2 doubles the panel's pixels but not its units. The second and fourth slice
    // numbers change places.
    EXPECT_THAT(Bake(), AllOf(HasSubstr("sprite a/bar 4 4 40 20 4 2 0 0 0 0 0 0\n"),
                              HasSubstr("sprite b/panel 4 4 120 80 60 40 0.5 0.5 1 4 3 2\n")));
}

TEST_F(BakeArtTest, PartsTakeVariablesFromTheirUser) {
    // The use's tone wins over the part's own #0f0, and $c is the colour of the variant being
    // drawn: red from the shared palette, blue from the list. Mirroring takes the rect from x 1..5
    // to -5..-1, which puts it on the left edge.
    Write("a/art", R"(<part id="dot" tone="#0f0"><rect x="1" y="-2" width="4" height="4" fill="$tone"/></part>
        <sprite id="dots" box="10" variants="red blue=#00f"><use part="dot" tone="$c" mirror="x"/></sprite>
        <sprite id="usual" box="10"><use part="dot" mirror="x"/></sprite>)");
    std::vector<std::pair<std::string, std::uint32_t>> leftEdges;
    for (const SpriteRecipe& sprite : Plan().Sprites)
        leftEdges.emplace_back(sprite.Name, Rasterise(sprite, context).Image.At(0, 5));
    EXPECT_THAT(leftEdges, ElementsAre(std::pair("a/dots_red", 0xffff0000), std::pair("a/dots_blue", 0xff0000ff),
                                       std::pair("a/usual", 0xff00ff00)));
}

TEST_F(BakeArtTest, AWholeFamilyOfPalettesGivesVariants) {
    // The star takes the palettes below land/ and names each variant by what follows the slash.
    // The palette landing only begins with the same letters, so it is left out.
    Write("a/art", R"(<palette id="land/ice" c="#fff"/><palette id="land/bog" c="#0f0"/><palette id="landing" c="#000"/>
        <sprite id="dot" from="land" variants="*"><circle r="5" fill="$c"/></sprite>)");
    EXPECT_THAT(Plan().Sprites, ElementsAre(testing::Field(&SpriteRecipe::Name, "a/dot_bog"),
                                            testing::Field(&SpriteRecipe::Name, "a/dot_ice")));
}

TEST_F(BakeArtTest, AFigureHasThePiecesOfItsPlansThatDrawSomething) {
    // An empty $hat makes the use draw nothing, and a piece without a drawing is dropped, so bare
    // has no hat. With cap the use finds the part hat/cap.
    Write("a/art", R"(<part id="hat/cap"><circle r="5"/></part>
        <plan id="man" rig="men" across="80" size="1" hat="">
          <piece id="hat"><use from="hat" part="$hat"/></piece><piece id="body"><circle r="9"/></piece>
        </plan>
        <figure id="bare" plan="man" size="2"/>
        <figure id="dressed" plan="man" hat="cap"><piece id="cane"><circle r="1"/></piece></figure>)");
    const std::vector<FigureRecipe> figures = Plan().Figures;
    EXPECT_THAT(figures.at(0).Pieces, ElementsAre("body"));
    // The figure's size replaces the plan's 1, which gives 2 / 80 = 0.025.
    EXPECT_FLOAT_EQ(figures.at(0).Scale, 0.025f);
    EXPECT_THAT(figures.at(1).Pieces, ElementsAre("body", "cane", "hat"));
}

TEST_F(BakeArtTest, AFileCanHavePagesOfItsOwn) {
    Write("shared/men", R"(<plan id="man" rig="men" across="80" size="1"><piece id="body"><circle r="9"/></piece></plan>
        <figure id="one" plan="man"/><sprite id="dot"><circle r="5"/></sprite>)",
          R"(<svg pages="file">)");
    // Pages follow the file that holds the figure, not the one that holds its plan: two and three
    // use the plan of shared/men, yet neither is grouped with it.
    Write("shared/more", R"(<figure id="two" plan="man"/>)", R"(<svg pages="file">)");
    Write("shared/rest", R"(<figure id="three" plan="man"/><sprite id="ring"><circle r="5"/></sprite>)");
    std::map<std::string, std::string> groups;
    for (const SpriteRecipe& sprite : Plan().Sprites)
        groups[sprite.Name] = sprite.Group;
    EXPECT_THAT(groups, ElementsAre(std::pair{"shared/dot", "shared/men"}, std::pair{"shared/one/body", "shared/men"},
                                    std::pair{"shared/ring", "shared"}, std::pair{"shared/three/body", "shared"},
                                    std::pair{"shared/two/body", "shared/more"}));
}

TEST_F(BakeArtTest, EveryFigureHasAPreviewAtRestOnPagesOfItsOwn) {
    files.Write("assets/rigs/men.json", R"({"Bones": {"arm*": "root 20 0"}, "Slots": "body:root arm*"})");
    Write("folk/men", R"(<plan id="man" rig="men" across="80" size="1">
          <piece id="body"><circle r="9" fill="$red"/></piece><piece id="arm_left"><rect x="20" y="-3" width="10" height="6"/></piece>
        </plan><figure id="one" plan="man"/>)");
    const std::string index = Bake();
    const std::size_t page = index.find("page previews-folk-");
    ASSERT_NE(page, std::string::npos);
    const std::size_t line = index.find("sprite previews/one ", page);
    // The scan below starts at this offset, and npos would take it outside the text.
    ASSERT_NE(line, std::string::npos);
    // The arm on the right is the left one mirrored, so the picture is as wide as both arms reach.
    int x = 0, y = 0, width = 0, height = 0;
    std::sscanf(index.c_str() + line, "sprite previews/one %d %d %d %d", &x, &y, &width, &height);
    // About the preview's size, whatever the field's detail.
    EXPECT_LE(width, 128);
    EXPECT_GE(width, 100);
    EXPECT_LT(height, width / 2);
    // The search runs from the preview's page to the end of the index, so the piece must be listed
    // before that page.
    EXPECT_EQ(index.find("sprite folk/one/body", page), std::string::npos) << "the field's pieces share its page";
}

TEST_F(BakeArtTest, OnlyAChangedFolderIsBakedAgainAndOldPagesGo) {
    Write("kept/art", R"(<sprite id="dot"><circle r="5"/></sprite>)");
    Write("other/art", R"(<sprite id="old"><circle r="6"/></sprite>)");
    Bake();
    const std::vector<std::string> before = files.List("baked/atlas");
    const std::string keptPage = *std::ranges::find_if(before, [](auto& name) { return name.ends_with(".png"); });
    // The marker is no picture. It survives the second bake only if the unchanged folder's page is
    // neither drawn again nor deleted. The first .png is that page because kept sorts before
    // other.
    files.Write(keptPage, "untouched");

    Write("other/art", R"(<sprite id="new"><circle r="7"/></sprite>)");
    EXPECT_THAT(Bake(), AllOf(HasSubstr("kept/dot"), HasSubstr("other/new"), Not(HasSubstr("other/old"))));
    EXPECT_EQ(files.Read(keptPage), "untouched");
    EXPECT_EQ(files.List("baked/atlas").size(), before.size());
}

TEST_F(BakeArtTest, ErrorsNameTheFileAndTheLine) {
    // Each body replaces the last in the same file, so only its own fault is there to report. The
    // sprite of size 3000 has no shapes either, yet the complaint must be about its size.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<sprite id="a"><circle r="5"></sprite>)", "mismatch"},
        {R"(<sprite id="a"><circle radius="5"/></sprite>)", "no attribute 'radius'"},
        {R"(<sprite id="a"><circle r="5" fill="$rde"/></sprite>)", "$rde has no value"},
        {R"(<sprite id="a"><circle r="5" fill="#12345"/></sprite>)", "not a colour"},
        {R"(<sprite id="a"><circle r="5" at="1"/></sprite>)", "at takes 2 numbers"},
        {R"(<sprite id="a"><use part="nose"/></sprite>)", "no part 'nose'"},
        {R"(<part id="p"><use part="p"/></part><sprite id="a"><use part="p"/></sprite>)", "holds itself"},
        {R"(<sprite id="a"><circle r="1"/></sprite><sprite id="a"><circle r="2"/></sprite>)", "already defined"},
        {R"(<sprite id="a"/>)", "draws nothing"},
        {R"(<sprite id="a" size="3000"/>)", "lower its detail"}};
    for (const auto& [body, message] : cases) {
        Write("a/bad", body);
        EXPECT_THAT([&] { Bake(); }, testing::ThrowsMessage<std::exception>(
                                         AllOf(HasSubstr("assets/art/a/bad.svg:2"), HasSubstr(message))));
    }
    for (const char* root : {R"(<svg pagesize="100">)", R"(<svg pagesize="4096">)"}) {
        Write("a/bad", R"(<sprite id="a"><circle r="5"/></sprite>)", root);
        EXPECT_THAT([&] { Bake(); }, testing::ThrowsMessage<std::exception>(
                                         AllOf(HasSubstr("assets/art/a/bad.svg:1"), HasSubstr("pagesize must lie"))));
    }
}

TEST(Atlas, PicturesSpillOntoFurtherPagesAndKeepTheirPadding) {
    std::vector<Bitmap> pictures;
    // Each picture is filled with its own number, so counting that number on the page measures the
    // area it covers. An overlap would lower the count.
    for (int index = 1; index <= 40; ++index)
        std::ranges::fill(pictures.emplace_back(100 + index * 37 % 700, 100 + index * 91 % 600).Pixels, index);
    // Pointers are taken only once the vector is full, as its growth would move the bitmaps.
    std::vector<const Bitmap*> list;
    list.reserve(pictures.size());
    for (const Bitmap& picture : pictures)
        list.push_back(&picture);

    const Atlas atlas = PackAtlas(list);
    EXPECT_GT(atlas.Pages.size(), 1u);
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        const Bitmap& page = atlas.Pages[atlas.Spots[index].Page];
        EXPECT_LE(std::max(page.Width, page.Height), Atlas::PageSize);
        // The padding carries the picture's own number too: the first picture, 137 by 191, must
        // cover 145 by 199.
        EXPECT_EQ(std::ranges::count(page.Pixels, index + 1),
                  (pictures[index].Width + 2 * Atlas::Padding) * (pictures[index].Height + 2 * Atlas::Padding));
    }
}

// A small page takes neighbours of one size in their order, so that the pictures shown together can share one; a
// picture larger than the page still gets a page of its own, and no page is left empty.
TEST(Atlas, SmallPagesHoldPicturesOfOneSizeInTheirOrder) {
    std::vector<Bitmap> pictures(9, Bitmap(192, 192));
    pictures.emplace_back(500, 300);
    std::vector<const Bitmap*> list;
    list.reserve(pictures.size());
    for (const Bitmap& picture : pictures)
        list.push_back(&picture);

    const Atlas atlas = PackAtlas(list, 400);
    std::vector<int> pageOf;
    pageOf.reserve(atlas.Spots.size());
    for (const Atlas::Spot& spot : atlas.Spots)
        pageOf.push_back(spot.Page);
    // With padding a picture takes 200 pixels a side, so a page of 400 holds four and nine need
    // three pages. The larger picture comes last in the list but is given page 0.
    EXPECT_THAT(pageOf, ElementsAre(1, 1, 1, 1, 2, 2, 2, 2, 3, 0));
    for (const Bitmap& page : atlas.Pages)
        EXPECT_GT(page.Width * page.Height, 0);
    EXPECT_EQ(atlas.Pages[1].Width, 400);
    EXPECT_EQ(atlas.Pages[1].Height, 400);
    EXPECT_EQ(atlas.Pages[0].Width, 508);
}

// A page is as large as the driver's copy of it, so what its pictures leave unused is memory that every frame drawing
// from it holds: short pictures fill the room beside tall ones.
TEST(Atlas, PicturesOfManySizesLeaveLittleOfTheirPageUnused) {
    std::vector<Bitmap> pictures;
    for (int index = 1; index <= 60; ++index)
        pictures.emplace_back(20 + index * 37 % 300, 20 + index * 91 % 250);
    std::vector<const Bitmap*> list;
    list.reserve(pictures.size());
    long long cells = 0;
    for (const Bitmap& picture : pictures) {
        list.push_back(&picture);
        // The room a picture takes is its size and both paddings, rounded up to a multiple of 4. A
        // width of 57 gives 68 / 4 * 4 = 68, a height of 111 gives 122 / 4 * 4 = 120.
        const long long width = static_cast<long long>(picture.Width + 11) / 4 * 4;
        const long long height = static_cast<long long>(picture.Height + 11) / 4 * 4;
        cells += width * height;
    }
    const Atlas atlas = PackAtlas(list);
    // The share below looks at the first page alone, so there must be no other.
    ASSERT_EQ(atlas.Pages.size(), 1u);
    EXPECT_GT(static_cast<double>(cells) / (1LL * atlas.Pages[0].Width * atlas.Pages[0].Height), 0.9);
}

TEST_F(BakeArtTest, AFilesPageSizeBoundsItsPages) {
    std::string sprites;
    for (int index = 0; index < 12; ++index)
        sprites += fmt::format(R"(<sprite id="s{}" size="120"><circle r="{}"/></sprite>)", index, 20 + index);
    // Each picture takes 120 + 2 * 4 = 128 pixels a side, so four fill a page of 256 and twelve
    // fill three.
    Write("a/art", sprites, R"(<svg pages="file" pagesize="256">)");
    std::vector<std::string> pages;
    std::istringstream lines(Bake());
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("page a-art-"))
            pages.push_back(line.substr(line.find(' ', 5) + 1));
    EXPECT_THAT(pages, ElementsAre("256 256", "256 256", "256 256"));
}

} // namespace
} // namespace brackwold
