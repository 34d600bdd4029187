/*
 * Edits a small parsed document through the helper functions and compares its whole text, so that
 * member order counts as well as content.
 */
#include "base/json/json_edit.h"
#include "base/time/date_only.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

constexpr std::string_view Document = R"({"A":1,"List":[],"Inner":{"B":true}})";

TEST(JsonEdit, SettingKeepsThePlaceWhileAddingAndRenamingAppend) {
    Json json = ParseJson(Document);

    AddOrSet(json, "A", GetValue<int>(json, "A") + 1);
    AddOrSet(json, "Day", ToJson(DateOnly::FromDayNumber(738885)));
    // GetJArray gives a reference into the document, so the push changes json itself.
    GetJArray(json, "List").push_back(5);
    // Renaming moves the member to the end: "Items" lands behind "Day", which was added earlier.
    RenameProperty(json, "List", "Items");
    RemoveProperty(*GetJObject(json, "Inner"), "B");

    EXPECT_EQ(JsonText(json), R"({"A":2,"Inner":{},"Day":738885,"Items":[5]})");
}

TEST(JsonEdit, AWrongExpectationThrowsAndChangesNothing) {
    Json json = ParseJson(Document);

    // A number where an object is sought gives null, but an array there throws.
    EXPECT_EQ(GetJObject(json, "A"), nullptr);
    EXPECT_THROW(GetJObject(json, "List"), DataError);
    EXPECT_THROW(GetJArray(json, "Inner"), DataError);
    EXPECT_THROW(GetValue<int>(json, "List"), DataError);
    EXPECT_THROW(SetPropertyValue(json, "Z", 1), DataError);
    EXPECT_THROW(AddProperty(json, "A", 1), DataError);
    EXPECT_THROW(RemoveProperty(json, "Z"), DataError);
    EXPECT_THROW(RenameProperty(json, "A", "List"), DataError);

    // Document is written in the compact form JsonText produces, so equality proves that no failed
    // call left a partial edit.
    EXPECT_EQ(JsonText(json), Document);
}

} // namespace
} // namespace brackwold
