/*
 * Checks JSON at three levels: text to tree and back, tree to the members of a class through
 * describeJson, and typed reads from a dictionary. Ship mixes marked, unmarked, renamed,
 * editor-only and computed members, so the class test can tell what reading and writing do with
 * them. The error position and snippet belong to the latest decode and must be looked at before
 * the next one.
 */
#include "foundation/json/DictHelper.h"
#include "foundation/json/JsonReflection.h"
#include "foundation/saves/saveManager.h"
#include "support/EngineTest.h"

namespace {

using namespace JsonCodec;
using JsonTest = EngineTest;

struct Thruster {
    using VRXSerializableClassAttribute = Thruster;

    float thrust = 0;

    void describeJson(JsonMembers& members) { members.field("thrust", thrust, VRXSerializableAttribute{}); }
};

// The inherited alias still names Thruster and not this struct, so it does not count as marked,
// and a list of it cannot be written.
struct TunedThruster : Thruster {};

struct Ship {
    using VRXSerializableClassAttribute = Ship;
    enum class Hull { light, heavy };

    int fuel = 0;
    Hull hull = Hull::light;
    std::string note;
    std::vector<Thruster> engines;
    std::map<int, bool> doors;
    int unmarked = 0;

    void describeJson(JsonMembers& members)
    {
        const VRXSerializableAttribute marked;
        // The range is computed from fuel at each read. The empty argument stands in the setter's
        // place, so a value arriving for it is logged and dropped.
        members
            .property<int>(
                "range", [this] { return fuel * 2; }, {}, marked)
            .field("fuel", fuel, {{.ShortName = "f"}})
            .field("hull", hull, marked)
            .field("note", note, {{.EditorOnly = true}})
            .field("engines", engines, marked)
            .field("doors", doors, marked)
            .field("unmarked", unmarked)
            .annotate("unmarked", VRXPrimaryKeyAttribute{})
            .annotate("unmarked", VRXShowInListViewAttribute{2});
    }
};

TEST_F(JsonTest, WritesWhatItReadCompactOrIndented)
{
    // The repeated key keeps its first position but takes the later value.
    const JsonValue tree = jsonDecode(R"({"b": 0, "a": 1, "b": [1, 2]})");
    EXPECT_EQ(jsonEncode(tree), R"({"b":[1,2],"a":1})");
    EXPECT_EQ(jsonEncode(tree, true), "{\n\t\"b\":\n\t[\n\t\t1,\n\t\t2\n\t],\n\t\"a\":1\n}");
    EXPECT_EQ(jsonEncode(jsonDecode("[{},null]"), true), "[\t{\n\t},\n\tnull\n]");
    // The text is already in the writer's own form, so it must come back unchanged: characters
    // beyond ASCII as escapes, the emoji as a surrogate pair, the slash bare.
    const char* awkward = R"(["\t\"/\\\u00e9\ud83d\ude00\u007f",0.1,-1E+20,true])";
    EXPECT_EQ(jsonEncode(jsonDecode(awkward)), awkward);
    // JSON has no form for NaN, and one such element makes the whole encoding fail.
    EXPECT_EQ(jsonEncode(JsonList{1.0, std::nan("")}), std::nullopt);
    // Negative zero keeps its sign through a second reading.
    EXPECT_EQ(jsonEncode(jsonDecode(jsonEncode(jsonDecode("[-0e10]")).value())), "[-0.0]");

    // Comparing the encoded texts also shows that the binary form keeps the order of the keys.
    saveManager::SetBinaryObject("object", tree);
    EXPECT_EQ(jsonEncode(saveManager::GetBinaryObject("object")), jsonEncode(tree));
}

TEST_F(JsonTest, SaysWhereBadTextStops)
{
    EXPECT_TRUE(jsonDecode("[1,2,3,4,5,?,6,7,8,9,10,11,12,13]").isNull());
    // The question mark is at index 11. The snippet runs from 5 characters before it to 15 after
    // it, 21 in all.
    EXPECT_EQ(getLastErrorIndex(), 11);
    EXPECT_EQ(getLastErrorSnippet(), ",4,5,?,6,7,8,9,10,11,");
    // Besides empty and unclosed text, this tries a number too large for a double and brackets
    // nested 100,000 deep, which must be refused before recursion can exhaust the stack.
    for (const std::string& text : {std::string(), std::string("[1"), std::string("1e999"),
                                    std::string(100'000, '[') + std::string(100'000, ']')}) {
        EXPECT_TRUE(jsonDecode(text).isNull());
        EXPECT_FALSE(lastDecodeSuccessful());
        EXPECT_LE(getLastErrorSnippet().size(), 21u);
    }
    // A valid null decodes to the same value as a failure, so only the success flag tells them
    // apart.
    jsonDecode("null");
    EXPECT_TRUE(lastDecodeSuccessful());
}

TEST_F(JsonTest, MarkedMembersGoOutAndAnyMemberComesIn)
{
    Ship ship;
    // The short name f sets fuel to 3. The later fuel of 0.5 is a double for an int, so it is
    // logged and the 3 stays, while the text 2.5 is converted for a float.
    jsonDecodeClass(R"({"f": 3, "hull": 1, "note": "new", "engines": [{"thrust": "2.5"}], "doors": {"4": true},
                        "unmarked": 8, "fuel": 0.5, "range": 1, "colour": "red"})",
                    ship);
    EXPECT_EQ(ship.unmarked, 8);
    EXPECT_EQ(JsonMembers(ship).annotationOf<VRXShowInListViewAttribute>("unmarked").value().DisplayPriority, 2);
    EXPECT_FALSE(JsonMembers(ship).annotationOf<VRXPrimaryKeyAttribute>("fuel"));
    EXPECT_EQ(logged("field is expecting a [int], but you are giving it a [double]!"), 1);
    EXPECT_EQ(logged("you cannot write to it for [range]"), 1);
    EXPECT_EQ(logged("Loading field name [colour]"), 1);

    // Properties follow the fields, so range comes last though it was described first, as 3 * 2 =
    // 6. The unmarked member is left out here although it was read.
    EXPECT_EQ(JsonCodecExtensions::ToJSON(ship),
              R"({"fuel":3,"hull":1,"note":"new","engines":[{"thrust":2.5}],"doors":{"4":true},"range":6})");
    // With the last argument set, short names are used and the editor-only note is dropped.
    EXPECT_EQ(jsonEncode(ship, false, true),
              R"({"f":3,"hull":1,"engines":[{"thrust":2.5}],"doors":{"4":true},"range":6})");
    EXPECT_EQ(JsonCodecExtensions::ToJSON(std::vector<TunedThruster>(1)), std::nullopt);
}

TEST_F(JsonTest, TypedReadsConvertOrFallBack)
{
    using namespace DictHelper;
    const JsonValue tree = jsonDecode(R"({"big": 4294967297, "part": -7.9, "digits": "12", "huge": 1e30, "flag": true,
                                          "list": [1, "a", null, {}]})");
    const JsonDict* dict = tree.get<JsonDict>();
    // 4294967297 is 2^32 + 1, of which the low 32 bits give 1. A fraction is cut towards zero, and
    // 1e30 gives the fallback.
    for (const auto& [key, number] : {std::pair{"big", 1}, {"part", -7}, {"digits", 12}, {"huge", 99}, {"absent", 99}})
        EXPECT_EQ(GetIntValue(dict, key, 99), number) << key;
    EXPECT_EQ(GetFloatValue(dict, "part", 0), -7.9f);
    EXPECT_EQ(GetValue(nullptr, "big", 5, true), 5);
    EXPECT_EQ(logged("Dictionary"), 0);
    EXPECT_EQ(GetValueFromDict(dict, "flag", 5, true), 5);
    EXPECT_EQ(logged("it is actually of type [bool] with value [True]"), 1);

    // Each element keeps its index: null becomes an empty entry, and so does a non-dictionary in
    // the array of dictionaries below.
    EXPECT_EQ(GetStringArrayValue(dict, "list", {}, true), (StringArray{"1", "a", std::nullopt, "dictionary"}));
    const DictArray dicts = GetDictArrayValue(dict, "list", {}, true);
    EXPECT_TRUE(!dicts.at(0) && dicts.at(3));
    EXPECT_TRUE(GetDictArrayValue(dict, "flag", {}, true).empty());
    EXPECT_EQ(logged("OBJ is unknown type - [bool]. Cant get dict array from it."), 1);
}

} // namespace
