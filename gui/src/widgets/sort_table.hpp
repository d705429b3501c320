#pragma once
// Tables whose columns sort on a click of their header, with sort headers of our own rather
// than the toolkit's sort specs (which sort only through the toolkit's own state): the sort
// state belongs to the caller, and the row order is computed from one key per row.
//
// Keys are compared by IEEE total order (std::strong_order: −0 before +0); a row without a
// usable key (none, or not finite) comes after every row with one, in both directions, and
// rows of equal keys keep their relative order. A sum row is never part of the sort.

#include <algorithm>
#include <cmath>
#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace quillbeam::gui {

enum class SortOrder : std::uint8_t { Descending = 0, Ascending = 1, Unsorted = 2 };

struct TableSort {
    std::uint32_t column = 0;
    SortOrder order = SortOrder::Unsorted;
    friend bool operator==(const TableSort&, const TableSort&) = default;
};

// The sort after a click on the header of `column`: ascending by it, unless the table was
// already sorted ascending by it, then descending.
TableSort clicked_sort(TableSort sort, std::uint32_t column);

// The marker after a header text: " ^" sorted ascending by the column, " v" descending, else "".
std::string_view sort_marker(const TableSort& sort, std::uint32_t column);

// The row indices 0 … count − 1 in display order by `key(i)` (an optional<double>); the
// built order when unsorted. `order` is reused (its storage kept between calls).
template <typename Key>
void sort_rows(std::vector<std::uint32_t>& order, std::uint32_t count, SortOrder direction, Key&& key) {
    order.resize(count);
    for (std::uint32_t i = 0; i < count; ++i) order[i] = i;
    if (direction == SortOrder::Unsorted) return;
    // Keys read once: a stable partition puts the rows with usable keys first, in order.
    std::vector<std::pair<double, std::uint32_t>> keyed;
    keyed.reserve(count);
    std::vector<std::uint32_t> keyless;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::optional<double> k = key(i);
        if (k && std::isfinite(*k))
            keyed.emplace_back(*k, i);
        else
            keyless.push_back(i);
    }
    const bool ascending = direction == SortOrder::Ascending;
    std::stable_sort(keyed.begin(), keyed.end(), [ascending](const auto& a, const auto& b) {
        return ascending ? std::strong_order(a.first, b.first) < 0 : std::strong_order(b.first, a.first) < 0;
    });
    std::uint32_t at = 0;
    for (const auto& entry : keyed) order[at++] = entry.second;
    for (const std::uint32_t i : keyless) order[at++] = i;
}

// A header cell: the text in the strong face followed by the column's sort marker, clickable,
// with `hover_text`; on a click `sort` becomes clicked_sort(sort, column) and true is returned.
bool sort_header(std::string_view text, std::uint32_t column, TableSort& sort, std::string_view hover_text);

}  // namespace quillbeam::gui
