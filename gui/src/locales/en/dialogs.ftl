## Common buttons and fields of the editor windows
dialog-apply = Apply
dialog-cancel = Cancel
dialog-ok = OK
dialog-name = Name
dialog-name-required = a name is required

## Material editor
# $id (String) - already formatted
material-title = Material { $id }
material-new-title = New material
material-catalog = Material catalog
material-family-steel = Steel
material-family-concrete = Concrete
material-family-timber = Timber
material-family-aluminium = Aluminium
material-family-masonry = Masonry
catalog-all-families = All families
catalog-search-hint = Search…
catalog-no-match = Nothing matches the filter.
material-young-modulus = Young's modulus E
material-poisson-ratio = Poisson's ratio ν
material-density = Density ρ
material-thermal-expansion = Thermal expansion α
material-thermal-expansion-hint = Coefficient of linear thermal expansion. 0 means not given: thermal loads on members of this material are refused.
material-problem-e = Young's modulus E must be finite and positive
material-problem-nu = Poisson's ratio ν must be finite and in (−1, 0.5)
material-problem-density = density ρ must be finite and non-negative
material-problem-alpha = thermal expansion α must be finite and non-negative
material-disclaimer = Idealized isotropic linear elastic. No design checks.
# $id (String) - already formatted; $name (String) - already formatted
material-saved = Material { $id } "{ $name }" saved.
# $error (String) - already formatted
material-not-saved = Material not saved: { $error }.

## Cross-section editor
# $id (String) - already formatted
section-title = Section { $id }
section-new-title = New section
section-rectangular = Rectangular
section-circular = Circular
section-generic = Generic (A and I only)
section-i-profile = I / H profile
section-tapered-i = I with tapered flanges (IPN)
section-channel = Channel (parallel flanges)
section-t-section = T section
section-asymmetric-i = Plate girder (unequal flanges)
section-angle = Angle (L)
section-top-flange-width = Top flange width b_t
section-top-flange-thickness = Top flange thickness t_ft
section-bottom-flange-width = Bottom flange width b_b
section-bottom-flange-thickness = Bottom flange thickness t_fb
section-leg-height = Vertical leg h
section-leg-width = Horizontal leg b
section-leg-thickness = Leg thickness t
section-built-up = Built-up (stacked parts)
section-parts = Parts
section-parts-empty = No parts yet: draft one below and add it.
section-part-draft = Part to add
section-add-part = Add part on top
section-apply-to-part = Apply to selected part
section-stack-top = Top
section-stack-bottom = Bottom
section-place-left = Left
section-place-right = Right
section-center-x = Center
section-rotate-part = Rotate 90°
section-flip-y = Flip vertically
section-flip-x = Flip horizontally
section-duplicate-part = Duplicate
section-remove-part = Remove
section-part-label = Label
section-offset-x = Offset dx
section-offset-y = Offset dy
section-part-material = Material
section-part-member-material = Member's material
section-composite-base = Composite with base material
section-stack-orientation = Whole stack
section-profile-catalog = Profile catalog
profile-family-ipe = IPE
profile-family-hea = HEA
profile-family-heb = HEB
profile-family-ipn = IPN (tapered flanges)
profile-family-upe = UPE
profile-family-chs = Pipe / CHS
profile-family-shs = SHS
profile-family-rhs = RHS
profile-family-equal-angle = Angle, equal legs
profile-family-unequal-angle = Angle, unequal legs
section-auto-name = Auto-name
section-auto-name-hint = Name the section after its shape and dimensions again.
section-orientation = Orientation
section-rotated-90 = Rotated 90° (minor axis)
section-rotated-90-hint = Turns the shape a quarter turn counterclockwise, so the member bends about the section's minor axis.
section-hollow-rectangular = Rectangular hollow (RHS/SHS)
section-hollow-circular = Circular hollow (CHS)
section-flange-width = Flange width b
section-web-thickness = Web thickness t_w
section-flange-thickness = Flange thickness t_f
section-root-radius = Root radius r
section-toe-radius = Toe radius r₂
section-flange-slope = Flange slope
section-tapered-flange-thickness-hint = Measured a quarter of the flange width in from the flange toe (EN 10365).
section-wall-thickness = Wall thickness t
section-display-color = Display color
section-custom-color = custom
section-width = Width b
section-height = Height h (bending plane)
section-diameter = Diameter d
section-area = Area A
section-inertia = Inertia I
section-problem-rect = width and height must be finite and positive
section-problem-circle = diameter must be finite and positive
section-problem-generic-area = area A must be finite and positive
section-problem-generic-inertia = inertia I must be finite and non-negative
section-problem-profile = dimensions must be positive, and the flanges, web, walls and fillets must fit inside the outline
section-problem-built-up = the parts do not form a valid built-up section
section-problem-built-up-empty = a built-up section needs at least one part
# $n (String) - already formatted
section-problem-part = part { $n } has dimensions that do not describe a valid shape
# $n (String) - already formatted
section-problem-part-offset = part { $n } has an offset that is not a finite number
# $id (String) - already formatted; $name (String) - already formatted
section-saved = Section { $id } "{ $name }" saved.
# $error (String) - already formatted
section-not-saved = Section not saved: { $error }.

## Load combination editor
# $id (String) - already formatted
combination-title = Load combination { $id }
combination-new-title = New load combination
combination-description = Description
combination-factor = Factor γ
combination-load-case = Load case
# $case (String) - already formatted
combination-case-missing-entry = { $case } (missing)
combination-remove = Remove
combination-add-case = Add case
combination-note = Linear superposition Σ γ·case, valid for this linear analysis only. Factors are yours: none come from a design code.
combination-no-cases = add at least one load case
# $case (String) - already formatted
combination-case-missing = load case { $case } does not exist
# $case (String) - already formatted
combination-case-repeated = load case { $case } is listed more than once
# $case (String) - already formatted
combination-factor-not-finite = the factor of load case { $case } is not a finite number
# $id (String) - already formatted; $name (String) - already formatted
combination-saved = Load combination { $id } "{ $name }" saved.
# $error (String) - already formatted
combination-not-saved = Load combination not saved: { $error }.

## Cross-section preview
section-preview-generic = No geometry: the properties are entered directly.
section-preview-invalid = These dimensions do not describe a valid shape.

## Member window
# $id (String) - already formatted
member-window-title = Member { $id }
member-window-properties = Structure and properties
member-window-loads = Member loads
member-window-add-load = Add load in the current case
# $load (String) - already formatted
member-window-add-load-hint = Adds the Member load tool's load ({ $load }) to this member.
member-window-edit-material = Edit material…
member-window-edit-section = Edit section…
member-window-results = Results
member-window-no-results = No results: run the analysis to see this member's internal forces.
# $value (String) - already formatted; $at (String) - already formatted
member-window-min = min { $value } at { $at }
# $value (String) - already formatted; $at (String) - already formatted
member-window-max = max { $value } at { $at }
# $value (String) - already formatted; $at (String) - already formatted
member-window-deflection = Largest deflection { $value } at { $at }

## Combination sway imperfection and the member profile editor
combination-sway = Sway φ₀
combination-sway-hint = Global sway imperfection of the combination in second-order analysis (its cases' angles are not used).
combination-sway-too-large = The sway imperfection must be smaller than 0.5 rad in magnitude.
# $id (String) - already formatted
profile-title = Member profile { $id }
profile-new-title = New member profile
profile-base-material = Base material
profile-default-theory = Default theory
profile-new-section = New…
profile-edit-section = Edit…
profile-new-material = New…
profile-color-hint = The display color of the section: every profile on this section shares it. Color never affects results.
profile-problem-section = choose a section that exists
profile-problem-material = choose a material that exists
# $id (String) - already formatted; $name (String) - already formatted
profile-saved = Member profile { $id } "{ $name }" saved.
# $error (String) - already formatted
profile-not-saved = Member profile not saved: { $error }.
