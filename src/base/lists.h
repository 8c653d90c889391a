/*
 * Searches, filters, copies and edits lists through int indices. The searches rest on FindIndex,
 * which goes from front to back and stops at the first match; IndexOf, Contains, Any, All, First,
 * FirstOrDefault and Remove build on it. CountIf, Where and Select visit each element.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <vector>

#include "base/errors.h"

/// Short forms of what the game does with lists all the time. A predicate or projection may be a pointer to a member.
namespace Velkor::Lists {

template <class List>
int Count(const List& list) {
    return static_cast<int>(list.size());
}

/// Throws ArgumentOutOfRangeError rather than reading outside the list.
template <class List>
decltype(auto) At(List& list, int index) {
    // The sign is tested before the cast, which would turn -1 into a huge position. The result is
    // what the list's own operator[] gives, such as a reference into a vector.
    if (index < 0 || index >= Count(list)) throw ArgumentOutOfRangeError("index");
    return list[static_cast<std::size_t>(index)];
}

/// -1 when nothing matches.
template <class List, class Predicate>
int FindIndex(const List& list, Predicate matches) {
    int index = 0;
    for (const auto& item : list) {
        if (std::invoke(matches, item)) return index;
        ++index;
    }
    return -1;
}

template <class List, class T>
int IndexOf(const List& list, const T& value) {
    return FindIndex(list, [&](const auto& item) { return item == value; });
}

template <class List, class T>
bool Contains(const List& list, const T& value) {
    return IndexOf(list, value) >= 0;
}

template <class List, class Predicate>
bool Any(const List& list, Predicate matches) {
    return FindIndex(list, matches) >= 0;
}

template <class List, class Predicate>
bool All(const List& list, Predicate matches) {
    // An empty list gives true, and the search stops at the first element that fails.
    return !Any(list, [&](const auto& item) { return !std::invoke(matches, item); });
}

template <class List, class Predicate>
int CountIf(const List& list, Predicate matches) {
    int count = 0;
    // The result is taken as a condition, so a projection to the numbers 0, 2 and 5 counts two.
    for (const auto& item : list) count += std::invoke(matches, item) ? 1 : 0;
    return count;
}

/// Throws InvalidOperationError when nothing matches.
template <class T, class Predicate>
T First(const std::vector<T>& list, Predicate matches) {
    const int index = FindIndex(list, matches);
    if (index < 0) throw InvalidOperationError("The list has no matching element.");
    return At(list, index);
}

/// A null reference or default value when nothing matches.
template <class T, class Predicate>
T FirstOrDefault(const std::vector<T>& list, Predicate matches) {
    const int index = FindIndex(list, matches);
    return index < 0 ? T() : At(list, index);
}

/// Throws InvalidOperationError unless exactly one element matches.
template <class T, class Predicate>
T Single(const std::vector<T>& list, Predicate matches) {
    // The predicate runs over the list again in First, so it must answer the same each time. With
    // no match, First throws.
    if (CountIf(list, matches) > 1) throw InvalidOperationError("The list has more than one matching element.");
    return First(list, matches);
}

template <class T, class Predicate>
std::vector<T> Where(const std::vector<T>& list, Predicate matches) {
    std::vector<T> result;
    for (const T& item : list) {
        if (std::invoke(matches, item)) result.push_back(item);
    }
    return result;
}

template <class List, class Projection>
auto Select(const List& list, Projection project) {
    // The decay turns references into values: a pointer to a string member yields a const
    // reference, and the result holds copies.
    std::vector<std::decay_t<std::invoke_result_t<Projection&, const typename List::value_type&>>> result;
    for (const auto& item : list) result.push_back(std::invoke(project, item));
    return result;
}

template <class T>
void Append(std::vector<T>& list, const std::vector<T>& more) {
    // The two must be different vectors, since insert takes no iterators into the vector it
    // changes.
    list.insert(list.end(), more.begin(), more.end());
}

/// Removes the first equal element.
template <class T, class U>
bool Remove(std::vector<T>& list, const U& value) {
    const int index = IndexOf(list, value);
    // Later elements move down by one: removing 3 from 3, 5, 3 leaves 5, 3.
    if (index >= 0) list.erase(list.begin() + index);
    return index >= 0;
}

}  // namespace Velkor::Lists
