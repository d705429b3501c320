## Tool names
tool-select = Výběr
tool-node = Uzel
tool-member = Prut
tool-support = Podpora
tool-nodal-load = Zatížení uzlu
tool-member-load = Zatížení prutu
# $name (String) - already formatted; $shortcut (String) - already formatted
tool-tooltip-title = { $name } ({ $shortcut })

## Tool panel options
tool-select-hint = Klikněte na objekt pro jeho výběr nebo táhněte obdélník pro výběr více; Shift+klik přidá nebo odebere.
tool-delete-selected = Smazat vybrané
tool-node-hint = Kliknutím na výkres umístíte uzel; s přichytáváním padne na mřížku nebo na existující uzel.
tool-add-node = Přidat uzel
tool-member-hint = Klikněte na počáteční a koncový uzel nebo bod; chybějící uzly se vytvoří. Esc ukončí.
tool-no-material-hint = Model zatím nemá materiál nebo průřez: výchozí hodnoty vzniknou s prvním prutem.
tool-first-in-model = První v modelu
tool-profile = Profil
tool-no-profile = Žádný (materiál a průřez)
tool-material = Materiál
tool-section = Průřez
tool-support-hint = Klikněte na uzel a dejte mu zvolenou podporu.
tool-support-fixed = Vetknutí
tool-support-pinned = Kloubová
tool-support-roller-x = Posuvná (posun podél X)
tool-support-roller-y = Posuvná (posun podél Y)
tool-support-remove = Odebrat podporu
tool-support-custom = Vlastní
# $count (Number) - a count
tool-apply-to-nodes = Použít na vybrané uzly ({ $count })
# $count (Number) - a count
tool-apply-to-members = Použít na vybrané pruty ({ $count })
tool-nodal-load-hint = Klikněte na uzel a přidejte mu toto zatížení. Globální osy: +X doprava, +Y nahoru, +Mz proti směru hodinových ručiček.
tool-member-load-hint = Klikněte na prut a přidejte toto zatížení. Spojitá zatížení jsou na metr délky prutu; polohy se měří od počátečního uzlu prutu.
tool-load-global-axes = Globální X/Y
tool-load-projected-axes = Průmět
tool-load-projected-hint = Globální zatížení na jednotku délky průmětu (qy na vodorovné ΔX, qx na svislé ΔY — např. sníh na šikmé střeše)
tool-load-local-axes = Lokální x/y
tool-no-load-case-hint = Zatím žádný zatěžovací stav: první vznikne s prvním zatížením.
tool-load-case = Zatěžovací stav

## Messages of the editing tools
# $id (String) - already formatted; $x (String) - already formatted; $y (String) - already formatted; $unit (String) - already formatted
tool-node-added = Přidán uzel { $id } v ({ $x }, { $y }) { $unit }.
# $id (String) - already formatted
tool-node-exists = Uzel { $id } tam již existuje.
# $error (String) - already formatted
tool-node-not-added = Uzel nebyl přidán: { $error }.
# $id (String) - already formatted; $start (String) - already formatted; $end (String) - already formatted
tool-member-added = Přidán prut { $id } z uzlu { $start } do uzlu { $end }.
# $error (String) - already formatted
tool-member-not-added = Prut nebyl přidán: { $error }.
tool-support-click-node = Klikněte na uzel pro přiřazení podpory.
tool-nodal-load-click-node = Klikněte na uzel pro přidání zatížení uzlu.
tool-member-load-click-member = Klikněte na prut pro přidání zatížení prutu.
# $count (Number) - a count
tool-support-updated = Podpora aktualizována: { $count ->
        [one] { $count } uzel
        [few] { $count } uzly
       *[other] { $count } uzlů
    }.
# $id (String) - already formatted
tool-load-case-created = Vytvořen zatěžovací stav { $id } pro nové zatížení.
# $error (String) - already formatted
tool-load-not-added = Zatížení nebylo přidáno: { $error }.
tool-load-no-target-node = Zatížení nebylo přidáno: cílový uzel neexistuje.
tool-load-no-target-member = Zatížení nebylo přidáno: cílový prut neexistuje.
tool-error-load-outside-member = poloha leží mimo prut nebo je zatížená délka prázdná
# $id (String) - already formatted; $node (String) - already formatted; $case (String) - already formatted
tool-nodal-load-added = Přidáno zatížení uzlu { $id } v uzlu { $node } (stav { $case }).
# $id (String) - already formatted; $member (String) - already formatted; $case (String) - already formatted
tool-member-load-added = Přidáno zatížení prutu { $id } na prut { $member } (stav { $case }).
# $nodes (Number) - a count; $members (Number) - a count; $supports (Number) - a count; $nodal (Number) - a count; $member (Number) - a count
tool-deleted = Smazáno: { $nodes ->
        [one] { $nodes } uzel
        [few] { $nodes } uzly
       *[other] { $nodes } uzlů
    }, { $members ->
        [one] { $members } prut
        [few] { $members } pruty
       *[other] { $members } prutů
    }, { $supports ->
        [one] { $supports } podpora
        [few] { $supports } podpory
       *[other] { $supports } podpor
    }, { $nodal ->
        [one] { $nodal } zatížení uzlu
        [few] { $nodal } zatížení uzlů
       *[other] { $nodal } zatížení uzlů
    }, { $member ->
        [one] { $member } zatížení prutu
        [few] { $member } zatížení prutů
       *[other] { $member } zatížení prutů
    }.
# $material (String) - already formatted; $section (String) - already formatted
tool-defaults-created = Vytvořeny výchozí "{ $material }" a "{ $section }" pro nové pruty.
# $material (String) - already formatted
tool-default-material-created = Vytvořen výchozí "{ $material }" pro nové pruty.
# $section (String) - already formatted
tool-default-section-created = Vytvořen výchozí "{ $section }" pro nové pruty.

## Why an edit was refused (shown after "…not added
tool-error-position-non-finite = poloha není konečné číslo
tool-error-zero-length = oba konce jsou ve stejném místě (prut nulové délky)
# $id (String) - already formatted
tool-error-duplicate-member = prut { $id } již spojuje tyto dva uzly
# $id (String) - already formatted
tool-error-coincident = uzel { $id } již je v tomto místě
tool-error-value-non-finite = hodnota není konečné číslo
tool-error-all-zero = všechny složky jsou nulové

## Model objects as named in the edit history
# $id (String) - already formatted
entity-node = uzel { $id }
# $id (String) - already formatted
entity-member = prut { $id }
# $id (String) - already formatted
entity-material = materiál { $id }
# $id (String) - already formatted
entity-section = průřez { $id }
# $id (String) - already formatted
entity-member-profile = profil prutu { $id }
# $id (String) - already formatted
entity-support = podpora v uzlu { $id }
# $id (String) - already formatted
entity-load-case = zatěžovací stav { $id }
# $id (String) - already formatted
entity-nodal-load = zatížení uzlu { $id }
# $id (String) - already formatted
entity-member-load = zatížení prutu { $id }
# $id (String) - already formatted
entity-load-combination = kombinace zatížení { $id }

## Undo and redo labels
history-nothing = nic
history-analysis-settings = změna nastavení výpočtu
# $object (String) - already formatted
history-add-one = přidání: { $object }
# $object (String) - already formatted
history-delete-one = smazání: { $object }
# $object (String) - already formatted
history-edit-one = úprava: { $object }
# $count (Number) - a count
history-add-many = přidání { $count ->
        [one] { $count } objektu
        [few] { $count } objektů
       *[other] { $count } objektů
    }
# $count (Number) - a count
history-delete-many = smazání { $count ->
        [one] { $count } objektu
        [few] { $count } objektů
       *[other] { $count } objektů
    }
# $count (Number) - a count
history-edit-many = úprava { $count ->
        [one] { $count } objektu
        [few] { $count } objektů
       *[other] { $count } objektů
    }

## Severity tags of the messages log
log-info = INFO
log-warning = VAROVÁNÍ
log-error = CHYBA

## Splitting members into equal parts
split-title = Rozdělit pruty
split-parts = Části
split-button = Rozdělit
split-hint = Rozdělit na stejné části: nové uzly mezi nimi, uvolnění konců zůstanou na vnějších koncích, každé zatížení přejde na části.
# $members (Number) - a count; $count (String) - already formatted
split-done = { $members ->
        [one] Rozdělen 1 prut (počet částí: { $count }).
        [few] Rozděleny { $members } pruty (počet částí každého: { $count }).
       *[other] Rozděleno { $members } prutů (počet částí každého: { $count }).
    }
# $max (String) - already formatted; $count (Number) - a count
split-error-count = Prut lze rozdělit na 2 až { $max } částí, ne na { $count }.
# $member (String) - already formatted
split-error-short = Prut { $member } je příliš krátký na rozdělení na tolik částí.
# $node (String) - already formatted; $member (String) - already formatted
split-error-node = Uzel { $node } již leží tam, kde by se prut { $member } rozdělil; nic se nezměnilo.

## Merging and reversing members
# $count (Number) - a count
merge-done = { $count ->
        [one] Sloučen { $count } prut se sousedním.
        [few] Sloučeny { $count } pruty se sousedními.
       *[other] Sloučeno { $count } prutů se sousedními.
    }
# $first (String) - already formatted; $second (String) - already formatted
merge-error-adjacent = Pruty { $first } a { $second } se nestýkají v uzlu; nic nebylo sloučeno.
# $node (String) - already formatted
merge-error-node = Uzel { $node } používá jiný prut, podpora nebo zatížení; nic nebylo sloučeno.
# $first (String) - already formatted; $second (String) - already formatted
merge-error-collinear = Pruty { $first } a { $second } neleží na jedné přímce; nic nebylo sloučeno.
# $first (String) - already formatted; $second (String) - already formatted
merge-error-properties = Pruty { $first } a { $second } se liší typem, materiálem, průřezem, profilem nebo teorií nosníku; nic nebylo sloučeno.
# $first (String) - already formatted; $second (String) - already formatted
merge-error-released = Pruty { $first } a { $second } nejsou navzájem tuze spojeny; nic nebylo sloučeno.
merge-error-bow = Slučovaný prut má počáteční zakřivení; nic nebylo sloučeno.
# $first (String) - already formatted; $second (String) - already formatted
merge-error-thermal = Pruty { $first } a { $second } nesou různá teplotní zatížení; nic nebylo sloučeno.
# $count (Number) - a count
reverse-done = { $count ->
        [one] Obrácen { $count } prut.
        [few] Obráceny { $count } pruty.
       *[other] Obráceno { $count } prutů.
    }

## Direction buttons of the load tools and the Remove support mode
load-direction-down = Dolů (−Y)
load-direction-up = Nahoru (+Y)
load-direction-right = Doprava (+X)
load-direction-left = Doleva (−X)
load-direction-components-hint = Přepnout mezi tlačítky směru a složkami X a Y
load-moment-sign-hint = Kladný proti směru hodinových ručiček
tool-support-remove-hint = Klikněte na uzly pro odebrání jejich podpory
load-varying-start-hint = Intenzita zatížení na začátku zatížené délky
load-varying-end-hint = Intenzita zatížení na konci zatížené délky
