## Canvas caption of an empty model
canvas-empty-model = Prázdný model

## Quick-start hint and model summary captions
canvas-empty-title = Začít novou konstrukci
canvas-empty-nodes = N   umístit uzly na mřížku
canvas-empty-members = M   spojit uzly pruty
canvas-empty-open = Ctrl+O   otevřít soubor projektu
# $nodes (Number) - a count; $members (Number) - a count
canvas-model-summary = { $nodes ->
        [one] { $nodes } uzel
        [few] { $nodes } uzly
       *[other] { $nodes } uzlů
    }, { $members ->
        [one] { $members } prut
        [few] { $members } pruty
       *[other] { $members } prutů
    }
# $nodes (Number) - a count; $members (Number) - a count; $undrawn_nodes (Number) - a count; $undrawn_members (Number) - a count
canvas-model-summary-undrawn = { $nodes ->
        [one] { $nodes } uzel
        [few] { $nodes } uzly
       *[other] { $nodes } uzlů
    }, { $members ->
        [one] { $members } prut
        [few] { $members } pruty
       *[other] { $members } prutů
    } — nenakresleno (chybějící nebo nekonečné souřadnice uzlů): { $undrawn_nodes ->
        [one] { $undrawn_nodes } uzel
        [few] { $undrawn_nodes } uzly
       *[other] { $undrawn_nodes } uzlů
    }, { $undrawn_members ->
        [one] { $undrawn_members } prut
        [few] { $undrawn_members } pruty
       *[other] { $undrawn_members } prutů
    }
# $value (String) - already formatted
canvas-load-local = { $value } (lok.)
# $value (String) - already formatted
canvas-load-projected = { $value } (průmět)
# $uniform (String) - already formatted; $gradient (String) - already formatted
canvas-load-thermal = ΔT { $uniform } K, rozdíl { $gradient } K
# $uniform (String) - already formatted
canvas-load-thermal-uniform = ΔT { $uniform } K
# $id (String) - already formatted; $name (String) - already formatted
canvas-loads-caption = Zatížení: stav { $id } { $name }
# $id (String) - already formatted; $name (String) - already formatted
canvas-loads-caption-self-weight = Zatížení: stav { $id } { $name } + vlastní tíha
canvas-support-free = volný

## Result overlay captions
canvas-results-stale = Výsledky jsou zastaralé: spusťte výpočet znovu (F5).
canvas-results-failed = Výpočet selhal: žádné výsledky (viz Diagnostika).
# $source (String) - already formatted
canvas-results-missing-case = Žádné výsledky pro { $source } (při výpočtu neaktivní?).
# $source (String) - already formatted
canvas-results-missing = Žádné výsledky pro { $source }.
# $source (String) - already formatted
canvas-results-source = Výsledky: { $source }
# $kind (String) - already formatted
canvas-results-diagram = průběh { $kind }
# $kind (String) - already formatted
canvas-results-diagram-zero = { $kind } ≈ 0 všude
# $scale (String) - already formatted
canvas-results-deformation = měřítko deformace ×{ $scale }
canvas-results-no-displacement = žádný posun k zobrazení

## Buckling mode overlay
# $mode (String) - already formatted; $source (String) - already formatted; $alpha (String) - already formatted
canvas-buckling-mode = Tvar vybočení { $mode } pro { $source }: α_cr = { $alpha } (normovaný tvar)
canvas-buckling-stale = Tvary vybočení jsou zastaralé: model se změnil. Spusťte pružné vybočení znovu.

## 3D view
view3d-read-only = 3D pohled, jen pro čtení: tažením otáčet, pravým tlačítkem nebo Shift+tažením posouvat, kolečkem přibližovat; V vrátí do 2D editoru
# $count (Number) - a count
view3d-generic = { $count ->
        [one] { $count } prut má obecný průřez (bez tvaru): čárkovaná osa
        [few] { $count } pruty mají obecný průřez (bez tvaru): čárkované osy
       *[other] { $count } prutů má obecný průřez (bez tvaru): čárkované osy
    }
# $count (Number) - a count
view3d-invalid = { $count ->
        [one] { $count } prut má neplatné rozměry průřezu: čárkovaná osa
        [few] { $count } pruty mají neplatné rozměry průřezu: čárkované osy
       *[other] { $count } prutů má neplatné rozměry průřezu: čárkované osy
    }
# $count (Number) - a count
view3d-skipped = { $count ->
        [one] { $count } prut nenakreslen (chybějící nebo totožné uzly)
        [few] { $count } pruty nenakresleny (chybějící nebo totožné uzly)
       *[other] { $count } prutů nenakresleno (chybějící nebo totožné uzly)
    }
# $count (Number) - a count
view3d-skipped-deformed = { $count ->
        [one] { $count } prut nenakreslen (v zobrazeném výsledku chybí deformovaný tvar)
        [few] { $count } pruty nenakresleny (v zobrazeném výsledku chybí deformovaný tvar)
       *[other] { $count } prutů nenakresleno (v zobrazeném výsledku chybí deformovaný tvar)
    }
# $scale (String) - already formatted
view3d-badge-profile = Měřítko profilů { $scale }× · průřezy nejsou ve skutečné velikosti
view3d-style-wireframe = Drátový
view3d-style-shaded = Stínovaný
view3d-style-shaded-edges = Stínovaný + hrany
view3d-style-hint = Jak se pruty kreslí
view3d-profile = Profil
view3d-profile-real = Skutečný 1×
view3d-profile-real-hint = Průřezy ve skutečné velikosti
view3d-profile-hint = Kreslit průřezy zvětšené, aby štíhlé pruty zůstaly viditelné
view3d-fit = Přizpůsobit
view3d-fit-hint = Přizpůsobit celý model zobrazení
view3d-preset-iso = Izo
view3d-preset-iso-hint = Izometrický pohled
view3d-preset-front = Zepředu
view3d-preset-front-hint = Pohled zepředu: rovina rámu jako ve 2D editoru
view3d-preset-top = Shora
view3d-preset-top-hint = Pohled shora: shora na rám
view3d-preset-side = Z boku
view3d-preset-side-hint = Pohled z boku: podél roviny rámu
view3d-orthographic = Orto
view3d-perspective = Persp.
view3d-projection-hint = Přepnout mezi perspektivním a pravoúhlým promítáním
view3d-ghost = Nedeformovaný
view3d-ghost-hint = Zobrazit nedeformovanou konstrukci za deformovaným tvarem
# $scale (String) - already formatted
view3d-badge-deformation = Deformace × { $scale } · posuny zvětšeny
view3d-deformed = Deformovaný tvar zobrazeného výsledku, průřezy natočené s průhybem
view3d-no-displacement = Nedeformovaný: žádný posun k zobrazení
view3d-results-stale = Nedeformovaný: výsledky jsou zastaralé (spusťte výpočet znovu pro deformovaný tvar)
view3d-results-failed = Nedeformovaný: poslední výpočet selhal
view3d-results-missing = Nedeformovaný: zvolený zatěžovací stav nebo kombinace nemá výsledek
view3d-buckling-2d-only = Nedeformovaný: tvary vybočení se zobrazují ve 2D pohledu
view3d-buckling-stale = Nedeformovaný: tvary vybočení jsou zastaralé

## Joint trimming in the 3D view
view3d-joints = Styčníky
view3d-joints-hint = Jak se oříznou konce prutů v místě styku
view3d-joints-auto = Auto
view3d-joints-auto-hint = Pokos tam, kde se dva pruty stýkají v přímce nebo v rohu, jinde přesah
view3d-joints-miter = Pokos
view3d-joints-miter-hint = Oříznout konce prutů v rovině osy úhlu
view3d-joints-square = Přesah
view3d-joints-square-hint = Kolmé konce prutů, které se v uzlu překrývají
