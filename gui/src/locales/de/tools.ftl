## Tool names
tool-select = Auswahl
tool-node = Knoten
tool-member = Stab
tool-support = Auflager
tool-nodal-load = Knotenlast
tool-member-load = Stablast
# $name (String) - already formatted; $shortcut (String) - already formatted
tool-tooltip-title = { $name } ({ $shortcut })

## Tool panel options
tool-select-hint = Ein Objekt anklicken, um es auszuwählen, oder einen Rahmen ziehen, um mehrere auszuwählen; Umschalt+Klick fügt hinzu oder entfernt.
tool-delete-selected = Auswahl löschen
tool-node-hint = Auf die Zeichenfläche klicken, um einen Knoten zu setzen; mit Fangen landet er auf dem Raster oder auf einem vorhandenen Knoten.
tool-add-node = Knoten hinzufügen
tool-member-hint = Anfangs- und Endknoten oder -punkt anklicken; fehlende Knoten werden angelegt. Esc beendet.
tool-no-material-hint = Das Modell hat noch kein Material oder keinen Querschnitt: Standardwerte werden mit dem ersten Stab angelegt.
tool-first-in-model = Erstes im Modell
tool-profile = Stabprofil
tool-no-profile = Keines (Material und Querschnitt)
tool-material = Material
tool-section = Querschnitt
tool-support-hint = Einen Knoten anklicken, um ihm das gewählte Auflager zu geben.
tool-support-fixed = Eingespannt
tool-support-pinned = Gelenkig
tool-support-roller-x = Verschieblich (gleitet entlang X)
tool-support-roller-y = Verschieblich (gleitet entlang Y)
tool-support-remove = Auflager entfernen
tool-support-custom = Benutzerdefiniert
# $count (Number) - a count
tool-apply-to-nodes = Auf ausgewählte Knoten anwenden ({ $count })
# $count (Number) - a count
tool-apply-to-members = Auf ausgewählte Stäbe anwenden ({ $count })
tool-nodal-load-hint = Einen Knoten anklicken, um ihm diese Last hinzuzufügen. Globale Achsen: +X nach rechts, +Y nach oben, +Mz gegen den Uhrzeigersinn.
tool-member-load-hint = Einen Stab anklicken, um diese Last hinzuzufügen. Streckenlasten gelten je Meter Stablänge; Positionen werden vom Anfangsknoten des Stabes gemessen.
tool-load-global-axes = Global X/Y
tool-load-projected-axes = Projiziert
tool-load-projected-hint = Globale Last je Einheit der projizierten Länge (qy je horizontalem ΔX, qx je vertikalem ΔY — z. B. Schnee auf einem geneigten Dach)
tool-load-local-axes = Lokal x/y
tool-no-load-case-hint = Noch kein Lastfall: einer wird mit der ersten Last angelegt.
tool-load-case = Lastfall

## Messages of the editing tools
# $id (String) - already formatted; $x (String) - already formatted; $y (String) - already formatted; $unit (String) - already formatted
tool-node-added = Knoten { $id } bei ({ $x }, { $y }) { $unit } hinzugefügt.
# $id (String) - already formatted
tool-node-exists = Knoten { $id } existiert dort bereits.
# $error (String) - already formatted
tool-node-not-added = Knoten nicht hinzugefügt: { $error }.
# $id (String) - already formatted; $start (String) - already formatted; $end (String) - already formatted
tool-member-added = Stab { $id } von Knoten { $start } zu Knoten { $end } hinzugefügt.
# $error (String) - already formatted
tool-member-not-added = Stab nicht hinzugefügt: { $error }.
tool-support-click-node = Einen Knoten anklicken, um ein Auflager zuzuweisen.
tool-nodal-load-click-node = Einen Knoten anklicken, um die Knotenlast hinzuzufügen.
tool-member-load-click-member = Einen Stab anklicken, um die Stablast hinzuzufügen.
# $count (Number) - a count
tool-support-updated = Auflager an { $count ->
        [one] { $count } Knoten
       *[other] { $count } Knoten
    } aktualisiert.
# $id (String) - already formatted
tool-load-case-created = Lastfall { $id } für die neue Last angelegt.
# $error (String) - already formatted
tool-load-not-added = Last nicht hinzugefügt: { $error }.
tool-load-no-target-node = Last nicht hinzugefügt: Der Zielknoten existiert nicht.
tool-load-no-target-member = Last nicht hinzugefügt: Der Zielstab existiert nicht.
tool-error-load-outside-member = eine Position liegt außerhalb des Stabes, oder die belastete Länge ist leer
# $id (String) - already formatted; $node (String) - already formatted; $case (String) - already formatted
tool-nodal-load-added = Knotenlast { $id } an Knoten { $node } hinzugefügt (Lastfall { $case }).
# $id (String) - already formatted; $member (String) - already formatted; $case (String) - already formatted
tool-member-load-added = Stablast { $id } auf Stab { $member } hinzugefügt (Lastfall { $case }).
# $nodes (Number) - a count; $members (Number) - a count; $supports (Number) - a count; $nodal (Number) - a count; $member (Number) - a count
tool-deleted = Gelöscht: { $nodes ->
        [one] { $nodes } Knoten
       *[other] { $nodes } Knoten
    }, { $members ->
        [one] { $members } Stab
       *[other] { $members } Stäbe
    }, { $supports ->
        [one] { $supports } Auflager
       *[other] { $supports } Auflager
    }, { $nodal ->
        [one] { $nodal } Knotenlast
       *[other] { $nodal } Knotenlasten
    }, { $member ->
        [one] { $member } Stablast
       *[other] { $member } Stablasten
    }.
# $material (String) - already formatted; $section (String) - already formatted
tool-defaults-created = Standardwerte "{ $material }" und "{ $section }" für neue Stäbe angelegt.
# $material (String) - already formatted
tool-default-material-created = Standardwert "{ $material }" für neue Stäbe angelegt.
# $section (String) - already formatted
tool-default-section-created = Standardwert "{ $section }" für neue Stäbe angelegt.

## Why an edit was refused (shown after "…not added
tool-error-position-non-finite = die Position ist keine endliche Zahl
tool-error-zero-length = beide Enden liegen an derselben Stelle (Stab der Länge null)
# $id (String) - already formatted
tool-error-duplicate-member = Stab { $id } verbindet diese beiden Knoten bereits
# $id (String) - already formatted
tool-error-coincident = Knoten { $id } liegt bereits an dieser Stelle
tool-error-value-non-finite = ein Wert ist keine endliche Zahl
tool-error-all-zero = alle Komponenten sind null

## Model objects as named in the edit history
# $id (String) - already formatted
entity-node = Knoten { $id }
# $id (String) - already formatted
entity-member = Stab { $id }
# $id (String) - already formatted
entity-material = Material { $id }
# $id (String) - already formatted
entity-section = Querschnitt { $id }
# $id (String) - already formatted
entity-member-profile = Stabprofil { $id }
# $id (String) - already formatted
entity-support = Auflager an Knoten { $id }
# $id (String) - already formatted
entity-load-case = Lastfall { $id }
# $id (String) - already formatted
entity-nodal-load = Knotenlast { $id }
# $id (String) - already formatted
entity-member-load = Stablast { $id }
# $id (String) - already formatted
entity-load-combination = Lastkombination { $id }

## Undo and redo labels
history-nothing = nichts
history-analysis-settings = Berechnungseinstellungen ändern
# $object (String) - already formatted
history-add-one = { $object } hinzufügen
# $object (String) - already formatted
history-delete-one = { $object } löschen
# $object (String) - already formatted
history-edit-one = { $object } bearbeiten
# $count (Number) - a count
history-add-many = { $count ->
        [one] { $count } Objekt
       *[other] { $count } Objekte
    } hinzufügen
# $count (Number) - a count
history-delete-many = { $count ->
        [one] { $count } Objekt
       *[other] { $count } Objekte
    } löschen
# $count (Number) - a count
history-edit-many = { $count ->
        [one] { $count } Objekt
       *[other] { $count } Objekte
    } bearbeiten

## Severity tags of the messages log
log-info = INFO
log-warning = WARNUNG
log-error = FEHLER

## Splitting members into equal parts
split-title = Stäbe teilen
split-parts = Teile
split-button = Teilen
split-hint = In gleiche Teile teilen: neue Knoten dazwischen, Endgelenke bleiben an den äußeren Enden, jede Last geht auf die Teile über.
# $members (Number) - a count; $count (String) - already formatted
split-done = { $members ->
        [one] 1 Stab in { $count } Teile geteilt.
       *[other] { $members } Stäbe in je { $count } Teile geteilt.
    }
# $max (String) - already formatted; $count (Number) - a count
split-error-count = Ein Stab kann in 2 bis { $max } Teile geteilt werden, nicht in { $count }.
# $member (String) - already formatted
split-error-short = Stab { $member } ist zu kurz, um in so viele Teile geteilt zu werden.
# $node (String) - already formatted; $member (String) - already formatted
split-error-node = Knoten { $node } liegt bereits dort, wo Stab { $member } geteilt würde; nichts wurde geändert.

## Merging and reversing members
# $count (Number) - a count
merge-done = { $count ->
        [one] { $count } Stab mit seinem Nachbarn zusammengefügt.
       *[other] { $count } Stäbe mit ihren Nachbarn zusammengefügt.
    }
# $first (String) - already formatted; $second (String) - already formatted
merge-error-adjacent = Die Stäbe { $first } und { $second } treffen sich nicht in einem Knoten; nichts wurde zusammengefügt.
# $node (String) - already formatted
merge-error-node = Knoten { $node } wird von einem anderen Stab, einem Auflager oder einer Last verwendet; nichts wurde zusammengefügt.
# $first (String) - already formatted; $second (String) - already formatted
merge-error-collinear = Die Stäbe { $first } und { $second } liegen nicht auf einer Geraden; nichts wurde zusammengefügt.
# $first (String) - already formatted; $second (String) - already formatted
merge-error-properties = Die Stäbe { $first } und { $second } unterscheiden sich in Typ, Material, Querschnitt, Stabprofil oder Balkentheorie; nichts wurde zusammengefügt.
# $first (String) - already formatted; $second (String) - already formatted
merge-error-released = Die Stäbe { $first } und { $second } sind nicht biegesteif miteinander verbunden; nichts wurde zusammengefügt.
merge-error-bow = Ein zusammenzufügender Stab hat eine Vorkrümmung; nichts wurde zusammengefügt.
# $first (String) - already formatted; $second (String) - already formatted
merge-error-thermal = Die Stäbe { $first } und { $second } tragen unterschiedliche Temperaturlasten; nichts wurde zusammengefügt.
# $count (Number) - a count
reverse-done = { $count ->
        [one] { $count } Stab umgekehrt.
       *[other] { $count } Stäbe umgekehrt.
    }

## Direction buttons of the load tools and the Remove support mode
load-direction-down = Nach unten (−Y)
load-direction-up = Nach oben (+Y)
load-direction-right = Nach rechts (+X)
load-direction-left = Nach links (−X)
load-direction-components-hint = Zwischen den Richtungsschaltflächen und den X- und Y-Komponenten wechseln
load-moment-sign-hint = Positiv ist gegen den Uhrzeigersinn
tool-support-remove-hint = Knoten anklicken, um ihr Auflager zu entfernen
load-varying-start-hint = Lastordinate am Anfang der belasteten Länge
load-varying-end-hint = Lastordinate am Ende der belasteten Länge
