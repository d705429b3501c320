## Common buttons and fields of the editor windows
dialog-apply = Übernehmen
dialog-cancel = Abbrechen
dialog-ok = OK
dialog-name = Name
dialog-name-required = ein Name ist erforderlich

## Material editor
# $id (String) - already formatted
material-title = Material { $id }
material-new-title = Neues Material
material-catalog = Materialkatalog
material-family-steel = Stahl
material-family-concrete = Beton
material-family-timber = Holz
material-family-aluminium = Aluminium
material-family-masonry = Mauerwerk
catalog-all-families = Alle Gruppen
catalog-search-hint = Suchen…
catalog-no-match = Nichts entspricht dem Filter.
material-young-modulus = Elastizitätsmodul E
material-poisson-ratio = Querdehnzahl ν
material-density = Dichte ρ
material-thermal-expansion = Wärmedehnzahl α
material-thermal-expansion-hint = Linearer Wärmeausdehnungskoeffizient. 0 bedeutet nicht angegeben: Temperaturlasten auf Stäben aus diesem Material werden abgelehnt.
material-problem-e = der Elastizitätsmodul E muss endlich und positiv sein
material-problem-nu = die Querdehnzahl ν muss endlich sein und in (−1, 0.5) liegen
material-problem-density = die Dichte ρ muss endlich und nicht negativ sein
material-problem-alpha = die Wärmedehnzahl α muss endlich und nicht negativ sein
material-disclaimer = Idealisiert isotrop linear-elastisch. Keine Bemessungsnachweise.
# $id (String) - already formatted; $name (String) - already formatted
material-saved = Material { $id } "{ $name }" gespeichert.
# $error (String) - already formatted
material-not-saved = Material nicht gespeichert: { $error }.

## Cross-section editor
# $id (String) - already formatted
section-title = Querschnitt { $id }
section-new-title = Neuer Querschnitt
section-rectangular = Rechteck
section-circular = Kreis
section-generic = Allgemein (nur A und I)
section-i-profile = I-/H-Profil
section-tapered-i = I mit geneigten Flanschen (IPN)
section-channel = U-Profil (parallele Flansche)
section-t-section = T-Querschnitt
section-asymmetric-i = Blechträger (ungleiche Flansche)
section-angle = Winkel (L)
section-top-flange-width = Breite Obergurt b_t
section-top-flange-thickness = Dicke Obergurt t_ft
section-bottom-flange-width = Breite Untergurt b_b
section-bottom-flange-thickness = Dicke Untergurt t_fb
section-leg-height = Vertikaler Schenkel h
section-leg-width = Horizontaler Schenkel b
section-leg-thickness = Schenkeldicke t
section-built-up = Zusammengesetzt (gestapelte Teile)
section-parts = Teile
section-parts-empty = Noch keine Teile: unten eines entwerfen und hinzufügen.
section-part-draft = Hinzuzufügendes Teil
section-add-part = Teil oben hinzufügen
section-apply-to-part = Auf ausgewähltes Teil anwenden
section-stack-top = Oben
section-stack-bottom = Unten
section-place-left = Links
section-place-right = Rechts
section-center-x = Mittig
section-rotate-part = Um 90° drehen
section-flip-y = Vertikal spiegeln
section-flip-x = Horizontal spiegeln
section-duplicate-part = Duplizieren
section-remove-part = Entfernen
section-part-label = Bezeichnung
section-offset-x = Versatz dx
section-offset-y = Versatz dy
section-part-material = Material
section-part-member-material = Material des Stabes
section-composite-base = Verbund mit dem Grundmaterial
section-stack-orientation = Ganzer Stapel
section-profile-catalog = Profilkatalog
profile-family-ipe = IPE
profile-family-hea = HEA
profile-family-heb = HEB
profile-family-ipn = IPN (geneigte Flansche)
profile-family-upe = UPE
profile-family-chs = Rohr / CHS
profile-family-shs = SHS
profile-family-rhs = RHS
profile-family-equal-angle = Winkel, gleichschenklig
profile-family-unequal-angle = Winkel, ungleichschenklig
section-auto-name = Automatischer Name
section-auto-name-hint = Den Querschnitt wieder nach Form und Abmessungen benennen.
section-orientation = Ausrichtung
section-rotated-90 = Um 90° gedreht (schwache Achse)
section-rotated-90-hint = Dreht die Form um eine Vierteldrehung gegen den Uhrzeigersinn, sodass der Stab um die schwache Achse des Querschnitts biegt.
section-hollow-rectangular = Rechteckhohlprofil (RHS/SHS)
section-hollow-circular = Rundhohlprofil (CHS)
section-flange-width = Flanschbreite b
section-web-thickness = Stegdicke t_w
section-flange-thickness = Flanschdicke t_f
section-root-radius = Ausrundungsradius r
section-toe-radius = Flanschkantenradius r₂
section-flange-slope = Flanschneigung
section-tapered-flange-thickness-hint = Gemessen ein Viertel der Flanschbreite von der Flanschkante nach innen (EN 10365).
section-wall-thickness = Wanddicke t
section-display-color = Anzeigefarbe
section-custom-color = eigene
section-width = Breite b
section-height = Höhe h (Biegeebene)
section-diameter = Durchmesser d
section-area = Fläche A
section-inertia = Trägheitsmoment I
section-problem-rect = Breite und Höhe müssen endlich und positiv sein
section-problem-circle = der Durchmesser muss endlich und positiv sein
section-problem-generic-area = die Fläche A muss endlich und positiv sein
section-problem-generic-inertia = das Trägheitsmoment I muss endlich und nicht negativ sein
section-problem-profile = die Abmessungen müssen positiv sein, und Flansche, Steg, Wände und Ausrundungen müssen in den Umriss passen
section-problem-built-up = die Teile bilden keinen gültigen zusammengesetzten Querschnitt
section-problem-built-up-empty = ein zusammengesetzter Querschnitt braucht mindestens ein Teil
# $n (String) - already formatted
section-problem-part = Teil { $n } hat Abmessungen, die keine gültige Form beschreiben
# $n (String) - already formatted
section-problem-part-offset = Teil { $n } hat einen Versatz, der keine endliche Zahl ist
# $id (String) - already formatted; $name (String) - already formatted
section-saved = Querschnitt { $id } "{ $name }" gespeichert.
# $error (String) - already formatted
section-not-saved = Querschnitt nicht gespeichert: { $error }.

## Load combination editor
# $id (String) - already formatted
combination-title = Lastkombination { $id }
combination-new-title = Neue Lastkombination
combination-description = Beschreibung
combination-factor = Faktor γ
combination-load-case = Lastfall
# $case (String) - already formatted
combination-case-missing-entry = { $case } (fehlt)
combination-remove = Entfernen
combination-add-case = Lastfall hinzufügen
combination-note = Lineare Überlagerung Σ γ·Lastfall, nur für diese lineare Berechnung gültig. Die Faktoren wählen Sie: keiner stammt aus einer Bemessungsnorm.
combination-no-cases = mindestens einen Lastfall hinzufügen
# $case (String) - already formatted
combination-case-missing = Lastfall { $case } existiert nicht
# $case (String) - already formatted
combination-case-repeated = Lastfall { $case } ist mehr als einmal aufgeführt
# $case (String) - already formatted
combination-factor-not-finite = der Faktor von Lastfall { $case } ist keine endliche Zahl
# $id (String) - already formatted; $name (String) - already formatted
combination-saved = Lastkombination { $id } "{ $name }" gespeichert.
# $error (String) - already formatted
combination-not-saved = Lastkombination nicht gespeichert: { $error }.

## Cross-section preview
section-preview-generic = Keine Geometrie: die Kennwerte werden direkt eingegeben.
section-preview-invalid = Diese Abmessungen beschreiben keine gültige Form.

## Member window
# $id (String) - already formatted
member-window-title = Stab { $id }
member-window-properties = Aufbau und Eigenschaften
member-window-loads = Stablasten
member-window-add-load = Last im aktuellen Lastfall hinzufügen
# $load (String) - already formatted
member-window-add-load-hint = Fügt die Last des Stablastwerkzeugs ({ $load }) zu diesem Stab hinzu.
member-window-edit-material = Material bearbeiten…
member-window-edit-section = Querschnitt bearbeiten…
member-window-results = Ergebnisse
member-window-no-results = Keine Ergebnisse: Führen Sie die Berechnung aus, um die Schnittgrößen dieses Stabes zu sehen.
# $value (String) - already formatted; $at (String) - already formatted
member-window-min = min { $value } bei { $at }
# $value (String) - already formatted; $at (String) - already formatted
member-window-max = max { $value } bei { $at }
# $value (String) - already formatted; $at (String) - already formatted
member-window-deflection = Größte Durchbiegung { $value } bei { $at }

## Combination sway imperfection and the member profile editor
combination-sway = Schiefstellung φ₀
combination-sway-hint = Globale Schiefstellung der Kombination in der Berechnung nach Theorie II. Ordnung (die Winkel ihrer Lastfälle werden nicht verwendet).
combination-sway-too-large = Die Schiefstellung muss betragsmäßig kleiner als 0.5 rad sein.
# $id (String) - already formatted
profile-title = Stabprofil { $id }
profile-new-title = Neues Stabprofil
profile-base-material = Grundmaterial
profile-default-theory = Standardtheorie
profile-new-section = Neu…
profile-edit-section = Bearbeiten…
profile-new-material = Neu…
profile-color-hint = Die Anzeigefarbe des Querschnitts: Alle Profile mit diesem Querschnitt teilen sie. Die Farbe beeinflusst nie die Ergebnisse.
profile-problem-section = einen vorhandenen Querschnitt wählen
profile-problem-material = ein vorhandenes Material wählen
# $id (String) - already formatted; $name (String) - already formatted
profile-saved = Stabprofil { $id } "{ $name }" gespeichert.
# $error (String) - already formatted
profile-not-saved = Stabprofil nicht gespeichert: { $error }.
