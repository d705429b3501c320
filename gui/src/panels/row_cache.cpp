/*
 * Builds the key of the project tree's row cache, empties the cache when that key changes, and
 * assembles icon captions in a shared buffer.
 */
#include "gui/src/panels/row_cache.hpp"

#include "gui/src/foundation/context_store.hpp"

namespace quillbeam::gui {

RowCacheKey row_cache_key(std::uint64_t generation, const core::Model& model, const core::DisplayUnits& units) {
    return {generation, model.revision, units, i18n_state().language};
}

// The reference leads to scratch, so the next call overwrites it; text must not point into
// scratch, which is cleared first.
const std::string& TreeRowCache::icon_caption(Icon icon, std::string_view text) {
    scratch.clear();
    scratch += icon_glyph_text(icon);
    scratch += "  ";
    scratch += text;
    return scratch;
}

TreeRowCache& tree_row_cache(const RowCacheKey& key) {
    TreeRowCache& cache = context_value<TreeRowCache>();
    if (cache.key != key) {
        // Each text store must be listed here, or its rows would outlive the key.
        for (RowValues<std::string>* texts : {&cache.nodes, &cache.members, &cache.materials, &cache.sections,
                                              &cache.profiles, &cache.combinations, &cache.combination_terms,
                                              &cache.nodal_loads, &cache.member_loads})
            texts->clear();
        cache.drawings.clear();
        cache.key = key;
    }
    return cache;
}

}  // namespace quillbeam::gui
