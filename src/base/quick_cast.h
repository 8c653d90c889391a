#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace Velkor {
namespace Detail {

/// For one target type: whether objects of each class seen so far cast to it.
class CastAnswers {
public:
    /// 1 for yes, 0 for no, -1 for a class not seen yet.
    int Find(const std::type_info& type) const {
        const auto found = Answers_.find(&type);
        return found == Answers_.end() ? -1 : found->second;
    }
    void Remember(const std::type_info& type, bool casts) { Answers_.emplace(&type, casts); }

private:
    // By the address of the identity: a class with two identities is only asked about twice.
    std::unordered_map<const std::type_info*, bool> Answers_;
};

/// The latest answers for one target type, in front of all of them: a layout pass asks about every component of every
/// object it measures, for each kind of component it looks for, and a screen is made of a few dozen classes. It needs
/// no construction, so a thread reaches it without first asking whether it has one yet.
struct RecentCasts {
    struct Answer {
        const std::type_info* Type;
        bool Casts;
    };
    static constexpr std::size_t Count = 32;

    static std::size_t SlotOf(const std::type_info& type) {
        const auto address = reinterpret_cast<std::uintptr_t>(&type);
        return (address / alignof(std::type_info) ^ address / (alignof(std::type_info) * Count)) % Count;
    }

    std::array<Answer, Count> Answers;
};

}  // namespace Detail

/// dynamic_cast for look-ups that mostly miss, such as a search for one kind of component among an object's. Whether
/// a class casts to `T` is worked out once for each class, so a miss costs a table look-up instead of a walk of the
/// class's bases, which compares type names. A hit still takes the real cast: only the yes or no is the same for every
/// object of a class, even one under construction, whose class is for the moment the one being constructed.
template <class T, class From>
T* QuickCast(From* object) {
    static_assert(std::is_polymorphic_v<From>);
    if constexpr (std::is_base_of_v<T, From>) {
        return object;
    } else {
        if (!object) return nullptr;
        thread_local constinit Detail::RecentCasts recent{};
        const std::type_info& type = typeid(*object);
        Detail::RecentCasts::Answer& slot = recent.Answers[Detail::RecentCasts::SlotOf(type)];
        if (slot.Type == &type) return slot.Casts ? dynamic_cast<T*>(object) : nullptr;

        thread_local Detail::CastAnswers answers;
        int known = answers.Find(type);
        T* cast = known == 0 ? nullptr : dynamic_cast<T*>(object);
        if (known < 0) {
            known = cast != nullptr;
            answers.Remember(type, cast != nullptr);
        }
        slot = {&type, known == 1};
        return cast;
    }
}

}  // namespace Velkor
