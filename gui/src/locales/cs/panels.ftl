## Workflow stages
stage-geometry = Geometrie
stage-geometry-hint = Zadat uzly, pruty, profily a mřížku přichytávání (1)
stage-supports = Podpory
stage-supports-hint = Přiřadit okrajové podmínky, pružiny a poklesy (2)
stage-loads = Zatížení
stage-loads-hint = Zadat zatěžovací stavy, kombinace a zatížení uzlů a prutů (3)
stage-results = Výsledky
stage-results-hint = Prohlédnout deformovaný tvar, průběhy N/V/M, reakce a tabulky (4)
stage-more-options = Možnosti…
stage-load-options = Možnosti zatížení…

## Toolbar
toolbar-solve = Vypočítat
toolbar-solve-hint = Spustit statický výpočet (I. nebo II. řádu podle nastavení výpočtu) všech aktivních zatěžovacích stavů a kombinací zatížení
toolbar-fit-hint = Přizpůsobit zobrazení
toolbar-view-2d = 2D
toolbar-view-3d = 3D
toolbar-view-mode-hint = Přepnout mezi 2D editorem a 3D pohledem jen pro čtení
toolbar-tools-3d = Nástroje úprav fungují ve 2D pohledu (stiskněte V)
toolbar-2d-only = Platí pro 2D pohled (stiskněte V)
toolbar-zoom-in = Přiblížit
toolbar-zoom-out = Oddálit
toolbar-grid = Zobrazit mřížku
toolbar-grid-spacing = Rozteč mřížky
toolbar-grid-origin = Mřížka (0,0)
toolbar-grid-origin-hint = Posunout počátek (0, 0) mřížky přichytávání bez posunu uzlů modelu
toolbar-grid-origin-pick = Vybrat na výkresu
toolbar-grid-origin-reset = Obnovit (0, 0)
inspector-set-grid-origin = Umístit sem (0, 0) mřížky
inspector-label = Symbol / popisek
inspector-label-hint = Volitelný vlastní symbol (např. A, C1, B2); ponechte prázdné pro výchozí ID
inspector-section-coords = Souřadnice
inspector-section-support = Podpora a vazby
inspector-support-angle = Úhel
inspector-support-angle-hint = Pootočení lokálních os podpory (x', y') vůči globálním (X, Y) proti směru hodinových ručiček
inspector-support-align-member = Zarovnat podle prutu
inspector-section-springs = Pružiny a pokles
inspector-section-profile = Profil a materiál
inspector-section-split = Rozdělit prut
inspector-section-loads = Působící zatížení
inspector-section-internal-forces = Vnitřní síly (N / V / M)
member-forces-no-loads = Na tomto prutu není žádné zatížení.
member-forces-add-load = Přidat zatížení
member-forces-clear-loads = Odstranit vše
load-select-all = Vybrat vše
load-select-none = Zrušit výběr
# $count (Number) - a count
load-delete-selected = Smazat ({ $count })
load-clear-case = Odstranit zatížení
# $count (Number) - a count; $case (String) - already formatted
load-clear-case-hint = { $count ->
        [one] Smazat { $count } zatížení v { $case } (Ctrl+Z pro vrácení)
        [few] Smazat všechna { $count } zatížení v { $case } (Ctrl+Z pro vrácení)
       *[other] Smazat všech { $count } zatížení v { $case } (Ctrl+Z pro vrácení)
    }
# $count (Number) - a count
load-cleared-log = { $count ->
        [one] Smazáno { $count } zatížení.
        [few] Smazána { $count } zatížení.
       *[other] Smazáno { $count } zatížení.
    }
member-forces-no-results = Spusťte Vypočítat pro zobrazení vnitřních sil.
member-forces-col-qty = Veličina
member-forces-col-start = Začátek
member-forces-col-end = Konec
member-forces-col-min = Min
member-forces-col-max = Max
member-forces-station = Hodnota v x:
member-forces-deflection = Průhyb v(x)
member-forces-axial-disp = Osový posun u(x)
status-prompt-grid-origin = Počátek mřížky: klikněte na uzel nebo bod pro nastavení (0, 0) mřížky (Esc nebo pravé tlačítko pro zrušení)
toolbar-auto-solve = Automatický výpočet: opakovat výpočet na pozadí po každé změně
toolbar-labels = Popisky uzlů a prutů
toolbar-snap-nodes = Přichytávat k uzlům
toolbar-snap-grid = Přichytávat k mřížce
toolbar-loads = Zatížení
toolbar-loads-hint = Zobrazit zatížení aktuálního zatěžovacího stavu
toolbar-panel-left = Panel projektu
toolbar-panel-right = Panel vlastností
toolbar-panel-bottom = Panel zpráv, výsledků a diagnostiky

## Status bar
status-prompt-select = Výběr: klikněte nebo táhněte obdélník, Shift+klik přidá nebo odebere
status-prompt-node = Uzel: kliknutím umístíte uzel
status-prompt-member-start = Prut: klikněte na počáteční uzel nebo bod
status-prompt-member-end = Prut: klikněte na koncový uzel nebo bod (Esc pro ukončení)
status-prompt-support = Podpora: klikněte na uzel pro přiřazení podpory
status-prompt-nodal-load = Zatížení uzlu: klikněte na uzel pro přidání zatížení
status-prompt-member-load = Zatížení prutu: klikněte na prut pro přidání zatížení
status-prompt-3d = 3D pohled (jen pro čtení): tažením otáčet, pravým tlačítkem nebo Shift+tažením posouvat, kliknutím vybrat, V pro 2D
status-units-hint = Změnit jednotky zobrazení (Zobrazení > Jednotky zobrazení…)
status-zoom-hint = Kliknutím přizpůsobíte model zobrazení (Home)
status-analysis-hint-results = Zobrazit kartu Výsledky
status-analysis-hint-diagnostics = Zobrazit kartu Diagnostika
# $force (String) - already formatted; $length (String) - already formatted
status-units = Jednotky: { $force }, { $length }
# $grid (String) - already formatted
status-grid = Mřížka: { $grid }
status-grid-off = vypnuto
# $spacing (String) - already formatted; $shown (String) - already formatted
status-grid-shown = { $spacing } (zobrazeno { $shown })
# $percent (String) - already formatted
status-zoom = Přiblížení: { $percent }%
# $id (String) - already formatted
status-snap-node = uzel { $id }
status-snap-grid = mřížka
status-snap-free = volně
# $status (String) - already formatted
status-analysis = Výpočet: { $status }
status-analysis-not-run = nespuštěn
status-analysis-stale = zastaralý (model změněn)
status-analysis-current = aktuální
status-analysis-failed = selhal
status-analysis-solving = počítá se…

## Project tree
tree-title = Projekt
tree-nodes = Uzly
tree-members = Pruty
tree-materials = Materiály
tree-sections = Průřezy
tree-nodes-empty = Zatím žádné uzly: použijte nástroj Uzel (N) a klikněte jím na výkres.
tree-members-empty = Zatím žádné pruty: použijte nástroj Prut (M) mezi dvěma body.
tree-materials-empty = Zatím žádné materiály: přidejte materiál z katalogu nebo ručně.
tree-sections-empty = Zatím žádné průřezy: přidejte průřez z katalogu profilů nebo ručně.
tree-edit = Upravit
tree-delete = Smazat
tree-add-material = Přidat materiál…
tree-member-profiles = Profily prutů
tree-member-profiles-empty = Žádné profily: profil přiřadí průřez a materiál v jednom kroku.
tree-add-member-profile = Přidat profil…
# $id (String) - already formatted; $name (String) - already formatted
tree-member-profile-deleted = Smazán profil prutu { $id } "{ $name }".
tree-add-section = Přidat průřez…
# $id (String) - already formatted; $name (String) - already formatted
tree-material-deleted = Smazán materiál { $id } "{ $name }".
# $id (String) - already formatted; $name (String) - already formatted
tree-section-deleted = Smazán průřez { $id } "{ $name }".
tree-support-fixed = vetknutí
tree-support-pinned = kloub
tree-support-roller-x = posuvná X
tree-support-roller-y = posuvná Y
tree-support-elastic = pružná
# $base (String) - already formatted
tree-support-with-springs = { $base } + pružiny
# $restraints (String) - already formatted
tree-support-custom = podpora { $restraints }

## Load cases and load lists in the project tree
load-cases-title = Zatěžovací stavy
load-cases-none = žádný
load-cases-category = Kategorie
load-cases-inactive = neaktivní
load-cases-category-dead = Stálé
load-cases-category-live = Užitné
load-cases-category-snow = Sníh
load-cases-category-wind = Vítr
load-cases-category-custom = Jiné
load-cases-current-hint = Aktuální stav: sem přicházejí nová zatížení a výkres ho zobrazuje
load-cases-empty = Zatím žádné zatěžovací stavy: první vznikne s prvním zatížením.
load-cases-delete = Smazat
load-cases-active = aktivní
load-cases-active-hint = Počítá se příkazem Výpočet > Spustit
load-cases-self-weight = vlastní tíha
load-cases-self-weight-hint = Přidá ρ·A·g každého prutu, generuje se při výpočtu
load-cases-add = Přidat zatěžovací stav
# $id (String) - already formatted
load-cases-added = Přidán zatěžovací stav { $id }.
# $id (String) - already formatted; $nodal (Number) - a count; $member (Number) - a count
load-cases-deleted = Smazán zatěžovací stav { $id } s { $nodal ->
        [one] { $nodal } zatížením uzlu
        [few] { $nodal } zatíženími uzlů
       *[other] { $nodal } zatíženími uzlů
    } a { $member ->
        [one] { $member } zatížením prutu
        [few] { $member } zatíženími prutů
       *[other] { $member } zatíženími prutů
    }.
load-cases-nodal-loads = Zatížení uzlů
load-cases-member-loads = Zatížení prutů
# $id (String) - already formatted; $node (String) - already formatted; $case (String) - already formatted; $values (String) - already formatted
load-cases-nodal-row = { $id }  { $node }  stav { $case }: { $values }
# $id (String) - already formatted; $member (String) - already formatted; $case (String) - already formatted; $values (String) - already formatted; $axes (String) - already formatted
load-cases-member-row = { $id }  { $member }  stav { $case }: { $values } { $axes }
# $id (String) - already formatted; $member (String) - already formatted; $case (String) - already formatted; $values (String) - already formatted
load-cases-member-row-thermal = { $id }  { $member }  stav { $case }: { $values }
load-cases-axes-global = globální
load-cases-axes-projected = průmět
load-cases-axes-local = lokální
# $id (String) - already formatted
load-cases-nodal-deleted = Smazáno zatížení uzlu { $id }.
# $id (String) - already formatted
load-cases-member-deleted = Smazáno zatížení prutu { $id }.
load-cases-no-loads = Zatím žádná zatížení: použijte nástroj Zatížení uzlu (L) nebo Zatížení prutu (Q).

## Load combinations in the project tree
load-combinations-title = Kombinace zatížení
load-combinations-empty = Zatím žádné kombinace: přidejte kombinaci ze zatěžovacích stavů.
load-combinations-edit = Upravit
load-combinations-delete = Smazat
load-combinations-add = Přidat kombinaci zatížení…
# $id (String) - already formatted; $name (String) - already formatted
load-combinations-deleted = Smazána kombinace zatížení { $id } "{ $name }".
# $factor (String) - already formatted; $case (String) - already formatted
load-combinations-term = { $factor } × stav { $case }
load-combinations-no-terms = žádné zatěžovací stavy

## Inspector
inspector-tool = Nástroj
# $id (String) - already formatted; $name (String) - already formatted
inspector-load-case = Zatěžovací stav { $id } { $name }
inspector-properties = Vlastnosti
inspector-nothing-selected = Nic není vybráno.
inspector-results-view = Zobrazení výsledků
inspector-node = Uzel
inspector-results-not-run = Zatím žádné výsledky: spusťte výpočet pro zobrazení deformovaného tvaru, průběhů a reakcí.
inspector-results-stale = Model se od výpočtu změnil: spusťte ho znovu pro zobrazení výsledků.
inspector-results-failed = Výpočet selhal: viz kartu Diagnostika, opravte model a spusťte výpočet znovu.
inspector-support = Podpora
inspector-support-none = žádná
inspector-support-free = Volný
# $error (String) - already formatted
inspector-not-moved = Nepřesunuto: { $error }.
# $error (String) - already formatted
inspector-length-unavailable = nedostupná ({ $error })
inspector-member = Prut
inspector-start-node = Počáteční uzel
inspector-end-node = Koncový uzel
inspector-length = Délka
inspector-profile = Profil
inspector-no-profile = Žádný
inspector-material = Materiál
inspector-section = Průřez
inspector-missing = chybí
inspector-mixed = <různé>
# $count (Number) - a count
inspector-bulk-members = { $count ->
        [one] { $count } prut
        [few] { $count } pruty
       *[other] { $count } prutů
    }
# $count (Number) - a count
inspector-bulk-nodes = { $count ->
        [one] { $count } uzel — podpora
        [few] { $count } uzly — podpora
       *[other] { $count } uzlů — podpora
    }

## Inspector
# $case (String) - already formatted
load-editor-case-missing = stav { $case } (chybí)
# $case (String) - already formatted; $name (String) - already formatted
load-editor-case = stav { $case } { $name }
# $count (Number) - a count
load-editor-nodal-count = Zatížení uzlů: { $count }
# $count (Number) - a count
load-editor-member-count = Zatížení prutů: { $count }
# $id (String) - already formatted; $case (String) - already formatted
load-editor-load = Zatížení { $id } · { $case }
load-editor-delete = Smazat zatížení
load-editor-global = Globální
load-editor-projected = Průmět
load-editor-local = Lokální

## Results tab and Results view controls
results-not-run = Žádné výsledky. Výpočet > Spustit statický výpočet (F5) spočítá každý aktivní zatěžovací stav a každou kombinaci zatížení.
results-run = Spustit výpočet
results-stale = Výsledky jsou zastaralé: model se po výpočtu změnil. Spusťte výpočet znovu pro zobrazení výsledků.
# $old (String) - already formatted; $current (String) - already formatted
results-stale-revision = Výsledky jsou zastaralé: model se po výpočtu změnil (výsledky jsou pro revizi modelu { $old }, model je nyní v revizi { $current }). Spusťte výpočet znovu pro zobrazení výsledků.
# $error (String) - already formatted
results-failed-with = Výpočet selhal: { $error }. Pro tento model neexistují žádné výsledky.
results-failed = Výpočet selhal. Pro tento model neexistují žádné výsledky.
results-summary = Přehled
results-reactions-note = Σ: součet reakcí; Mz sečteno k počátku globální soustavy.
# $id (String) - already formatted; $name (String) - already formatted
results-title-case = Zatěžovací stav { $id } { $name }
# $id (String) - already formatted; $name (String) - already formatted
results-title-combination = Kombinace { $id } { $name }
results-table-displacements = Posuny
results-table-reactions = Reakce
results-table-member-forces = Síly v prutech
results-col-node = Uzel
results-col-support = Podpora
results-col-member = Prut
# $quantity (String) - already formatted; $unit (String) - already formatted
results-col-min = { $quantity } min [{ $unit }]
# $quantity (String) - already formatted; $unit (String) - already formatted
results-col-max = { $quantity } max [{ $unit }]
# $quantity (String) - already formatted; $unit (String) - already formatted
results-col-start = { $quantity } začátek [{ $unit }]
# $quantity (String) - already formatted; $unit (String) - already formatted
results-col-end = { $quantity } konec [{ $unit }]
results-reactions-sum = Σ (Mz k počátku)
results-copy-tsv = Kopírovat jako TSV
results-copy-tsv-hint = Hodnoty oddělené tabulátory s plnou přesností, pro tabulkové procesory
results-unsorted = Neseřazeno
results-sort-hint = Kliknutím seřadíte
results-max-nodal-displacement = Největší posun uzlu
results-max-member-deflection = Největší průhyb prutu
# $quantity (String) - already formatted
results-max-abs = Max |{ $quantity }|
# $value (String) - already formatted; $node (String) - already formatted
results-at-node = { $value } v uzlu { $node }
# $value (String) - already formatted; $member (String) - already formatted; $x (String) - already formatted
results-in-member = { $value } v prutu { $member } v x = { $x }
# $fx (String) - already formatted; $fy (String) - already formatted; $mz (String) - already formatted; $point (String) - already formatted; $force (String) - already formatted; $moment (String) - already formatted; $algebraic (String) - already formatted; $tolerance (String) - already formatted; $revision (String) - already formatted
results-equilibrium = Rovnováha splněna: ΣFx = { $fx }, ΣFy = { $fy }, ΣMz = { $mz } k { $point }; poměrně síla { $force }, moment { $moment }, algebraické reziduum { $algebraic } (tolerance { $tolerance }); revize modelu { $revision }.
results-deformed = Deformovaný tvar
results-reactions = Reakce
results-diagram-none = žádný
results-diagram-size = velikost průběhu
results-auto-scale = Auto
# $scale (String) - already formatted
results-deformation-auto = deformace ×{ $scale }
results-deformation-manual = deformace ×
results-diagram-note = N, V kresleny k lokální +y; M na tažené straně. Měřítka ovlivňují jen výkres.
results-current-case = Aktuální zatěžovací stav
results-show = Zobrazit

## Diagnostics tab
diagnostics-show = Zobrazit
diagnostics-errors = chyby
diagnostics-warnings = varování
# $error (String) - already formatted
diagnostics-analysis-failed = Výpočet selhal: { $error }.
# $errors (Number) - a count; $warnings (Number) - a count
diagnostics-validation-summary = Kontrola modelu: { $errors ->
        [one] { $errors } chyba
        [few] { $errors } chyby
       *[other] { $errors } chyb
    }, { $warnings ->
        [one] { $warnings } varování
        [few] { $warnings } varování
       *[other] { $warnings } varování
    }.
diagnostics-col-code = Kód
diagnostics-col-object = Objekt
diagnostics-col-message = Zpráva
diagnostics-focus-hint = Vybrat a ukázat na výkresu

## Member load form
member-load-uniform = Rovnoměrné, celý prut
member-load-partial = Rovnoměrné, část prutu
member-load-linear = Lineárně proměnné
member-load-force = Osamělá síla
member-load-moment = Osamělý moment
member-load-thermal = Změna teploty
member-load-delta-t = ΔT rovnoměrná
member-load-delta-t-gradient = ΔT strana +y − strana −y
member-load-start = Začátek (od počátečního uzlu)
member-load-end = Konec (od počátečního uzlu)
member-load-position = Poloha (od počátečního uzlu)
member-load-at-start = na začátku
member-load-at-end = na konci
# $q (String) - already formatted
member-load-summary-uniform = rovnoměrné { $q }
# $from (String) - already formatted; $to (String) - already formatted; $q (String) - already formatted
member-load-summary-partial = { $from } až { $to }: { $q }
# $from (String) - already formatted; $to (String) - already formatted; $q1 (String) - already formatted; $q2 (String) - already formatted
member-load-summary-linear = { $from } až { $to }: { $q1 } až { $q2 }
# $at (String) - already formatted; $f (String) - already formatted
member-load-summary-force = síla v { $at }: { $f }
# $at (String) - already formatted; $m (String) - already formatted
member-load-summary-moment = moment v { $at }: { $m }
# $uniform (String) - already formatted; $gradient (String) - already formatted
member-load-summary-thermal = ΔT { $uniform }, rozdíl { $gradient }

## Member analysis options and end connections
inspector-theory = Teorie nosníku
inspector-euler-bernoulli = Euler–Bernoulli
inspector-euler-bernoulli-hint = Bez smykové deformace: rovinné průřezy zůstávají kolmé k ose.
inspector-timoshenko = Timošenko
inspector-timoshenko-hint = Přidá smykovou deformaci přes smykovou plochu průřezu a G = E / (2(1 + ν)). Vyžaduje průřez s geometrií.
conn-title = Přípoje konců
conn-hint = Co každý konec prutu přenáší do svého uzlu. Kloub–kloub je příhradový prut: u průřezu bez momentu setrvačnosti stačí EA.
conn-rigid-rigid = Tuhý–Tuhý
conn-rigid-pinned = Tuhý–Kloub
conn-pinned-rigid = Kloub–Tuhý
conn-pinned-pinned = Kloub–Kloub
conn-swap = Prohodit konce
conn-swap-hint = Prohodit přípoje začátku a konce.
conn-start = Začátek
conn-end = Konec
conn-start-node = začátek
conn-end-node = konec
conn-rigid = Tuhý
conn-pinned = Kloub (M uvolněn)
conn-axial-slider = Osový posuv (N uvolněna)
conn-shear-slider = Příčný posuv (V uvolněna)
conn-custom = Vlastní (N / V / M)
conn-release-n = Uvolnit normálovou sílu N na tomto konci.
conn-release-v = Uvolnit posouvající sílu V na tomto konci.
conn-release-m = Uvolnit ohybový moment M na tomto konci (kloub).
conn-badge-rigid = tuhý
conn-badge-pin = kloub
conn-badge-axial = posuv N
conn-badge-shear = posuv V
# $why (String) - already formatted
inspector-release-mechanism = Mechanismus: { $why }.

## Elastic supports and settlements
inspector-spring-hint = Tuhost pružné podpory v tomto stupni volnosti (0 = žádná). Tuze podepřený stupeň volnosti nemůže mít zároveň pružinu.
# $case (String) - already formatted
inspector-settlement = Pokles podpory v { $case }
inspector-settlement-hint = Předepsaný posun podepřených stupňů volnosti v tomto zatěžovacím stavu (globální osy). Ostatní stavy je drží na nule.

## Force input mode
force-mode-components = Fx, Fy
force-mode-components-hint = Zadat sílu jejími složkami X a Y
force-mode-polar = F, α
force-mode-polar-hint = Zadat sílu velikostí a úhlem
force-angle-hint = Úhel síly proti směru hodinových ručiček od globální osy +X
# $angle (String) - already formatted
force-angle-preset = Směr { $angle }°

## Second-order results, elastic buckling and imperfections
results-first-order = Lineární výpočet I. řádu
# $iterations (String) - already formatted; $parts (String) - already formatted; $residual (String) - already formatted; $change (String) - already formatted
results-second-order = Výpočet II. řádu (P-Δ / P-δ): iterací { $iterations }, částí na prut { $parts }, reziduum { $residual }, poslední změna posunů { $change }. Kombinace se počítají přímo; kontrola rovnováhy níže platí pro deformovanou konstrukci.
buckling-title = Pružné vybočení
# $source (String) - already formatted; $parts (String) - already formatted
buckling-summary = Součinitele kritického zatížení pro { $source } (částí na prut: { $parts }):
buckling-show-static = Statický výsledek
# $mode (String) - already formatted; $alpha (String) - already formatted
buckling-mode = Tvar { $mode }: α_cr = { $alpha }
buckling-note = Tvary vybočení jsou normované (největší posun 1) a bezrozměrné; patří k dokonalé konstrukci.
buckling-stale = Tvary vybočení jsou zastaralé: model se změnil. Spusťte pružné vybočení znovu.
status-first-order = I. řád
status-second-order = II. řád
status-order-hint = Teorie výpočtu. Kliknutím otevřete nastavení výpočtu.
inspector-bow = Počáteční zakřivení e₀
inspector-bow-hint = Počáteční zakřivení: osa bez napětí je e₀·sin(πx/L) podél lokální +y. Působí jen ve výpočtu II. řádu; zadejte vlastní hodnotu.
load-cases-sway = Naklonění φ₀
load-cases-sway-hint = Počáteční naklonění φ₀ tohoto zatěžovacího stavu, použité ve výpočtu II. řádu

## Result highlights deck
highlights-title = Význačné hodnoty
highlights-deflection = Největší průhyb
highlights-moment = Největší ohybový moment
highlights-shear = Největší posouvající síla
highlights-axial = Největší normálová síla
highlights-reaction = Největší reakce podpory
# $member (String) - already formatted; $x (String) - already formatted
highlights-in-member = Prut { $member } v x = { $x }
# $node (String) - already formatted
highlights-at-node = V uzlu { $node }
highlights-negligible = V tomto výsledku nic významného
highlights-tension = tah
highlights-compression = tlak
highlights-previous = Předchozí hodnota
highlights-next = Další hodnota
# $count (Number) - a count
highlights-governs = Rozhodující mezi spočtenými výsledky ({ $count })
# $count (Number) - a count; $value (String) - already formatted; $source (String) - already formatted
highlights-governing = Největší ze spočtených výsledků ({ $count }): { $value } v { $source }
highlights-show-governing = Zobrazit
highlights-pin = Připnout
highlights-pin-hint = Ponechat tuto hodnotu na výkresu jako popisek při prohlížení jiných výsledků

## 3D joint row of a node
joint-title = 3D styčník
joint-hint = Jak se tento styčník kreslí ve 3D pohledu. Jen zobrazení: výpočet nemění.
joint-automatic = Automaticky
# $member (String) - already formatted
joint-through-member = { $member } prochází
