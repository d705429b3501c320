/*
 * Translates between model shapes, the editor's kinds and the words shown for them. A shape is
 * matched by its type, but a label is looked up by the kind's number, so the message table has to
 * follow the enumerators of SectionKind. Both choice lists are views of one array whose order
 * therefore carries meaning: the kinds a part may have are its leading entries.
 */
#include "gui/src/dialogs/section_builder/section_kind.hpp"

#include <array>
#include <variant>

#include "core/src/overloaded.hpp"
#include "gui/src/foundation/i18n/mod.hpp"

namespace quillbeam::gui {

SectionKind section_kind_of(const core::SectionShape& shape) {
    using enum SectionKind;
    // One lambda per shape type and no catch-all, so a new alternative in the variant stops this
    // from compiling until it is given a kind.
    return std::visit(core::Overloaded{
                          [](const core::RectangularShape&) { return rectangular; },
                          [](const core::CircularShape&) { return circular; },
                          [](const core::GenericShape&) { return generic; },
                          [](const core::IProfileShape&) { return i_profile; },
                          [](const core::TaperedIShape&) { return tapered_i; },
                          [](const core::AsymmetricIShape&) { return asymmetric_i; },
                          [](const core::ChannelShape&) { return channel; },
                          [](const core::TSectionShape&) { return t_section; },
                          [](const core::AngleShape&) { return angle; },
                          [](const core::HollowRectangularShape&) { return hollow_rectangular; },
                          [](const core::HollowCircularShape&) { return hollow_circular; },
                          [](const core::BuiltUpShape&) { return built_up; },
                      },
                      shape);
}

std::string section_kind_label(SectionKind kind) {
    // In the enumerators' order, which is not that of section_kinds below: generic is third here
    // and last there.
    static constexpr std::array<const char*, 12> messages{
        "section-rectangular",  "section-circular",  "section-generic",   "section-i-profile",
        "section-tapered-i",    "section-asymmetric-i", "section-channel", "section-t-section",
        "section-angle",        "section-hollow-rectangular", "section-hollow-circular",
        "section-built-up"};
    const auto index = static_cast<std::size_t>(kind);
    // A number outside the table yields an empty label instead of reading past its end.
    return index < messages.size() ? translate(messages[index]) : std::string();
}

namespace {
using enum SectionKind;
// The order the combos display. Built-up and generic must stay the last two, because
// part_kind_choices cuts them off by position; a new kind that parts may have goes before them,
// and the count of ten there grows with it.
constexpr std::array<SectionKind, 12> section_kinds{rectangular, circular,  i_profile,          tapered_i,
                                                    asymmetric_i, channel,  t_section,          angle,
                                                    hollow_rectangular, hollow_circular, built_up, generic};
}  // namespace

std::span<const SectionKind> section_kind_choices() { return section_kinds; }
std::span<const SectionKind> part_kind_choices() { return std::span(section_kinds).first(10); }

namespace {
// The words are filled in by position, so their order must match the members of
// core::SectionLabelWords.
DefaultSectionNames make_section_names() {
    return {translate("name-rect"), translate("name-round"),  translate("name-generic"),
            translate("name-taper"), translate("name-girder"), translate("name-top"),
            translate("name-bottom"), translate("name-web"),   translate("name-pipe"),
            translate("name-built-up"), translate("name-minor-axis")};
}
}  // namespace

const DefaultSectionNames& default_section_names() { return per_language_texts<make_section_names>(); }

}  // namespace quillbeam::gui
