## Tool names
tool-select = Select
tool-node = Node
tool-member = Member
tool-support = Support
tool-nodal-load = Nodal load
tool-member-load = Member load
# $name (String) - already formatted; $shortcut (String) - already formatted
tool-tooltip-title = { $name } ({ $shortcut })

## Tool panel options
tool-select-hint = Click an object to select it or drag a box to select several; Shift+click adds or removes.
tool-delete-selected = Delete selected
tool-node-hint = Click the canvas to place a node; with snapping on, it lands on the grid or on an existing node.
tool-add-node = Add node
tool-member-hint = Click the start and the end node or point; missing nodes are created. Esc finishes.
tool-no-material-hint = The model has no material or no section yet: defaults are created with the first member.
tool-first-in-model = First in model
tool-profile = Profile
tool-no-profile = None (material and section)
tool-material = Material
tool-section = Section
tool-support-hint = Click a node to give it the chosen support.
tool-support-fixed = Fixed
tool-support-pinned = Pinned
tool-support-roller-x = Roller (slides along X)
tool-support-roller-y = Roller (slides along Y)
tool-support-remove = Remove support
tool-support-custom = Custom
# $count (Number) - a count
tool-apply-to-nodes = Apply to selected nodes ({ $count })
# $count (Number) - a count
tool-apply-to-members = Apply to selected members ({ $count })
tool-nodal-load-hint = Click a node to add this load to it. Global axes: +X right, +Y up, +Mz counterclockwise.
tool-member-load-hint = Click a member to add this load. Distributed loads are per metre of member length; positions are measured from the member's start node.
tool-load-global-axes = Global X/Y
tool-load-projected-axes = Projected
tool-load-projected-hint = Global load per unit projected length (qy per horizontal ΔX, qx per vertical ΔY — e.g. snow on a sloped roof)
tool-load-local-axes = Local x/y
tool-no-load-case-hint = No load case yet: one is created with the first load.
tool-load-case = Load case

## Messages of the editing tools
# $id (String) - already formatted; $x (String) - already formatted; $y (String) - already formatted; $unit (String) - already formatted
tool-node-added = Added node { $id } at ({ $x }, { $y }) { $unit }.
# $id (String) - already formatted
tool-node-exists = Node { $id } already exists there.
# $error (String) - already formatted
tool-node-not-added = Node not added: { $error }.
# $id (String) - already formatted; $start (String) - already formatted; $end (String) - already formatted
tool-member-added = Added member { $id } from node { $start } to node { $end }.
# $error (String) - already formatted
tool-member-not-added = Member not added: { $error }.
tool-support-click-node = Click on a node to assign a support.
tool-nodal-load-click-node = Click on a node to add the nodal load.
tool-member-load-click-member = Click on a member to add the member load.
# $count (Number) - a count
tool-support-updated = Support updated on { $count ->
        [one] { $count } node
       *[other] { $count } nodes
    }.
# $id (String) - already formatted
tool-load-case-created = Created load case { $id } for the new load.
# $error (String) - already formatted
tool-load-not-added = Load not added: { $error }.
tool-load-no-target-node = Load not added: target node does not exist.
tool-load-no-target-member = Load not added: target member does not exist.
tool-error-load-outside-member = a position lies outside the member, or the loaded length is empty
# $id (String) - already formatted; $node (String) - already formatted; $case (String) - already formatted
tool-nodal-load-added = Added nodal load { $id } at node { $node } (case { $case }).
# $id (String) - already formatted; $member (String) - already formatted; $case (String) - already formatted
tool-member-load-added = Added member load { $id } on member { $member } (case { $case }).
# $nodes (Number) - a count; $members (Number) - a count; $supports (Number) - a count; $nodal (Number) - a count; $member (Number) - a count
tool-deleted = Deleted { $nodes ->
        [one] { $nodes } node
       *[other] { $nodes } nodes
    }, { $members ->
        [one] { $members } member
       *[other] { $members } members
    }, { $supports ->
        [one] { $supports } support
       *[other] { $supports } supports
    }, { $nodal ->
        [one] { $nodal } nodal load
       *[other] { $nodal } nodal loads
    }, { $member ->
        [one] { $member } member load
       *[other] { $member } member loads
    }.
# $material (String) - already formatted; $section (String) - already formatted
tool-defaults-created = Created default "{ $material }" and "{ $section }" for new members.
# $material (String) - already formatted
tool-default-material-created = Created default "{ $material }" for new members.
# $section (String) - already formatted
tool-default-section-created = Created default "{ $section }" for new members.

## Why an edit was refused (shown after "…not added
tool-error-position-non-finite = the position is not a finite number
tool-error-zero-length = both ends are at the same position (zero-length member)
# $id (String) - already formatted
tool-error-duplicate-member = member { $id } already connects these two nodes
# $id (String) - already formatted
tool-error-coincident = node { $id } is already at that position
tool-error-value-non-finite = a value is not a finite number
tool-error-all-zero = every component is zero

## Model objects as named in the edit history
# $id (String) - already formatted
entity-node = node { $id }
# $id (String) - already formatted
entity-member = member { $id }
# $id (String) - already formatted
entity-material = material { $id }
# $id (String) - already formatted
entity-section = section { $id }
# $id (String) - already formatted
entity-member-profile = member profile { $id }
# $id (String) - already formatted
entity-support = support at node { $id }
# $id (String) - already formatted
entity-load-case = load case { $id }
# $id (String) - already formatted
entity-nodal-load = nodal load { $id }
# $id (String) - already formatted
entity-member-load = member load { $id }
# $id (String) - already formatted
entity-load-combination = load combination { $id }

## Undo and redo labels
history-nothing = nothing
history-analysis-settings = change the analysis settings
# $object (String) - already formatted
history-add-one = add { $object }
# $object (String) - already formatted
history-delete-one = delete { $object }
# $object (String) - already formatted
history-edit-one = edit { $object }
# $count (Number) - a count
history-add-many = add { $count ->
        [one] { $count } object
       *[other] { $count } objects
    }
# $count (Number) - a count
history-delete-many = delete { $count ->
        [one] { $count } object
       *[other] { $count } objects
    }
# $count (Number) - a count
history-edit-many = edit { $count ->
        [one] { $count } object
       *[other] { $count } objects
    }

## Severity tags of the messages log
log-info = INFO
log-warning = WARNING
log-error = ERROR

## Splitting members into equal parts
split-title = Split members
split-parts = Parts
split-button = Split
split-hint = Split into equal parts: new nodes between them, end releases kept on the outer ends, every load moved onto the parts.
# $members (Number) - a count; $count (String) - already formatted
split-done = { $members ->
        [one] Split 1 member into { $count } parts.
       *[other] Split { $members } members into { $count } parts each.
    }
# $max (String) - already formatted; $count (Number) - a count
split-error-count = A member can be split into 2 to { $max } parts, not { $count }.
# $member (String) - already formatted
split-error-short = Member { $member } is too short to split into that many parts.
# $node (String) - already formatted; $member (String) - already formatted
split-error-node = Node { $node } already lies where member { $member } would be split; nothing was changed.

## Merging and reversing members
# $count (Number) - a count
merge-done = { $count ->
        [one] Merged { $count } member into its neighbour.
       *[other] Merged { $count } members into their neighbours.
    }
# $first (String) - already formatted; $second (String) - already formatted
merge-error-adjacent = Members { $first } and { $second } do not meet at a node; nothing was merged.
# $node (String) - already formatted
merge-error-node = Node { $node } is used by another member, a support or a load; nothing was merged.
# $first (String) - already formatted; $second (String) - already formatted
merge-error-collinear = Members { $first } and { $second } are not on one straight line; nothing was merged.
# $first (String) - already formatted; $second (String) - already formatted
merge-error-properties = Members { $first } and { $second } differ in type, material, section, profile or beam theory; nothing was merged.
# $first (String) - already formatted; $second (String) - already formatted
merge-error-released = Members { $first } and { $second } are not rigidly connected to each other; nothing was merged.
merge-error-bow = A member to merge has a bow imperfection; nothing was merged.
# $first (String) - already formatted; $second (String) - already formatted
merge-error-thermal = Members { $first } and { $second } carry different thermal loads; nothing was merged.
# $count (Number) - a count
reverse-done = { $count ->
        [one] Reversed { $count } member.
       *[other] Reversed { $count } members.
    }

## Direction buttons of the load tools and the Remove support mode
load-direction-down = Downwards (−Y)
load-direction-up = Upwards (+Y)
load-direction-right = To the right (+X)
load-direction-left = To the left (−X)
load-direction-components-hint = Switch between the direction buttons and the X and Y components
load-moment-sign-hint = Positive is counterclockwise
tool-support-remove-hint = Click nodes to remove their support
load-varying-start-hint = Load intensity at the start of the loaded length
load-varying-end-hint = Load intensity at the end of the loaded length
