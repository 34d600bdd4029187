/*
 * Builds small XML templates and checks the nodes, components and links that come out, or the
 * fault that is reported. With puts the markup under test beside a shared frame template and two
 * styles. The component classes are only targets: each lists with COMPONENT what markup may fill,
 * where plain fields and setters take attributes, and pointers and lists are linked to nodes by
 * name or path.
 */
#include "engine/canvas/widget.h"
#include "engine/scene/templates/template_library.h"
#include "tests/engine/content_fixture.h"

#include <gmock/gmock.h>

namespace brackwold {

class IDial {
public:
    virtual ~IDial() = default;
};

namespace {

using testing::AllOf;
using testing::HasSubstr;

class Dial;

class Cockpit : public Component {
public:
    COMPONENT(Cockpit, Speed, Lamps, Spare, Main);

    Dial* Speed = nullptr;
    // Gathers the nodes named "lamp" in their order, so a repeat of 3 gives three entries.
    std::vector<Node*> Lamps;
    // May stay empty when no node has the name; for a plain pointer, as in Dashboard, that is a
    // fault.
    IfPresent<Dial> Spare;
    // Linked through an interface, and by the path in main="frame/title" rather than by its own
    // name.
    IDial* Main = nullptr;
};

class Dial : public Component, public IDial {
public:
    // Serves the attribute "caption": a listed method is known by its name without the "Set".
    void SetCaption(std::string_view caption) { Caption = caption; }

    int Value = 0;
    std::string Caption;
    // Names another template, and an unknown name is already a fault when the template that holds
    // it is loaded.
    TemplateRef Shot;

private:
    COMPONENT(Dial, Value, SetCaption, Shot);
};

// Takes the attributes of Dial as well as its own, so the frame's value="1" still lands when this
// class is used in place of Dial.
class FineDial : public Dial {
public:
    COMPONENT(FineDial, Step);

    float Step = 0;
};

class Dashboard : public Component {
public:
    COMPONENT(Dashboard, Title, Footer);

    Dial* Title = nullptr;
    Widget* Footer = nullptr;
};

class Unsatisfied : public Component {
    COMPONENT(Unsatisfied);

public:
    // Nothing in the test binds an IDial, so a build that reaches this component throws.
    IDial& Missing = Inject();
};

// The frame has a parameter with a default, an unnamed slot in its body, and a footer slot whose
// filler gives way once something is put there.
ContentFixture::FileMap With(std::string main) {
    return {{"styles/test.xml",
             R"(<Styles><testLow value="1" caption="low"/><testHigh style="testLow" value="9"/></Styles>)"},
            {"templates/test/frame.xml", R"(
                <Dial param.title="none" value="1">
                  <Dial name="title" caption="<$title> $$5"/>
                  <Node name="body"><Slot/></Node>
                  <Node name="footer"><Slot name="footer"><Node name="filler"/></Slot></Node>
                </Dial>)"},
            {"templates/test/main.xml", std::move(main)}};
}

TEST(Template, NestsWithParametersSlotsOverridesAndStyles) {
    ContentFixture game(With(R"(
        <test.frame title="Shop" with="FineDial" step="0.5" title.value="7" layer="enemy-damageable" position="1,2">
          <Dial each="a b" name="row$n" style="testHigh" caption="${item}x"/>
          <Node name="never" if="false"/>
          <Dial name="ok" slot="footer" active="false"/>
        </test.frame>)"));
    const Node& root = game.Build("test/main");

    // The class given by "with" replaces the frame's Dial and does not join it.
    ASSERT_EQ(root.Components().size(), 1u);
    EXPECT_EQ(root.Name(), "main");
    EXPECT_EQ(root.Require<FineDial>().Value, 1);
    EXPECT_EQ(root.Require<FineDial>().Step, 0.5f);
    EXPECT_EQ(root.Layer(), LayerHash::EnemyDamageable);
    EXPECT_EQ(root.Find("body/row1")->Position(), (Vec2{1, 2}));
    // The parameter replaces $title, and the doubled dollar in $$5 yields a single one.
    EXPECT_EQ(root.Find("title")->Require<Dial>().Caption, "<Shop> $5");
    EXPECT_EQ(root.Find("title")->Require<Dial>().Value, 7);
    EXPECT_EQ(root.Find("body")->ChildCount(), 2);
    EXPECT_EQ(root.Find("body/row2")->Require<Dial>().Caption, "bx");
    // testHigh builds on testLow, and its 9 wins over the 1 there. In the same way the row's own
    // caption wins over the style's "low".
    EXPECT_EQ(root.Find("body/row2")->Require<Dial>().Value, 9);
    EXPECT_FALSE(root.Find("footer/ok")->IsActive());
    EXPECT_EQ(root.Find("filler"), nullptr);
}

TEST(Template, LinksBindByNameAndPathAndFollowAClone) {
    ContentFixture game(With(R"(
        <Cockpit main="frame/title">
          <test.frame><Dial name="speed" caption="fast"/></test.frame>
          <Node name="lamp" repeat="3"/>
        </Cockpit>)"));
    Node& root = game.Build("test/main");
    // Set on the built node and not in the template, so the clone has to copy the live value, and
    // its links must lead to its own nodes.
    root.Require<Cockpit>().Speed->Value = 42;

    for (const Node* each : {&root, &root.Clone(nullptr)}) {
        const Cockpit& cockpit = each->Require<Cockpit>();
        EXPECT_EQ(cockpit.Speed, each->Find("speed")->Get<Dial>());
        EXPECT_EQ(cockpit.Speed->Value, 42);
        EXPECT_EQ(cockpit.Speed->Caption, "fast");
        EXPECT_EQ(cockpit.Main, each->Find("title")->Get<IDial>());
        // Child 0 is the frame, so the lamps are children 1 to 3.
        EXPECT_THAT(cockpit.Lamps, testing::ElementsAre(&each->Child(1), &each->Child(2), &each->Child(3)));
        EXPECT_FALSE(cockpit.Spare);
    }
}

TEST(Template, AViewSeesTheFrameThatItBuildsOnButItsOwnNamesWin) {
    ContentFixture game(With(R"(<test.frame with="Dashboard" width="30"><Dial name="title" value="5"/></test.frame>)"));
    const Node& root = game.Build("test/main");

    // Both the frame and the content of its slot have a "title". The 5 shows that the view's own
    // was linked; the frame's has no value set.
    EXPECT_EQ(root.Require<Dashboard>().Title->Value, 5);
    EXPECT_EQ(&root.Require<Dashboard>().Footer->GetNode(), root.Find("footer"));
    EXPECT_EQ(root.Require<Widget>().FixedWidth(), 30);
}

TEST(Template, FaultsAreFoundWithoutBuildingAndNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Dail/>", "no component Dail"},
        {"<Dial valeu='1'/>", "valeu=\"1\": Dial has no such attribute"},
        {"<Dial value='many'/>", "value=\"many\""},
        {"<Dial value='1' value='2'/>", "given twice"},
        {"<Dial shot='test/gone'/>", "no template 'test/gone'"},
        {"<Dial caption='$who'/>", "no parameter 'who'"},
        {"<Dial style='testGone'/>", "no style 'testGone'"},
        {"<Dial></Node>", "mismatch"},
        {"<test.main/>", "contains itself"},
        {"<test.frame gone.value='1'/>", "no node 'gone'"},
        {"<test.frame><Node slot='gone'/></test.frame>", "no slot 'gone'"},
        {"<Dashboard><test.frame/></Dashboard>", "'title' of Dashboard finds no node"},
        {"<Dashboard><Node name='title'/></Dashboard>", "needs a Dial"},
        {"<Dashboard><Dial name='title' repeat='2'/></Dashboard>", "several nodes"},
    };
    for (const auto& [line, problem] : cases) {
        // The faulty markup stands on the second line of the file, which the expected
        // "test/main.xml:2:" relies on. Loading alone must find the fault, as no game exists here.
        Assets files(With(fmt::format("<Node>\n{}\n</Node>", line)));
        EXPECT_THAT([&] { files.Shared<TemplateLibrary>().Get("test/main"); },
                    testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("test/main.xml:2:"), HasSubstr(problem))))
            << line;
    }
}

TEST(Template, AFailedBuildLeavesNothingBehind) {
    ContentFixture game(With("<Dial><Unsatisfied/></Dial>"));
    const int before = game.Root().ChildCount();

    // The Dial can be made but its child cannot, so a tree that is half built must be taken down
    // again.
    EXPECT_THROW(game.Build("test/main"), InjectionError);
    EXPECT_EQ(game.Root().ChildCount(), before);
}

} // namespace
} // namespace brackwold
