## Menus, window titles and application-wide messages
menu-file = File
menu-edit = Edit
menu-analysis = Analysis
menu-view = View
menu-settings = Settings
menu-geometry = Geometry
menu-help = Help
menu-help-about = About Quillbeam
menu-analysis-run = Run static analysis
menu-file-new = New
menu-file-example = Open example project
menu-file-example-hint = A complete industrial hall: catalog profiles, five load cases and five combinations
menu-file-open = Open…
menu-file-save = Save
menu-file-save-as = Save As…
menu-file-export-svg = Export SVG…
menu-file-export-report = Export report (DOCX)…
menu-file-quit = Quit
# $what (String) - already formatted
menu-edit-undo = Undo { $what }
menu-edit-undo-empty = Undo
# $what (String) - already formatted
menu-edit-redo = Redo { $what }
menu-edit-redo-empty = Redo
menu-edit-copy = Copy
menu-edit-paste = Paste
menu-edit-paste-offset = Paste offset
menu-edit-autosave = Autosave a recovery copy
menu-edit-autosave-hint = Every minute while there are unsaved changes, beside the project file
menu-view-fit = Fit view
menu-view-3d = 3D view
menu-view-zoom-in = Zoom in
menu-view-zoom-out = Zoom out
menu-view-grid = Show grid
menu-view-node-labels = Node labels
menu-view-member-labels = Member labels
menu-view-dimensions = Dimension lines
menu-view-dimensions-hint = Distances between node coordinates, drawn below and to the left of the model
menu-view-callouts = Result callouts
menu-view-callouts-hint = Show the callouts of pinned results; hiding them keeps the pins
toolbar-show = Show
toolbar-show-hint = What the drawing shows: grid, labels, dimension lines, callouts and loads
toolbar-show-loads = Loads
menu-view-theme-system = System theme
menu-view-light = Light theme
menu-view-dark = Dark theme
menu-view-settings = Settings…
menu-view-units = Display units…
menu-view-member-window-on-click = Open the member window on click
menu-view-member-window-on-click-hint = Without this, double-click a member to open its window.
menu-analysis-auto-solve = Auto-solve
# $error (String) - already formatted
auto-solve-failed = Auto-solve: the analysis failed ({ $error }). Results stay hidden until the model is valid again; see Diagnostics.
auto-solve-unavailable = Auto-solve could not start a background thread and was switched off; use Solve (F5).
menu-geometry-split = Split selected members…
menu-geometry-split-disabled = Select one or more members first
menu-geometry-merge = Merge selected members
menu-geometry-merge-hint = Joins collinear members that meet at a node nothing else uses; loads move onto the merged member.
menu-geometry-merge-disabled = Select two or more members first
menu-geometry-reverse = Reverse member direction
menu-geometry-reverse-hint = Swaps the start and end node. Releases and loads are turned with it, so the structure stays the same; the local axes and diagram signs flip.
context-assign-profile = Assign profile
menu-geometry-truss = Generate truss…
truss-title = Generate truss
truss-style = Truss style
truss-span = Span (L)
truss-height = Height (H)
truss-panels = Panels
truss-origin = Origin
truss-connections = Connections
truss-add-supports = Add pinned + roller supports
truss-generate = Generate
# $nodes (String) - already formatted; $members (String) - already formatted
truss-preview-summary = { $nodes } nodes, { $members } members
# $style (String) - already formatted; $nodes (String) - already formatted; $members (String) - already formatted
truss-generated = Generated { $style } truss: { $nodes } nodes, { $members } members.
menu-view-panel-left = Project panel
menu-view-panel-right = Properties panel
menu-view-panel-bottom = Bottom panel
# $version (String) - already formatted
app-started = Quillbeam { $version } started.
about-summary = 2D structural analysis of beams, trusses and frames.
# $version (String) - already formatted
about-version = Version { $version }
about-developer = Developer
about-copy-email = Copy email
about-close = Close
tab-messages = Messages
tab-results = Results
tab-diagnostics = Diagnostics
# $errors (Number) - a count; $warnings (Number) - a count
tab-diagnostics-counts = { $errors ->
        [one] 1 error
       *[other] { $errors } errors
    }, { $warnings ->
        [one] 1 warning
       *[other] { $warnings } warnings
    }
settings-title = Settings
settings-language = Language
# $language (String) - already formatted
settings-language-system = System ({ $language })
# $error (String) - already formatted
settings-not-saved = Settings not saved: { $error }.
# $path (String) - already formatted; $error (String) - already formatted
settings-invalid-file = Settings file { $path } is invalid ({ $error }); using defaults.
# $path (String) - already formatted; $error (String) - already formatted
settings-unreadable-file = Cannot read settings { $path } ({ $error }); using defaults.
settings-appearance = Appearance
settings-appearance-hint-light = Colors of the light theme (each theme keeps its own). Primary and dimmed secondary also color the buttons. Canvas hover and selection colors always stay as they are.
settings-appearance-hint-dark = Colors of the dark theme (each theme keeps its own). Primary and dimmed secondary also color the buttons. Canvas hover and selection colors always stay as they are.
settings-primary = Primary buttons
settings-secondary = Secondary buttons
settings-theme = Theme
settings-nodal-load-display = Nodal force display
settings-nodal-load-resultant = Single rotated arrow
settings-nodal-load-components = Separate Fx / Fy arrows
settings-preview = Buttons
settings-preview-primary = Primary
settings-preview-secondary = Secondary
settings-dimming = Secondary dimming
settings-frames = Frame members
settings-trusses = Truss members
settings-supports = Supports
settings-loads = Loads
settings-nodes = Nodes
settings-deformed = Deformed shape
settings-labels = Labels
settings-grid = Grid
settings-reset = Reset
settings-reset-all = Reset all to defaults
settings-done = Done
settings-tab-general = General
settings-tab-canvas = Canvas colors
settings-tab-ui = Buttons & UI
settings-section-behavior = Behavior
settings-reset-color = Reset to default
settings-units = Display units of this project…

## Display units window
units-title = Display units
units-hint = How values are shown and entered. The model is stored in SI, so changing units never changes it or the results.
units-preset-structural = Structural (m, kN, mm, cm², MPa)
units-preset-structural-gpa = Structural, GPa
units-preset-fine = Fine detail (mm, N, MPa)
units-preset-si = Pure SI (m, N, Pa)
units-length = Length, coordinates
units-section-dimension = Section dimensions
units-area = Section area
units-inertia = Moment of inertia
units-force = Force
units-moment = Moment
units-distributed-load = Distributed load
units-stress = Stress, E
units-displacement = Displacement
units-rotation = Rotation
settings-custom = Custom

## File workflows and their messages
file-filter-name = Quillbeam project
file-new-project = New project.
# $path (String) - already formatted; $error (String) - already formatted
file-open-failed = Could not open { $path }: { $error }
# $path (String) - already formatted; $nodes (Number) - a count; $members (Number) - a count
file-opened = Opened { $path } ({ $nodes ->
        [one] { $nodes } node
       *[other] { $nodes } nodes
    }, { $members ->
        [one] { $members } member
       *[other] { $members } members
    }).
file-validation-clean = Model validation found no problems.
# $path (String) - already formatted
file-recovery-exists = A recovery copy from an earlier session exists: { $path }. Open it to recover unsaved work; it is never loaded automatically.
# $path (String) - already formatted
file-saved = Saved { $path }.
# $path (String) - already formatted; $error (String) - already formatted
file-save-failed = Could not save { $path }: { $error }
# $error (String) - already formatted
file-autosave-failed = Autosave failed: { $error }. Save the project to keep your changes.
# $path (String) - already formatted
file-autosave-paused = Autosave paused: { $path } is a recovery copy from an earlier session. Open or delete it to resume autosave.
file-unsaved-title = Unsaved changes
# $name (String) - already formatted
file-unsaved-text = "{ $name }" has unsaved changes.
file-unsaved-save = Save
file-unsaved-discard = Discard changes
file-unsaved-cancel = Cancel
file-error-title = Error
file-error-ok = OK
file-opening-title = Opening project
# $path (String) - already formatted; $seconds (Number) - whole seconds since the read began
file-opening-text = Reading and checking { $path }… { $seconds } s

## Edit commands
# $nodes (Number) - a count; $members (Number) - a count
edit-clipboard-text = Quillbeam selection: { $nodes ->
        [one] { $nodes } node
       *[other] { $nodes } nodes
    }, { $members ->
        [one] { $members } member
       *[other] { $members } members
    }
# $nodes (Number) - a count; $members (Number) - a count
edit-copied = Copied { $nodes ->
        [one] { $nodes } node
       *[other] { $nodes } nodes
    } and { $members ->
        [one] { $members } member
       *[other] { $members } members
    }.
edit-copy-nothing = Nothing to copy: select nodes or members.
edit-copy-pick-base = Click insertion point for copy (Esc to cancel)
edit-paste-pick-target = Click where to paste (Esc to cancel)
# $nodes (Number) - a count; $members (Number) - a count
edit-pasted = Pasted { $nodes ->
        [one] { $nodes } node
       *[other] { $nodes } nodes
    } and { $members ->
        [one] { $members } member
       *[other] { $members } members
    }.
# $count (Number) - a count
edit-paste-skipped-members = ({ $count ->
        [one] { $count } member
       *[other] { $count } members
    } skipped: material or section deleted)
# $count (Number) - a count
edit-paste-added-loads = { $count ->
        [one] Added { $count } load.
       *[other] Added { $count } loads.
    }
edit-paste-non-finite = Paste failed: paste offset produces non-finite coordinates.
# $count (Number) - a count
edit-paste-skipped-loads = { $count ->
        [one] { $count } load of deleted load cases was not pasted.
       *[other] { $count } loads of deleted load cases were not pasted.
    }
# $error (String) - already formatted
edit-paste-failed = Paste failed: { $error }.
# $what (String) - already formatted
edit-undone = Undid { $what }.
# $what (String) - already formatted
edit-redone = Redid { $what }.
# $error (String) - already formatted
edit-undo-failed = Undo failed: { $error }. The edit history was cleared.
# $error (String) - already formatted
edit-redo-failed = Redo failed: { $error }. The edit history was cleared.

## Analysis run messages
analysis-nothing-to-run = Analysis not run: the model has no active load cases and no load combinations.
# $cases (Number) - a count; $combinations (Number) - a count
analysis-finished = Linear static analysis finished: { $cases ->
        [one] { $cases } active load case
       *[other] { $cases } active load cases
    }, { $combinations ->
        [one] { $combinations } load combination
       *[other] { $combinations } load combinations
    }, equilibrium checks passed.
# $error (String) - already formatted
analysis-failed = Analysis failed: { $error }.

## Export SVG window
export-title = Export SVG
export-labels = Node and member labels
export-loads = Loads of the current load case
export-loads-combination-hint = Combinations have no single load case, so load arrows are not drawn.
export-deformed = Deformed shape
export-reactions = Reactions
export-diagram = Diagram
export-diagram-none = none
export-no-results = No current results: run the analysis to export them.
# $mode (String) - already formatted; $alpha (String) - already formatted
export-buckling-mode = Exporting elastic buckling mode { $mode } (α_cr = { $alpha }). Switch to "Static result" in the Results tab to export static diagrams.
export-theme = Theme
export-theme-color = Color
export-theme-print = Print (black)
export-page = Page
export-width = W
export-height = H
export-confirm = Export…
export-cancel = Cancel
export-filter-name = SVG drawing
# $path (String) - already formatted
export-done = Exported { $path }.
# $path (String) - already formatted; $error (String) - already formatted
export-failed = Could not write { $path }: { $error }

## Export report window
report-title = Export report (DOCX)
report-results-current = The report uses the current analysis results.
report-results-will-run = No current results: the analysis runs before the report is written.
report-figures = Drawings (geometry, loads, deformed shape, N/V/M)
report-buckling = Elastic buckling result
report-buckling-none = Run elastic buckling (Analysis menu) to include it.
report-filter-name = Word document
report-analysis-failed = The analysis failed, so no report was written. See Messages and Diagnostics.

## Analysis settings and elastic buckling
menu-analysis-buckling = Run elastic buckling
menu-analysis-settings = Analysis settings…
analysis-settings-title = Analysis settings
analysis-settings-theory = Theory
analysis-first-order = First-order linear
analysis-second-order = Second-order (P-Δ / P-δ)
analysis-settings-second-order-note = Second order solves equilibrium on the deformed structure (moderate rotations only) and solves every load combination directly; results are never superposed. Imperfections act in second order only.
analysis-settings-max-iterations = Maximum iterations
analysis-settings-subdivisions = Parts per member
analysis-settings-subdivisions-hint = Each member is divided into this many elements for second-order analysis and elastic buckling; more parts follow the deflected shape more closely.
analysis-settings-displacement-tolerance = Displacement tolerance
analysis-settings-residual-tolerance = Residual tolerance
buckling-nothing-to-run = There is no load case or combination to analyse for buckling.
# $modes (String) - already formatted; $alpha (String) - already formatted
buckling-finished = Elastic buckling: { $modes } mode(s), lowest critical load factor α_cr = { $alpha }.
buckling-no-compression = No critical load factor: no member is in compression.
# $error (String) - already formatted
buckling-failed = Elastic buckling failed: { $error }

## Default names of new items
name-rect = Rect
name-round = Round
name-generic = Generic
name-taper = taper
name-girder = Girder
name-top = top
name-bottom = bottom
name-web = web
name-pipe = Pipe
name-built-up = Built-up
name-minor-axis = minor axis
# $id (String) - already formatted
name-load-case = Load case { $id }
# $id (String) - already formatted
name-combination = Combination { $id }
name-profile = Profile

## Right-click menus of the canvas and the project tree, and the example project
context-draw-member = Draw member from here
context-member-window = Member window…
tree-context-center = Center on canvas
tree-context-delete = Delete
# $name (String) - already formatted
file-example-opened = Opened the example project “{ $name }”. It is not saved anywhere until you save it.
# $error (String) - already formatted
file-example-failed = The built-in example could not be opened: { $error }
