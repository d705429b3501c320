## Canvas caption of an empty model
canvas-empty-model = Modello vuoto

## Quick-start hint and model summary captions
canvas-empty-title = Inizia una nuova struttura
canvas-empty-nodes = N   inserisci nodi sulla griglia
canvas-empty-members = M   collega i nodi con aste
canvas-empty-open = Ctrl+O   apri un file di progetto
# $nodes (Number) - a count; $members (Number) - a count
canvas-model-summary = { $nodes ->
        [one] { $nodes } nodo
       *[other] { $nodes } nodi
    }, { $members ->
        [one] { $members } asta
       *[other] { $members } aste
    }
# $nodes (Number) - a count; $members (Number) - a count; $undrawn_nodes (Number) - a count; $undrawn_members (Number) - a count
canvas-model-summary-undrawn = { $nodes ->
        [one] { $nodes } nodo
       *[other] { $nodes } nodi
    }, { $members ->
        [one] { $members } asta
       *[other] { $members } aste
    } — non disegnati (coordinate dei nodi mancanti o non finite): { $undrawn_nodes ->
        [one] { $undrawn_nodes } nodo
       *[other] { $undrawn_nodes } nodi
    }, { $undrawn_members ->
        [one] { $undrawn_members } asta
       *[other] { $undrawn_members } aste
    }
# $value (String) - already formatted
canvas-load-local = { $value } (locale)
# $value (String) - already formatted
canvas-load-projected = { $value } (proiett.)
# $uniform (String) - already formatted; $gradient (String) - already formatted
canvas-load-thermal = ΔT { $uniform } K, gradiente { $gradient } K
# $uniform (String) - already formatted
canvas-load-thermal-uniform = ΔT { $uniform } K
# $id (String) - already formatted; $name (String) - already formatted
canvas-loads-caption = Carichi: caso { $id } { $name }
# $id (String) - already formatted; $name (String) - already formatted
canvas-loads-caption-self-weight = Carichi: caso { $id } { $name } + peso proprio
canvas-support-free = libero

## Result overlay captions
canvas-results-stale = I risultati sono superati: esegui di nuovo l'analisi (F5).
canvas-results-failed = Analisi non riuscita: nessun risultato (vedi Diagnostica).
# $source (String) - already formatted
canvas-results-missing-case = Nessun risultato per { $source } (inattivo durante l'analisi?).
# $source (String) - already formatted
canvas-results-missing = Nessun risultato per { $source }.
# $source (String) - already formatted
canvas-results-source = Risultati: { $source }
# $kind (String) - already formatted
canvas-results-diagram = diagramma { $kind }
# $kind (String) - already formatted
canvas-results-diagram-zero = { $kind } ≈ 0 ovunque
# $scale (String) - already formatted
canvas-results-deformation = scala della deformata ×{ $scale }
canvas-results-no-displacement = nessuno spostamento da mostrare

## Buckling mode overlay
# $mode (String) - already formatted; $source (String) - already formatted; $alpha (String) - already formatted
canvas-buckling-mode = Modo di instabilità { $mode } di { $source }: α_cr = { $alpha } (forma normalizzata)
canvas-buckling-stale = I modi di instabilità sono superati: il modello è cambiato. Esegui di nuovo l'instabilità elastica.

## 3D view
view3d-read-only = Vista 3D, sola lettura: trascina per ruotare, tasto destro o Maiusc+trascina per spostare, rotella per lo zoom; V torna all'editor 2D
# $count (Number) - a count
view3d-generic = { $count ->
        [one] { $count } asta ha una sezione generica (senza forma): asse tratteggiato
       *[other] { $count } aste hanno una sezione generica (senza forma): assi tratteggiati
    }
# $count (Number) - a count
view3d-invalid = { $count ->
        [one] { $count } asta ha dimensioni di sezione non valide: asse tratteggiato
       *[other] { $count } aste hanno dimensioni di sezione non valide: assi tratteggiati
    }
# $count (Number) - a count
view3d-skipped = { $count ->
        [one] { $count } asta non disegnata (nodi mancanti o coincidenti)
       *[other] { $count } aste non disegnate (nodi mancanti o coincidenti)
    }
# $count (Number) - a count
view3d-skipped-deformed = { $count ->
        [one] { $count } asta non disegnata (nessuna deformata nel risultato mostrato)
       *[other] { $count } aste non disegnate (nessuna deformata nel risultato mostrato)
    }
# $scale (String) - already formatted
view3d-badge-profile = Scala dei profili { $scale }× · sezioni non in grandezza reale
view3d-style-wireframe = Fil di ferro
view3d-style-shaded = Ombreggiato
view3d-style-shaded-edges = Ombreggiato + spigoli
view3d-style-hint = Come sono disegnate le aste
view3d-profile = Profilo
view3d-profile-real = Reale 1×
view3d-profile-real-hint = Sezioni in grandezza reale
view3d-profile-hint = Disegna le sezioni ingrandite perché le aste snelle restino visibili
view3d-fit = Adatta
view3d-fit-hint = Adatta l'intero modello alla vista
view3d-preset-iso = Iso
view3d-preset-iso-hint = Vista isometrica
view3d-preset-front = Fronte
view3d-preset-front-hint = Vista frontale: il piano del telaio come nell'editor 2D
view3d-preset-top = Alto
view3d-preset-top-hint = Vista dall'alto: guardando il telaio da sopra
view3d-preset-side = Lato
view3d-preset-side-hint = Vista laterale: guardando lungo il piano del telaio
view3d-orthographic = Orto
view3d-perspective = Prosp.
view3d-projection-hint = Passa tra proiezione prospettica e ortografica
view3d-ghost = Indeformata
view3d-ghost-hint = Mostra la struttura indeformata dietro la deformata
# $scale (String) - already formatted
view3d-badge-deformation = Deformata × { $scale } · spostamenti amplificati
view3d-deformed = Deformata del risultato mostrato, sezioni ruotate con la freccia
view3d-no-displacement = Indeformata: nessuno spostamento da mostrare
view3d-results-stale = Indeformata: i risultati sono superati (ricalcola per vedere la deformata)
view3d-results-failed = Indeformata: l'ultima analisi non è riuscita
view3d-results-missing = Indeformata: il caso di carico o la combinazione scelti non hanno risultato
view3d-buckling-2d-only = Indeformata: i modi di instabilità sono mostrati nella vista 2D
view3d-buckling-stale = Indeformata: i modi di instabilità sono superati

## Joint trimming in the 3D view
view3d-joints = Nodi
view3d-joints-hint = Come vengono rifilate le estremità delle aste dove si incontrano
view3d-joints-auto = Auto
view3d-joints-auto-hint = Taglio a 45° dove due aste si incontrano in linea o ad angolo, sovrapposizione altrove
view3d-joints-miter = A 45°
view3d-joints-miter-hint = Taglia le estremità delle aste sul piano bisettore
view3d-joints-square = Sovrapposizione
view3d-joints-square-hint = Estremità dritte che si sovrappongono nel nodo
