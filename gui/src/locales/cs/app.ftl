## Menus, window titles and application-wide messages
menu-file = Soubor
menu-edit = Úpravy
menu-analysis = Výpočet
menu-view = Zobrazení
menu-settings = Nastavení
menu-geometry = Geometrie
menu-help = Nápověda
menu-help-about = O aplikaci Quillbeam
menu-analysis-run = Spustit statický výpočet
menu-file-new = Nový
menu-file-example = Otevřít ukázkový projekt
menu-file-example-hint = Kompletní průmyslová hala: profily z katalogu, pět zatěžovacích stavů a pět kombinací
menu-file-open = Otevřít…
menu-file-save = Uložit
menu-file-save-as = Uložit jako…
menu-file-export-svg = Exportovat SVG…
menu-file-export-report = Exportovat zprávu (DOCX)…
menu-file-quit = Konec
# $what (String) - already formatted
menu-edit-undo = Zpět: { $what }
menu-edit-undo-empty = Zpět
# $what (String) - already formatted
menu-edit-redo = Znovu: { $what }
menu-edit-redo-empty = Znovu
menu-edit-copy = Kopírovat
menu-edit-paste = Vložit
menu-edit-paste-offset = Posun při vložení
menu-edit-autosave = Automaticky ukládat záložní kopii
menu-edit-autosave-hint = Každou minutu, dokud jsou neuložené změny, vedle souboru projektu
menu-view-fit = Přizpůsobit zobrazení
menu-view-3d = 3D pohled
menu-view-zoom-in = Přiblížit
menu-view-zoom-out = Oddálit
menu-view-grid = Zobrazit mřížku
menu-view-node-labels = Popisky uzlů
menu-view-member-labels = Popisky prutů
menu-view-dimensions = Kóty
menu-view-dimensions-hint = Vzdálenosti mezi souřadnicemi uzlů, kreslené pod modelem a vlevo od něj
menu-view-callouts = Popisky výsledků
menu-view-callouts-hint = Zobrazit popisky připnutých výsledků; skrytím se připnutí zachová
toolbar-show = Zobrazit
toolbar-show-hint = Co výkres ukazuje: mřížku, popisky, kóty, popisky výsledků a zatížení
toolbar-show-loads = Zatížení
menu-view-theme-system = Motiv systému
menu-view-light = Světlý motiv
menu-view-dark = Tmavý motiv
menu-view-settings = Nastavení…
menu-view-units = Jednotky zobrazení…
menu-view-member-window-on-click = Otevírat okno prutu kliknutím
menu-view-member-window-on-click-hint = Bez této volby otevřete okno prutu dvojklikem.
menu-analysis-auto-solve = Automatický výpočet
# $error (String) - already formatted
auto-solve-failed = Automatický výpočet: výpočet selhal ({ $error }). Výsledky zůstanou skryté, dokud model nebude znovu platný; viz Diagnostika.
auto-solve-unavailable = Automatický výpočet nemohl spustit vlákno na pozadí a byl vypnut; použijte Vypočítat (F5).
menu-geometry-split = Rozdělit vybrané pruty…
menu-geometry-split-disabled = Nejprve vyberte jeden nebo více prutů
menu-geometry-merge = Sloučit vybrané pruty
menu-geometry-merge-hint = Spojí pruty v jedné přímce, které se stýkají v uzlu, jejž nic jiného nepoužívá; zatížení přejde na sloučený prut.
menu-geometry-merge-disabled = Nejprve vyberte dva nebo více prutů
menu-geometry-reverse = Obrátit směr prutu
menu-geometry-reverse-hint = Prohodí počáteční a koncový uzel. Uvolnění a zatížení se otočí s ním, takže konstrukce zůstane stejná; lokální osy a znaménka průběhů se obrátí.
context-assign-profile = Přiřadit profil
menu-geometry-truss = Vytvořit příhradovinu…
truss-title = Vytvořit příhradovinu
truss-style = Typ příhradoviny
truss-span = Rozpětí (L)
truss-height = Výška (H)
truss-panels = Pole
truss-origin = Počátek
truss-connections = Přípoje
truss-add-supports = Přidat pevnou a posuvnou podporu
truss-generate = Vytvořit
# $nodes (String) - already formatted; $members (String) - already formatted
truss-preview-summary = { $nodes ->
        [one] { $nodes } uzel
        [few] { $nodes } uzly
       *[other] { $nodes } uzlů
    }, { $members ->
        [one] { $members } prut
        [few] { $members } pruty
       *[other] { $members } prutů
    }
# $style (String) - already formatted; $nodes (String) - already formatted; $members (String) - already formatted
truss-generated = Vytvořena příhradovina { $style }: { $nodes ->
        [one] { $nodes } uzel
        [few] { $nodes } uzly
       *[other] { $nodes } uzlů
    }, { $members ->
        [one] { $members } prut
        [few] { $members } pruty
       *[other] { $members } prutů
    }.
menu-view-panel-left = Panel projektu
menu-view-panel-right = Panel vlastností
menu-view-panel-bottom = Spodní panel
# $version (String) - already formatted
app-started = Quillbeam { $version } spuštěn.
about-summary = Rovinný výpočet nosníků, příhradovin a rámů.
# $version (String) - already formatted
about-version = Verze { $version }
about-developer = Vývojář
about-copy-email = Kopírovat e-mail
about-close = Zavřít
tab-messages = Zprávy
tab-results = Výsledky
tab-diagnostics = Diagnostika
# $errors (Number) - a count; $warnings (Number) - a count
tab-diagnostics-counts = { $errors ->
        [one] 1 chyba
        [few] { $errors } chyby
       *[other] { $errors } chyb
    }, { $warnings ->
        [one] 1 varování
        [few] { $warnings } varování
       *[other] { $warnings } varování
    }
settings-title = Nastavení
settings-language = Jazyk
# $language (String) - already formatted
settings-language-system = Systém ({ $language })
# $error (String) - already formatted
settings-not-saved = Nastavení nebylo uloženo: { $error }.
# $path (String) - already formatted; $error (String) - already formatted
settings-invalid-file = Soubor nastavení { $path } je neplatný ({ $error }); použijí se výchozí hodnoty.
# $path (String) - already formatted; $error (String) - already formatted
settings-unreadable-file = Nastavení { $path } nelze načíst ({ $error }); použijí se výchozí hodnoty.
settings-appearance = Vzhled
settings-appearance-hint-light = Barvy světlého motivu (každý motiv má své). Primární a ztlumená sekundární barva barví i tlačítka. Barvy zvýraznění a výběru na výkresu zůstávají vždy beze změny.
settings-appearance-hint-dark = Barvy tmavého motivu (každý motiv má své). Primární a ztlumená sekundární barva barví i tlačítka. Barvy zvýraznění a výběru na výkresu zůstávají vždy beze změny.
settings-primary = Primární tlačítka
settings-secondary = Sekundární tlačítka
settings-theme = Motiv
settings-nodal-load-display = Zobrazení uzlových sil
settings-nodal-load-resultant = Jedna otočená šipka
settings-nodal-load-components = Samostatné šipky Fx / Fy
settings-preview = Tlačítka
settings-preview-primary = Primární
settings-preview-secondary = Sekundární
settings-dimming = Ztlumení sekundárních
settings-frames = Rámové pruty
settings-trusses = Příhradové pruty
settings-supports = Podpory
settings-loads = Zatížení
settings-nodes = Uzly
settings-deformed = Deformovaný tvar
settings-labels = Popisky
settings-grid = Mřížka
settings-reset = Obnovit
settings-reset-all = Obnovit vše na výchozí
settings-done = Hotovo
settings-tab-general = Obecné
settings-tab-canvas = Barvy výkresu
settings-tab-ui = Tlačítka a rozhraní
settings-section-behavior = Chování
settings-reset-color = Obnovit výchozí
settings-units = Jednotky zobrazení tohoto projektu…

## Display units window
units-title = Jednotky zobrazení
units-hint = Jak se hodnoty zobrazují a zadávají. Model je uložen v SI, takže změna jednotek nikdy nezmění model ani výsledky.
units-preset-structural = Stavební (m, kN, mm, cm², MPa)
units-preset-structural-gpa = Stavební, GPa
units-preset-fine = Jemné detaily (mm, N, MPa)
units-preset-si = Čisté SI (m, N, Pa)
units-length = Délka, souřadnice
units-section-dimension = Rozměry průřezu
units-area = Plocha průřezu
units-inertia = Moment setrvačnosti
units-force = Síla
units-moment = Moment
units-distributed-load = Spojité zatížení
units-stress = Napětí, E
units-displacement = Posun
units-rotation = Pootočení
settings-custom = Vlastní

## File workflows and their messages
file-filter-name = Projekt Quillbeam
file-new-project = Nový projekt.
# $path (String) - already formatted; $error (String) - already formatted
file-open-failed = Nelze otevřít { $path }: { $error }
# $path (String) - already formatted; $nodes (Number) - a count; $members (Number) - a count
file-opened = Otevřeno { $path } ({ $nodes ->
        [one] { $nodes } uzel
        [few] { $nodes } uzly
       *[other] { $nodes } uzlů
    }, { $members ->
        [one] { $members } prut
        [few] { $members } pruty
       *[other] { $members } prutů
    }).
file-validation-clean = Kontrola modelu nenašla žádné problémy.
# $path (String) - already formatted
file-recovery-exists = Existuje záložní kopie z dřívější relace: { $path }. Otevřete ji, chcete-li obnovit neuloženou práci; nikdy se nenačítá automaticky.
# $path (String) - already formatted
file-saved = Uloženo { $path }.
# $path (String) - already formatted; $error (String) - already formatted
file-save-failed = Nelze uložit { $path }: { $error }
# $error (String) - already formatted
file-autosave-failed = Automatické uložení selhalo: { $error }. Uložte projekt, abyste zachovali změny.
# $path (String) - already formatted
file-autosave-paused = Automatické ukládání pozastaveno: { $path } je záložní kopie z dřívější relace. Otevřete ji nebo ji smažte, aby se automatické ukládání obnovilo.
file-unsaved-title = Neuložené změny
# $name (String) - already formatted
file-unsaved-text = "{ $name }" má neuložené změny.
file-unsaved-save = Uložit
file-unsaved-discard = Zahodit změny
file-unsaved-cancel = Zrušit
file-error-title = Chyba
file-error-ok = OK
file-opening-title = Otevírání projektu
# $path (String) - already formatted; $seconds (Number) - whole seconds since the read began
file-opening-text = Načítání a kontrola { $path }… { $seconds } s

## Edit commands
# $nodes (Number) - a count; $members (Number) - a count
edit-clipboard-text = Výběr Quillbeam: { $nodes ->
        [one] { $nodes } uzel
        [few] { $nodes } uzly
       *[other] { $nodes } uzlů
    }, { $members ->
        [one] { $members } prut
        [few] { $members } pruty
       *[other] { $members } prutů
    }
# $nodes (Number) - a count; $members (Number) - a count
edit-copied = Zkopírováno: { $nodes ->
        [one] { $nodes } uzel
        [few] { $nodes } uzly
       *[other] { $nodes } uzlů
    } a { $members ->
        [one] { $members } prut
        [few] { $members } pruty
       *[other] { $members } prutů
    }.
edit-copy-nothing = Není co kopírovat: vyberte uzly nebo pruty.
edit-copy-pick-base = Klikněte na vkládací bod kopie (Esc pro zrušení)
edit-paste-pick-target = Klikněte, kam vložit (Esc pro zrušení)
# $nodes (Number) - a count; $members (Number) - a count
edit-pasted = Vloženo: { $nodes ->
        [one] { $nodes } uzel
        [few] { $nodes } uzly
       *[other] { $nodes } uzlů
    } a { $members ->
        [one] { $members } prut
        [few] { $members } pruty
       *[other] { $members } prutů
    }.
# $count (Number) - a count
edit-paste-skipped-members = (přeskočeno: { $count ->
        [one] { $count } prut
        [few] { $count } pruty
       *[other] { $count } prutů
    }; materiál nebo průřez smazán)
# $count (Number) - a count
edit-paste-added-loads = { $count ->
        [one] Přidáno { $count } zatížení.
        [few] Přidána { $count } zatížení.
       *[other] Přidáno { $count } zatížení.
    }
edit-paste-non-finite = Vložení selhalo: posun dává nekonečné souřadnice.
# $count (Number) - a count
edit-paste-skipped-loads = { $count ->
        [one] { $count } zatížení smazaných zatěžovacích stavů nebylo vloženo.
        [few] { $count } zatížení smazaných zatěžovacích stavů nebyla vložena.
       *[other] { $count } zatížení smazaných zatěžovacích stavů nebylo vloženo.
    }
# $error (String) - already formatted
edit-paste-failed = Vložení selhalo: { $error }.
# $what (String) - already formatted
edit-undone = Vráceno zpět: { $what }.
# $what (String) - already formatted
edit-redone = Provedeno znovu: { $what }.
# $error (String) - already formatted
edit-undo-failed = Vrácení selhalo: { $error }. Historie úprav byla vymazána.
# $error (String) - already formatted
edit-redo-failed = Opakování selhalo: { $error }. Historie úprav byla vymazána.

## Analysis run messages
analysis-nothing-to-run = Výpočet nespuštěn: model nemá žádné aktivní zatěžovací stavy ani kombinace zatížení.
# $cases (Number) - a count; $combinations (Number) - a count
analysis-finished = Lineární statický výpočet dokončen: { $cases ->
        [one] { $cases } aktivní zatěžovací stav
        [few] { $cases } aktivní zatěžovací stavy
       *[other] { $cases } aktivních zatěžovacích stavů
    }, { $combinations ->
        [one] { $combinations } kombinace zatížení
        [few] { $combinations } kombinace zatížení
       *[other] { $combinations } kombinací zatížení
    }, kontroly rovnováhy splněny.
# $error (String) - already formatted
analysis-failed = Výpočet selhal: { $error }.

## Export SVG window
export-title = Exportovat SVG
export-labels = Popisky uzlů a prutů
export-loads = Zatížení aktuálního zatěžovacího stavu
export-loads-combination-hint = Kombinace nemají jediný zatěžovací stav, proto se šipky zatížení nekreslí.
export-deformed = Deformovaný tvar
export-reactions = Reakce
export-diagram = Průběh
export-diagram-none = žádný
export-no-results = Žádné aktuální výsledky: spusťte výpočet, abyste je mohli exportovat.
# $mode (String) - already formatted; $alpha (String) - already formatted
export-buckling-mode = Export tvaru vybočení { $mode } (α_cr = { $alpha }). Pro export statických průběhů přepněte na kartě Výsledky na "Statický výsledek".
export-theme = Motiv
export-theme-color = Barevně
export-theme-print = Tisk (černě)
export-page = Stránka
export-width = Š
export-height = V
export-confirm = Exportovat…
export-cancel = Zrušit
export-filter-name = Výkres SVG
# $path (String) - already formatted
export-done = Exportováno { $path }.
# $path (String) - already formatted; $error (String) - already formatted
export-failed = Nelze zapsat { $path }: { $error }

## Export report window
report-title = Exportovat zprávu (DOCX)
report-results-current = Zpráva používá aktuální výsledky výpočtu.
report-results-will-run = Žádné aktuální výsledky: výpočet proběhne před zapsáním zprávy.
report-figures = Výkresy (geometrie, zatížení, deformovaný tvar, N/V/M)
report-buckling = Výsledek pružného vybočení
report-buckling-none = Spusťte pružné vybočení (nabídka Výpočet), aby bylo zahrnuto.
report-filter-name = Dokument Word
report-analysis-failed = Výpočet selhal, proto nebyla zapsána žádná zpráva. Viz Zprávy a Diagnostika.

## Analysis settings and elastic buckling
menu-analysis-buckling = Spustit pružné vybočení
menu-analysis-settings = Nastavení výpočtu…
analysis-settings-title = Nastavení výpočtu
analysis-settings-theory = Teorie
analysis-first-order = Lineární, teorie I. řádu
analysis-second-order = Teorie II. řádu (P-Δ / P-δ)
analysis-settings-second-order-note = Teorie II. řádu řeší rovnováhu na deformované konstrukci (jen mírná pootočení) a každou kombinaci zatížení počítá přímo; výsledky se nikdy nesčítají. Imperfekce působí jen v teorii II. řádu.
analysis-settings-max-iterations = Maximální počet iterací
analysis-settings-subdivisions = Částí na prut
analysis-settings-subdivisions-hint = Každý prut se pro výpočet II. řádu a pružné vybočení rozdělí na tolik prvků; více částí přesněji sleduje ohybovou čáru.
analysis-settings-displacement-tolerance = Tolerance posunů
analysis-settings-residual-tolerance = Tolerance reziduí
buckling-nothing-to-run = Není žádný zatěžovací stav ani kombinace pro výpočet vybočení.
# $modes (String) - already formatted; $alpha (String) - already formatted
buckling-finished = Pružné vybočení: { $modes ->
        [one] { $modes } tvar
        [few] { $modes } tvary
       *[other] { $modes } tvarů
    }, nejmenší součinitel kritického zatížení α_cr = { $alpha }.
buckling-no-compression = Žádný součinitel kritického zatížení: žádný prut není tlačený.
# $error (String) - already formatted
buckling-failed = Pružné vybočení selhalo: { $error }

## Default names of new items
name-rect = Obdélník
name-round = Kruh
name-generic = Obecný
name-taper = náběh
name-girder = Svařovaný nosník
name-top = horní
name-bottom = dolní
name-web = stojina
name-pipe = Trubka
name-built-up = Složený
name-minor-axis = slabá osa
# $id (String) - already formatted
name-load-case = Zatěžovací stav { $id }
# $id (String) - already formatted
name-combination = Kombinace { $id }
name-profile = Profil

## Right-click menus of the canvas and the project tree, and the example project
context-draw-member = Kreslit prut odsud
context-member-window = Okno prutu…
tree-context-center = Vystředit na výkresu
tree-context-delete = Smazat
# $name (String) - already formatted
file-example-opened = Otevřen ukázkový projekt „{ $name }“. Nikde není uložen, dokud ho neuložíte.
# $error (String) - already formatted
file-example-failed = Vestavěnou ukázku nelze otevřít: { $error }
