/*
 * Builds the run-time descriptions through which values can be read, written, cast and created by
 * address alone. Scalars get one static description per C++ type, while enums parse their own
 * declaration text. A class table first lets its describe function list bases and members, then
 * copies in what the bases offer, and last enters a registry guarded by a mutex. FindClass() and
 * FindClasses() read that registry, and Instance::Of() uses the former to pair an object with its
 * table.
 */
#include "base/reflection.h"

#include <algorithm>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "base/field_table.h"
#include "base/format.h"
#include "base/strings.h"

namespace Velkor {
namespace {

using Detail::ValueAt;

/// Tables of class templates join on first use, which may be on a worker.
struct ClassRegistry {
    std::mutex Mutex;
    std::vector<const ClassType*> All;
    std::unordered_map<std::type_index, const ClassType*> ById;
    // The keys are views of the Name and FullName held by the tables, so a registered table must
    // stay where it is and keep its names.
    std::unordered_map<std::string_view, std::vector<const ClassType*>> ByName;
};

ClassRegistry& Classes() {
    // Built on first use, so a table made during static initialization can register whatever the
    // order in which source files are initialized.
    static ClassRegistry registry;
    return registry;
}

template <class T>
struct IntegerTypeOf : IntegerType {
    IntegerTypeOf() : IntegerType(TypeKind::Integer, "integer", Tag<T>{}) {
        Get = [](const void* value) -> std::int64_t { return ValueAt<T>(value); };
        Set = [](void* value, std::int64_t number) {
            // Checked before writing: 3000000000 for a 32-bit field throws and leaves the old
            // value in place.
            if (!std::in_range<T>(number))
                throw ArgumentOutOfRangeError(Strings::Format("{0} is out of range.", number));
            ValueAt<T>(value) = static_cast<T>(number);
        };
    }
};

template <class T>
struct RealTypeOf : RealType {
    RealTypeOf() : RealType(TypeKind::Real, "number", Tag<T>{}) {
        IsSinglePrecision = std::is_same_v<T, float>;
        Get = [](const void* value) -> double { return ValueAt<T>(value); };
        Set = [](void* value, double number) { ValueAt<T>(value) = static_cast<T>(number); };
    }
};

template <class T>
struct TextualTypeOf : TextualType {
    TextualTypeOf() : TextualType(TypeKind::Textual, ShortNameOf(typeid(T)), Tag<T>{}) {
        IsNumber = std::is_same_v<T, Decimal>;
        Format = [](const void* value) { return ValueAt<T>(value).ToString(); };
        // The assignment happens only after parsing succeeds, so a text that throws leaves the
        // value as it was.
        Parse = [](void* value, std::string_view text) { ValueAt<T>(value) = T::Parse(text); };
    }
};

template <class Type>
const TypeInfo& Single() {
    // One object per description type, because CastInstance() takes two types as the same when
    // their addresses are equal.
    static const Type type;
    return type;
}

}  // namespace

const TypeInfo& DescribeType(Tag<bool>) {
    static const TypeInfo type(TypeKind::Bool, "flag", Tag<bool>{});
    return type;
}

const TypeInfo& DescribeType(Tag<std::string>) {
    static const TypeInfo type(TypeKind::String, "text", Tag<std::string>{});
    return type;
}

const TypeInfo& DescribeType(Tag<std::int32_t>) {
    return Single<IntegerTypeOf<std::int32_t>>();
}
const TypeInfo& DescribeType(Tag<std::int64_t>) {
    return Single<IntegerTypeOf<std::int64_t>>();
}
const TypeInfo& DescribeType(Tag<float>) {
    return Single<RealTypeOf<float>>();
}
const TypeInfo& DescribeType(Tag<double>) {
    return Single<RealTypeOf<double>>();
}
const TypeInfo& DescribeType(Tag<Guid>) {
    return Single<TextualTypeOf<Guid>>();
}
const TypeInfo& DescribeType(Tag<TimeSpan>) {
    return Single<TextualTypeOf<TimeSpan>>();
}
const TypeInfo& DescribeType(Tag<DateTime>) {
    return Single<TextualTypeOf<DateTime>>();
}
const TypeInfo& DescribeType(Tag<DateTimeOffset>) {
    return Single<TextualTypeOf<DateTimeOffset>>();
}
const TypeInfo& DescribeType(Tag<Decimal>) {
    return Single<TextualTypeOf<Decimal>>();
}

TypeInfo::TypeInfo(TypeKind kind, std::string name, CopyFunction copy, MakeFunction make, FreeFunction free)
    : Kind(kind), Name(std::move(name)), Copy(copy), Make(make), Free(free) {}

TypeInfo::~TypeInfo() = default;

// Reads the enumerators as they are written in source and counts on from the last value: "A = 1,
// B, C = A" gives A 1, B 2 and C 1.
EnumType::EnumType(std::string name, std::string_view declaration)
    : TypeInfo(
          TypeKind::Enum, std::move(name), [](void* to, const void* from) { Set(to, Get(from)); },
          &MakeValue<std::int32_t>, &FreeValue<std::int32_t>) {
    int next = 0;
    for (const std::string& member : Strings::Split(declaration, ",")) {
        // Passes over the empty piece that a trailing comma leaves.
        if (Strings::IsBlank(member)) continue;
        const std::vector<std::string> sides = Strings::Split(member, "=");
        if (sides.size() > 1) {
            // Digit separators go, since std::stoi would stop at one: 1'000 becomes 1000.
            const std::string value = Strings::Replace(Strings::Trim(sides[1]), "'", "");
            const std::optional<int> alias = ValueOf(value);
            // An enumerator listed earlier wins over a number. Base 0 lets the prefix decide, so
            // 0x10 gives 16.
            next = alias ? *alias : std::stoi(value, nullptr, 0);
        }
        Members_.push_back({Strings::Trim(sides[0]), next});
        // Stops at the largest int, where another increment would overflow.
        if (next < INT32_MAX) ++next;
    }
}

int EnumType::Get(const void* value) {
    int number = 0;
    // Copies bytes because an enum object may not be read through an int pointer. The enum must
    // therefore occupy as many bytes as an int.
    std::memcpy(&number, value, sizeof(number));
    return number;
}

void EnumType::Set(void* value, int number) {
    std::memcpy(value, &number, sizeof(number));
}

bool EnumType::IsDefined(int value) const {
    return std::ranges::find(Members_, value, &Member::Value) != Members_.end();
}

// Where enumerators share a value the first declared gives the name; a value without an enumerator
// comes back as its digits.
std::string EnumType::NameOf(int value) const {
    for (const Member& member : Members_) {
        if (member.Value == value) return member.Name;
    }
    return std::to_string(value);
}

std::optional<int> EnumType::ValueOf(std::string_view name) const {
    for (const Member& member : Members_) {
        if (member.Name == name) return member.Value;
    }
    return std::nullopt;
}

// Finds the actual class and the start of the whole object, since an Object base may lie at
// another offset and the table's functions expect the address of the complete class. Type stays
// null when that class has no table.
Instance Instance::Of(Object* object) {
    if (!object) return {};
    return {Detail::StrongCount::TryAcquire(object->LifetimeCell()), dynamic_cast<void*>(object),
            FindClass(typeid(*object)), object};
}

// The identical type needs no adjustment; otherwise only a class can convert, and only to a base
// that its table lists. Anything else gives null.
void* Detail::CastInstance(const Instance& instance, const TypeInfo& target) {
    if (instance.Type == &target) return instance.Address;
    if (!instance.Type || instance.Type->Kind != TypeKind::Class || target.Kind != TypeKind::Class) return nullptr;
    return instance.Type->As<ClassType>().CastTo(target.As<ClassType>(), instance.Address);
}

ClassType::ClassType(const std::type_info& id, void (*describe)(ClassType&))
    : TypeInfo(TypeKind::Class, ShortNameOf(id), nullptr), Id(id), FullName(FullNameOf(id)) {
    // Bases and own members must be listed before inheriting, so that own fields come first and
    // hide inherited ones of the same name. Registration comes last, so that other threads find
    // only a filled table. The mutex is not recursive, so it is not held while `describe` runs,
    // which would deadlock if that built another table.
    describe(*this);
    for (const Base& base : Bases_) Inherit(base);

    ClassRegistry& registry = Classes();
    const std::lock_guard lock(registry.Mutex);
    registry.All.push_back(this);
    registry.ById.emplace(id, this);
    registry.ByName[Name].push_back(this);
    // A class outside any namespace has equal names and would otherwise be listed twice under one
    // key.
    if (FullName != Name) registry.ByName[FullName].push_back(this);
}

// Wraps each base member so that it first casts the owner to that base. With C deriving from B and
// B from A, a field of A is located from C by casting C to B, after which B's own copy casts B to
// A. The wrappers refer to the base table's entries, so that table must outlive this one and no
// longer change.
void ClassType::Inherit(const Base& base) {
    const auto cast = base.Cast;
    for (const Field& field : base.Type->Fields_) {
        // Skips hidden fields, and also the second copy of a field that arrives through two bases.
        if (FindField(field.Name)) continue;
        const auto locate = [cast, &field](void* owner) { return field.Locate(cast(owner)); };
        Fields_.push_back({field.Name, field.Type, locate, field.Flags});
    }
    for (const Method& method : base.Type->Methods_) {
        // Methods of the same name are all kept, but FindMethod() returns the first, which is the
        // class's own if it has one.
        Methods_.push_back({method.Name, [cast, &method](void* owner) { method.Invoke(cast(owner)); }});
    }
}

const Field* ClassType::FindField(std::string_view name) const {
    for (const Field& field : Fields_) {
        if (field.Name == name) return &field;
    }
    return nullptr;
}

const Method* ClassType::FindMethod(std::string_view name) const {
    for (const Method& method : Methods_) {
        if (method.Name == name) return &method;
    }
    return nullptr;
}

bool ClassType::DerivesFrom(const ClassType& base) const {
    return this == &base || std::ranges::any_of(Bases_, [&](const Base& each) { return each.Type->DerivesFrom(base); });
}

void* ClassType::CastTo(const ClassType& base, void* object) const {
    if (this == &base) return object;
    for (const Base& each : Bases_) {
        // Searches depth-first and adjusts the address at each step; a branch without the base
        // gives null and the next one is tried.
        if (void* cast = each.Type->CastTo(base, each.Cast(object))) return cast;
    }
    return nullptr;
}

Instance ClassType::Create() const {
    if (!Create_) throw InvalidOperationError("Missing Default Constructor for type " + FullName);
    return Create_();
}

void ClassType::AddField(std::string_view name, const TypeInfo& (*type)(), void* (*locate)(void*)) {
    // Drops one trailing underscore, so a member `Count_` is known to data as "Count".
    if (name.ends_with('_')) name.remove_suffix(1);
    Fields_.push_back({std::string(name), type, locate});
}

void ClassType::AddMethod(std::string_view name, void (*invoke)(void*)) {
    Methods_.push_back({std::string(name), invoke});
}

void ClassType::Qualify(FieldFlag flag) {
    // Applies to the field added last, so a call must follow that field's AddField(); the list may
    // not be empty here.
    Fields_.back().Flags |= static_cast<int>(flag);
}

void ClassType::Qualify(std::string_view name) {
    // Renames the field added last. Inherit() compares these final names, so a renamed field hides
    // a base field by its new name.
    Fields_.back().Name = name;
}

const ClassType* FindClass(const std::type_info& id) {
    // Cloning asks for every component, and hashing a type's name under the lock cost more than the rest of a clone.
    // A class keeps its table once it has one, so each thread remembers what it found by the address of the type's
    // identity. A class that has no table yet may get one later, on first use of its template: that is not remembered.
    thread_local std::unordered_map<const std::type_info*, const ClassType*> remembered;
    if (const auto known = remembered.find(&id); known != remembered.end()) return known->second;

    const ClassType* type = nullptr;
    {
        // Held for the look-up alone; `remembered` belongs to this thread and needs no lock.
        const std::lock_guard lock(Classes().Mutex);
        const auto found = Classes().ById.find(id);
        if (found != Classes().ById.end()) type = found->second;
    }
    if (type) remembered.emplace(&id, type);
    return type;
}

std::vector<const ClassType*> FindClasses(std::string_view name) {
    const std::lock_guard lock(Classes().Mutex);
    const auto found = Classes().ByName.find(name);
    // Returns a copy made under the lock, since a class registered later may grow the stored list.
    // An unknown name gives an empty list.
    return found == Classes().ByName.end() ? std::vector<const ClassType*>() : found->second;
}

}  // namespace Velkor
