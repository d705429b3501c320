## Workflow stages
stage-geometry = Geometrie
stage-geometry-hint = Knoten, Stäbe, Stabprofile und Fangraster festlegen (1)
stage-supports = Auflager
stage-supports-hint = Randbedingungen, Federn und Setzungen zuweisen (2)
stage-loads = Lasten
stage-loads-hint = Lastfälle, Kombinationen sowie Knoten- und Stablasten festlegen (3)
stage-results = Ergebnisse
stage-results-hint = Verformte Figur, N/V/M-Verläufe, Auflagerreaktionen und Tabellen prüfen (4)
stage-more-options = Optionen…
stage-load-options = Lastoptionen…

## Toolbar
toolbar-solve = Berechnen
toolbar-solve-hint = Statische Berechnung (Theorie I. oder II. Ordnung, wie in den Berechnungseinstellungen festgelegt) aller aktiven Lastfälle und Lastkombinationen starten
toolbar-fit-hint = Ansicht einpassen
toolbar-view-2d = 2D
toolbar-view-3d = 3D
toolbar-view-mode-hint = Zwischen dem 2D-Editor und der schreibgeschützten 3D-Ansicht wechseln
toolbar-tools-3d = Die Bearbeitungswerkzeuge arbeiten in der 2D-Ansicht (V drücken)
toolbar-2d-only = Gilt für die 2D-Ansicht (V drücken)
toolbar-zoom-in = Vergrößern
toolbar-zoom-out = Verkleinern
toolbar-grid = Raster anzeigen
toolbar-grid-spacing = Rasterweite
toolbar-grid-origin = Raster (0,0)
toolbar-grid-origin-hint = Den Zeichenursprung (0, 0) des Fangrasters verschieben, ohne Modellknoten zu bewegen
toolbar-grid-origin-pick = Auf der Zeichenfläche wählen
toolbar-grid-origin-reset = Zurücksetzen (0, 0)
inspector-set-grid-origin = Raster (0, 0) hierher legen
inspector-label = Symbol / Beschriftung
inspector-label-hint = Optionales eigenes Symbol (z. B. A, C1, B2); leer lassen für die Standard-ID
inspector-section-coords = Koordinaten
inspector-section-support = Auflager & Festhaltungen
inspector-support-angle = Winkel
inspector-support-angle-hint = Drehung der lokalen Auflagerachsen (x', y') gegenüber den globalen (X, Y), gegen den Uhrzeigersinn
inspector-support-align-member = Am Stab ausrichten
inspector-section-springs = Federn & Setzung
inspector-section-profile = Stabprofil & Material
inspector-section-split = Stab teilen
inspector-section-loads = Aufgebrachte Lasten
inspector-section-internal-forces = Schnittgrößen (N / V / M)
member-forces-no-loads = Keine Lasten auf diesem Stab.
member-forces-add-load = Last hinzufügen
member-forces-clear-loads = Alle entfernen
load-select-all = Alle auswählen
load-select-none = Auswahl aufheben
# $count (Number) - a count
load-delete-selected = Löschen ({ $count })
load-clear-case = Lasten entfernen
# $count (Number) - a count; $case (String) - already formatted
load-clear-case-hint = Alle { $count } Last(en) in { $case } löschen (Strg+Z zum Rückgängigmachen)
# $count (Number) - a count
load-cleared-log = { $count } Last(en) gelöscht.
member-forces-no-results = Berechnen, um die Schnittgrößen zu prüfen.
member-forces-col-qty = Größe
member-forces-col-start = Anfang
member-forces-col-end = Ende
member-forces-col-min = Min
member-forces-col-max = Max
member-forces-station = Abfrage bei x:
member-forces-deflection = Durchbiegung v(x)
member-forces-axial-disp = Längsverschiebung u(x)
status-prompt-grid-origin = Rasterursprung: einen Knoten oder Punkt anklicken, um (0, 0) des Rasters festzulegen (Esc oder Rechtsklick zum Abbrechen)
toolbar-auto-solve = Automatisch berechnen: die Berechnung nach jeder Änderung im Hintergrund wiederholen
toolbar-labels = Knoten- und Stabbeschriftungen
toolbar-snap-nodes = An Knoten fangen
toolbar-snap-grid = Am Raster fangen
toolbar-loads = Lasten
toolbar-loads-hint = Die Lasten des aktuellen Lastfalls anzeigen
toolbar-panel-left = Projektbereich
toolbar-panel-right = Eigenschaftenbereich
toolbar-panel-bottom = Bereich für Meldungen, Ergebnisse und Diagnose

## Status bar
status-prompt-select = Auswahl: klicken oder Rahmen ziehen, Umschalt+Klick zum Hinzufügen oder Entfernen
status-prompt-node = Knoten: klicken, um einen Knoten zu setzen
status-prompt-member-start = Stab: Anfangsknoten oder -punkt anklicken
status-prompt-member-end = Stab: Endknoten oder -punkt anklicken (Esc zum Beenden)
status-prompt-support = Auflager: einen Knoten anklicken, um das Auflager zuzuweisen
status-prompt-nodal-load = Knotenlast: einen Knoten anklicken, um die Last hinzuzufügen
status-prompt-member-load = Stablast: einen Stab anklicken, um die Last hinzuzufügen
status-prompt-3d = 3D-Ansicht (schreibgeschützt): ziehen zum Drehen, Rechtsziehen oder Umschalt+Ziehen zum Verschieben, klicken zum Auswählen, V für 2D
status-units-hint = Anzeigeeinheiten ändern (Ansicht > Anzeigeeinheiten…)
status-zoom-hint = Klicken, um das Modell in die Ansicht einzupassen (Pos1)
status-analysis-hint-results = Reiter Ergebnisse anzeigen
status-analysis-hint-diagnostics = Reiter Diagnose anzeigen
# $force (String) - already formatted; $length (String) - already formatted
status-units = Einheiten: { $force }, { $length }
# $grid (String) - already formatted
status-grid = Raster: { $grid }
status-grid-off = aus
# $spacing (String) - already formatted; $shown (String) - already formatted
status-grid-shown = { $spacing } (angezeigt { $shown })
# $percent (String) - already formatted
status-zoom = Zoom: { $percent }%
# $id (String) - already formatted
status-snap-node = Knoten { $id }
status-snap-grid = Raster
status-snap-free = frei
# $status (String) - already formatted
status-analysis = Berechnung: { $status }
status-analysis-not-run = nicht gestartet
status-analysis-stale = veraltet (Modell geändert)
status-analysis-current = aktuell
status-analysis-failed = fehlgeschlagen
status-analysis-solving = wird berechnet…

## Project tree
tree-title = Projekt
tree-nodes = Knoten
tree-members = Stäbe
tree-materials = Materialien
tree-sections = Querschnitte
tree-nodes-empty = Noch keine Knoten: das Knotenwerkzeug (N) verwenden und damit auf die Zeichenfläche klicken.
tree-members-empty = Noch keine Stäbe: das Stabwerkzeug (M) zwischen zwei Punkten verwenden.
tree-materials-empty = Noch keine Materialien: eines aus dem Katalog oder von Hand hinzufügen.
tree-sections-empty = Noch keine Querschnitte: einen aus dem Profilkatalog oder von Hand hinzufügen.
tree-edit = Bearbeiten
tree-delete = Löschen
tree-add-material = Material hinzufügen…
tree-member-profiles = Stabprofile
tree-member-profiles-empty = Keine Stabprofile: Ein Stabprofil weist Querschnitt und Material in einem Schritt zu.
tree-add-member-profile = Stabprofil hinzufügen…
# $id (String) - already formatted; $name (String) - already formatted
tree-member-profile-deleted = Stabprofil { $id } "{ $name }" gelöscht.
tree-add-section = Querschnitt hinzufügen…
# $id (String) - already formatted; $name (String) - already formatted
tree-material-deleted = Material { $id } "{ $name }" gelöscht.
# $id (String) - already formatted; $name (String) - already formatted
tree-section-deleted = Querschnitt { $id } "{ $name }" gelöscht.
tree-support-fixed = eingespannt
tree-support-pinned = gelenkig
tree-support-roller-x = verschieblich X
tree-support-roller-y = verschieblich Y
tree-support-elastic = elastisch
# $base (String) - already formatted
tree-support-with-springs = { $base } + Federn
# $restraints (String) - already formatted
tree-support-custom = Auflager { $restraints }

## Load cases and load lists in the project tree
load-cases-title = Lastfälle
load-cases-none = keine
load-cases-category = Kategorie
load-cases-inactive = inaktiv
load-cases-category-dead = Ständig
load-cases-category-live = Nutzlast
load-cases-category-snow = Schnee
load-cases-category-wind = Wind
load-cases-category-custom = Benutzerdefiniert
load-cases-current-hint = Aktueller Lastfall: neue Lasten kommen hierher, und die Zeichenfläche zeigt ihn
load-cases-empty = Noch keine Lastfälle: einer wird mit der ersten Last angelegt.
load-cases-delete = Löschen
load-cases-active = aktiv
load-cases-active-hint = Wird von Berechnung > Starten berechnet
load-cases-self-weight = Eigengewicht
load-cases-self-weight-hint = Fügt ρ·A·g jedes Stabes hinzu, erzeugt bei der Berechnung
load-cases-add = Lastfall hinzufügen
# $id (String) - already formatted
load-cases-added = Lastfall { $id } hinzugefügt.
# $id (String) - already formatted; $nodal (Number) - a count; $member (Number) - a count
load-cases-deleted = Lastfall { $id } mit { $nodal ->
        [one] { $nodal } Knotenlast
       *[other] { $nodal } Knotenlasten
    } und { $member ->
        [one] { $member } Stablast
       *[other] { $member } Stablasten
    } gelöscht.
load-cases-nodal-loads = Knotenlasten
load-cases-member-loads = Stablasten
# $id (String) - already formatted; $node (String) - already formatted; $case (String) - already formatted; $values (String) - already formatted
load-cases-nodal-row = { $id }  { $node }  Lastfall { $case }: { $values }
# $id (String) - already formatted; $member (String) - already formatted; $case (String) - already formatted; $values (String) - already formatted; $axes (String) - already formatted
load-cases-member-row = { $id }  { $member }  Lastfall { $case }: { $values } { $axes }
# $id (String) - already formatted; $member (String) - already formatted; $case (String) - already formatted; $values (String) - already formatted
load-cases-member-row-thermal = { $id }  { $member }  Lastfall { $case }: { $values }
load-cases-axes-global = global
load-cases-axes-projected = projiziert
load-cases-axes-local = lokal
# $id (String) - already formatted
load-cases-nodal-deleted = Knotenlast { $id } gelöscht.
# $id (String) - already formatted
load-cases-member-deleted = Stablast { $id } gelöscht.
load-cases-no-loads = Noch keine Lasten: das Werkzeug Knotenlast (L) oder Stablast (Q) verwenden.

## Load combinations in the project tree
load-combinations-title = Lastkombinationen
load-combinations-empty = Noch keine Kombinationen: eine aus den Lastfällen hinzufügen.
load-combinations-edit = Bearbeiten
load-combinations-delete = Löschen
load-combinations-add = Lastkombination hinzufügen…
# $id (String) - already formatted; $name (String) - already formatted
load-combinations-deleted = Lastkombination { $id } "{ $name }" gelöscht.
# $factor (String) - already formatted; $case (String) - already formatted
load-combinations-term = { $factor } × Lastfall { $case }
load-combinations-no-terms = keine Lastfälle

## Inspector
inspector-tool = Werkzeug
# $id (String) - already formatted; $name (String) - already formatted
inspector-load-case = Lastfall { $id } { $name }
inspector-properties = Eigenschaften
inspector-nothing-selected = Nichts ausgewählt.
inspector-results-view = Ergebnisansicht
inspector-node = Knoten
inspector-results-not-run = Noch keine Ergebnisse: Führen Sie die Berechnung aus, um verformte Figur, Verläufe und Auflagerreaktionen zu sehen.
inspector-results-stale = Das Modell wurde seit der Berechnung geändert: erneut berechnen, um Ergebnisse zu sehen.
inspector-results-failed = Die Berechnung ist fehlgeschlagen: siehe Reiter Diagnose, Modell korrigieren und erneut berechnen.
inspector-support = Auflager
inspector-support-none = keines
inspector-support-free = Frei
# $error (String) - already formatted
inspector-not-moved = Nicht verschoben: { $error }.
# $error (String) - already formatted
inspector-length-unavailable = nicht verfügbar ({ $error })
inspector-member = Stab
inspector-start-node = Anfangsknoten
inspector-end-node = Endknoten
inspector-length = Länge
inspector-profile = Stabprofil
inspector-no-profile = Keines
inspector-material = Material
inspector-section = Querschnitt
inspector-missing = fehlt
inspector-mixed = <gemischt>
# $count (Number) - a count
inspector-bulk-members = { $count ->
        [one] { $count } Stab
       *[other] { $count } Stäbe
    }
# $count (Number) - a count
inspector-bulk-nodes = { $count ->
        [one] { $count } Knoten — Auflager
       *[other] { $count } Knoten — Auflager
    }

## Inspector
# $case (String) - already formatted
load-editor-case-missing = Lastfall { $case } (fehlt)
# $case (String) - already formatted; $name (String) - already formatted
load-editor-case = Lastfall { $case } { $name }
# $count (Number) - a count
load-editor-nodal-count = Knotenlasten: { $count }
# $count (Number) - a count
load-editor-member-count = Stablasten: { $count }
# $id (String) - already formatted; $case (String) - already formatted
load-editor-load = Last { $id } · { $case }
load-editor-delete = Last löschen
load-editor-global = Global
load-editor-projected = Projiziert
load-editor-local = Lokal

## Results tab and Results view controls
results-not-run = Keine Ergebnisse. Berechnung > Statische Berechnung starten (F5) berechnet jeden aktiven Lastfall und jede Lastkombination.
results-run = Berechnung starten
results-stale = Die Ergebnisse sind veraltet: Das Modell wurde nach der Berechnung geändert. Erneut berechnen, um Ergebnisse zu sehen.
# $old (String) - already formatted; $current (String) - already formatted
results-stale-revision = Die Ergebnisse sind veraltet: Das Modell wurde nach der Berechnung geändert (Ergebnisse für Modellstand { $old }, das Modell ist jetzt bei { $current }). Erneut berechnen, um Ergebnisse zu sehen.
# $error (String) - already formatted
results-failed-with = Die Berechnung ist fehlgeschlagen: { $error }. Für dieses Modell gibt es keine Ergebnisse.
results-failed = Die Berechnung ist fehlgeschlagen. Für dieses Modell gibt es keine Ergebnisse.
results-summary = Übersicht
results-reactions-note = Σ: Summe der Auflagerreaktionen; Mz um den globalen Ursprung summiert.
# $id (String) - already formatted; $name (String) - already formatted
results-title-case = Lastfall { $id } { $name }
# $id (String) - already formatted; $name (String) - already formatted
results-title-combination = Kombination { $id } { $name }
results-table-displacements = Verschiebungen
results-table-reactions = Auflagerreaktionen
results-table-member-forces = Schnittgrößen
results-col-node = Knoten
results-col-support = Auflager
results-col-member = Stab
# $quantity (String) - already formatted; $unit (String) - already formatted
results-col-min = { $quantity } min [{ $unit }]
# $quantity (String) - already formatted; $unit (String) - already formatted
results-col-max = { $quantity } max [{ $unit }]
# $quantity (String) - already formatted; $unit (String) - already formatted
results-col-start = { $quantity } Anfang [{ $unit }]
# $quantity (String) - already formatted; $unit (String) - already formatted
results-col-end = { $quantity } Ende [{ $unit }]
results-reactions-sum = Σ (Mz um den Ursprung)
results-copy-tsv = Als TSV kopieren
results-copy-tsv-hint = Tabulatorgetrennte Werte mit voller Genauigkeit, für Tabellenkalkulationen
results-unsorted = Unsortiert
results-sort-hint = Zum Sortieren klicken
results-max-nodal-displacement = Größte Knotenverschiebung
results-max-member-deflection = Größte Stabdurchbiegung
# $quantity (String) - already formatted
results-max-abs = Max |{ $quantity }|
# $value (String) - already formatted; $node (String) - already formatted
results-at-node = { $value } in Knoten { $node }
# $value (String) - already formatted; $member (String) - already formatted; $x (String) - already formatted
results-in-member = { $value } in Stab { $member } bei x = { $x }
# $fx (String) - already formatted; $fy (String) - already formatted; $mz (String) - already formatted; $point (String) - already formatted; $force (String) - already formatted; $moment (String) - already formatted; $algebraic (String) - already formatted; $tolerance (String) - already formatted; $revision (String) - already formatted
results-equilibrium = Gleichgewicht erfüllt: ΣFx = { $fx }, ΣFy = { $fy }, ΣMz = { $mz } um { $point }; relativ Kraft { $force }, Moment { $moment }, algebraisches Residuum { $algebraic } (Toleranz { $tolerance }); Modellstand { $revision }.
results-deformed = Verformte Figur
results-reactions = Auflagerreaktionen
results-diagram-none = keiner
results-diagram-size = Verlaufsgröße
results-auto-scale = Auto
# $scale (String) - already formatted
results-deformation-auto = Verformung ×{ $scale }
results-deformation-manual = Verformung ×
results-diagram-note = N, V zur lokalen +y-Seite gezeichnet; M auf der Zugseite. Die Maßstäbe betreffen nur die Zeichnung.
results-current-case = Aktueller Lastfall
results-show = Anzeigen

## Diagnostics tab
diagnostics-show = Anzeigen
diagnostics-errors = Fehler
diagnostics-warnings = Warnungen
# $error (String) - already formatted
diagnostics-analysis-failed = Berechnung fehlgeschlagen: { $error }.
# $errors (Number) - a count; $warnings (Number) - a count
diagnostics-validation-summary = Modellprüfung: { $errors ->
        [one] { $errors } Fehler
       *[other] { $errors } Fehler
    }, { $warnings ->
        [one] { $warnings } Warnung
       *[other] { $warnings } Warnungen
    }.
diagnostics-col-code = Code
diagnostics-col-object = Objekt
diagnostics-col-message = Meldung
diagnostics-focus-hint = Auswählen und auf der Zeichenfläche zeigen

## Member load form
member-load-uniform = Gleichlast, ganzer Stab
member-load-partial = Gleichlast, Teil des Stabes
member-load-linear = Linear veränderlich
member-load-force = Einzelkraft
member-load-moment = Einzelmoment
member-load-thermal = Temperaturänderung
member-load-delta-t = ΔT gleichmäßig
member-load-delta-t-gradient = ΔT Seite +y − Seite −y
member-load-start = Anfang (ab Anfangsknoten)
member-load-end = Ende (ab Anfangsknoten)
member-load-position = Position (ab Anfangsknoten)
member-load-at-start = am Anfang
member-load-at-end = am Ende
# $q (String) - already formatted
member-load-summary-uniform = gleichmäßig { $q }
# $from (String) - already formatted; $to (String) - already formatted; $q (String) - already formatted
member-load-summary-partial = { $from } bis { $to }: { $q }
# $from (String) - already formatted; $to (String) - already formatted; $q1 (String) - already formatted; $q2 (String) - already formatted
member-load-summary-linear = { $from } bis { $to }: { $q1 } bis { $q2 }
# $at (String) - already formatted; $f (String) - already formatted
member-load-summary-force = Kraft bei { $at }: { $f }
# $at (String) - already formatted; $m (String) - already formatted
member-load-summary-moment = Moment bei { $at }: { $m }
# $uniform (String) - already formatted; $gradient (String) - already formatted
member-load-summary-thermal = ΔT { $uniform }, Gradient { $gradient }

## Member analysis options and end connections
inspector-theory = Balkentheorie
inspector-euler-bernoulli = Euler–Bernoulli
inspector-euler-bernoulli-hint = Keine Schubverformung: ebene Querschnitte bleiben senkrecht zur Stabachse.
inspector-timoshenko = Timoshenko
inspector-timoshenko-hint = Berücksichtigt die Schubverformung über die Schubfläche des Querschnitts und G = E / (2(1 + ν)). Benötigt einen Querschnitt mit Geometrie.
conn-title = Stabendanschlüsse
conn-hint = Was jedes Stabende an seinen Knoten überträgt. Gelenkig–gelenkig ist ein Fachwerkstab: bei einem Querschnitt ohne Trägheitsmoment genügt EA.
conn-rigid-rigid = Biegesteif–Biegesteif
conn-rigid-pinned = Biegesteif–Gelenkig
conn-pinned-rigid = Gelenkig–Biegesteif
conn-pinned-pinned = Gelenkig–Gelenkig
conn-swap = Enden tauschen
conn-swap-hint = Anschlüsse von Anfang und Ende vertauschen.
conn-start = Anfang
conn-end = Ende
conn-start-node = Anfang
conn-end-node = Ende
conn-rigid = Biegesteif
conn-pinned = Gelenkig (M gelöst)
conn-axial-slider = Längsverschieblich (N gelöst)
conn-shear-slider = Querverschieblich (V gelöst)
conn-custom = Benutzerdefiniert (N / V / M)
conn-release-n = Die Normalkraft N an diesem Ende lösen.
conn-release-v = Die Querkraft V an diesem Ende lösen.
conn-release-m = Das Biegemoment M an diesem Ende lösen (ein Gelenk).
conn-badge-rigid = steif
conn-badge-pin = Gelenk
conn-badge-axial = N-Schieber
conn-badge-shear = V-Schieber
# $why (String) - already formatted
inspector-release-mechanism = Mechanismus: { $why }.

## Elastic supports and settlements
inspector-spring-hint = Federsteifigkeit des Auflagers in diesem Freiheitsgrad (0 = keine). Ein starr gehaltener Freiheitsgrad kann nicht zusätzlich eine Feder haben.
# $case (String) - already formatted
inspector-settlement = Auflagersetzung in { $case }
inspector-settlement-hint = Vorgegebene Verschiebung der gehaltenen Freiheitsgrade in diesem Lastfall (globale Achsen). Andere Lastfälle halten sie bei null.

## Force input mode
force-mode-components = Fx, Fy
force-mode-components-hint = Die Kraft als X- und Y-Komponente eingeben
force-mode-polar = F, α
force-mode-polar-hint = Die Kraft als Betrag und Winkel eingeben
force-angle-hint = Winkel der Kraft, gegen den Uhrzeigersinn von der globalen +X-Achse
# $angle (String) - already formatted
force-angle-preset = Richtung { $angle }°

## Second-order results, elastic buckling and imperfections
results-first-order = Lineare Berechnung nach Theorie I. Ordnung
# $iterations (String) - already formatted; $parts (String) - already formatted; $residual (String) - already formatted; $change (String) - already formatted
results-second-order = Berechnung nach Theorie II. Ordnung (P-Δ / P-δ): { $iterations } Iterationen, { $parts } Teile je Stab, Residuum { $residual }, letzte Verschiebungsänderung { $change }. Kombinationen werden direkt berechnet; die Gleichgewichtskontrolle unten gilt am verformten Tragwerk.
buckling-title = Elastisches Knicken
# $source (String) - already formatted; $parts (String) - already formatted
buckling-summary = Verzweigungslastfaktoren von { $source } ({ $parts } Teile je Stab):
buckling-show-static = Statisches Ergebnis
# $mode (String) - already formatted; $alpha (String) - already formatted
buckling-mode = Eigenform { $mode }: α_cr = { $alpha }
buckling-note = Die Eigenformen sind normiert (größte Verschiebung 1) und dimensionslos; sie gehören zum perfekten Tragwerk.
buckling-stale = Die Knickeigenformen sind veraltet: Das Modell wurde geändert. Elastisches Knicken erneut berechnen.
status-first-order = Th. I. O.
status-second-order = Th. II. O.
status-order-hint = Berechnungstheorie. Klicken, um die Berechnungseinstellungen zu öffnen.
inspector-bow = Vorkrümmung e₀
inspector-bow-hint = Vorkrümmung: die spannungslose Achse ist e₀·sin(πx/L) entlang der lokalen +y-Achse. Wirkt nur nach Theorie II. Ordnung; geben Sie Ihren eigenen Wert ein.
load-cases-sway = Schiefstellung φ₀
load-cases-sway-hint = Anfangsschiefstellung φ₀ dieses Lastfalls, wirksam nach Theorie II. Ordnung

## Result highlights deck
highlights-title = Höchstwerte
highlights-deflection = Größte Durchbiegung
highlights-moment = Größtes Biegemoment
highlights-shear = Größte Querkraft
highlights-axial = Größte Normalkraft
highlights-reaction = Größte Auflagerreaktion
# $member (String) - already formatted; $x (String) - already formatted
highlights-in-member = Stab { $member } bei x = { $x }
# $node (String) - already formatted
highlights-at-node = In Knoten { $node }
highlights-negligible = Nichts Nennenswertes in diesem Ergebnis
highlights-tension = Zug
highlights-compression = Druck
highlights-previous = Vorheriger Höchstwert
highlights-next = Nächster Höchstwert
# $count (Number) - a count
highlights-governs = Maßgebend unter den { $count } berechneten Ergebnissen
# $count (Number) - a count; $value (String) - already formatted; $source (String) - already formatted
highlights-governing = Größter Wert von { $count } berechneten Ergebnissen: { $value } in { $source }
highlights-show-governing = Anzeigen
highlights-pin = Anheften
highlights-pin-hint = Diesen Wert als Beschriftung auf der Zeichnung behalten, während Sie andere Ergebnisse ansehen

## 3D joint row of a node
joint-title = 3D-Knotenpunkt
joint-hint = Wie dieser Knotenpunkt in der 3D-Ansicht gezeichnet wird. Nur Darstellung: ändert die Berechnung nicht.
joint-automatic = Automatisch
# $member (String) - already formatted
joint-through-member = { $member } läuft durch
