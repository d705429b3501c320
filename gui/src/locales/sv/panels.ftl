## Workflow stages
stage-geometry = Geometri
stage-geometry-hint = Definiera noder, element, profiler och snapprutnät (1)
stage-supports = Stöd
stage-supports-hint = Tilldela randvillkor, fjädrar och sättningar (2)
stage-loads = Laster
stage-loads-hint = Definiera lastfall, kombinationer samt nod- och elementlaster (3)
stage-results = Resultat
stage-results-hint = Granska deformerad form, N/V/M-diagram, reaktioner och tabeller (4)
stage-more-options = Alternativ…
stage-load-options = Lastalternativ…

## Toolbar
toolbar-solve = Beräkna
toolbar-solve-hint = Kör den statiska analysen (första eller andra ordningens, enligt analysinställningarna) av alla aktiva lastfall och lastkombinationer
toolbar-fit-hint = Anpassa vyn
toolbar-view-2d = 2D
toolbar-view-3d = 3D
toolbar-view-mode-hint = Växla mellan 2D-redigeraren och den skrivskyddade 3D-vyn
toolbar-tools-3d = Redigeringsverktygen fungerar i 2D-vyn (tryck V)
toolbar-2d-only = Gäller 2D-vyn (tryck V)
toolbar-zoom-in = Zooma in
toolbar-zoom-out = Zooma ut
toolbar-grid = Visa rutnät
toolbar-grid-spacing = Rutnätsavstånd
toolbar-grid-origin = Rutnät (0,0)
toolbar-grid-origin-hint = Flytta snapprutnätets ritorigo (0, 0) utan att flytta modellens noder
toolbar-grid-origin-pick = Välj på ritytan
toolbar-grid-origin-reset = Återställ (0, 0)
inspector-set-grid-origin = Lägg rutnätets (0, 0) här
inspector-label = Symbol / etikett
inspector-label-hint = Valfri egen symbol (t.ex. A, C1, B2); lämna tomt för standard-ID
inspector-section-coords = Koordinater
inspector-section-support = Stöd och låsningar
inspector-support-angle = Vinkel
inspector-support-angle-hint = Moturs rotation av stödets lokala axlar (x', y') från de globala (X, Y)
inspector-support-align-member = Rikta efter element
inspector-section-springs = Fjädrar och sättning
inspector-section-profile = Profil och material
inspector-section-split = Dela element
inspector-section-loads = Pålagda laster
inspector-section-internal-forces = Snittkrafter (N / V / M)
member-forces-no-loads = Inga laster på detta element.
member-forces-add-load = Lägg till last
member-forces-clear-loads = Rensa alla
load-select-all = Markera alla
load-select-none = Rensa markering
# $count (Number) - a count
load-delete-selected = Ta bort ({ $count })
load-clear-case = Rensa laster
# $count (Number) - a count; $case (String) - already formatted
load-clear-case-hint = Ta bort alla { $count } last(er) i { $case } (Ctrl+Z för att ångra)
# $count (Number) - a count
load-cleared-log = Tog bort { $count } last(er).
member-forces-no-results = Kör Beräkna för att granska snittkrafterna.
member-forces-col-qty = Storhet
member-forces-col-start = Start
member-forces-col-end = Slut
member-forces-col-min = Min
member-forces-col-max = Max
member-forces-station = Avläs vid x:
member-forces-deflection = Nedböjning v(x)
member-forces-axial-disp = Axiell förskjutning u(x)
status-prompt-grid-origin = Rutnätets origo: klicka på en nod eller punkt för att sätta rutnätets (0, 0) (Esc eller högerklick för att avbryta)
toolbar-auto-solve = Automatisk beräkning: kör om analysen i bakgrunden efter varje ändring
toolbar-labels = Nod- och elementetiketter
toolbar-snap-nodes = Fäst mot noder
toolbar-snap-grid = Fäst mot rutnät
toolbar-loads = Laster
toolbar-loads-hint = Visa lasterna i aktuellt lastfall
toolbar-panel-left = Projektpanel
toolbar-panel-right = Egenskapspanel
toolbar-panel-bottom = Panel för meddelanden, resultat och diagnostik

## Status bar
status-prompt-select = Markera: klicka eller dra en ruta, Skift+klick lägger till eller tar bort
status-prompt-node = Nod: klicka för att placera en nod
status-prompt-member-start = Element: klicka på startnoden eller startpunkten
status-prompt-member-end = Element: klicka på slutnoden eller slutpunkten (Esc för att avsluta)
status-prompt-support = Stöd: klicka på en nod för att tilldela stödet
status-prompt-nodal-load = Nodlast: klicka på en nod för att lägga till lasten
status-prompt-member-load = Elementlast: klicka på ett element för att lägga till lasten
status-prompt-3d = 3D-vy (skrivskyddad): dra för att rotera, högerdra eller Skift+dra för att panorera, klicka för att markera, V för 2D
status-units-hint = Ändra visningsenheterna (Visa > Visningsenheter…)
status-zoom-hint = Klicka för att anpassa modellen i vyn (Home)
status-analysis-hint-results = Visa fliken Resultat
status-analysis-hint-diagnostics = Visa fliken Diagnostik
# $force (String) - already formatted; $length (String) - already formatted
status-units = Enheter: { $force }, { $length }
# $grid (String) - already formatted
status-grid = Rutnät: { $grid }
status-grid-off = av
# $spacing (String) - already formatted; $shown (String) - already formatted
status-grid-shown = { $spacing } (visas { $shown })
# $percent (String) - already formatted
status-zoom = Zoom: { $percent }%
# $id (String) - already formatted
status-snap-node = nod { $id }
status-snap-grid = rutnät
status-snap-free = fritt
# $status (String) - already formatted
status-analysis = Analys: { $status }
status-analysis-not-run = inte körd
status-analysis-stale = inaktuell (modellen ändrad)
status-analysis-current = aktuell
status-analysis-failed = misslyckad
status-analysis-solving = beräknar…

## Project tree
tree-title = Projekt
tree-nodes = Noder
tree-members = Element
tree-materials = Material
tree-sections = Tvärsnitt
tree-nodes-empty = Inga noder än: använd nodverktyget (N) och klicka med det på ritytan.
tree-members-empty = Inga element än: använd elementverktyget (M) mellan två punkter.
tree-materials-empty = Inga material än: lägg till ett från katalogen eller för hand.
tree-sections-empty = Inga tvärsnitt än: lägg till ett från profilkatalogen eller för hand.
tree-edit = Redigera
tree-delete = Ta bort
tree-add-material = Lägg till material…
tree-member-profiles = Elementprofiler
tree-member-profiles-empty = Inga profiler: en profil tilldelar tvärsnitt och material i ett steg.
tree-add-member-profile = Lägg till profil…
# $id (String) - already formatted; $name (String) - already formatted
tree-member-profile-deleted = Tog bort elementprofil { $id } "{ $name }".
tree-add-section = Lägg till tvärsnitt…
# $id (String) - already formatted; $name (String) - already formatted
tree-material-deleted = Tog bort material { $id } "{ $name }".
# $id (String) - already formatted; $name (String) - already formatted
tree-section-deleted = Tog bort tvärsnitt { $id } "{ $name }".
tree-support-fixed = fast inspänd
tree-support-pinned = ledad
tree-support-roller-x = rörlig X
tree-support-roller-y = rörlig Y
tree-support-elastic = elastisk
# $base (String) - already formatted
tree-support-with-springs = { $base } + fjädrar
# $restraints (String) - already formatted
tree-support-custom = stöd { $restraints }

## Load cases and load lists in the project tree
load-cases-title = Lastfall
load-cases-none = inget
load-cases-category = Kategori
load-cases-inactive = inaktivt
load-cases-category-dead = Permanent
load-cases-category-live = Nyttig last
load-cases-category-snow = Snö
load-cases-category-wind = Vind
load-cases-category-custom = Anpassad
load-cases-current-hint = Aktuellt lastfall: nya laster hamnar här och ritytan visar det
load-cases-empty = Inga lastfall än: ett skapas med den första lasten.
load-cases-delete = Ta bort
load-cases-active = aktivt
load-cases-active-hint = Beräknas av Analys > Kör
load-cases-self-weight = egentyngd
load-cases-self-weight-hint = Lägger till ρ·A·g för varje element, genererat vid analysen
load-cases-add = Lägg till lastfall
# $id (String) - already formatted
load-cases-added = Lade till lastfall { $id }.
# $id (String) - already formatted; $nodal (Number) - a count; $member (Number) - a count
load-cases-deleted = Tog bort lastfall { $id } med { $nodal ->
        [one] { $nodal } nodlast
       *[other] { $nodal } nodlaster
    } och { $member ->
        [one] { $member } elementlast
       *[other] { $member } elementlaster
    }.
load-cases-nodal-loads = Nodlaster
load-cases-member-loads = Elementlaster
# $id (String) - already formatted; $node (String) - already formatted; $case (String) - already formatted; $values (String) - already formatted
load-cases-nodal-row = { $id }  { $node }  lastfall { $case }: { $values }
# $id (String) - already formatted; $member (String) - already formatted; $case (String) - already formatted; $values (String) - already formatted; $axes (String) - already formatted
load-cases-member-row = { $id }  { $member }  lastfall { $case }: { $values } { $axes }
# $id (String) - already formatted; $member (String) - already formatted; $case (String) - already formatted; $values (String) - already formatted
load-cases-member-row-thermal = { $id }  { $member }  lastfall { $case }: { $values }
load-cases-axes-global = global
load-cases-axes-projected = projicerad
load-cases-axes-local = lokal
# $id (String) - already formatted
load-cases-nodal-deleted = Tog bort nodlast { $id }.
# $id (String) - already formatted
load-cases-member-deleted = Tog bort elementlast { $id }.
load-cases-no-loads = Inga laster än: använd verktyget Nodlast (L) eller Elementlast (Q).

## Load combinations in the project tree
load-combinations-title = Lastkombinationer
load-combinations-empty = Inga kombinationer än: lägg till en från lastfallen.
load-combinations-edit = Redigera
load-combinations-delete = Ta bort
load-combinations-add = Lägg till lastkombination…
# $id (String) - already formatted; $name (String) - already formatted
load-combinations-deleted = Tog bort lastkombination { $id } "{ $name }".
# $factor (String) - already formatted; $case (String) - already formatted
load-combinations-term = { $factor } × lastfall { $case }
load-combinations-no-terms = inga lastfall

## Inspector
inspector-tool = Verktyg
# $id (String) - already formatted; $name (String) - already formatted
inspector-load-case = Lastfall { $id } { $name }
inspector-properties = Egenskaper
inspector-nothing-selected = Inget markerat.
inspector-results-view = Resultatvy
inspector-node = Nod
inspector-results-not-run = Inga resultat än: kör analysen för att visa deformerad form, diagram och reaktioner.
inspector-results-stale = Modellen har ändrats sedan analysen: kör den igen för att visa resultat.
inspector-results-failed = Analysen misslyckades: se fliken Diagnostik, rätta modellen och kör igen.
inspector-support = Stöd
inspector-support-none = inget
inspector-support-free = Fri
# $error (String) - already formatted
inspector-not-moved = Inte flyttad: { $error }.
# $error (String) - already formatted
inspector-length-unavailable = ej tillgänglig ({ $error })
inspector-member = Element
inspector-start-node = Startnod
inspector-end-node = Slutnod
inspector-length = Längd
inspector-profile = Profil
inspector-no-profile = Ingen
inspector-material = Material
inspector-section = Tvärsnitt
inspector-missing = saknas
inspector-mixed = <blandat>
# $count (Number) - a count
inspector-bulk-members = { $count ->
        [one] { $count } element
       *[other] { $count } element
    }
# $count (Number) - a count
inspector-bulk-nodes = { $count ->
        [one] { $count } nod — stöd
       *[other] { $count } noder — stöd
    }

## Inspector
# $case (String) - already formatted
load-editor-case-missing = lastfall { $case } (saknas)
# $case (String) - already formatted; $name (String) - already formatted
load-editor-case = lastfall { $case } { $name }
# $count (Number) - a count
load-editor-nodal-count = Nodlaster: { $count }
# $count (Number) - a count
load-editor-member-count = Elementlaster: { $count }
# $id (String) - already formatted; $case (String) - already formatted
load-editor-load = Last { $id } · { $case }
load-editor-delete = Ta bort last
load-editor-global = Global
load-editor-projected = Projicerad
load-editor-local = Lokal

## Results tab and Results view controls
results-not-run = Inga resultat. Analys > Kör statisk analys (F5) beräknar varje aktivt lastfall och varje lastkombination.
results-run = Kör analys
results-stale = Resultaten är inaktuella: modellen ändrades efter analysen. Kör analysen igen för att se resultat.
# $old (String) - already formatted; $current (String) - already formatted
results-stale-revision = Resultaten är inaktuella: modellen ändrades efter analysen (resultaten gäller modellversion { $old }, modellen är nu på { $current }). Kör analysen igen för att se resultat.
# $error (String) - already formatted
results-failed-with = Analysen misslyckades: { $error }. Det finns inga resultat för denna modell.
results-failed = Analysen misslyckades. Det finns inga resultat för denna modell.
results-summary = Sammanfattning
results-reactions-note = Σ: summan av reaktionerna; Mz summerat kring globala origo.
# $id (String) - already formatted; $name (String) - already formatted
results-title-case = Lastfall { $id } { $name }
# $id (String) - already formatted; $name (String) - already formatted
results-title-combination = Kombination { $id } { $name }
results-table-displacements = Förskjutningar
results-table-reactions = Reaktioner
results-table-member-forces = Elementkrafter
results-col-node = Nod
results-col-support = Stöd
results-col-member = Element
# $quantity (String) - already formatted; $unit (String) - already formatted
results-col-min = { $quantity } min [{ $unit }]
# $quantity (String) - already formatted; $unit (String) - already formatted
results-col-max = { $quantity } max [{ $unit }]
# $quantity (String) - already formatted; $unit (String) - already formatted
results-col-start = { $quantity } start [{ $unit }]
# $quantity (String) - already formatted; $unit (String) - already formatted
results-col-end = { $quantity } slut [{ $unit }]
results-reactions-sum = Σ (Mz kring origo)
results-copy-tsv = Kopiera som TSV
results-copy-tsv-hint = Tabbavgränsade värden med full precision, för kalkylblad
results-unsorted = Osorterad
results-sort-hint = Klicka för att sortera
results-max-nodal-displacement = Största nodförskjutning
results-max-member-deflection = Största elementnedböjning
# $quantity (String) - already formatted
results-max-abs = Max |{ $quantity }|
# $value (String) - already formatted; $node (String) - already formatted
results-at-node = { $value } i nod { $node }
# $value (String) - already formatted; $member (String) - already formatted; $x (String) - already formatted
results-in-member = { $value } i element { $member } vid x = { $x }
# $fx (String) - already formatted; $fy (String) - already formatted; $mz (String) - already formatted; $point (String) - already formatted; $force (String) - already formatted; $moment (String) - already formatted; $algebraic (String) - already formatted; $tolerance (String) - already formatted; $revision (String) - already formatted
results-equilibrium = Jämvikt godkänd: ΣFx = { $fx }, ΣFy = { $fy }, ΣMz = { $mz } kring { $point }; relativ kraft { $force }, moment { $moment }, algebraisk residual { $algebraic } (tolerans { $tolerance }); modellversion { $revision }.
results-deformed = Deformerad form
results-reactions = Reaktioner
results-diagram-none = inget
results-diagram-size = diagramstorlek
results-auto-scale = Auto
# $scale (String) - already formatted
results-deformation-auto = deformation ×{ $scale }
results-deformation-manual = deformation ×
results-diagram-note = N, V ritas mot lokal +y; M på dragen sida. Skalorna påverkar endast ritningen.
results-current-case = Aktuellt lastfall
results-show = Visa

## Diagnostics tab
diagnostics-show = Visa
diagnostics-errors = fel
diagnostics-warnings = varningar
# $error (String) - already formatted
diagnostics-analysis-failed = Analysen misslyckades: { $error }.
# $errors (Number) - a count; $warnings (Number) - a count
diagnostics-validation-summary = Modellkontroll: { $errors ->
        [one] { $errors } fel
       *[other] { $errors } fel
    }, { $warnings ->
        [one] { $warnings } varning
       *[other] { $warnings } varningar
    }.
diagnostics-col-code = Kod
diagnostics-col-object = Objekt
diagnostics-col-message = Meddelande
diagnostics-focus-hint = Markera och visa på ritytan

## Member load form
member-load-uniform = Jämnt utbredd, hela elementet
member-load-partial = Jämnt utbredd, del av elementet
member-load-linear = Linjärt varierande
member-load-force = Punktkraft
member-load-moment = Punktmoment
member-load-thermal = Temperaturändring
member-load-delta-t = ΔT jämn
member-load-delta-t-gradient = ΔT sida +y − sida −y
member-load-start = Start (från startnod)
member-load-end = Slut (från startnod)
member-load-position = Läge (från startnod)
member-load-at-start = vid start
member-load-at-end = vid slut
# $q (String) - already formatted
member-load-summary-uniform = jämn { $q }
# $from (String) - already formatted; $to (String) - already formatted; $q (String) - already formatted
member-load-summary-partial = { $from } till { $to }: { $q }
# $from (String) - already formatted; $to (String) - already formatted; $q1 (String) - already formatted; $q2 (String) - already formatted
member-load-summary-linear = { $from } till { $to }: { $q1 } till { $q2 }
# $at (String) - already formatted; $f (String) - already formatted
member-load-summary-force = kraft vid { $at }: { $f }
# $at (String) - already formatted; $m (String) - already formatted
member-load-summary-moment = moment vid { $at }: { $m }
# $uniform (String) - already formatted; $gradient (String) - already formatted
member-load-summary-thermal = ΔT { $uniform }, gradient { $gradient }

## Member analysis options and end connections
inspector-theory = Balkteori
inspector-euler-bernoulli = Euler–Bernoulli
inspector-euler-bernoulli-hint = Ingen skjuvdeformation: plana tvärsnitt förblir vinkelräta mot axeln.
inspector-timoshenko = Timoshenko
inspector-timoshenko-hint = Lägger till skjuvdeformation via tvärsnittets skjuvarea och G = E / (2(1 + ν)). Kräver ett tvärsnitt med geometri.
conn-title = Ändanslutningar
conn-hint = Vad varje elementände för över till sin nod. Ledad–ledad är en fackverksstång: med ett tvärsnitt utan tröghetsmoment behövs bara EA.
conn-rigid-rigid = Styv–Styv
conn-rigid-pinned = Styv–Ledad
conn-pinned-rigid = Ledad–Styv
conn-pinned-pinned = Ledad–Ledad
conn-swap = Byt ändar
conn-swap-hint = Byt start- och slutanslutningarna.
conn-start = Start
conn-end = Slut
conn-start-node = start
conn-end-node = slut
conn-rigid = Styv
conn-pinned = Ledad (M frisläppt)
conn-axial-slider = Axiell glidning (N frisläppt)
conn-shear-slider = Tvärgående glidning (V frisläppt)
conn-custom = Anpassad (N / V / M)
conn-release-n = Frisläpp normalkraften N i denna ände.
conn-release-v = Frisläpp tvärkraften V i denna ände.
conn-release-m = Frisläpp böjmomentet M i denna ände (en led).
conn-badge-rigid = styv
conn-badge-pin = led
conn-badge-axial = N-glid
conn-badge-shear = V-glid
# $why (String) - already formatted
inspector-release-mechanism = Mekanism: { $why }.

## Elastic supports and settlements
inspector-spring-hint = Fjäderstyvhet för stödet i denna frihetsgrad (0 = ingen). En styvt låst frihetsgrad kan inte också ha en fjäder.
# $case (String) - already formatted
inspector-settlement = Stödsättning i { $case }
inspector-settlement-hint = Föreskriven förskjutning av de låsta frihetsgraderna i detta lastfall (globala axlar). Andra lastfall håller dem vid noll.

## Force input mode
force-mode-components = Fx, Fy
force-mode-components-hint = Ange kraften som dess X- och Y-komposanter
force-mode-polar = F, α
force-mode-polar-hint = Ange kraften som storlek och vinkel
force-angle-hint = Kraftens vinkel, moturs från den globala +X-axeln
# $angle (String) - already formatted
force-angle-preset = Riktning { $angle }°

## Second-order results, elastic buckling and imperfections
results-first-order = Linjär första ordningens analys
# $iterations (String) - already formatted; $parts (String) - already formatted; $residual (String) - already formatted; $change (String) - already formatted
results-second-order = Andra ordningens analys (P-Δ / P-δ): { $iterations } iterationer, { $parts } delar per element, residual { $residual }, senaste förskjutningsändring { $change }. Kombinationer löses direkt; jämviktskontrollen nedan gäller den deformerade konstruktionen.
buckling-title = Elastisk knäckning
# $source (String) - already formatted; $parts (String) - already formatted
buckling-summary = Kritiska lastfaktorer för { $source } ({ $parts } delar per element):
buckling-show-static = Statiskt resultat
# $mode (String) - already formatted; $alpha (String) - already formatted
buckling-mode = Mod { $mode }: α_cr = { $alpha }
buckling-note = Modformerna är normerade (största förskjutning 1) och dimensionslösa; de hör till den perfekta konstruktionen.
buckling-stale = Knäckningsmoderna är inaktuella: modellen har ändrats. Kör elastisk knäckning igen.
status-first-order = 1:a ordn.
status-second-order = 2:a ordn.
status-order-hint = Analysteori. Klicka för att öppna analysinställningarna.
inspector-bow = Krokighet e₀
inspector-bow-hint = Initialkrokighet: den spänningsfria axeln är e₀·sin(πx/L) längs lokal +y. Verkar endast i andra ordningens analys; ange ditt eget värde.
load-cases-sway = Snedställning φ₀
load-cases-sway-hint = Initial snedställning φ₀ för detta lastfall, används av andra ordningens analys

## Result highlights deck
highlights-title = Extremvärden
highlights-deflection = Största nedböjning
highlights-moment = Största böjmoment
highlights-shear = Största tvärkraft
highlights-axial = Största normalkraft
highlights-reaction = Största stödreaktion
# $member (String) - already formatted; $x (String) - already formatted
highlights-in-member = Element { $member } vid x = { $x }
# $node (String) - already formatted
highlights-at-node = I nod { $node }
highlights-negligible = Inget betydande i detta resultat
highlights-tension = drag
highlights-compression = tryck
highlights-previous = Föregående extremvärde
highlights-next = Nästa extremvärde
# $count (Number) - a count
highlights-governs = Dimensionerande bland de { $count } beräknade resultaten
# $count (Number) - a count; $value (String) - already formatted; $source (String) - already formatted
highlights-governing = Störst av { $count } beräknade resultat: { $value } i { $source }
highlights-show-governing = Visa
highlights-pin = Fäst
highlights-pin-hint = Behåll detta värde på ritningen som en etikett medan du tittar på andra resultat

## 3D joint row of a node
joint-title = 3D-knutpunkt
joint-hint = Hur denna knutpunkt ritas i 3D-vyn. Endast ritning: ändrar inte analysen.
joint-automatic = Automatisk
# $member (String) - already formatted
joint-through-member = { $member } går igenom
