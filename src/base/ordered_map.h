/*
 * Stores key-value pairs in one vector, so iteration, Keys() and Values() follow the order of
 * adding. Find() is the linear scan on which the other look-ups rest, and Add() and operator[] use
 * it to keep keys unique. Since the values live in the vector, adding or removing an entry may
 * invalidate pointers, references and iterators handed out before.
 */
#pragma once

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

#include "base/errors.h"

namespace Velkor {

/// A small map that keeps its entries in the order in which they were added. Lookup is linear, and adding or removing
/// moves the values.
template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;
    using value_type = Entry;
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    OrderedMap() = default;
    // Goes through Add(), so a key listed twice throws ArgumentError here too.
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) Add(entry.first, entry.second);
    }

    /// Throws ArgumentError when the key is taken.
    void Add(K key, V value) {
        if (Contains(key)) throw ArgumentError("An item with the same key has already been added.");
        Entries_.emplace_back(std::move(key), std::move(value));
    }

    /// Adds a default value when the key is missing.
    V& operator[](const K& key) {
        if (V* value = Find(key)) return *value;
        return Entries_.emplace_back(key, V()).second;
    }

    const V* Find(const K& key) const {
        for (const Entry& entry : Entries_) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    // The const overload does the search; const may be cast away because this overload runs on a
    // map that is not const.
    V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }

    /// Throws KeyNotFoundError.
    const V& At(const K& key) const {
        if (const V* value = Find(key)) return *value;
        throw KeyNotFoundError("The given key was not present in the map.");
    }
    V& At(const K& key) { return const_cast<V&>(std::as_const(*this).At(key)); }

    bool Contains(const K& key) const { return Find(key) != nullptr; }

    bool Remove(const K& key) {
        // The lambda holds its own copy of the key, since the caller's may be a reference into an
        // entry that erasing moves or destroys. Later entries move up and keep their order.
        return std::erase_if(Entries_, [key](const Entry& entry) { return entry.first == key; }) > 0;
    }

    std::vector<K> Keys() const {
        std::vector<K> keys;
        for (const Entry& entry : Entries_) keys.push_back(entry.first);
        return keys;
    }

    std::vector<V> Values() const {
        std::vector<V> values;
        for (const Entry& entry : Entries_) values.push_back(entry.second);
        return values;
    }

    void clear() { Entries_.clear(); }
    bool empty() const { return Entries_.empty(); }
    std::size_t size() const { return Entries_.size(); }
    iterator begin() { return Entries_.begin(); }
    iterator end() { return Entries_.end(); }
    const_iterator begin() const { return Entries_.begin(); }
    const_iterator end() const { return Entries_.end(); }

    // Order counts: {a: 1, b: 2} and {b: 2, a: 1} are not equal.
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> Entries_;
};

}  // namespace Velkor
