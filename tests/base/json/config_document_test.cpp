/*
 * Loads two JSON texts as one ConfigDocument and compares the resulting records, or the error
 * message, with what is expected. Add collects the files, and Read then fills an Arsenal from
 * their union. Inheritance through "$base" may therefore point to an entry in the other file, even
 * one added later.
 */
#include "base/collections/ordered_dictionary.h"
#include "base/json/config_document.h"
#include "base/random/ranges.h"
#include "base/records/serialization.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

struct Weapon {
    int Damage = 0;
    IntRange Shots;
    std::vector<int> Costs;
    // The order of the fields here is the order in which Serialize writes them, which the expected
    // texts rely on.
    RECORD(Weapon, Damage, Shots, Costs);
};

struct Arsenal {
    OrderedDictionary<std::string, Weapon> Weapons;
    std::vector<Weapon> Spares;
    RECORD(Arsenal, Weapons, Spares);
};

Arsenal Load(std::string_view first, std::string_view second) {
    ConfigDocument document;
    document.Add("a.json", first);
    document.Add("b.json", second);
    Arsenal arsenal;
    document.Read(TypeOf<Arsenal>(), &arsenal);
    return arsenal;
}

TEST(ConfigDocument, FilesMergeAndEntriesInheritAcrossThem) {
    const Arsenal arsenal = Load(
        R"({"Weapons": {"Longbow": {"$base": ["Bow", "$Heavy"], "Shots": {"Max": 5}, "Costs": [9]}}, "Spares": [[1]]})",
        R"({"$Heavy": {"Damage": 50},
            "Weapons": {"$Ranged": {"Shots": {"Min": 1, "Max": 2}, "Costs": [1, 2]}, "Bow": {"$base": "$Ranged", "Damage": 7}},
            "Spares": [{"$base": "Weapons/Bow"}]})");

    // Names that begin with '$' serve as bases but do not become entries, so "$Ranged" is missing
    // from the keys.
    EXPECT_EQ(arsenal.Weapons.Keys(), (std::vector<std::string>{"Longbow", "Bow"}));
    // Damage is 50 because the later base, "$Heavy", overrides the 7 of "Bow". Shots merges by
    // field, Min 1 from "$Ranged" and Max 5 of its own, whereas the list Costs is replaced whole.
    EXPECT_EQ(Serialize(arsenal.Weapons.GetValue("Longbow")), R"({"Damage":50,"Shots":{"Min":1,"Max":5},"Costs":[9]})");
    // Lists from different files are joined, one spare from each.
    ASSERT_EQ(arsenal.Spares.size(), 2u);
    EXPECT_EQ(Serialize(arsenal.Spares[1]), R"({"Damage":7,"Shots":{"Min":1,"Max":2},"Costs":[1,2]})");
}

TEST(ConfigDocument, AnErrorNamesTheFileThatHoldsIt) {
    // Paths refer to the merged document: the only spare in b.json is reported as Spares[1], since
    // a.json already supplies Spares[0].
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"Weapons": {"Axe": {"Damag": 1}}})", "b.json: Weapons.Axe.Damag: Weapon has no such field"},
        {R"({"Wepons": {}})", "b.json: Wepons: Arsenal has no such field"},
        {R"({"Spares": [{"Shots": [1]}]})", R"(b.json: Spares[1].Shots: IntRange needs the field "Max")"},
        {R"({"Weapons": {"Bow": {"Damage": 2}}})", "b.json: Weapons.Bow.Damage: this is already given in a.json"},
        {R"({"Weapons": {"Axe": {"$base": "Axe"}}})",
         R"(b.json: Weapons.Axe: there is no object "Axe" to serve as its base)"},
        {R"({"Weapons": {"X": {"$base": "Y"}, "Y": {"$base": "X"}}})", "b.json: Weapons.X: the entry is its own base"},
    };
    for (const auto& [text, message] : cases) {
        try {
            Load(R"({"Weapons": {"Bow": {"Damage": 1}}, "Spares": [{}]})", text);
            // Reached only if Load accepted the faulty text.
            ADD_FAILURE() << text;
        } catch (const DataError& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
}

} // namespace
} // namespace brackwold
