#pragma once
// The per-member and per-node records of one result (end forces, diagrams, deflection lines,
// nodal displacements and reactions), keyed by id and held in one block in ascending id, with
// the lookups of a map. A result is built record after record in ascending id, so each record
// goes at the end: tens of thousands of records cost one allocation instead of one each.
// Inserting or erasing moves the records after it and invalidates references to them.

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

#include "core/src/model/records.hpp"

namespace quillbeam::analysis {

template <typename T>
class IdTable {
public:
    using key_type = core::Id;
    using mapped_type = T;
    using value_type = std::pair<core::Id, T>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    IdTable() = default;
    // A later entry for the same id replaces an earlier one.
    IdTable(std::initializer_list<value_type> entries) {
        for (const value_type& entry : entries) insert_or_assign(entry.first, entry.second);
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void reserve(std::size_t count) { entries_.reserve(count); }
    void clear() { entries_.clear(); }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    auto rbegin() { return entries_.rbegin(); }
    auto rend() { return entries_.rend(); }
    auto rbegin() const { return entries_.rbegin(); }
    auto rend() const { return entries_.rend(); }

    iterator find(core::Id id) {
        const auto it = lower_bound(id);
        return it != entries_.end() && it->first == id ? it : entries_.end();
    }
    const_iterator find(core::Id id) const {
        const auto it = lower_bound(id);
        return it != entries_.end() && it->first == id ? it : entries_.end();
    }
    bool contains(core::Id id) const { return find(id) != end(); }
    std::size_t count(core::Id id) const { return contains(id) ? 1 : 0; }

    T& at(core::Id id) {
        const auto it = find(id);
        if (it == end()) throw std::out_of_range("no record of this id");
        return it->second;
    }
    const T& at(core::Id id) const {
        const auto it = find(id);
        if (it == end()) throw std::out_of_range("no record of this id");
        return it->second;
    }
    T& operator[](core::Id id) { return try_emplace(id).first->second; }

    template <typename... Args>
    std::pair<iterator, bool> try_emplace(core::Id id, Args&&... args) {
        const auto it = lower_bound(id);
        if (it != entries_.end() && it->first == id) return {it, false};
        return {entries_.emplace(it, std::piecewise_construct, std::forward_as_tuple(id),
                                 std::forward_as_tuple(std::forward<Args>(args)...)),
                true};
    }
    template <typename V>
    std::pair<iterator, bool> insert_or_assign(core::Id id, V&& value) {
        auto [it, inserted] = try_emplace(id, std::forward<V>(value));
        if (!inserted) it->second = std::forward<V>(value);
        return {it, inserted};
    }
    // Appends when `id` follows the last record (the hint is then not needed); otherwise as
    // try_emplace. The record is made in place from `args` (none: a default record).
    template <typename... Args>
    iterator emplace_hint(const_iterator /*hint*/, core::Id id, Args&&... args) {
        if (entries_.empty() || entries_.back().first < id) {
            entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(id),
                                  std::forward_as_tuple(std::forward<Args>(args)...));
            return std::prev(entries_.end());
        }
        return try_emplace(id, std::forward<Args>(args)...).first;
    }
    std::size_t erase(core::Id id) {
        const auto it = find(id);
        if (it == end()) return 0;
        entries_.erase(it);
        return 1;
    }

    // Erases every record for which `pred(record)` holds (as std::erase_if on a map); returns
    // how many.
    template <typename Pred>
    std::size_t erase_if(Pred pred) {
        return static_cast<std::size_t>(std::erase_if(entries_, pred));
    }

    friend bool operator==(const IdTable&, const IdTable&) = default;

private:
    iterator lower_bound(core::Id id) {
        return std::ranges::lower_bound(entries_, id, {}, &value_type::first);
    }
    const_iterator lower_bound(core::Id id) const {
        return std::ranges::lower_bound(entries_, id, {}, &value_type::first);
    }

    std::vector<value_type> entries_;  // ascending id, one entry per id
};

template <typename T>
using MemberTable = IdTable<T>;

}  // namespace quillbeam::analysis
