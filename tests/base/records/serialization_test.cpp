/*
 * Checks how records turn into JSON text and back, and which text is refused. The sample types
 * hold the kinds of field that need care, such as enums, nested lists, owned pointers and
 * subtypes; ParseRecord fills them, Serialize writes them, and ErrorOf turns a failed parse into
 * its message. The JsonFormat passed decides how lenient reading is and how keys and enums are
 * written.
 */
#include "base/collections/ordered_dictionary.h"
#include "base/json/json.h"
#include "base/json/raw_json.h"
#include "base/math/color.h"
#include "base/math/rect.h"
#include "base/records/serialization.h"
#include "base/time/date_only.h"

#include <set>

#include <gtest/gtest.h>

namespace brackwold {
namespace {

NAMED_ENUM(Tool, None = -1, Axe = 1, LongSaw);

struct Shape {
    static constexpr std::string_view TypeKey = "Kind";
    virtual ~Shape() = default;
    int Layer = 0;
    RECORD(Shape, Layer);
};

/// Puts the Shape of a Circle at another address than the Circle itself.
struct Spinning {
    virtual ~Spinning() = default;
    double Speed = 0;
};

// With Spinning as the first base, a Circle pointer and its Shape pointer differ, so code that
// skips the conversion between them would read the wrong Layer. Speed is not listed in the record
// and so is not written.
struct Circle : Spinning, Shape {
    float Radius = 1;
    DERIVED_RECORD(Circle, Shape, Radius);
};
RECORD_SUBTYPE(Shape, Circle, "Circle");

struct Worker {
    int Level = 1;
    Tool Held = Tool::None;
    std::string Name = "nobody";
    std::vector<Worker> Apprentices;
    RECORD(Worker, Level, Held, Name, Apprentices);
};

struct Workshop {
    std::int64_t Debt = 0;
    std::uint64_t Serial = 0;
    std::array<float, 2> Scales{};
    std::vector<bool> Doors;
    std::set<Tool> Known;
    OrderedDictionary<Tool, int> Stock;
    OrderedDictionary<int, std::optional<DateOnly>> Orders;
    std::unique_ptr<Worker> Master;
    std::vector<std::shared_ptr<const Shape>> Signs;
    Rect Yard;
    Color Paint;
    RawJson Extra;
    // AsName makes Known write "Axe" where the default format would write a number, as it does for
    // Held in Master.
    RECORD(Workshop, Debt, Serial, Scales, Doors, AsName(Known), Stock, Orders, Master, Signs, Yard, Paint, Extra);
};

class Ticket {
    std::string _id;
    int _xpBonus = 0;
    std::optional<int> _seat;
    RECORD(Ticket, Required(Renamed(_id, "Ticket_ID")), _xpBonus, OmitIfNull(_seat));
};

template <typename T>
std::string ErrorOf(std::string_view text, JsonFormat format) {
    // Exceptions other than DataError pass through and fail the test; a text that parses gives "no
    // error", which then shows up in the comparison.
    try {
        ParseRecord<T>(text, format, "a.json");
    } catch (const DataError& error) {
        return error.what();
    }
    return "no error";
}

TEST(Serialization, EveryKindOfFieldComesBackAsItWasWritten) {
    // The text must come back character for character, key order included. Debt and Serial are too
    // long for a double to hold exactly, 77 is a key that no Tool has, and infinity is a string
    // because JSON has no number for it.
    const std::string text = R"({"Debt":-9223372036854775807,"Serial":18446744073709551615,"Scales":[0.1,"-Infinity"],)"
                             R"("Doors":[true,false],"Known":["Axe"],"Stock":{"LongSaw":2,"77":1,"Axe":5},)"
                             R"("Orders":{"9":738885,"-2":null},)"
                             R"("Master":{"Level":3,"Held":2,"Name":"Åsa","Apprentices":[]},)"
                             R"("Signs":[{"Kind":"Circle","Layer":4,"Radius":2.5},null],"Yard":[0.0,1.0,2.0,3.0],)"
                             R"("Paint":"#ffc53180","Extra":{"z":1,"a":[null]}})";
    const auto workshop = ParseRecord<Workshop>(text);

    EXPECT_EQ(workshop.Stock.GetValue(Tool::LongSaw), 2);
    EXPECT_EQ(workshop.Signs[0]->Layer, 4);
    EXPECT_EQ(dynamic_cast<const Circle&>(*workshop.Signs[0]).Radius, 2.5f);
    EXPECT_EQ(Serialize(workshop), text);
}

TEST(Serialization, ALenientFormatTakesWhatOtherVersionsWrote) {
    // Key and enum names match in any case, "7" counts as a number, the unknown Gone is skipped,
    // and the null apprentice still takes a place.
    const auto worker = ParseRecord<Worker>(R"({"level":"7","Held":"longsaw","Gone":[1],"Apprentices":[{}, null]})");

    EXPECT_EQ(worker.Level, 7);
    EXPECT_EQ(worker.Held, Tool::LongSaw);
    EXPECT_EQ(worker.Name, "nobody");
    EXPECT_EQ(worker.Apprentices.size(), 2u);
    // A missing Name keeps its default, but an explicit null empties it.
    EXPECT_EQ(ParseRecord<Worker>(R"({"Name":null,"Apprentices":null})").Name, "");
}

TEST(Serialization, TheWireLowersFieldsButNotGivenKeys) {
    EXPECT_EQ(Serialize(Worker{}, JsonFormat::Wire()), R"({"level":1,"held":-1,"name":"nobody","apprentices":[]})");
    // _xpBonus loses its underscore, while the key given by Renamed stays as it is.
    EXPECT_EQ(Serialize(Ticket{}, JsonFormat::Wire()), R"({"Ticket_ID":"","xpBonus":0})");
}

TEST(Serialization, TextIsWrittenAsTheTreeWritesIt) {
    // Records are written straight to text; the tree's writer is the reference for escapes, UTF-8 and left-out nulls.
    Workshop workshop = ParseRecord<Workshop>(R"({"Stock":{"Axe":1},"Orders":{"3":null},"Signs":[null],"Extra":null})");
    workshop.Master = std::make_unique<Worker>();
    // The explicit length 5 keeps the leading zero character, which would otherwise end the string
    // at once. The broken UTF-8 is here because both writers have to treat such bytes alike.
    for (const std::string& name :
         {std::string("plain"), std::string("quote\" back\\ slash/"), std::string("\b\f\n\r\t\x01\x1f\x7f"),
          std::string("\0zero", 5), std::string("Åsa \xE2\x82\xAC"), std::string("cut \xE2\x82"), std::string("\xFF"),
          std::string("\xF0\x9F\x98\x80 \xE0\xA0\x80 \xF4\x8F\xBF\xBF"), std::string("overlong \xC0\xAF \xE0\x9F\xBF"),
          std::string("surrogate \xED\xA0\x80"), std::string("past \xF4\x90\x80\x80"), std::string("lone \x80 end")})
        workshop.Master->Apprentices.push_back({.Name = name});
    for (const JsonFormat format : {JsonFormat::Savegame(), JsonFormat::Wire(),
                                    JsonFormat{.CamelCase = true, .EnumsAsNames = true, .OmitNulls = true}}) {
        EXPECT_EQ(Serialize(workshop, format), JsonText(ToJson(workshop, format)));
        EXPECT_EQ(Serialize(Ticket{}, format), JsonText(ToJson(Ticket{}, format)));
    }
}

TEST(Serialization, TuningMayWriteARecordAsARow) {
    // Elements fill the fields in the order of the record: 4 goes to Level and "Axe" to Held.
    const auto worker = ParseRecord<Worker>(R"([4, "Axe"] // The rest keeps its defaults.)", JsonFormat::Tuning());

    EXPECT_EQ(Serialize(worker), R"({"Level":4,"Held":1,"Name":"nobody","Apprentices":[]})");
}

TEST(Serialization, ErrorsNameTheFileAndThePlace) {
    // Tuning is strict: a key in the wrong case or a number in quotes is refused. The path in a
    // message leads from the outermost field inwards. 2147483648 is one more than 32 signed bits
    // hold.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"Master":{"Apprentices":[{},{"level":1}]}})",
         R"(: Master.Apprentices[1].level: Worker has no such field)"},
        {R"({"Master":{"Level":2147483648}})", ": Master.Level: expected a whole number of 32 bits, found 2147483648"},
        {R"({"Debt":1.5})", ": Debt: expected a whole number of 64 bits, found 1.5"},
        {R"({"Debt":"1"})", R"(: Debt: expected a whole number of 64 bits, found "1")"},
        {R"({"Serial":-1})", ": Serial: expected an unsigned whole number of 64 bits, found -1"},
        {R"({"Known":[0]})", R"(: Known[0]: Tool has no member "0")"},
        {R"({"Stock":{"Adze":1}})", R"(: Stock.Adze: Tool has no member "Adze")"},
        {R"({"Scales":[1]})", ": Scales: expected 2 elements, found 1"},
        {R"({"Doors":null})", ": Doors: expected a list, found null"},
        {R"({"Master":[1,1,"",[],5]})", ": Master: Worker has 4 fields, not 5"},
        {R"({"Signs":[{"Kind":"Star"}]})", R"(: Signs[0]: "Star" is not a known Kind)"},
        {R"({"Signs":[{"Kind":"Circle","Radius":true}]})", ": Signs[0].Radius: expected a number, found true"},
        {"{\"Debt\":1,\n\"Debt\":2}", R"(:2: the key "Debt" is given twice)"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_EQ(ErrorOf<Workshop>(text, JsonFormat::Tuning()), "a.json" + std::string(message));

    EXPECT_EQ(ErrorOf<Ticket>("{}", JsonFormat::Wire()), R"(a.json: Ticket needs the field "Ticket_ID")");
    // 4294967301 is 2^32 + 5, which would pass as day 5 if it were cut to 32 bits.
    for (const std::string_view day : {"-1", "null", R"("5")", "4294967301"})
        EXPECT_THROW(ParseRecord<DateOnly>(day), DataError) << day;
}

TEST(Serialization, BrokenAndHostileTextIsRefused) {
    EXPECT_TRUE(ErrorOf<RawJson>("{\n\"a\": 1\n\"b\": 2}", {}).starts_with("a.json:3: "));
    // The depth limit ends the parse early, so 100,000 brackets cannot use up the stack.
    EXPECT_EQ(ErrorOf<RawJson>(std::string(100'000, '['), {}), "a.json:1: nested more than 64 levels deep");
    for (const std::string_view text : {"", "{} {}", "1e999", "\"\xff\""})
        EXPECT_THROW(RawJson::Parse(text), DataError) << text;
}

TEST(Serialization, PlainTextSetsValues) {
    EXPECT_EQ(FromText<Vec2>("0,-2"), (Vec2{0, -2}));
    // A lone 3 fills both parts of a Vec2.
    EXPECT_EQ(FromText<std::vector<Vec2>>("1,2 3"), (std::vector<Vec2>{{1, 2}, {3, 3}}));
    // "long-saw" matches LongSaw: case and the hyphen are ignored.
    EXPECT_EQ(FromText<std::vector<Tool>>("long-saw, Axe"), (std::vector{Tool::LongSaw, Tool::Axe}));
    EXPECT_EQ(FromText<Color>("#ffc531"), Color::FromRgb(0xffc531));
    EXPECT_EQ(FromText<Color>("#0000"), Color::Clear());
    EXPECT_EQ(FromText<Worker>("3, axe").Held, Tool::Axe);
    EXPECT_EQ((FromText<OrderedDictionary<Tool, float>>("axe=1.5").GetValue(Tool::Axe)), 1.5f);
    EXPECT_EQ(FromText<std::optional<int>>(""), std::nullopt);

    EXPECT_ANY_THROW(FromText<float>("1.5x"));
    EXPECT_ANY_THROW(FromText<Vec2>("1,2,3"));
    EXPECT_ANY_THROW(FromText<Color>("#12345"));
    EXPECT_ANY_THROW(FromText<bool>("yes"));
}

} // namespace
} // namespace brackwold
