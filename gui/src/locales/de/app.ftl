## Menus, window titles and application-wide messages
menu-file = Datei
menu-edit = Bearbeiten
menu-analysis = Berechnung
menu-view = Ansicht
menu-settings = Einstellungen
menu-geometry = Geometrie
menu-help = Hilfe
menu-help-about = Über Quillbeam
menu-analysis-run = Statische Berechnung starten
menu-file-new = Neu
menu-file-example = Beispielprojekt öffnen
menu-file-example-hint = Eine vollständige Industriehalle: Katalogprofile, fünf Lastfälle und fünf Kombinationen
menu-file-open = Öffnen…
menu-file-save = Speichern
menu-file-save-as = Speichern unter…
menu-file-export-svg = SVG exportieren…
menu-file-export-report = Bericht exportieren (DOCX)…
menu-file-quit = Beenden
# $what (String) - already formatted
menu-edit-undo = { $what } rückgängig machen
menu-edit-undo-empty = Rückgängig
# $what (String) - already formatted
menu-edit-redo = { $what } wiederherstellen
menu-edit-redo-empty = Wiederherstellen
menu-edit-copy = Kopieren
menu-edit-paste = Einfügen
menu-edit-paste-offset = Einfügeversatz
menu-edit-autosave = Wiederherstellungskopie automatisch speichern
menu-edit-autosave-hint = Jede Minute, solange ungespeicherte Änderungen bestehen, neben der Projektdatei
menu-view-fit = Ansicht einpassen
menu-view-3d = 3D-Ansicht
menu-view-zoom-in = Vergrößern
menu-view-zoom-out = Verkleinern
menu-view-grid = Raster anzeigen
menu-view-node-labels = Knotenbeschriftungen
menu-view-member-labels = Stabbeschriftungen
menu-view-dimensions = Maßlinien
menu-view-dimensions-hint = Abstände zwischen den Knotenkoordinaten, unterhalb und links des Modells gezeichnet
menu-view-callouts = Ergebnisbeschriftungen
menu-view-callouts-hint = Beschriftungen der angehefteten Ergebnisse anzeigen; beim Ausblenden bleiben die Anheftungen erhalten
toolbar-show = Anzeigen
toolbar-show-hint = Was die Zeichnung zeigt: Raster, Beschriftungen, Maßlinien, Ergebnisbeschriftungen und Lasten
toolbar-show-loads = Lasten
menu-view-theme-system = Systemdesign
menu-view-light = Helles Design
menu-view-dark = Dunkles Design
menu-view-settings = Einstellungen…
menu-view-units = Anzeigeeinheiten…
menu-view-member-window-on-click = Stabfenster beim Anklicken öffnen
menu-view-member-window-on-click-hint = Ohne diese Option öffnet ein Doppelklick auf einen Stab sein Fenster.
menu-analysis-auto-solve = Automatisch berechnen
# $error (String) - already formatted
auto-solve-failed = Automatische Berechnung: Die Berechnung ist fehlgeschlagen ({ $error }). Die Ergebnisse bleiben ausgeblendet, bis das Modell wieder gültig ist; siehe Diagnose.
auto-solve-unavailable = Die automatische Berechnung konnte keinen Hintergrund-Thread starten und wurde ausgeschaltet; verwenden Sie Berechnen (F5).
menu-geometry-split = Ausgewählte Stäbe teilen…
menu-geometry-split-disabled = Zuerst einen oder mehrere Stäbe auswählen
menu-geometry-merge = Ausgewählte Stäbe zusammenfügen
menu-geometry-merge-hint = Fügt kollineare Stäbe zusammen, die sich in einem sonst unbenutzten Knoten treffen; die Lasten gehen auf den zusammengefügten Stab über.
menu-geometry-merge-disabled = Zuerst zwei oder mehr Stäbe auswählen
menu-geometry-reverse = Stabrichtung umkehren
menu-geometry-reverse-hint = Vertauscht Anfangs- und Endknoten. Gelenke und Lasten werden mitgedreht, sodass das Tragwerk gleich bleibt; die lokalen Achsen und die Vorzeichen der Verläufe kehren sich um.
context-assign-profile = Stabprofil zuweisen
menu-geometry-truss = Fachwerk erzeugen…
truss-title = Fachwerk erzeugen
truss-style = Fachwerktyp
truss-span = Spannweite (L)
truss-height = Höhe (H)
truss-panels = Felder
truss-origin = Ursprung
truss-connections = Anschlüsse
truss-add-supports = Fest- und Loslager hinzufügen
truss-generate = Erzeugen
# $nodes (String) - already formatted; $members (String) - already formatted
truss-preview-summary = { $nodes } Knoten, { $members } Stäbe
# $style (String) - already formatted; $nodes (String) - already formatted; $members (String) - already formatted
truss-generated = Fachwerk { $style } erzeugt: { $nodes } Knoten, { $members } Stäbe.
menu-view-panel-left = Projektbereich
menu-view-panel-right = Eigenschaftenbereich
menu-view-panel-bottom = Unterer Bereich
# $version (String) - already formatted
app-started = Quillbeam { $version } gestartet.
about-summary = 2D-Tragwerksberechnung von Balken, Fachwerken und Rahmen.
# $version (String) - already formatted
about-version = Version { $version }
about-developer = Entwickler
about-copy-email = E-Mail-Adresse kopieren
about-close = Schließen
tab-messages = Meldungen
tab-results = Ergebnisse
tab-diagnostics = Diagnose
# $errors (Number) - a count; $warnings (Number) - a count
tab-diagnostics-counts = { $errors ->
        [one] 1 Fehler
       *[other] { $errors } Fehler
    }, { $warnings ->
        [one] 1 Warnung
       *[other] { $warnings } Warnungen
    }
settings-title = Einstellungen
settings-language = Sprache
# $language (String) - already formatted
settings-language-system = System ({ $language })
# $error (String) - already formatted
settings-not-saved = Einstellungen nicht gespeichert: { $error }.
# $path (String) - already formatted; $error (String) - already formatted
settings-invalid-file = Die Einstellungsdatei { $path } ist ungültig ({ $error }); es gelten die Standardwerte.
# $path (String) - already formatted; $error (String) - already formatted
settings-unreadable-file = Die Einstellungen { $path } können nicht gelesen werden ({ $error }); es gelten die Standardwerte.
settings-appearance = Erscheinungsbild
settings-appearance-hint-light = Farben des hellen Designs (jedes Design hat seine eigenen). Primär und abgeblendet sekundär färben auch die Schaltflächen. Die Hover- und Auswahlfarben der Zeichenfläche bleiben immer unverändert.
settings-appearance-hint-dark = Farben des dunklen Designs (jedes Design hat seine eigenen). Primär und abgeblendet sekundär färben auch die Schaltflächen. Die Hover- und Auswahlfarben der Zeichenfläche bleiben immer unverändert.
settings-primary = Primäre Schaltflächen
settings-secondary = Sekundäre Schaltflächen
settings-theme = Design
settings-nodal-load-display = Darstellung der Knotenkräfte
settings-nodal-load-resultant = Ein gedrehter Pfeil
settings-nodal-load-components = Getrennte Pfeile Fx / Fy
settings-preview = Schaltflächen
settings-preview-primary = Primär
settings-preview-secondary = Sekundär
settings-dimming = Abblendung sekundär
settings-frames = Rahmenstäbe
settings-trusses = Fachwerkstäbe
settings-supports = Auflager
settings-loads = Lasten
settings-nodes = Knoten
settings-deformed = Verformte Figur
settings-labels = Beschriftungen
settings-grid = Raster
settings-reset = Zurücksetzen
settings-reset-all = Alles auf Standard zurücksetzen
settings-done = Fertig
settings-tab-general = Allgemein
settings-tab-canvas = Farben der Zeichenfläche
settings-tab-ui = Schaltflächen & Oberfläche
settings-section-behavior = Verhalten
settings-reset-color = Auf Standard zurücksetzen
settings-units = Anzeigeeinheiten dieses Projekts…

## Display units window
units-title = Anzeigeeinheiten
units-hint = Wie Werte angezeigt und eingegeben werden. Das Modell wird in SI gespeichert, daher ändert ein Einheitenwechsel weder das Modell noch die Ergebnisse.
units-preset-structural = Tragwerksplanung (m, kN, mm, cm², MPa)
units-preset-structural-gpa = Tragwerksplanung, GPa
units-preset-fine = Feine Details (mm, N, MPa)
units-preset-si = Reines SI (m, N, Pa)
units-length = Länge, Koordinaten
units-section-dimension = Querschnittsabmessungen
units-area = Querschnittsfläche
units-inertia = Flächenträgheitsmoment
units-force = Kraft
units-moment = Moment
units-distributed-load = Streckenlast
units-stress = Spannung, E
units-displacement = Verschiebung
units-rotation = Verdrehung
settings-custom = Benutzerdefiniert

## File workflows and their messages
file-filter-name = Quillbeam-Projekt
file-new-project = Neues Projekt.
# $path (String) - already formatted; $error (String) - already formatted
file-open-failed = { $path } konnte nicht geöffnet werden: { $error }
# $path (String) - already formatted; $nodes (Number) - a count; $members (Number) - a count
file-opened = { $path } geöffnet ({ $nodes ->
        [one] { $nodes } Knoten
       *[other] { $nodes } Knoten
    }, { $members ->
        [one] { $members } Stab
       *[other] { $members } Stäbe
    }).
file-validation-clean = Die Modellprüfung hat keine Probleme gefunden.
# $path (String) - already formatted
file-recovery-exists = Es gibt eine Wiederherstellungskopie aus einer früheren Sitzung: { $path }. Öffnen Sie sie, um ungespeicherte Arbeit wiederherzustellen; sie wird nie automatisch geladen.
# $path (String) - already formatted
file-saved = { $path } gespeichert.
# $path (String) - already formatted; $error (String) - already formatted
file-save-failed = { $path } konnte nicht gespeichert werden: { $error }
# $error (String) - already formatted
file-autosave-failed = Automatisches Speichern fehlgeschlagen: { $error }. Speichern Sie das Projekt, um Ihre Änderungen zu behalten.
# $path (String) - already formatted
file-autosave-paused = Automatisches Speichern angehalten: { $path } ist eine Wiederherstellungskopie aus einer früheren Sitzung. Öffnen oder löschen Sie sie, um das automatische Speichern fortzusetzen.
file-unsaved-title = Ungespeicherte Änderungen
# $name (String) - already formatted
file-unsaved-text = "{ $name }" hat ungespeicherte Änderungen.
file-unsaved-save = Speichern
file-unsaved-discard = Änderungen verwerfen
file-unsaved-cancel = Abbrechen
file-error-title = Fehler
file-error-ok = OK
file-opening-title = Projekt wird geöffnet
# $path (String) - already formatted; $seconds (Number) - whole seconds since the read began
file-opening-text = { $path } wird gelesen und geprüft … { $seconds } s

## Edit commands
# $nodes (Number) - a count; $members (Number) - a count
edit-clipboard-text = Quillbeam-Auswahl: { $nodes ->
        [one] { $nodes } Knoten
       *[other] { $nodes } Knoten
    }, { $members ->
        [one] { $members } Stab
       *[other] { $members } Stäbe
    }
# $nodes (Number) - a count; $members (Number) - a count
edit-copied = { $nodes ->
        [one] { $nodes } Knoten
       *[other] { $nodes } Knoten
    } und { $members ->
        [one] { $members } Stab
       *[other] { $members } Stäbe
    } kopiert.
edit-copy-nothing = Nichts zu kopieren: Knoten oder Stäbe auswählen.
edit-copy-pick-base = Einfügepunkt für die Kopie anklicken (Esc zum Abbrechen)
edit-paste-pick-target = Klicken, wo eingefügt werden soll (Esc zum Abbrechen)
# $nodes (Number) - a count; $members (Number) - a count
edit-pasted = { $nodes ->
        [one] { $nodes } Knoten
       *[other] { $nodes } Knoten
    } und { $members ->
        [one] { $members } Stab
       *[other] { $members } Stäbe
    } eingefügt.
# $count (Number) - a count
edit-paste-skipped-members = ({ $count ->
        [one] { $count } Stab
       *[other] { $count } Stäbe
    } übersprungen: Material oder Querschnitt gelöscht)
# $count (Number) - a count
edit-paste-added-loads = { $count ->
        [one] { $count } Last hinzugefügt.
       *[other] { $count } Lasten hinzugefügt.
    }
edit-paste-non-finite = Einfügen fehlgeschlagen: Der Einfügeversatz ergibt nicht endliche Koordinaten.
# $count (Number) - a count
edit-paste-skipped-loads = { $count ->
        [one] { $count } Last gelöschter Lastfälle wurde nicht eingefügt.
       *[other] { $count } Lasten gelöschter Lastfälle wurden nicht eingefügt.
    }
# $error (String) - already formatted
edit-paste-failed = Einfügen fehlgeschlagen: { $error }.
# $what (String) - already formatted
edit-undone = { $what } rückgängig gemacht.
# $what (String) - already formatted
edit-redone = { $what } wiederhergestellt.
# $error (String) - already formatted
edit-undo-failed = Rückgängig fehlgeschlagen: { $error }. Der Bearbeitungsverlauf wurde gelöscht.
# $error (String) - already formatted
edit-redo-failed = Wiederherstellen fehlgeschlagen: { $error }. Der Bearbeitungsverlauf wurde gelöscht.

## Analysis run messages
analysis-nothing-to-run = Berechnung nicht gestartet: Das Modell hat keine aktiven Lastfälle und keine Lastkombinationen.
# $cases (Number) - a count; $combinations (Number) - a count
analysis-finished = Linear-statische Berechnung abgeschlossen: { $cases ->
        [one] { $cases } aktiver Lastfall
       *[other] { $cases } aktive Lastfälle
    }, { $combinations ->
        [one] { $combinations } Lastkombination
       *[other] { $combinations } Lastkombinationen
    }, Gleichgewichtskontrollen bestanden.
# $error (String) - already formatted
analysis-failed = Berechnung fehlgeschlagen: { $error }.

## Export SVG window
export-title = SVG exportieren
export-labels = Knoten- und Stabbeschriftungen
export-loads = Lasten des aktuellen Lastfalls
export-loads-combination-hint = Kombinationen haben keinen einzelnen Lastfall, daher werden keine Lastpfeile gezeichnet.
export-deformed = Verformte Figur
export-reactions = Auflagerreaktionen
export-diagram = Verlauf
export-diagram-none = keiner
export-no-results = Keine aktuellen Ergebnisse: Führen Sie die Berechnung aus, um sie zu exportieren.
# $mode (String) - already formatted; $alpha (String) - already formatted
export-buckling-mode = Eigenform { $mode } des elastischen Knickens wird exportiert (α_cr = { $alpha }). Wechseln Sie im Reiter Ergebnisse zu "Statisches Ergebnis", um statische Verläufe zu exportieren.
export-theme = Design
export-theme-color = Farbe
export-theme-print = Druck (schwarz)
export-page = Seite
export-width = B
export-height = H
export-confirm = Exportieren…
export-cancel = Abbrechen
export-filter-name = SVG-Zeichnung
# $path (String) - already formatted
export-done = { $path } exportiert.
# $path (String) - already formatted; $error (String) - already formatted
export-failed = { $path } konnte nicht geschrieben werden: { $error }

## Export report window
report-title = Bericht exportieren (DOCX)
report-results-current = Der Bericht verwendet die aktuellen Berechnungsergebnisse.
report-results-will-run = Keine aktuellen Ergebnisse: Die Berechnung läuft, bevor der Bericht geschrieben wird.
report-figures = Zeichnungen (Geometrie, Lasten, verformte Figur, N/V/M)
report-buckling = Ergebnis des elastischen Knickens
report-buckling-none = Führen Sie das elastische Knicken aus (Menü Berechnung), um es aufzunehmen.
report-filter-name = Word-Dokument
report-analysis-failed = Die Berechnung ist fehlgeschlagen, daher wurde kein Bericht geschrieben. Siehe Meldungen und Diagnose.

## Analysis settings and elastic buckling
menu-analysis-buckling = Elastisches Knicken berechnen
menu-analysis-settings = Berechnungseinstellungen…
analysis-settings-title = Berechnungseinstellungen
analysis-settings-theory = Theorie
analysis-first-order = Linear, Theorie I. Ordnung
analysis-second-order = Theorie II. Ordnung (P-Δ / P-δ)
analysis-settings-second-order-note = Theorie II. Ordnung löst das Gleichgewicht am verformten Tragwerk (nur mäßige Verdrehungen) und berechnet jede Lastkombination direkt; Ergebnisse werden nie überlagert. Imperfektionen wirken nur nach Theorie II. Ordnung.
analysis-settings-max-iterations = Maximale Iterationen
analysis-settings-subdivisions = Teile je Stab
analysis-settings-subdivisions-hint = Jeder Stab wird für die Berechnung nach Theorie II. Ordnung und das elastische Knicken in so viele Elemente geteilt; mehr Teile folgen der Biegelinie genauer.
analysis-settings-displacement-tolerance = Verschiebungstoleranz
analysis-settings-residual-tolerance = Residuentoleranz
buckling-nothing-to-run = Es gibt keinen Lastfall und keine Kombination für die Knickberechnung.
# $modes (String) - already formatted; $alpha (String) - already formatted
buckling-finished = Elastisches Knicken: { $modes } Eigenform(en), kleinster Verzweigungslastfaktor α_cr = { $alpha }.
buckling-no-compression = Kein Verzweigungslastfaktor: Kein Stab ist gedrückt.
# $error (String) - already formatted
buckling-failed = Elastisches Knicken fehlgeschlagen: { $error }

## Default names of new items
name-rect = Rechteck
name-round = Rund
name-generic = Allgemein
name-taper = Voute
name-girder = Blechträger
name-top = oben
name-bottom = unten
name-web = Steg
name-pipe = Rohr
name-built-up = Zusammengesetzt
name-minor-axis = schwache Achse
# $id (String) - already formatted
name-load-case = Lastfall { $id }
# $id (String) - already formatted
name-combination = Kombination { $id }
name-profile = Stabprofil

## Right-click menus of the canvas and the project tree, and the example project
context-draw-member = Stab von hier zeichnen
context-member-window = Stabfenster…
tree-context-center = Auf der Zeichenfläche zentrieren
tree-context-delete = Löschen
# $name (String) - already formatted
file-example-opened = Das Beispielprojekt „{ $name }“ wurde geöffnet. Es ist nirgends gespeichert, bis Sie es speichern.
# $error (String) - already formatted
file-example-failed = Das eingebaute Beispiel konnte nicht geöffnet werden: { $error }
