## Menus, window titles and application-wide messages
menu-file = Arkiv
menu-edit = Redigera
menu-analysis = Analys
menu-view = Visa
menu-settings = Inställningar
menu-geometry = Geometri
menu-help = Hjälp
menu-help-about = Om Quillbeam
menu-analysis-run = Kör statisk analys
menu-file-new = Ny
menu-file-example = Öppna exempelprojekt
menu-file-example-hint = En komplett industrihall: katalogprofiler, fem lastfall och fem kombinationer
menu-file-open = Öppna…
menu-file-save = Spara
menu-file-save-as = Spara som…
menu-file-export-svg = Exportera SVG…
menu-file-export-report = Exportera rapport (DOCX)…
menu-file-quit = Avsluta
# $what (String) - already formatted
menu-edit-undo = Ångra { $what }
menu-edit-undo-empty = Ångra
# $what (String) - already formatted
menu-edit-redo = Gör om { $what }
menu-edit-redo-empty = Gör om
menu-edit-copy = Kopiera
menu-edit-paste = Klistra in
menu-edit-paste-offset = Förskjutning vid inklistring
menu-edit-autosave = Spara en återställningskopia automatiskt
menu-edit-autosave-hint = Varje minut medan det finns osparade ändringar, bredvid projektfilen
menu-view-fit = Anpassa vyn
menu-view-3d = 3D-vy
menu-view-zoom-in = Zooma in
menu-view-zoom-out = Zooma ut
menu-view-grid = Visa rutnät
menu-view-node-labels = Nodetiketter
menu-view-member-labels = Elementetiketter
menu-view-dimensions = Måttlinjer
menu-view-dimensions-hint = Avstånd mellan nodkoordinaterna, ritade under och till vänster om modellen
menu-view-callouts = Resultatetiketter
menu-view-callouts-hint = Visa etiketterna för fästa resultat; att dölja dem behåller fästningarna
toolbar-show = Visa
toolbar-show-hint = Vad ritningen visar: rutnät, etiketter, måttlinjer, resultatetiketter och laster
toolbar-show-loads = Laster
menu-view-theme-system = Systemets tema
menu-view-light = Ljust tema
menu-view-dark = Mörkt tema
menu-view-settings = Inställningar…
menu-view-units = Visningsenheter…
menu-view-member-window-on-click = Öppna elementfönstret vid klick
menu-view-member-window-on-click-hint = Utan detta öppnar du ett elements fönster med dubbelklick.
menu-analysis-auto-solve = Automatisk beräkning
# $error (String) - already formatted
auto-solve-failed = Automatisk beräkning: analysen misslyckades ({ $error }). Resultaten förblir dolda tills modellen är giltig igen; se Diagnostik.
auto-solve-unavailable = Automatisk beräkning kunde inte starta en bakgrundstråd och stängdes av; använd Beräkna (F5).
menu-geometry-split = Dela markerade element…
menu-geometry-split-disabled = Markera först ett eller flera element
menu-geometry-merge = Slå ihop markerade element
menu-geometry-merge-hint = Slår ihop element i linje som möts i en nod som inget annat använder; lasterna flyttas till det sammanslagna elementet.
menu-geometry-merge-disabled = Markera först två eller fler element
menu-geometry-reverse = Vänd elementets riktning
menu-geometry-reverse-hint = Byter start- och slutnod. Frisläppningar och laster vänds med, så att konstruktionen förblir densamma; de lokala axlarna och diagrammens tecken byts.
context-assign-profile = Tilldela profil
menu-geometry-truss = Generera fackverk…
truss-title = Generera fackverk
truss-style = Fackverkstyp
truss-span = Spännvidd (L)
truss-height = Höjd (H)
truss-panels = Fack
truss-origin = Origo
truss-connections = Anslutningar
truss-add-supports = Lägg till fast och rörligt stöd
truss-generate = Generera
# $nodes (String) - already formatted; $members (String) - already formatted
truss-preview-summary = { $nodes } noder, { $members } element
# $style (String) - already formatted; $nodes (String) - already formatted; $members (String) - already formatted
truss-generated = Genererade fackverk { $style }: { $nodes } noder, { $members } element.
menu-view-panel-left = Projektpanel
menu-view-panel-right = Egenskapspanel
menu-view-panel-bottom = Nedre panel
# $version (String) - already formatted
app-started = Quillbeam { $version } startad.
about-summary = 2D-konstruktionsanalys av balkar, fackverk och ramar.
# $version (String) - already formatted
about-version = Version { $version }
about-developer = Utvecklare
about-copy-email = Kopiera e-postadress
about-close = Stäng
tab-messages = Meddelanden
tab-results = Resultat
tab-diagnostics = Diagnostik
# $errors (Number) - a count; $warnings (Number) - a count
tab-diagnostics-counts = { $errors ->
        [one] 1 fel
       *[other] { $errors } fel
    }, { $warnings ->
        [one] 1 varning
       *[other] { $warnings } varningar
    }
settings-title = Inställningar
settings-language = Språk
# $language (String) - already formatted
settings-language-system = System ({ $language })
# $error (String) - already formatted
settings-not-saved = Inställningarna sparades inte: { $error }.
# $path (String) - already formatted; $error (String) - already formatted
settings-invalid-file = Inställningsfilen { $path } är ogiltig ({ $error }); standardvärden används.
# $path (String) - already formatted; $error (String) - already formatted
settings-unreadable-file = Kan inte läsa inställningarna { $path } ({ $error }); standardvärden används.
settings-appearance = Utseende
settings-appearance-hint-light = Färger för det ljusa temat (varje tema har sina egna). Primär och nedtonad sekundär färgar även knapparna. Ritytans färger för hovring och markering förblir alltid oförändrade.
settings-appearance-hint-dark = Färger för det mörka temat (varje tema har sina egna). Primär och nedtonad sekundär färgar även knapparna. Ritytans färger för hovring och markering förblir alltid oförändrade.
settings-primary = Primära knappar
settings-secondary = Sekundära knappar
settings-theme = Tema
settings-nodal-load-display = Visning av nodkrafter
settings-nodal-load-resultant = En roterad pil
settings-nodal-load-components = Separata pilar Fx / Fy
settings-preview = Knappar
settings-preview-primary = Primär
settings-preview-secondary = Sekundär
settings-dimming = Nedtoning sekundär
settings-frames = Ramelement
settings-trusses = Fackverksstänger
settings-supports = Stöd
settings-loads = Laster
settings-nodes = Noder
settings-deformed = Deformerad form
settings-labels = Etiketter
settings-grid = Rutnät
settings-reset = Återställ
settings-reset-all = Återställ allt till standard
settings-done = Klar
settings-tab-general = Allmänt
settings-tab-canvas = Ritytans färger
settings-tab-ui = Knappar och gränssnitt
settings-section-behavior = Beteende
settings-reset-color = Återställ till standard
settings-units = Visningsenheter för detta projekt…

## Display units window
units-title = Visningsenheter
units-hint = Hur värden visas och matas in. Modellen lagras i SI, så ett byte av enheter ändrar aldrig den eller resultaten.
units-preset-structural = Konstruktion (m, kN, mm, cm², MPa)
units-preset-structural-gpa = Konstruktion, GPa
units-preset-fine = Fina detaljer (mm, N, MPa)
units-preset-si = Rent SI (m, N, Pa)
units-length = Längd, koordinater
units-section-dimension = Tvärsnittsmått
units-area = Tvärsnittsarea
units-inertia = Tröghetsmoment
units-force = Kraft
units-moment = Moment
units-distributed-load = Utbredd last
units-stress = Spänning, E
units-displacement = Förskjutning
units-rotation = Rotation
settings-custom = Anpassad

## File workflows and their messages
file-filter-name = Quillbeam-projekt
file-new-project = Nytt projekt.
# $path (String) - already formatted; $error (String) - already formatted
file-open-failed = Kunde inte öppna { $path }: { $error }
# $path (String) - already formatted; $nodes (Number) - a count; $members (Number) - a count
file-opened = Öppnade { $path } ({ $nodes ->
        [one] { $nodes } nod
       *[other] { $nodes } noder
    }, { $members ->
        [one] { $members } element
       *[other] { $members } element
    }).
file-validation-clean = Modellkontrollen hittade inga problem.
# $path (String) - already formatted
file-recovery-exists = Det finns en återställningskopia från en tidigare session: { $path }. Öppna den för att återställa osparat arbete; den läses aldrig in automatiskt.
# $path (String) - already formatted
file-saved = Sparade { $path }.
# $path (String) - already formatted; $error (String) - already formatted
file-save-failed = Kunde inte spara { $path }: { $error }
# $error (String) - already formatted
file-autosave-failed = Automatisk sparning misslyckades: { $error }. Spara projektet för att behålla dina ändringar.
# $path (String) - already formatted
file-autosave-paused = Automatisk sparning pausad: { $path } är en återställningskopia från en tidigare session. Öppna eller ta bort den för att återuppta automatisk sparning.
file-unsaved-title = Osparade ändringar
# $name (String) - already formatted
file-unsaved-text = "{ $name }" har osparade ändringar.
file-unsaved-save = Spara
file-unsaved-discard = Förkasta ändringar
file-unsaved-cancel = Avbryt
file-error-title = Fel
file-error-ok = OK
file-opening-title = Öppnar projekt
# $path (String) - already formatted; $seconds (Number) - whole seconds since the read began
file-opening-text = Läser och kontrollerar { $path } … { $seconds } s

## Edit commands
# $nodes (Number) - a count; $members (Number) - a count
edit-clipboard-text = Quillbeam-markering: { $nodes ->
        [one] { $nodes } nod
       *[other] { $nodes } noder
    }, { $members ->
        [one] { $members } element
       *[other] { $members } element
    }
# $nodes (Number) - a count; $members (Number) - a count
edit-copied = Kopierade { $nodes ->
        [one] { $nodes } nod
       *[other] { $nodes } noder
    } och { $members ->
        [one] { $members } element
       *[other] { $members } element
    }.
edit-copy-nothing = Inget att kopiera: markera noder eller element.
edit-copy-pick-base = Klicka på kopians insättningspunkt (Esc för att avbryta)
edit-paste-pick-target = Klicka där du vill klistra in (Esc för att avbryta)
# $nodes (Number) - a count; $members (Number) - a count
edit-pasted = Klistrade in { $nodes ->
        [one] { $nodes } nod
       *[other] { $nodes } noder
    } och { $members ->
        [one] { $members } element
       *[other] { $members } element
    }.
# $count (Number) - a count
edit-paste-skipped-members = ({ $count ->
        [one] { $count } element
       *[other] { $count } element
    } hoppades över: material eller tvärsnitt borttaget)
# $count (Number) - a count
edit-paste-added-loads = { $count ->
        [one] Lade till { $count } last.
       *[other] Lade till { $count } laster.
    }
edit-paste-non-finite = Inklistringen misslyckades: förskjutningen ger icke-ändliga koordinater.
# $count (Number) - a count
edit-paste-skipped-loads = { $count ->
        [one] { $count } last från borttagna lastfall klistrades inte in.
       *[other] { $count } laster från borttagna lastfall klistrades inte in.
    }
# $error (String) - already formatted
edit-paste-failed = Inklistringen misslyckades: { $error }.
# $what (String) - already formatted
edit-undone = Ångrade { $what }.
# $what (String) - already formatted
edit-redone = Gjorde om { $what }.
# $error (String) - already formatted
edit-undo-failed = Ångra misslyckades: { $error }. Redigeringshistoriken rensades.
# $error (String) - already formatted
edit-redo-failed = Gör om misslyckades: { $error }. Redigeringshistoriken rensades.

## Analysis run messages
analysis-nothing-to-run = Analysen kördes inte: modellen har inga aktiva lastfall och inga lastkombinationer.
# $cases (Number) - a count; $combinations (Number) - a count
analysis-finished = Linjär statisk analys klar: { $cases ->
        [one] { $cases } aktivt lastfall
       *[other] { $cases } aktiva lastfall
    }, { $combinations ->
        [one] { $combinations } lastkombination
       *[other] { $combinations } lastkombinationer
    }, jämviktskontrollerna godkända.
# $error (String) - already formatted
analysis-failed = Analysen misslyckades: { $error }.

## Export SVG window
export-title = Exportera SVG
export-labels = Nod- och elementetiketter
export-loads = Laster i aktuellt lastfall
export-loads-combination-hint = Kombinationer har inget enskilt lastfall, så inga lastpilar ritas.
export-deformed = Deformerad form
export-reactions = Reaktioner
export-diagram = Diagram
export-diagram-none = inget
export-no-results = Inga aktuella resultat: kör analysen för att exportera dem.
# $mode (String) - already formatted; $alpha (String) - already formatted
export-buckling-mode = Exporterar knäckningsmod { $mode } för elastisk knäckning (α_cr = { $alpha }). Byt till "Statiskt resultat" på fliken Resultat för att exportera statiska diagram.
export-theme = Tema
export-theme-color = Färg
export-theme-print = Utskrift (svart)
export-page = Sida
export-width = B
export-height = H
export-confirm = Exportera…
export-cancel = Avbryt
export-filter-name = SVG-ritning
# $path (String) - already formatted
export-done = Exporterade { $path }.
# $path (String) - already formatted; $error (String) - already formatted
export-failed = Kunde inte skriva { $path }: { $error }

## Export report window
report-title = Exportera rapport (DOCX)
report-results-current = Rapporten använder de aktuella analysresultaten.
report-results-will-run = Inga aktuella resultat: analysen körs innan rapporten skrivs.
report-figures = Ritningar (geometri, laster, deformerad form, N/V/M)
report-buckling = Resultat för elastisk knäckning
report-buckling-none = Kör elastisk knäckning (menyn Analys) för att ta med den.
report-filter-name = Word-dokument
report-analysis-failed = Analysen misslyckades, så ingen rapport skrevs. Se Meddelanden och Diagnostik.

## Analysis settings and elastic buckling
menu-analysis-buckling = Kör elastisk knäckning
menu-analysis-settings = Analysinställningar…
analysis-settings-title = Analysinställningar
analysis-settings-theory = Teori
analysis-first-order = Linjär första ordningens
analysis-second-order = Andra ordningens (P-Δ / P-δ)
analysis-settings-second-order-note = Andra ordningens teori löser jämvikten på den deformerade konstruktionen (endast måttliga rotationer) och löser varje lastkombination direkt; resultat superponeras aldrig. Imperfektioner verkar endast i andra ordningens teori.
analysis-settings-max-iterations = Högsta antal iterationer
analysis-settings-subdivisions = Delar per element
analysis-settings-subdivisions-hint = Varje element delas i så många delar för andra ordningens analys och elastisk knäckning; fler delar följer böjlinjen närmare.
analysis-settings-displacement-tolerance = Förskjutningstolerans
analysis-settings-residual-tolerance = Residualtolerans
buckling-nothing-to-run = Det finns inget lastfall eller ingen kombination att analysera för knäckning.
# $modes (String) - already formatted; $alpha (String) - already formatted
buckling-finished = Elastisk knäckning: { $modes } mod(er), lägsta kritiska lastfaktor α_cr = { $alpha }.
buckling-no-compression = Ingen kritisk lastfaktor: inget element är tryckt.
# $error (String) - already formatted
buckling-failed = Elastisk knäckning misslyckades: { $error }

## Default names of new items
name-rect = Rektangel
name-round = Rund
name-generic = Allmän
name-taper = avsmalnande
name-girder = Plåtbalk
name-top = överkant
name-bottom = underkant
name-web = liv
name-pipe = Rör
name-built-up = Sammansatt
name-minor-axis = veka axeln
# $id (String) - already formatted
name-load-case = Lastfall { $id }
# $id (String) - already formatted
name-combination = Kombination { $id }
name-profile = Profil

## Right-click menus of the canvas and the project tree, and the example project
context-draw-member = Rita element härifrån
context-member-window = Elementfönster…
tree-context-center = Centrera på ritytan
tree-context-delete = Ta bort
# $name (String) - already formatted
file-example-opened = Öppnade exempelprojektet ”{ $name }”. Det är inte sparat någonstans förrän du sparar det.
# $error (String) - already formatted
file-example-failed = Det inbyggda exemplet kunde inte öppnas: { $error }
