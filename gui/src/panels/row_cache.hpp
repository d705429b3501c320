#pragma once
// What the project tree's rows show, made when a row is first drawn and kept from frame to frame
// while the document, its revision, the display units and the interface language stay the same:
// a frame of an unchanged model builds no row text and no section drawing. Any checked edit
// raises the revision and so empties the cache; opening another document starts a new
// generation. The cache lives with the toolkit context (interface thread only).

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/section_geometry/outlines.hpp"

namespace quillbeam::gui {

// What every kept text depends on besides the object itself.
struct RowCacheKey {
    std::uint64_t generation = 0;  // of the open document
    std::uint64_t revision = 0;    // of its model
    core::DisplayUnits units{};
    UiLanguage language = UiLanguage::none;

    friend bool operator==(const RowCacheKey&, const RowCacheKey&) = default;
};

RowCacheKey row_cache_key(std::uint64_t generation, const core::Model& model, const core::DisplayUnits& units);

// Values by object id; `make()` runs only for an id seen first since the cache was emptied.
template <typename Value>
class RowValues {
public:
    template <typename Make>
    const Value& get(core::Id id, Make&& make) {
        const auto [found, added] = values_.try_emplace(id);
        if (added) found->second = make();
        return found->second;
    }
    void clear() { values_.clear(); }

private:
    std::unordered_map<core::Id, Value> values_;
};

struct TreeRowCache {
    std::optional<RowCacheKey> key;
    RowValues<std::string> nodes, members, materials, sections, profiles, combinations, combination_terms,
        nodal_loads, member_loads;
    RowValues<std::optional<SectionDrawing>> drawings;  // of the sections, by section id
    std::string scratch;  // a caption put together for one widget, reused so it keeps its storage

    // `scratch` holding `icon`'s glyph, two spaces and `text` (as `icon_text`).
    const std::string& icon_caption(Icon icon, std::string_view text);
};

// The current context's cache, emptied first when `key` differs from the key it was filled for.
TreeRowCache& tree_row_cache(const RowCacheKey& key);

}  // namespace quillbeam::gui
