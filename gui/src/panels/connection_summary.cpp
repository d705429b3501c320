/*
 * Turns the release flags of a member into the short words of the interface, one badge per end,
 * and supplies the releases that count for a truss member.
 */
#include "gui/src/panels/connection_summary.hpp"

#include "gui/src/foundation/i18n/mod.hpp"

namespace quillbeam::gui {

std::string connection_badge(bool axial, bool shear, bool moment) {
    const int released = int{axial} + int{shear} + int{moment};
    if (released == 0) return translate("conn-badge-rigid");
    // A single release has a word of its own. Two or three are listed by letter in the fixed order
    // N, V, M, so axial and moment together give "N+M".
    if (released == 1) {
        if (moment) return translate("conn-badge-pin");
        return translate(axial ? "conn-badge-axial" : "conn-badge-shear");
    }
    std::string letters;
    for (const auto& [released_here, letter] : {std::pair{axial, "N"}, {shear, "V"}, {moment, "M"}}) {
        if (!released_here) continue;
        // The separator goes in only after a first letter, so the text never starts with "+".
        if (!letters.empty()) letters += '+';
        letters += letter;
    }
    return letters;
}

std::string connection_summary(const core::EndReleases& releases) {
    return connection_badge(releases.start_axial, releases.start_shear, releases.start_moment) + "\u2013" +
           connection_badge(releases.end_axial, releases.end_shear, releases.end_moment);
}

core::EndReleases effective_releases(const core::Member& member) {
    if (member.kind != core::MemberKind::truss) return member.releases;
    return core::EndReleases{.start_moment = true, .end_moment = true};
}

}  // namespace quillbeam::gui
