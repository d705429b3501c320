/*
 * Builds a caption from the kind and id of a result's source, then looks up the object's name in
 * the model and appends it in quotes if there is one.
 */
#include "report/src/docx/case_caption.hpp"

#include <fmt/format.h>

#include "core/src/model/entity.hpp"
#include "core/src/text/unicode.hpp"

namespace quillbeam::report {

namespace {

template <typename Lookup>
std::string_view trimmed_name(Lookup found) {
    // A missing object and a blank name both give an empty view, so `case_caption` drops the
    // quotes for either, leaving "Load case 3".
    return found ? core::trim_white_space(found->get().name) : std::string_view{};
}

}  // namespace

std::string case_caption(const core::Model& model, const analysis::CaseRef& source) {
    const bool load_case = source.kind == analysis::CaseKind::load_case;
    const std::string_view name =
        load_case ? trimmed_name(core::load_case_by_id(model, source.id))
                  : trimmed_name(core::load_combination_by_id(model, source.id));
    std::string out =
        fmt::format("{} {}", load_case ? "Load case" : "Load combination", source.id);
    if (!name.empty()) fmt::format_to(std::back_inserter(out), " \"{}\"", name);
    return out;
}

}  // namespace quillbeam::report
