/*
 * Checks how objects are turned into JSON and back by way of their field tables, under three
 * settings: models, domain objects and the defaults. The sample types cover plain values,
 * containers, an ignored field and references to base types, and the tests compare exact text or
 * expect a JsonError.
 */
#include "tamsel/jalvo/jalvo_converter.h"

#include <gmock/gmock.h>

#include "base/date_time.h"
#include "base/decimal.h"
#include "base/guid.h"
#include "engine/math/vector.h"

namespace Velkor::Tamsel::Jalvo {
namespace JalvoTest {

NAMED_ENUM(Colour, Red = 1, Blue = 3);

struct IShape : virtual Object {
    virtual int Corners() const = 0;
};

struct Tile : IShape {
    REFLECTED(Tile);
    int Corners() const override { return 4; }
    int Side = 1;
};

struct BigTile : Tile {
    REFLECTED(BigTile);
    std::string Label = "big";
    int Cache = 0;
};

// One reference is to an interface, which cannot be created without a type tag, the other to a
// concrete class.
struct Board {
    REFLECTED(Board);
    Ref<IShape> Shape;
    Ref<Tile> Corner;
};

struct Scalars {
    REFLECTED(Scalars);
    bool Flag = false;
    int Count = 0;
    float Ratio = 0;
    // This default and the one of List show whether a member absent from the text was left alone.
    std::string Text = "kept";
    std::optional<int> Maybe;
    std::vector<int> List{7};
    Guid Id;
    TimeSpan Span;
    DateTime Date;
    Decimal Price;
    OrderedMap<Colour, int> ByColour;
    Vector2 Point;
    Json Extra;
};

FIELD_TABLE(Tile, (), Side);
FIELD_TABLE(BigTile, (Tile), Label, (Cache, Ignored));
FIELD_TABLE(Board, (), Shape, Corner);
FIELD_TABLE(Scalars, (), Flag, Count, Ratio, Text, Maybe, List, Id, Span, Date, Price, ByColour, Point, Extra);

namespace Elsewhere {
// Shares its short name with the tile above but is no shape, so the tag "BigTile" has to be
// resolved by what the member can hold.
struct BigTile : virtual Object {
    REFLECTED(BigTile);
    int Width = 0;
};
FIELD_TABLE(BigTile, (), Width);
}  // namespace Elsewhere

const JalvoConverter Model(JalvoSettings::ModelSettings());
const JalvoConverter Domain(JalvoSettings::DomainSettings());

// Written exactly as the converter writes it: members in field table order, enum keys as numbers
// in their given order (3 before 1), and decimals with their trailing zeros, such as 1.50.
constexpr const char* AllScalars =
    R"({"Flag":true,"Count":-3,"Ratio":0.1,"Text":"é\"\n","Maybe":null,"List":[1,2],)"
    R"("Id":"3f2504e0-4f89-41d3-9a0c-0305e82c3301","Span":"-1.02:03:04.5000000","Date":"2025-01-15T12:00:00Z",)"
    R"("Price":1.50,"ByColour":{"3":1,"1":2},"Point":{"x":1.0,"y":2.5},"Extra":{"z":[1.10,{}],"a":null}})";

TEST(JalvoTest, WritesBackWhatItRead) {
    EXPECT_EQ(Model.ToJsonString(Model.ToObject<Scalars>(AllScalars)), AllScalars);
}

TEST(JalvoTest, ModelsNeedEveryMemberAndOthersDoNot) {
    // Takes out one member at a time, so each is proved to be required, even Maybe, whose value
    // may be null.
    for (const Json all = Json::Parse(AllScalars); const auto& [name, value] : all.Members()) {
        Json partial = all;
        partial.Remove(name);
        EXPECT_THROW(Model.ToObject<Scalars>(partial), JsonError) << name;
    }
    const auto defaults = JalvoConverter().ToObject<Scalars>(R"({"Unknown":1})");
    EXPECT_EQ(defaults.Text, "kept");
    EXPECT_EQ(defaults.List, std::vector{7});
}

TEST(JalvoTest, TakesNullOnlyWhereSomethingCanBeAbsent) {
    const auto emptied =
        JalvoConverter().ToObject<Scalars>(R"({"Text":null,"Maybe":null,"List":null,"ByColour":null})");
    // Null empties the text and the list; it does not leave the defaults "kept" and 7 in place.
    EXPECT_TRUE(emptied.Text.empty() && emptied.List.empty());

    // 1.5 is no whole number, 3000000000 exceeds the int maximum of 2147483647, and "{} x" has
    // text after the value.
    for (const char* text : {R"({"Flag":null})", R"({"Count":null})", R"({"Id":null})", R"({"Count":1.5})",
                             R"({"Count":3000000000})", R"({"Text":[]})", R"({"Span":"soon"})", "[]", "{} x"}) {
        EXPECT_THROW(JalvoConverter().ToObject<Scalars>(text), JsonError) << text;
    }
}

TEST(JalvoTest, TypeTagsBringBackTheActualClass) {
    const std::string text = Domain.ToJsonString(Board{New<BigTile>(), New<BigTile>()});
    // The derived class's field comes before the inherited one, the tag comes last, and the
    // ignored Cache is not written.
    const std::string tile = R"({"Label":"big","Side":1,"_t":"BigTile"})";
    EXPECT_EQ(text, R"({"Shape":)" + tile + R"(,"Corner":)" + tile + R"(,"_t":"Board"})");

    const auto board = Domain.ToObject<Board>(text);
    EXPECT_TRUE(board.Shape.Is<BigTile>() && board.Corner.Is<BigTile>());

    // No tag for an interface, a tag that names no type, and a tag of a type that is not a shape.
    for (const char* bad : {R"({"Shape":{}})", R"({"Shape":{"_t":"Nobody"}})", R"({"Shape":{"_t":"Scalars"}})"}) {
        EXPECT_THROW(Domain.ToObject<Board>(bad), JsonError) << bad;
    }
}

TEST(JalvoTest, SaysWhereReadingFailed) {
    EXPECT_THAT([] { Domain.ToObject<Board>(R"({"Corner":{"Side":"wide"}})"); },
                testing::ThrowsMessage<JsonError>(testing::HasSubstr("Corner.Side")));
}

TEST(JalvoTest, Indents) {
    EXPECT_EQ(Json::Parse(R"({"a":[1],"b":{}})").ToIndentedString(), "{\n  \"a\": [\n    1\n  ],\n  \"b\": {}\n}");
}

}  // namespace JalvoTest
}  // namespace Velkor::Tamsel::Jalvo
