/*
 * Exercises the reflection tables and named enums on a small class family. The tables give access
 * to members by name or position, through which the tests create objects, write fields and call
 * methods with no static knowledge of the class.
 */
#include "base/field_table.h"

#include <gmock/gmock.h>

#include "base/guid.h"
#include "base/lists.h"

namespace Velkor::Sample {

using testing::ElementsAre;

// Mixes explicit and implied values, a hexadecimal one and a trailing comma: Bronze follows -1 and
// is 0, Master follows 0x10 and is 17.
NAMED_ENUM(Tier, Unknown = -1, Bronze, Gold = 0x10, Master, );

struct Entity : virtual Object {
    REFLECTED(Entity);
    Guid Id;
};

class Player : public Entity {
    REFLECTED(Player);

public:
    NESTED_ENUM(Mood, Calm, Eager);
    void LevelUp() { ++Level_; }
    int Level() const { return Level_; }

    Ref<Entity> Rival;
    Handle<Player> Mentor;
    OrderedMap<Tier, std::vector<std::optional<Mood>>> Moods;

private:
    int Level_ = 1;
};

template <class T>
struct Envelope {
    // A template has its table inside the class, so that each instantiation brings its own.
    INLINE_FIELD_TABLE(Envelope, (), Record);
    Ref<T> Record;
};

FIELD_TABLE(Entity, (), Id);
// Covers the forms an entry can take: plain, flagged, renamed and a method.
FIELD_TABLE(Player, (Entity), Level_, Rival, (Mentor, Optional, Ignored), (Moods, "_moods"), LevelUp);

TEST(FieldTable, CreatesByNameAndReachesPrivateAndInheritedMembers) {
    const ClassType& type = *FindClasses("Velkor.Sample.Player").at(0);
    // Own fields come first in table order, then the inherited ones. Level_ loses its underscore,
    // and LevelUp is absent because it is a method.
    EXPECT_THAT(Lists::Select(type.Fields(), &Field::Name), ElementsAre("Level", "Rival", "Mentor", "_moods", "Id"));
    EXPECT_TRUE(type.FindField("Mentor")->Has(FieldFlag::Ignored));

    const Instance instance = type.Create();
    const auto& player = dynamic_cast<Player&>(*instance.AsObject);
    const Field& level = *type.FindField("Level");
    // Writes the private field through its address; LevelUp then raises the 7 to 8.
    level.Type().As<IntegerType>().Set(level.AddressIn(instance.Address), 7);
    type.FindMethod("LevelUp")->Invoke(instance.Address);
    EXPECT_EQ(player.Level(), 8);
    EXPECT_EQ(type.FindField("Id")->AddressIn(instance.Address), &player.Id);
    // 1 << 40 does not fit an int, and must be refused rather than cut.
    EXPECT_THROW(level.Type().As<IntegerType>().Set(level.AddressIn(instance.Address), 1LL << 40), ArgumentError);
}

TEST(FieldTable, PointersKnowTheActualTypeAndRefuseAWrongOne) {
    Envelope<Entity> envelope;
    const auto& record = ClassOf<Envelope<Entity>>().Fields().at(0).Type().As<PointerType>();
    ASSERT_TRUE(record.TrySet(&envelope.Record, ClassOf<Player>().Create()));
    // The pointer is declared for Entity, yet reports the class of the object it holds.
    EXPECT_EQ(record.Get(&envelope.Record).Type, &ClassOf<Player>());

    Handle<Player> mentor;
    // An Entity need not be a Player, so the assignment reports failure instead of throwing.
    EXPECT_FALSE(TypeOf<Handle<Player>>().As<PointerType>().TrySet(&mentor, ClassOf<Entity>().Create()));
}

TEST(NamedEnum, KnowsNamesAndValues) {
    EXPECT_THAT(EnumValues<Tier>(), ElementsAre(Tier::Unknown, Tier::Bronze, Tier::Gold, Tier::Master));
    EXPECT_EQ(EnumName(Player::Mood::Eager), "Eager");
    // A value without a name is given as its number.
    EXPECT_EQ(EnumName(static_cast<Tier>(5)), "5");
    EXPECT_EQ(ParseEnum<Tier>("Master"), Tier::Master);
    // Names are matched with their case.
    EXPECT_EQ(ParseEnum<Tier>("master"), std::nullopt);
}

}  // namespace Velkor::Sample
