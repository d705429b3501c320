## Canvas caption of an empty model
canvas-empty-model = Empty model

## Quick-start hint and model summary captions
canvas-empty-title = Start a new structure
canvas-empty-nodes = N   place nodes on the grid
canvas-empty-members = M   connect nodes with members
canvas-empty-open = Ctrl+O   open a project file
# $nodes (Number) - a count; $members (Number) - a count
canvas-model-summary = { $nodes ->
        [one] { $nodes } node
       *[other] { $nodes } nodes
    }, { $members ->
        [one] { $members } member
       *[other] { $members } members
    }
# $nodes (Number) - a count; $members (Number) - a count; $undrawn_nodes (Number) - a count; $undrawn_members (Number) - a count
canvas-model-summary-undrawn = { $nodes ->
        [one] { $nodes } node
       *[other] { $nodes } nodes
    }, { $members ->
        [one] { $members } member
       *[other] { $members } members
    } — not drawn (missing or non-finite node coordinates): { $undrawn_nodes ->
        [one] { $undrawn_nodes } node
       *[other] { $undrawn_nodes } nodes
    }, { $undrawn_members ->
        [one] { $undrawn_members } member
       *[other] { $undrawn_members } members
    }
# $value (String) - already formatted
canvas-load-local = { $value } (local)
# $value (String) - already formatted
canvas-load-projected = { $value } (proj)
# $uniform (String) - already formatted; $gradient (String) - already formatted
canvas-load-thermal = ΔT { $uniform } K, gradient { $gradient } K
# $uniform (String) - already formatted
canvas-load-thermal-uniform = ΔT { $uniform } K
# $id (String) - already formatted; $name (String) - already formatted
canvas-loads-caption = Loads: case { $id } { $name }
# $id (String) - already formatted; $name (String) - already formatted
canvas-loads-caption-self-weight = Loads: case { $id } { $name } + self-weight
canvas-support-free = free

## Result overlay captions
canvas-results-stale = Results are out of date: run the analysis again (F5).
canvas-results-failed = Analysis failed: no results (see Diagnostics).
# $source (String) - already formatted
canvas-results-missing-case = No results for { $source } (inactive when analysed?).
# $source (String) - already formatted
canvas-results-missing = No results for { $source }.
# $source (String) - already formatted
canvas-results-source = Results: { $source }
# $kind (String) - already formatted
canvas-results-diagram = { $kind } diagram
# $kind (String) - already formatted
canvas-results-diagram-zero = { $kind } ≈ 0 everywhere
# $scale (String) - already formatted
canvas-results-deformation = deformation scale ×{ $scale }
canvas-results-no-displacement = no displacement to show

## Buckling mode overlay
# $mode (String) - already formatted; $source (String) - already formatted; $alpha (String) - already formatted
canvas-buckling-mode = Buckling mode { $mode } of { $source }: α_cr = { $alpha } (normalized shape)
canvas-buckling-stale = Buckling modes are out of date: the model changed. Run elastic buckling again.

## 3D view
view3d-read-only = 3D view, read-only: drag to orbit, right-drag or Shift+drag to pan, scroll to zoom; V returns to the 2D editor
# $count (Number) - a count
view3d-generic = { $count ->
        [one] { $count } member has a generic section (no shape): dashed centerline
       *[other] { $count } members have a generic section (no shape): dashed centerlines
    }
# $count (Number) - a count
view3d-invalid = { $count ->
        [one] { $count } member has invalid section dimensions: dashed centerline
       *[other] { $count } members have invalid section dimensions: dashed centerlines
    }
# $count (Number) - a count
view3d-skipped = { $count ->
        [one] { $count } member not drawn (missing or coincident nodes)
       *[other] { $count } members not drawn (missing or coincident nodes)
    }
# $count (Number) - a count
view3d-skipped-deformed = { $count ->
        [one] { $count } member not drawn (no deformed shape in the shown result)
       *[other] { $count } members not drawn (no deformed shape in the shown result)
    }
# $scale (String) - already formatted
view3d-badge-profile = Profile scale { $scale }× · sections not drawn to true size
view3d-style-wireframe = Wireframe
view3d-style-shaded = Shaded
view3d-style-shaded-edges = Shaded + edges
view3d-style-hint = How the members are drawn
view3d-profile = Profile
view3d-profile-real = Real 1×
view3d-profile-real-hint = Sections at their true size
view3d-profile-hint = Draw the sections enlarged so that slender members stay visible
view3d-fit = Fit
view3d-fit-hint = Fit the whole model into the view
view3d-preset-iso = Iso
view3d-preset-iso-hint = Isometric view
view3d-preset-front = Front
view3d-preset-front-hint = Front view: the frame plane as in the 2D editor
view3d-preset-top = Top
view3d-preset-top-hint = Top view: looking down onto the frame
view3d-preset-side = Side
view3d-preset-side-hint = Side view: looking along the frame plane
view3d-orthographic = Ortho
view3d-perspective = Persp
view3d-projection-hint = Switch between perspective and orthographic projection
view3d-ghost = Undeformed
view3d-ghost-hint = Show the undeformed structure behind the deformed shape
# $scale (String) - already formatted
view3d-badge-deformation = Deformation × { $scale } · displacements magnified
view3d-deformed = Deformed shape of the shown result, sections turned with the deflection
view3d-no-displacement = Undeformed: no displacement to show
view3d-results-stale = Undeformed: the results are out of date (solve again to see the deformed shape)
view3d-results-failed = Undeformed: the last analysis failed
view3d-results-missing = Undeformed: the selected load case or combination has no result
view3d-buckling-2d-only = Undeformed: buckling mode shapes are shown in the 2D view
view3d-buckling-stale = Undeformed: buckling modes are out of date

## Joint trimming in the 3D view
view3d-joints = Joints
view3d-joints-hint = How member ends are trimmed where members meet
view3d-joints-auto = Auto
view3d-joints-auto-hint = Miter where two members meet in line or at a corner, overlap elsewhere
view3d-joints-miter = Miter
view3d-joints-miter-hint = Cut the member ends on the bisecting plane
view3d-joints-square = Overlap
view3d-joints-square-hint = Square member ends that overlap at the node
