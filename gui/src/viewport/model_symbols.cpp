/*
 * Chooses the stroke of a member from its kind, releases, section colour and highlight, then
 * paints members and node dots. A caller takes the look from member_look and passes it to
 * draw_member, which strokes the line first and lays the release marks over it, filled with the
 * background colour so that the line does not show through them. member_has_marks repeats
 * draw_member's conditions without painting, so a change to either has to be made in both.
 */
#include "gui/src/viewport/model_symbols.hpp"

#include <cmath>

#include "core/src/model/queries.hpp"

namespace quillbeam::gui {
namespace {

constexpr float frame_width = 2.5f;        // px
constexpr float bar_width = 1.75f;         // px
constexpr float min_marked_length = 32.0f;  // px; shorter members show no release marks
constexpr float hinge_inset = 8.0f;        // px from each end
constexpr float hinge_radius = 2.5f;
constexpr float hinge_width = 1.25f;
constexpr float mark_inset = 11.2f;        // px from the end (8 × 1.4)
constexpr float square_behind_circle = 9.0f;  // px further in when the moment is released too
constexpr float square_half = 3.5f;
constexpr float moment_circle_radius = 4.0f;
constexpr float mark_width = 1.5f;

// The marks of one end: `end` is the end point, `u` the unit direction into the member.
void end_marks(const Painter& painter, ImVec2 end, ImVec2 u, bool axial_or_shear, bool moment,
               Color color, Color background) {
    // With both releases the circle's centre lies 11.2 px from the end and the square's 20.2 px:
    // the circle reaches to 15.2 px and the square starts at 16.7 px on a horizontal member, so
    // the marks stay apart.
    const ImVec2 m = end + u * mark_inset;
    if (axial_or_shear) {
        const ImVec2 c = moment ? m + u * square_behind_circle : m;
        const ImVec2 half(square_half, square_half);
        painter.rect(c - half, c + half, 0.0f, background, mark_width, color);
    }
    if (moment) {
        painter.disc(m, moment_circle_radius, background);
        painter.circle(m, moment_circle_radius, mark_width, color);
    }
}

}  // namespace

MemberLook member_look(const core::Member& member, const CanvasPalette& palette,
                       std::optional<core::Rgb> section_color, Highlight highlight) {
    MemberLook look;
    // Wider than the hinge test in draw_member: a frame member with both moments and an axial
    // release has a bar's stroke, but gets squares and circles instead of hinges.
    look.bar = member.kind == core::MemberKind::truss ||
               (member.releases.start_moment && member.releases.end_moment);
    look.width = look.bar ? bar_width : frame_width;
    look.color = look.bar ? palette.trusses : palette.frames;
    if (section_color) look.color = rgb(section_color->r, section_color->g, section_color->b);
    // Comes after the section colour so that a highlight replaces it; the width adds to the base,
    // giving 2.75 px for a bar and 3.5 px for a frame member.
    if (highlight != Highlight::none) {
        look.color = highlight == Highlight::selected ? palette.selection : palette.hover;
        look.width += 1.0f;
    }
    return look;
}

void draw_member(const Painter& painter, ImVec2 a, ImVec2 b, const core::Member& member,
                 const MemberLook& look, Color background) {
    painter.line(a, b, look.width, look.color);
    const ImVec2 d = b - a;
    const float length = std::hypot(d.x, d.y);
    // Written as a negation so that a NaN length returns too; it also keeps a zero length from the
    // division below.
    if (!(length >= min_marked_length)) return;
    const ImVec2 u = d / length;
    const core::EndReleases& r = member.releases;
    if (member.kind == core::MemberKind::truss || core::only_moments_released(r)) {
        for (const ImVec2 c : {a + u * hinge_inset, b - u * hinge_inset}) {
            painter.disc(c, hinge_radius, background);
            painter.circle(c, hinge_radius, hinge_width, look.color);
        }
        return;
    }
    if (!core::has_any_release(r)) return;
    end_marks(painter, a, u, r.start_axial || r.start_shear, r.start_moment, look.color, background);
    // The direction is turned round because end_marks steps from its end point into the member.
    end_marks(painter, b, ImVec2(-u.x, -u.y), r.end_axial || r.end_shear, r.end_moment, look.color,
              background);
}

bool member_has_marks(const core::Member& member, ImVec2 a, ImVec2 b) {
    const ImVec2 d = b - a;
    if (!(std::hypot(d.x, d.y) >= min_marked_length)) return false;
    return member.kind == core::MemberKind::truss || core::has_any_release(member.releases);
}

void draw_node(const Painter& painter, ImVec2 at, Highlight highlight, const CanvasPalette& palette) {
    if (highlight == Highlight::none) {
        painter.disc(at, node_radius, palette.nodes);
        return;
    }
    const Color h = highlight == Highlight::selected ? palette.selection : palette.hover;
    // The dot goes on last, so the faint disc does not tint it.
    painter.disc(at, 11.0f, scaled(h, 0.14f));
    painter.circle(at, 11.0f, 1.0f, scaled(h, 0.55f));
    painter.disc(at, 5.0f, h);
}

}  // namespace quillbeam::gui
