#pragma once
// Each model record into its file record, with the save-side checks: every floating-point
// number put into the file is tested in key order, and the first that is NaN or infinite
// stops the save with NonFiniteValue naming the record, the key and the value
// (NonFiniteAnalysisSetting for the analysis block). The model is only read.

#include <expected>
#include <map>
#include <optional>

#include "core/src/model/records.hpp"
#include "io/src/errors.hpp"
#include "io/src/schema_v1/records.hpp"

namespace quillbeam::io {

template <typename T>
using SaveResult = std::expected<T, ProjectError>;

SaveResult<MaterialV1> material_to_v1(const core::Material& material);
// `display_color` from the project's colours when they hold one for this section.
SaveResult<SectionV1> section_to_v1(const core::Section& section,
                                    const std::map<core::Id, core::Rgb>& section_colors);
MemberProfileV1 member_profile_to_v1(const core::MemberProfile& profile);
// `joint_through` only when the map names a member that `model` still holds.
SaveResult<NodeV1> node_to_v1(const core::Node& node, const std::map<core::Id, core::Id>& joint_through,
                              const core::Model& model);
SaveResult<MemberV1> member_to_v1(const core::Member& member);
// Absent when nothing is released; otherwise each end's released components in the order
// axial, shear, moment.
std::optional<EndReleasesV1> end_releases_to_v1(const core::EndReleases& releases);
// `springs` written when any stiffness is not +0.0 bit for bit.
SaveResult<SupportV1> support_to_v1(core::Id node_id, const core::Support& support);
// Errors name the load case and the key `support_displacements`.
SaveResult<SupportDisplacementV1> support_displacement_to_v1(
    core::Id node_id, const core::SupportDisplacement& displacement, const core::Entity& load_case);
// `gravity` left out when it is (+0.0, -9.80665) bit for bit.
SaveResult<LoadCaseV1> load_case_to_v1(const core::LoadCase& load_case);
SaveResult<NodalLoadV1> nodal_load_to_v1(const core::NodalLoad& load);
// The kind crosses by name: the model's thermal and concentrated moment stand in the other
// order in the file.
SaveResult<MemberLoadV1> member_load_kind_to_v1(const core::MemberLoad& load);
SaveResult<CombinationFactorV1> combination_factor_to_v1(const core::CombinationFactor& factor,
                                                         const core::Entity& combination);
SaveResult<LoadCombinationV1> load_combination_to_v1(const core::LoadCombination& combination);
// Absent for the default settings (which are never checked).
SaveResult<std::optional<AnalysisV1>> analysis_to_v1(const core::AnalysisSettings& settings);

}  // namespace quillbeam::io
