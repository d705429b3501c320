## Common buttons and fields of the editor windows
dialog-apply = Verkställ
dialog-cancel = Avbryt
dialog-ok = OK
dialog-name = Namn
dialog-name-required = ett namn krävs

## Material editor
# $id (String) - already formatted
material-title = Material { $id }
material-new-title = Nytt material
material-catalog = Materialkatalog
material-family-steel = Stål
material-family-concrete = Betong
material-family-timber = Trä
material-family-aluminium = Aluminium
material-family-masonry = Murverk
catalog-all-families = Alla grupper
catalog-search-hint = Sök…
catalog-no-match = Inget matchar filtret.
material-young-modulus = Elasticitetsmodul E
material-poisson-ratio = Tvärkontraktionstal ν
material-density = Densitet ρ
material-thermal-expansion = Värmeutvidgning α
material-thermal-expansion-hint = Längdutvidgningskoefficient. 0 betyder ej angiven: temperaturlaster på element av detta material avvisas.
material-problem-e = elasticitetsmodulen E måste vara ändlig och positiv
material-problem-nu = tvärkontraktionstalet ν måste vara ändligt och ligga i (−1, 0.5)
material-problem-density = densiteten ρ måste vara ändlig och inte negativ
material-problem-alpha = värmeutvidgningen α måste vara ändlig och inte negativ
material-disclaimer = Idealiserat isotropt linjärt elastiskt. Inga dimensioneringskontroller.
# $id (String) - already formatted; $name (String) - already formatted
material-saved = Material { $id } "{ $name }" sparat.
# $error (String) - already formatted
material-not-saved = Materialet sparades inte: { $error }.

## Cross-section editor
# $id (String) - already formatted
section-title = Tvärsnitt { $id }
section-new-title = Nytt tvärsnitt
section-rectangular = Rektangulärt
section-circular = Cirkulärt
section-generic = Allmänt (endast A och I)
section-i-profile = I-/H-profil
section-tapered-i = I med lutande flänsar (IPN)
section-channel = U-profil (parallella flänsar)
section-t-section = T-tvärsnitt
section-asymmetric-i = Plåtbalk (olika flänsar)
section-angle = Vinkelstål (L)
section-top-flange-width = Överflänsens bredd b_t
section-top-flange-thickness = Överflänsens tjocklek t_ft
section-bottom-flange-width = Underflänsens bredd b_b
section-bottom-flange-thickness = Underflänsens tjocklek t_fb
section-leg-height = Vertikal skänkel h
section-leg-width = Horisontell skänkel b
section-leg-thickness = Skänkeltjocklek t
section-built-up = Sammansatt (staplade delar)
section-parts = Delar
section-parts-empty = Inga delar än: skissa en nedan och lägg till den.
section-part-draft = Del att lägga till
section-add-part = Lägg till del överst
section-apply-to-part = Tillämpa på markerad del
section-stack-top = Överst
section-stack-bottom = Nederst
section-place-left = Vänster
section-place-right = Höger
section-center-x = Centrera
section-rotate-part = Rotera 90°
section-flip-y = Spegla vertikalt
section-flip-x = Spegla horisontellt
section-duplicate-part = Duplicera
section-remove-part = Ta bort
section-part-label = Etikett
section-offset-x = Förskjutning dx
section-offset-y = Förskjutning dy
section-part-material = Material
section-part-member-material = Elementets material
section-composite-base = Samverkan med basmaterialet
section-stack-orientation = Hela stapeln
section-profile-catalog = Profilkatalog
profile-family-ipe = IPE
profile-family-hea = HEA
profile-family-heb = HEB
profile-family-ipn = IPN (lutande flänsar)
profile-family-upe = UPE
profile-family-chs = Rör / CHS
profile-family-shs = SHS
profile-family-rhs = RHS
profile-family-equal-angle = Vinkelstål, liksidigt
profile-family-unequal-angle = Vinkelstål, olikskänkligt
section-auto-name = Automatiskt namn
section-auto-name-hint = Namnge tvärsnittet efter form och mått igen.
section-orientation = Orientering
section-rotated-90 = Roterad 90° (veka axeln)
section-rotated-90-hint = Vrider formen ett kvarts varv moturs, så att elementet böjs kring tvärsnittets veka axel.
section-hollow-rectangular = Rektangulär hålprofil (RHS/SHS)
section-hollow-circular = Cirkulär hålprofil (CHS)
section-flange-width = Flänsbredd b
section-web-thickness = Livtjocklek t_w
section-flange-thickness = Flänstjocklek t_f
section-root-radius = Hålkälsradie r
section-toe-radius = Flänskantsradie r₂
section-flange-slope = Flänslutning
section-tapered-flange-thickness-hint = Mätt en fjärdedel av flänsbredden in från flänskanten (EN 10365).
section-wall-thickness = Godstjocklek t
section-display-color = Visningsfärg
section-custom-color = egen
section-width = Bredd b
section-height = Höjd h (böjplan)
section-diameter = Diameter d
section-area = Area A
section-inertia = Tröghetsmoment I
section-problem-rect = bredd och höjd måste vara ändliga och positiva
section-problem-circle = diametern måste vara ändlig och positiv
section-problem-generic-area = arean A måste vara ändlig och positiv
section-problem-generic-inertia = tröghetsmomentet I måste vara ändligt och inte negativt
section-problem-profile = måtten måste vara positiva, och flänsar, liv, väggar och hålkäl måste rymmas inom konturen
section-problem-built-up = delarna bildar inget giltigt sammansatt tvärsnitt
section-problem-built-up-empty = ett sammansatt tvärsnitt behöver minst en del
# $n (String) - already formatted
section-problem-part = del { $n } har mått som inte beskriver en giltig form
# $n (String) - already formatted
section-problem-part-offset = del { $n } har en förskjutning som inte är ett ändligt tal
# $id (String) - already formatted; $name (String) - already formatted
section-saved = Tvärsnitt { $id } "{ $name }" sparat.
# $error (String) - already formatted
section-not-saved = Tvärsnittet sparades inte: { $error }.

## Load combination editor
# $id (String) - already formatted
combination-title = Lastkombination { $id }
combination-new-title = Ny lastkombination
combination-description = Beskrivning
combination-factor = Faktor γ
combination-load-case = Lastfall
# $case (String) - already formatted
combination-case-missing-entry = { $case } (saknas)
combination-remove = Ta bort
combination-add-case = Lägg till lastfall
combination-note = Linjär superposition Σ γ·lastfall, giltig endast för denna linjära analys. Faktorerna väljer du: ingen kommer från en dimensioneringsnorm.
combination-no-cases = lägg till minst ett lastfall
# $case (String) - already formatted
combination-case-missing = lastfall { $case } finns inte
# $case (String) - already formatted
combination-case-repeated = lastfall { $case } förekommer mer än en gång
# $case (String) - already formatted
combination-factor-not-finite = faktorn för lastfall { $case } är inte ett ändligt tal
# $id (String) - already formatted; $name (String) - already formatted
combination-saved = Lastkombination { $id } "{ $name }" sparad.
# $error (String) - already formatted
combination-not-saved = Lastkombinationen sparades inte: { $error }.

## Cross-section preview
section-preview-generic = Ingen geometri: tvärsnittsvärdena anges direkt.
section-preview-invalid = Dessa mått beskriver ingen giltig form.

## Member window
# $id (String) - already formatted
member-window-title = Element { $id }
member-window-properties = Uppbyggnad och egenskaper
member-window-loads = Elementlaster
member-window-add-load = Lägg till last i aktuellt lastfall
# $load (String) - already formatted
member-window-add-load-hint = Lägger till elementlastverktygets last ({ $load }) på detta element.
member-window-edit-material = Redigera material…
member-window-edit-section = Redigera tvärsnitt…
member-window-results = Resultat
member-window-no-results = Inga resultat: kör analysen för att se elementets snittkrafter.
# $value (String) - already formatted; $at (String) - already formatted
member-window-min = min { $value } vid { $at }
# $value (String) - already formatted; $at (String) - already formatted
member-window-max = max { $value } vid { $at }
# $value (String) - already formatted; $at (String) - already formatted
member-window-deflection = Största nedböjning { $value } vid { $at }

## Combination sway imperfection and the member profile editor
combination-sway = Snedställning φ₀
combination-sway-hint = Global snedställning för kombinationen i andra ordningens analys (dess lastfalls vinklar används inte).
combination-sway-too-large = Snedställningen måste till beloppet vara mindre än 0.5 rad.
# $id (String) - already formatted
profile-title = Elementprofil { $id }
profile-new-title = Ny elementprofil
profile-base-material = Basmaterial
profile-default-theory = Standardteori
profile-new-section = Nytt…
profile-edit-section = Redigera…
profile-new-material = Nytt…
profile-color-hint = Tvärsnittets visningsfärg: alla profiler med detta tvärsnitt delar den. Färgen påverkar aldrig resultaten.
profile-problem-section = välj ett tvärsnitt som finns
profile-problem-material = välj ett material som finns
# $id (String) - already formatted; $name (String) - already formatted
profile-saved = Elementprofil { $id } "{ $name }" sparad.
# $error (String) - already formatted
profile-not-saved = Elementprofilen sparades inte: { $error }.
