## Canvas caption of an empty model
canvas-empty-model = Leeres Modell

## Quick-start hint and model summary captions
canvas-empty-title = Ein neues Tragwerk beginnen
canvas-empty-nodes = N   Knoten auf das Raster setzen
canvas-empty-members = M   Knoten mit Stäben verbinden
canvas-empty-open = Strg+O   eine Projektdatei öffnen
# $nodes (Number) - a count; $members (Number) - a count
canvas-model-summary = { $nodes ->
        [one] { $nodes } Knoten
       *[other] { $nodes } Knoten
    }, { $members ->
        [one] { $members } Stab
       *[other] { $members } Stäbe
    }
# $nodes (Number) - a count; $members (Number) - a count; $undrawn_nodes (Number) - a count; $undrawn_members (Number) - a count
canvas-model-summary-undrawn = { $nodes ->
        [one] { $nodes } Knoten
       *[other] { $nodes } Knoten
    }, { $members ->
        [one] { $members } Stab
       *[other] { $members } Stäbe
    } — nicht gezeichnet (fehlende oder nicht endliche Knotenkoordinaten): { $undrawn_nodes ->
        [one] { $undrawn_nodes } Knoten
       *[other] { $undrawn_nodes } Knoten
    }, { $undrawn_members ->
        [one] { $undrawn_members } Stab
       *[other] { $undrawn_members } Stäbe
    }
# $value (String) - already formatted
canvas-load-local = { $value } (lokal)
# $value (String) - already formatted
canvas-load-projected = { $value } (proj.)
# $uniform (String) - already formatted; $gradient (String) - already formatted
canvas-load-thermal = ΔT { $uniform } K, Gradient { $gradient } K
# $uniform (String) - already formatted
canvas-load-thermal-uniform = ΔT { $uniform } K
# $id (String) - already formatted; $name (String) - already formatted
canvas-loads-caption = Lasten: Lastfall { $id } { $name }
# $id (String) - already formatted; $name (String) - already formatted
canvas-loads-caption-self-weight = Lasten: Lastfall { $id } { $name } + Eigengewicht
canvas-support-free = frei

## Result overlay captions
canvas-results-stale = Die Ergebnisse sind veraltet: erneut berechnen (F5).
canvas-results-failed = Berechnung fehlgeschlagen: keine Ergebnisse (siehe Diagnose).
# $source (String) - already formatted
canvas-results-missing-case = Keine Ergebnisse für { $source } (bei der Berechnung inaktiv?).
# $source (String) - already formatted
canvas-results-missing = Keine Ergebnisse für { $source }.
# $source (String) - already formatted
canvas-results-source = Ergebnisse: { $source }
# $kind (String) - already formatted
canvas-results-diagram = { $kind }-Verlauf
# $kind (String) - already formatted
canvas-results-diagram-zero = { $kind } ≈ 0 überall
# $scale (String) - already formatted
canvas-results-deformation = Verformungsmaßstab ×{ $scale }
canvas-results-no-displacement = keine Verschiebung darzustellen

## Buckling mode overlay
# $mode (String) - already formatted; $source (String) - already formatted; $alpha (String) - already formatted
canvas-buckling-mode = Knickeigenform { $mode } von { $source }: α_cr = { $alpha } (normierte Form)
canvas-buckling-stale = Die Knickeigenformen sind veraltet: Das Modell wurde geändert. Elastisches Knicken erneut berechnen.

## 3D view
view3d-read-only = 3D-Ansicht, schreibgeschützt: ziehen zum Drehen, Rechtsziehen oder Umschalt+Ziehen zum Verschieben, Mausrad zum Zoomen; V kehrt zum 2D-Editor zurück
# $count (Number) - a count
view3d-generic = { $count ->
        [one] { $count } Stab hat einen allgemeinen Querschnitt (ohne Form): gestrichelte Schwerachse
       *[other] { $count } Stäbe haben einen allgemeinen Querschnitt (ohne Form): gestrichelte Schwerachsen
    }
# $count (Number) - a count
view3d-invalid = { $count ->
        [one] { $count } Stab hat ungültige Querschnittsabmessungen: gestrichelte Schwerachse
       *[other] { $count } Stäbe haben ungültige Querschnittsabmessungen: gestrichelte Schwerachsen
    }
# $count (Number) - a count
view3d-skipped = { $count ->
        [one] { $count } Stab nicht gezeichnet (fehlende oder zusammenfallende Knoten)
       *[other] { $count } Stäbe nicht gezeichnet (fehlende oder zusammenfallende Knoten)
    }
# $count (Number) - a count
view3d-skipped-deformed = { $count ->
        [one] { $count } Stab nicht gezeichnet (keine verformte Form im angezeigten Ergebnis)
       *[other] { $count } Stäbe nicht gezeichnet (keine verformte Form im angezeigten Ergebnis)
    }
# $scale (String) - already formatted
view3d-badge-profile = Profilmaßstab { $scale }× · Querschnitte nicht in wahrer Größe
view3d-style-wireframe = Drahtmodell
view3d-style-shaded = Schattiert
view3d-style-shaded-edges = Schattiert + Kanten
view3d-style-hint = Wie die Stäbe gezeichnet werden
view3d-profile = Profil
view3d-profile-real = Echt 1×
view3d-profile-real-hint = Querschnitte in wahrer Größe
view3d-profile-hint = Die Querschnitte vergrößert zeichnen, damit schlanke Stäbe sichtbar bleiben
view3d-fit = Einpassen
view3d-fit-hint = Das ganze Modell in die Ansicht einpassen
view3d-preset-iso = Iso
view3d-preset-iso-hint = Isometrische Ansicht
view3d-preset-front = Vorne
view3d-preset-front-hint = Vorderansicht: die Rahmenebene wie im 2D-Editor
view3d-preset-top = Oben
view3d-preset-top-hint = Draufsicht: von oben auf den Rahmen
view3d-preset-side = Seite
view3d-preset-side-hint = Seitenansicht: entlang der Rahmenebene
view3d-orthographic = Ortho
view3d-perspective = Persp.
view3d-projection-hint = Zwischen perspektivischer und orthografischer Projektion wechseln
view3d-ghost = Unverformt
view3d-ghost-hint = Das unverformte Tragwerk hinter der verformten Figur zeigen
# $scale (String) - already formatted
view3d-badge-deformation = Verformung × { $scale } · Verschiebungen überhöht
view3d-deformed = Verformte Figur des angezeigten Ergebnisses, Querschnitte mit der Biegelinie gedreht
view3d-no-displacement = Unverformt: keine Verschiebung darzustellen
view3d-results-stale = Unverformt: Die Ergebnisse sind veraltet (erneut berechnen, um die verformte Figur zu sehen)
view3d-results-failed = Unverformt: Die letzte Berechnung ist fehlgeschlagen
view3d-results-missing = Unverformt: Der gewählte Lastfall oder die gewählte Kombination hat kein Ergebnis
view3d-buckling-2d-only = Unverformt: Knickeigenformen werden in der 2D-Ansicht gezeigt
view3d-buckling-stale = Unverformt: Die Knickeigenformen sind veraltet

## Joint trimming in the 3D view
view3d-joints = Knotenpunkte
view3d-joints-hint = Wie Stabenden beschnitten werden, wo Stäbe zusammentreffen
view3d-joints-auto = Auto
view3d-joints-auto-hint = Gehrung, wo zwei Stäbe in einer Linie oder an einer Ecke zusammentreffen, sonst Überlappung
view3d-joints-miter = Gehrung
view3d-joints-miter-hint = Die Stabenden an der winkelhalbierenden Ebene schneiden
view3d-joints-square = Überlappung
view3d-joints-square-hint = Rechtwinklige Stabenden, die sich im Knoten überlappen
