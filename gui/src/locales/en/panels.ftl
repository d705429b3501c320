## Workflow stages
stage-geometry = Geometry
stage-geometry-hint = Define nodes, members, profiles and snapping grid (1)
stage-supports = Supports
stage-supports-hint = Assign boundary conditions, springs and settlements (2)
stage-loads = Loads
stage-loads-hint = Define load cases, combinations and nodal/member loads (3)
stage-results = Results
stage-results-hint = Inspect deformed shape, N/V/M diagrams, reactions and tables (4)
stage-more-options = Options…
stage-load-options = Load options…

## Toolbar
toolbar-solve = Solve
toolbar-solve-hint = Run the static analysis (first or second order, as set in Analysis settings) of every active load case and load combination
toolbar-fit-hint = Fit view
toolbar-view-2d = 2D
toolbar-view-3d = 3D
toolbar-view-mode-hint = Switch between the 2D editor and the read-only 3D view
toolbar-tools-3d = Editing tools work in the 2D view (press V)
toolbar-2d-only = Applies to the 2D view (press V)
toolbar-zoom-in = Zoom in
toolbar-zoom-out = Zoom out
toolbar-grid = Show grid
toolbar-grid-spacing = Grid spacing
toolbar-grid-origin = Grid (0,0)
toolbar-grid-origin-hint = Shift the snapping grid's (0, 0) drafting origin without moving model nodes
toolbar-grid-origin-pick = Pick on canvas
toolbar-grid-origin-reset = Reset (0, 0)
inspector-set-grid-origin = Set grid (0, 0) here
inspector-label = Symbol / label
inspector-label-hint = Optional custom symbol (e.g. A, C1, B2); leave blank for the default ID
inspector-section-coords = Coordinates
inspector-section-support = Support & restraints
inspector-support-angle = Angle
inspector-support-angle-hint = Counterclockwise rotation of local support axes (x', y') from global (X, Y)
inspector-support-align-member = Align to member
inspector-section-springs = Springs & settlement
inspector-section-profile = Profile & material
inspector-section-split = Split member
inspector-section-loads = Applied loads
inspector-section-internal-forces = Internal forces (N / V / M)
member-forces-no-loads = No loads on this member.
member-forces-add-load = Add load
member-forces-clear-loads = Clear all
load-select-all = Select all
load-select-none = Clear selection
# $count (Number) - a count
load-delete-selected = Delete ({ $count })
load-clear-case = Clear loads
# $count (Number) - a count; $case (String) - already formatted
load-clear-case-hint = Delete all { $count } load(s) in { $case } (Ctrl+Z to undo)
# $count (Number) - a count
load-cleared-log = Deleted { $count } load(s).
member-forces-no-results = Run Solve to inspect internal forces.
member-forces-col-qty = Qty
member-forces-col-start = Start
member-forces-col-end = End
member-forces-col-min = Min
member-forces-col-max = Max
member-forces-station = Probe at x:
member-forces-deflection = Deflection v(x)
member-forces-axial-disp = Axial u(x)
status-prompt-grid-origin = Grid origin: click a node or point to set the grid's (0, 0) (Esc or right-click to cancel)
toolbar-auto-solve = Auto-solve: re-run the analysis in the background after every change
toolbar-labels = Node and member labels
toolbar-snap-nodes = Snap to nodes
toolbar-snap-grid = Snap to grid
toolbar-loads = Loads
toolbar-loads-hint = Show the loads of the current load case
toolbar-panel-left = Project panel
toolbar-panel-right = Properties panel
toolbar-panel-bottom = Messages, results and diagnostics panel

## Status bar
status-prompt-select = Select: click or drag a box, Shift+click to add or remove
status-prompt-node = Node: click to place a node
status-prompt-member-start = Member: click the start node or point
status-prompt-member-end = Member: click the end node or point (Esc to finish)
status-prompt-support = Support: click a node to assign the support
status-prompt-nodal-load = Nodal load: click a node to add the load
status-prompt-member-load = Member load: click a member to add the load
status-prompt-3d = 3D view (read-only): drag to orbit, right-drag or Shift+drag to pan, click to select, V for 2D
status-units-hint = Change the display units (View > Display units…)
status-zoom-hint = Click to fit the model in view (Home)
status-analysis-hint-results = Show the Results tab
status-analysis-hint-diagnostics = Show the Diagnostics tab
# $force (String) - already formatted; $length (String) - already formatted
status-units = Units: { $force }, { $length }
# $grid (String) - already formatted
status-grid = Grid: { $grid }
status-grid-off = off
# $spacing (String) - already formatted; $shown (String) - already formatted
status-grid-shown = { $spacing } (shown { $shown })
# $percent (String) - already formatted
status-zoom = Zoom: { $percent }%
# $id (String) - already formatted
status-snap-node = node { $id }
status-snap-grid = grid
status-snap-free = free
# $status (String) - already formatted
status-analysis = Analysis: { $status }
status-analysis-not-run = not run
status-analysis-stale = stale (model changed)
status-analysis-current = current
status-analysis-failed = failed
status-analysis-solving = solving…

## Project tree
tree-title = Project
tree-nodes = Nodes
tree-members = Members
tree-materials = Materials
tree-sections = Sections
tree-nodes-empty = No nodes yet: use the Node tool (N) or click the canvas with it.
tree-members-empty = No members yet: use the Member tool (M) between two points.
tree-materials-empty = No materials yet: add one from the catalog or by hand.
tree-sections-empty = No sections yet: add one from the profile catalog or by hand.
tree-edit = Edit
tree-delete = Delete
tree-add-material = Add material…
tree-member-profiles = Member profiles
tree-member-profiles-empty = No profiles: a profile assigns a section and a material in one step.
tree-add-member-profile = Add profile…
# $id (String) - already formatted; $name (String) - already formatted
tree-member-profile-deleted = Deleted member profile { $id } "{ $name }".
tree-add-section = Add section…
# $id (String) - already formatted; $name (String) - already formatted
tree-material-deleted = Deleted material { $id } "{ $name }".
# $id (String) - already formatted; $name (String) - already formatted
tree-section-deleted = Deleted section { $id } "{ $name }".
tree-support-fixed = fixed
tree-support-pinned = pinned
tree-support-roller-x = roller X
tree-support-roller-y = roller Y
tree-support-elastic = elastic
# $base (String) - already formatted
tree-support-with-springs = { $base } + springs
# $restraints (String) - already formatted
tree-support-custom = support { $restraints }

## Load cases and load lists in the project tree
load-cases-title = Load cases
load-cases-none = none
load-cases-category = Category
load-cases-inactive = inactive
load-cases-category-dead = Dead
load-cases-category-live = Live
load-cases-category-snow = Snow
load-cases-category-wind = Wind
load-cases-category-custom = Custom
load-cases-current-hint = Current case: new loads go here and the canvas shows it
load-cases-empty = No load cases yet: one is created with the first load.
load-cases-delete = Delete
load-cases-active = active
load-cases-active-hint = Solved by Analysis > Run
load-cases-self-weight = self-weight
load-cases-self-weight-hint = Adds ρ·A·g of every member, generated at analysis
load-cases-add = Add load case
# $id (String) - already formatted
load-cases-added = Added load case { $id }.
# $id (String) - already formatted; $nodal (Number) - a count; $member (Number) - a count
load-cases-deleted = Deleted load case { $id } with { $nodal ->
        [one] { $nodal } nodal load
       *[other] { $nodal } nodal loads
    } and { $member ->
        [one] { $member } member load
       *[other] { $member } member loads
    }.
load-cases-nodal-loads = Nodal loads
load-cases-member-loads = Member loads
# $id (String) - already formatted; $node (String) - already formatted; $case (String) - already formatted; $values (String) - already formatted
load-cases-nodal-row = { $id }  { $node }  case { $case }: { $values }
# $id (String) - already formatted; $member (String) - already formatted; $case (String) - already formatted; $values (String) - already formatted; $axes (String) - already formatted
load-cases-member-row = { $id }  { $member }  case { $case }: { $values } { $axes }
# $id (String) - already formatted; $member (String) - already formatted; $case (String) - already formatted; $values (String) - already formatted
load-cases-member-row-thermal = { $id }  { $member }  case { $case }: { $values }
load-cases-axes-global = global
load-cases-axes-projected = projected
load-cases-axes-local = local
# $id (String) - already formatted
load-cases-nodal-deleted = Deleted nodal load { $id }.
# $id (String) - already formatted
load-cases-member-deleted = Deleted member load { $id }.
load-cases-no-loads = No loads yet: use the Nodal load (L) or Member load (Q) tool.

## Load combinations in the project tree
load-combinations-title = Load combinations
load-combinations-empty = No combinations yet: add one from the load cases.
load-combinations-edit = Edit
load-combinations-delete = Delete
load-combinations-add = Add load combination…
# $id (String) - already formatted; $name (String) - already formatted
load-combinations-deleted = Deleted load combination { $id } "{ $name }".
# $factor (String) - already formatted; $case (String) - already formatted
load-combinations-term = { $factor } × case { $case }
load-combinations-no-terms = no load cases

## Inspector
inspector-tool = Tool
# $id (String) - already formatted; $name (String) - already formatted
inspector-load-case = Load case { $id } { $name }
inspector-properties = Properties
inspector-nothing-selected = Nothing selected.
inspector-results-view = Results view
inspector-node = Node
inspector-results-not-run = No results yet: run the analysis to show the deformed shape, diagrams and reactions.
inspector-results-stale = The model changed since the analysis: run it again to show results.
inspector-results-failed = The analysis failed: see the Diagnostics tab, fix the model and run it again.
inspector-support = Support
inspector-support-none = none
inspector-support-free = Free
# $error (String) - already formatted
inspector-not-moved = Not moved: { $error }.
# $error (String) - already formatted
inspector-length-unavailable = unavailable ({ $error })
inspector-member = Member
inspector-start-node = Start node
inspector-end-node = End node
inspector-length = Length
inspector-profile = Profile
inspector-no-profile = None
inspector-material = Material
inspector-section = Section
inspector-missing = missing
inspector-mixed = <mixed>
# $count (Number) - a count
inspector-bulk-members = { $count ->
        [one] { $count } member
       *[other] { $count } members
    }
# $count (Number) - a count
inspector-bulk-nodes = { $count ->
        [one] { $count } node — support
       *[other] { $count } nodes — support
    }

## Inspector
# $case (String) - already formatted
load-editor-case-missing = case { $case } (missing)
# $case (String) - already formatted; $name (String) - already formatted
load-editor-case = case { $case } { $name }
# $count (Number) - a count
load-editor-nodal-count = Nodal loads: { $count }
# $count (Number) - a count
load-editor-member-count = Member loads: { $count }
# $id (String) - already formatted; $case (String) - already formatted
load-editor-load = Load { $id } · { $case }
load-editor-delete = Delete load
load-editor-global = Global
load-editor-projected = Projected
load-editor-local = Local

## Results tab and Results view controls
results-not-run = No results. Analysis > Run static analysis (F5) solves every active load case and every load combination.
results-run = Run analysis
results-stale = Results are out of date: the model changed after the analysis. Run the analysis again to see results.
# $old (String) - already formatted; $current (String) - already formatted
results-stale-revision = Results are out of date: the model changed after the analysis (results are for model revision { $old }, the model is now at { $current }). Run the analysis again to see results.
# $error (String) - already formatted
results-failed-with = The analysis failed: { $error }. No results exist for this model.
results-failed = The analysis failed. No results exist for this model.
results-summary = Summary
results-reactions-note = Σ: sum of the reactions; Mz summed about the global origin.
# $id (String) - already formatted; $name (String) - already formatted
results-title-case = Load case { $id } { $name }
# $id (String) - already formatted; $name (String) - already formatted
results-title-combination = Combination { $id } { $name }
results-table-displacements = Displacements
results-table-reactions = Reactions
results-table-member-forces = Member forces
results-col-node = Node
results-col-support = Support
results-col-member = Member
# $quantity (String) - already formatted; $unit (String) - already formatted
results-col-min = { $quantity } min [{ $unit }]
# $quantity (String) - already formatted; $unit (String) - already formatted
results-col-max = { $quantity } max [{ $unit }]
# $quantity (String) - already formatted; $unit (String) - already formatted
results-col-start = { $quantity } start [{ $unit }]
# $quantity (String) - already formatted; $unit (String) - already formatted
results-col-end = { $quantity } end [{ $unit }]
results-reactions-sum = Σ (Mz about origin)
results-copy-tsv = Copy as TSV
results-copy-tsv-hint = Tab-separated values with full precision, for spreadsheets
results-unsorted = Unsorted
results-sort-hint = Click to sort
results-max-nodal-displacement = Max nodal displacement
results-max-member-deflection = Max member deflection
# $quantity (String) - already formatted
results-max-abs = Max |{ $quantity }|
# $value (String) - already formatted; $node (String) - already formatted
results-at-node = { $value } at node { $node }
# $value (String) - already formatted; $member (String) - already formatted; $x (String) - already formatted
results-in-member = { $value } in member { $member } at x = { $x }
# $fx (String) - already formatted; $fy (String) - already formatted; $mz (String) - already formatted; $point (String) - already formatted; $force (String) - already formatted; $moment (String) - already formatted; $algebraic (String) - already formatted; $tolerance (String) - already formatted; $revision (String) - already formatted
results-equilibrium = Equilibrium passed: ΣFx = { $fx }, ΣFy = { $fy }, ΣMz = { $mz } about { $point }; relative force { $force }, moment { $moment }, algebraic residual { $algebraic } (tolerance { $tolerance }); model revision { $revision }.
results-deformed = Deformed shape
results-reactions = Reactions
results-diagram-none = none
results-diagram-size = diagram size
results-auto-scale = Auto
# $scale (String) - already formatted
results-deformation-auto = deformation ×{ $scale }
results-deformation-manual = deformation ×
results-diagram-note = N, V drawn towards local +y; M on the tension side. Scales affect the drawing only.
results-current-case = Current load case
results-show = Show

## Diagnostics tab
diagnostics-show = Show
diagnostics-errors = errors
diagnostics-warnings = warnings
# $error (String) - already formatted
diagnostics-analysis-failed = Analysis failed: { $error }.
# $errors (Number) - a count; $warnings (Number) - a count
diagnostics-validation-summary = Model validation: { $errors ->
        [one] { $errors } error
       *[other] { $errors } errors
    }, { $warnings ->
        [one] { $warnings } warning
       *[other] { $warnings } warnings
    }.
diagnostics-col-code = Code
diagnostics-col-object = Object
diagnostics-col-message = Message
diagnostics-focus-hint = Select and show on the canvas

## Member load form
member-load-uniform = Uniform, whole member
member-load-partial = Uniform, part of member
member-load-linear = Linearly varying
member-load-force = Concentrated force
member-load-moment = Concentrated moment
member-load-thermal = Temperature change
member-load-delta-t = ΔT uniform
member-load-delta-t-gradient = ΔT +y face − −y face
member-load-start = Start (from start node)
member-load-end = End (from start node)
member-load-position = Position (from start node)
member-load-at-start = at start
member-load-at-end = at end
# $q (String) - already formatted
member-load-summary-uniform = uniform { $q }
# $from (String) - already formatted; $to (String) - already formatted; $q (String) - already formatted
member-load-summary-partial = { $from } to { $to }: { $q }
# $from (String) - already formatted; $to (String) - already formatted; $q1 (String) - already formatted; $q2 (String) - already formatted
member-load-summary-linear = { $from } to { $to }: { $q1 } to { $q2 }
# $at (String) - already formatted; $f (String) - already formatted
member-load-summary-force = force at { $at }: { $f }
# $at (String) - already formatted; $m (String) - already formatted
member-load-summary-moment = moment at { $at }: { $m }
# $uniform (String) - already formatted; $gradient (String) - already formatted
member-load-summary-thermal = ΔT { $uniform }, gradient { $gradient }

## Member analysis options and end connections
inspector-theory = Beam theory
inspector-euler-bernoulli = Euler–Bernoulli
inspector-euler-bernoulli-hint = No shear deformation: plane sections stay normal to the axis.
inspector-timoshenko = Timoshenko
inspector-timoshenko-hint = Adds shear deformation through the section's shear area and G = E / (2(1 + ν)). Needs a section with geometry.
conn-title = End connections
conn-hint = What each member end passes to its node. Pinned–pinned is a truss bar: on a section without inertia it needs only EA.
conn-rigid-rigid = Rigid–Rigid
conn-rigid-pinned = Rigid–Pinned
conn-pinned-rigid = Pinned–Rigid
conn-pinned-pinned = Pinned–Pinned
conn-swap = Swap ends
conn-swap-hint = Exchange the start and end connections.
conn-start = Start
conn-end = End
conn-start-node = start
conn-end-node = end
conn-rigid = Rigid
conn-pinned = Pinned (M released)
conn-axial-slider = Axial slider (N released)
conn-shear-slider = Shear slider (V released)
conn-custom = Custom (N / V / M)
conn-release-n = Release the axial force N at this end.
conn-release-v = Release the shear force V at this end.
conn-release-m = Release the bending moment M at this end (a hinge).
conn-badge-rigid = rigid
conn-badge-pin = pin
conn-badge-axial = N slider
conn-badge-shear = V slider
# $why (String) - already formatted
inspector-release-mechanism = Mechanism: { $why }.

## Elastic supports and settlements
inspector-spring-hint = Elastic support stiffness on this degree of freedom (0 = none). A rigidly restrained degree of freedom cannot also have a spring.
# $case (String) - already formatted
inspector-settlement = Support settlement in { $case }
inspector-settlement-hint = Prescribed displacement of the restrained degrees of freedom in this load case (global axes). Other cases keep them at zero.

## Force input mode
force-mode-components = Fx, Fy
force-mode-components-hint = Enter the force as its X and Y components
force-mode-polar = F, α
force-mode-polar-hint = Enter the force as a magnitude and an angle
force-angle-hint = Angle of the force, counterclockwise from the global +X axis
# $angle (String) - already formatted
force-angle-preset = Point at { $angle }°

## Second-order results, elastic buckling and imperfections
results-first-order = First-order linear analysis
# $iterations (String) - already formatted; $parts (String) - already formatted; $residual (String) - already formatted; $change (String) - already formatted
results-second-order = Second-order analysis (P-Δ / P-δ): { $iterations } iterations, { $parts } parts per member, residual { $residual }, last displacement change { $change }. Combinations are solved directly; the equilibrium check below is on the deformed structure.
buckling-title = Elastic buckling
# $source (String) - already formatted; $parts (String) - already formatted
buckling-summary = Critical load factors of { $source } ({ $parts } parts per member):
buckling-show-static = Static result
# $mode (String) - already formatted; $alpha (String) - already formatted
buckling-mode = Mode { $mode }: α_cr = { $alpha }
buckling-note = Mode shapes are normalized (largest translation 1) and dimensionless; they belong to the perfect structure.
buckling-stale = Buckling modes are out of date: the model changed. Run elastic buckling again.
status-first-order = 1st order
status-second-order = 2nd order
status-order-hint = Analysis theory. Click to open the analysis settings.
inspector-bow = Bow e₀
inspector-bow-hint = Initial bow imperfection: the stress-free axis is e₀·sin(πx/L) along local +y. Acts in second-order analysis only; enter your own value.
load-cases-sway = Sway φ₀
load-cases-sway-hint = Initial sway imperfection φ₀ of this load case, used by second-order analysis

## Result highlights deck
highlights-title = Highlights
highlights-deflection = Largest deflection
highlights-moment = Largest bending moment
highlights-shear = Largest shear force
highlights-axial = Largest axial force
highlights-reaction = Largest support reaction
# $member (String) - already formatted; $x (String) - already formatted
highlights-in-member = Member { $member } at x = { $x }
# $node (String) - already formatted
highlights-at-node = At node { $node }
highlights-negligible = Nothing significant in this result
highlights-tension = tension
highlights-compression = compression
highlights-previous = Previous highlight
highlights-next = Next highlight
# $count (Number) - a count
highlights-governs = Governs among the { $count } solved results
# $count (Number) - a count; $value (String) - already formatted; $source (String) - already formatted
highlights-governing = Largest of { $count } solved results: { $value } in { $source }
highlights-show-governing = Show it
highlights-pin = Pin
highlights-pin-hint = Keep this value on the drawing as a callout while you look at other results

## 3D joint row of a node
joint-title = 3D joint
joint-hint = How this joint is drawn in the 3D view. Drawing only: it does not change the analysis.
joint-automatic = Automatic
# $member (String) - already formatted
joint-through-member = { $member } runs through
