/*
 * Translates the Support tool's preset into model data and into a symbol. The assigned support and
 * the drawn glyph come from two separate switches over the same kinds, so a change to what a kind
 * restrains has to be made in both.
 */
#include "gui/src/tools/support_preset.hpp"

namespace quillbeam::gui {

std::optional<core::Support> support_from_preset(const SupportPreset& preset, double angle) {
    core::Support support;
    switch (preset.kind) {
        case SupportPresetKind::fixed: support.ux = support.uy = support.rz = true; break;
        case SupportPresetKind::pinned: support.ux = support.uy = true; break;
        case SupportPresetKind::roller_x: support.uy = true; break;
        case SupportPresetKind::roller_y: support.ux = true; break;
        case SupportPresetKind::custom: {
            const core::Support& custom = preset.custom;
            const bool restrains = custom.ux || custom.uy || custom.rz;
            const bool numbers = custom.springs.kx != 0.0 || custom.springs.ky != 0.0 ||
                                 custom.springs.krz != 0.0 || custom.angle != 0.0;
            // The test looks at the angle stored in the custom support, not at the `angle`
            // argument. With nothing held and all stored numbers 0, an argument of 0.5 still gives
            // no support, while a kx of 5 alone gives one.
            if (!restrains && !numbers) return std::nullopt;
            support = custom;
            break;
        }
        case SupportPresetKind::remove: return std::nullopt;
    }
    // Applies to Custom as well: the tool's angle replaces the one copied from preset.custom.
    support.angle = angle;
    return support;
}

std::optional<SupportGlyph> support_preset_glyph(const SupportPreset& preset) {
    switch (preset.kind) {
        case SupportPresetKind::fixed: return support_glyphs::Fixed{};
        case SupportPresetKind::pinned: return support_glyphs::Pinned{};
        case SupportPresetKind::roller_x: return support_glyphs::RollerX{};
        case SupportPresetKind::roller_y: return support_glyphs::RollerY{};
        case SupportPresetKind::custom:
            return support_glyphs::Custom{preset.custom.ux, preset.custom.uy, preset.custom.rz};
        case SupportPresetKind::remove: return std::nullopt;
    }
    return std::nullopt;
}

void choose_custom(SupportPreset& preset) {
    // Without this return, clicking Custom again would reset the restraints and springs already
    // entered.
    if (preset.kind == SupportPresetKind::custom) return;
    preset.kind = SupportPresetKind::custom;
    preset.custom = core::Support{.ux = true, .uy = true};
}

}  // namespace quillbeam::gui
