## Workflow stages
stage-geometry = Geometria
stage-geometry-hint = Definire nodi, aste, profili e griglia di aggancio (1)
stage-supports = Vincoli
stage-supports-hint = Assegnare condizioni al contorno, molle e cedimenti (2)
stage-loads = Carichi
stage-loads-hint = Definire casi di carico, combinazioni e carichi nodali e sulle aste (3)
stage-results = Risultati
stage-results-hint = Esaminare deformata, diagrammi N/V/M, reazioni e tabelle (4)
stage-more-options = Opzioni…
stage-load-options = Opzioni dei carichi…

## Toolbar
toolbar-solve = Calcola
toolbar-solve-hint = Esegui l'analisi statica (del primo o del secondo ordine, come nelle impostazioni di analisi) di tutti i casi di carico attivi e di tutte le combinazioni
toolbar-fit-hint = Adatta vista
toolbar-view-2d = 2D
toolbar-view-3d = 3D
toolbar-view-mode-hint = Passa tra l'editor 2D e la vista 3D in sola lettura
toolbar-tools-3d = Gli strumenti di modifica funzionano nella vista 2D (premi V)
toolbar-2d-only = Vale per la vista 2D (premi V)
toolbar-zoom-in = Ingrandisci
toolbar-zoom-out = Riduci
toolbar-grid = Mostra griglia
toolbar-grid-spacing = Passo della griglia
toolbar-grid-origin = Griglia (0,0)
toolbar-grid-origin-hint = Sposta l'origine (0, 0) della griglia di aggancio senza muovere i nodi del modello
toolbar-grid-origin-pick = Scegli nel disegno
toolbar-grid-origin-reset = Ripristina (0, 0)
inspector-set-grid-origin = Metti qui lo (0, 0) della griglia
inspector-label = Simbolo / etichetta
inspector-label-hint = Simbolo personalizzato facoltativo (es. A, C1, B2); lascia vuoto per l'ID predefinito
inspector-section-coords = Coordinate
inspector-section-support = Vincolo e ritegni
inspector-support-angle = Angolo
inspector-support-angle-hint = Rotazione antioraria degli assi locali del vincolo (x', y') rispetto a quelli globali (X, Y)
inspector-support-align-member = Allinea all'asta
inspector-section-springs = Molle e cedimento
inspector-section-profile = Profilo e materiale
inspector-section-split = Dividi asta
inspector-section-loads = Carichi applicati
inspector-section-internal-forces = Sollecitazioni (N / V / M)
member-forces-no-loads = Nessun carico su questa asta.
member-forces-add-load = Aggiungi carico
member-forces-clear-loads = Rimuovi tutti
load-select-all = Seleziona tutti
load-select-none = Deseleziona
# $count (Number) - a count
load-delete-selected = Elimina ({ $count })
load-clear-case = Rimuovi carichi
# $count (Number) - a count; $case (String) - already formatted
load-clear-case-hint = Elimina tutti i { $count } carichi in { $case } (Ctrl+Z per annullare)
# $count (Number) - a count
load-cleared-log = Eliminati { $count } carichi.
member-forces-no-results = Esegui Calcola per esaminare le sollecitazioni.
member-forces-col-qty = Grandezza
member-forces-col-start = Inizio
member-forces-col-end = Fine
member-forces-col-min = Min
member-forces-col-max = Max
member-forces-station = Valore a x:
member-forces-deflection = Freccia v(x)
member-forces-axial-disp = Spostamento assiale u(x)
status-prompt-grid-origin = Origine della griglia: fai clic su un nodo o un punto per fissare lo (0, 0) della griglia (Esc o clic destro per annullare)
toolbar-auto-solve = Calcolo automatico: riesegui l'analisi in background dopo ogni modifica
toolbar-labels = Etichette di nodi e aste
toolbar-snap-nodes = Aggancia ai nodi
toolbar-snap-grid = Aggancia alla griglia
toolbar-loads = Carichi
toolbar-loads-hint = Mostra i carichi del caso di carico corrente
toolbar-panel-left = Pannello del progetto
toolbar-panel-right = Pannello delle proprietà
toolbar-panel-bottom = Pannello di messaggi, risultati e diagnostica

## Status bar
status-prompt-select = Seleziona: fai clic o trascina un riquadro, Maiusc+clic aggiunge o toglie
status-prompt-node = Nodo: fai clic per inserire un nodo
status-prompt-member-start = Asta: fai clic sul nodo o punto iniziale
status-prompt-member-end = Asta: fai clic sul nodo o punto finale (Esc per terminare)
status-prompt-support = Vincolo: fai clic su un nodo per assegnare il vincolo
status-prompt-nodal-load = Carico nodale: fai clic su un nodo per aggiungere il carico
status-prompt-member-load = Carico sull'asta: fai clic su un'asta per aggiungere il carico
status-prompt-3d = Vista 3D (sola lettura): trascina per ruotare, tasto destro o Maiusc+trascina per spostare, clic per selezionare, V per il 2D
status-units-hint = Cambia le unità di visualizzazione (Visualizza > Unità di visualizzazione…)
status-zoom-hint = Fai clic per adattare il modello alla vista (Home)
status-analysis-hint-results = Mostra la scheda Risultati
status-analysis-hint-diagnostics = Mostra la scheda Diagnostica
# $force (String) - already formatted; $length (String) - already formatted
status-units = Unità: { $force }, { $length }
# $grid (String) - already formatted
status-grid = Griglia: { $grid }
status-grid-off = disattivata
# $spacing (String) - already formatted; $shown (String) - already formatted
status-grid-shown = { $spacing } (mostrata { $shown })
# $percent (String) - already formatted
status-zoom = Zoom: { $percent }%
# $id (String) - already formatted
status-snap-node = nodo { $id }
status-snap-grid = griglia
status-snap-free = libero
# $status (String) - already formatted
status-analysis = Analisi: { $status }
status-analysis-not-run = non eseguita
status-analysis-stale = superata (modello cambiato)
status-analysis-current = aggiornata
status-analysis-failed = non riuscita
status-analysis-solving = calcolo in corso…

## Project tree
tree-title = Progetto
tree-nodes = Nodi
tree-members = Aste
tree-materials = Materiali
tree-sections = Sezioni
tree-nodes-empty = Ancora nessun nodo: usa lo strumento Nodo (N) e fai clic con esso nel disegno.
tree-members-empty = Ancora nessuna asta: usa lo strumento Asta (M) tra due punti.
tree-materials-empty = Ancora nessun materiale: aggiungine uno dal catalogo o a mano.
tree-sections-empty = Ancora nessuna sezione: aggiungine una dal catalogo dei profili o a mano.
tree-edit = Modifica
tree-delete = Elimina
tree-add-material = Aggiungi materiale…
tree-member-profiles = Profili delle aste
tree-member-profiles-empty = Nessun profilo: un profilo assegna sezione e materiale in un solo passo.
tree-add-member-profile = Aggiungi profilo…
# $id (String) - already formatted; $name (String) - already formatted
tree-member-profile-deleted = Eliminato il profilo d'asta { $id } "{ $name }".
tree-add-section = Aggiungi sezione…
# $id (String) - already formatted; $name (String) - already formatted
tree-material-deleted = Eliminato il materiale { $id } "{ $name }".
# $id (String) - already formatted; $name (String) - already formatted
tree-section-deleted = Eliminata la sezione { $id } "{ $name }".
tree-support-fixed = incastro
tree-support-pinned = cerniera
tree-support-roller-x = carrello X
tree-support-roller-y = carrello Y
tree-support-elastic = elastico
# $base (String) - already formatted
tree-support-with-springs = { $base } + molle
# $restraints (String) - already formatted
tree-support-custom = vincolo { $restraints }

## Load cases and load lists in the project tree
load-cases-title = Casi di carico
load-cases-none = nessuno
load-cases-category = Categoria
load-cases-inactive = inattivo
load-cases-category-dead = Permanente
load-cases-category-live = Variabile
load-cases-category-snow = Neve
load-cases-category-wind = Vento
load-cases-category-custom = Altro
load-cases-current-hint = Caso corrente: i nuovi carichi vanno qui e il disegno lo mostra
load-cases-empty = Ancora nessun caso di carico: uno viene creato con il primo carico.
load-cases-delete = Elimina
load-cases-active = attivo
load-cases-active-hint = Calcolato da Analisi > Esegui
load-cases-self-weight = peso proprio
load-cases-self-weight-hint = Aggiunge ρ·A·g di ogni asta, generato durante l'analisi
load-cases-add = Aggiungi caso di carico
# $id (String) - already formatted
load-cases-added = Aggiunto il caso di carico { $id }.
# $id (String) - already formatted; $nodal (Number) - a count; $member (Number) - a count
load-cases-deleted = Eliminato il caso di carico { $id } con { $nodal ->
        [one] { $nodal } carico nodale
       *[other] { $nodal } carichi nodali
    } e { $member ->
        [one] { $member } carico sull'asta
       *[other] { $member } carichi sulle aste
    }.
load-cases-nodal-loads = Carichi nodali
load-cases-member-loads = Carichi sulle aste
# $id (String) - already formatted; $node (String) - already formatted; $case (String) - already formatted; $values (String) - already formatted
load-cases-nodal-row = { $id }  { $node }  caso { $case }: { $values }
# $id (String) - already formatted; $member (String) - already formatted; $case (String) - already formatted; $values (String) - already formatted; $axes (String) - already formatted
load-cases-member-row = { $id }  { $member }  caso { $case }: { $values } { $axes }
# $id (String) - already formatted; $member (String) - already formatted; $case (String) - already formatted; $values (String) - already formatted
load-cases-member-row-thermal = { $id }  { $member }  caso { $case }: { $values }
load-cases-axes-global = globale
load-cases-axes-projected = proiettato
load-cases-axes-local = locale
# $id (String) - already formatted
load-cases-nodal-deleted = Eliminato il carico nodale { $id }.
# $id (String) - already formatted
load-cases-member-deleted = Eliminato il carico sull'asta { $id }.
load-cases-no-loads = Ancora nessun carico: usa lo strumento Carico nodale (L) o Carico sull'asta (Q).

## Load combinations in the project tree
load-combinations-title = Combinazioni di carico
load-combinations-empty = Ancora nessuna combinazione: aggiungine una dai casi di carico.
load-combinations-edit = Modifica
load-combinations-delete = Elimina
load-combinations-add = Aggiungi combinazione di carico…
# $id (String) - already formatted; $name (String) - already formatted
load-combinations-deleted = Eliminata la combinazione di carico { $id } "{ $name }".
# $factor (String) - already formatted; $case (String) - already formatted
load-combinations-term = { $factor } × caso { $case }
load-combinations-no-terms = nessun caso di carico

## Inspector
inspector-tool = Strumento
# $id (String) - already formatted; $name (String) - already formatted
inspector-load-case = Caso di carico { $id } { $name }
inspector-properties = Proprietà
inspector-nothing-selected = Nessuna selezione.
inspector-results-view = Vista risultati
inspector-node = Nodo
inspector-results-not-run = Ancora nessun risultato: esegui l'analisi per vedere deformata, diagrammi e reazioni.
inspector-results-stale = Il modello è cambiato dopo l'analisi: eseguila di nuovo per vedere i risultati.
inspector-results-failed = L'analisi non è riuscita: vedi la scheda Diagnostica, correggi il modello e ripeti l'analisi.
inspector-support = Vincolo
inspector-support-none = nessuno
inspector-support-free = Libero
# $error (String) - already formatted
inspector-not-moved = Non spostato: { $error }.
# $error (String) - already formatted
inspector-length-unavailable = non disponibile ({ $error })
inspector-member = Asta
inspector-start-node = Nodo iniziale
inspector-end-node = Nodo finale
inspector-length = Lunghezza
inspector-profile = Profilo
inspector-no-profile = Nessuno
inspector-material = Materiale
inspector-section = Sezione
inspector-missing = mancante
inspector-mixed = <misti>
# $count (Number) - a count
inspector-bulk-members = { $count ->
        [one] { $count } asta
       *[other] { $count } aste
    }
# $count (Number) - a count
inspector-bulk-nodes = { $count ->
        [one] { $count } nodo — vincolo
       *[other] { $count } nodi — vincolo
    }

## Inspector
# $case (String) - already formatted
load-editor-case-missing = caso { $case } (mancante)
# $case (String) - already formatted; $name (String) - already formatted
load-editor-case = caso { $case } { $name }
# $count (Number) - a count
load-editor-nodal-count = Carichi nodali: { $count }
# $count (Number) - a count
load-editor-member-count = Carichi sulle aste: { $count }
# $id (String) - already formatted; $case (String) - already formatted
load-editor-load = Carico { $id } · { $case }
load-editor-delete = Elimina carico
load-editor-global = Globale
load-editor-projected = Proiettato
load-editor-local = Locale

## Results tab and Results view controls
results-not-run = Nessun risultato. Analisi > Esegui analisi statica (F5) calcola ogni caso di carico attivo e ogni combinazione di carico.
results-run = Esegui analisi
results-stale = I risultati sono superati: il modello è cambiato dopo l'analisi. Esegui di nuovo l'analisi per vedere i risultati.
# $old (String) - already formatted; $current (String) - already formatted
results-stale-revision = I risultati sono superati: il modello è cambiato dopo l'analisi (i risultati sono della revisione { $old } del modello, il modello ora è alla { $current }). Esegui di nuovo l'analisi per vedere i risultati.
# $error (String) - already formatted
results-failed-with = L'analisi non è riuscita: { $error }. Non esistono risultati per questo modello.
results-failed = L'analisi non è riuscita. Non esistono risultati per questo modello.
results-summary = Riepilogo
results-reactions-note = Σ: somma delle reazioni; Mz sommato rispetto all'origine globale.
# $id (String) - already formatted; $name (String) - already formatted
results-title-case = Caso di carico { $id } { $name }
# $id (String) - already formatted; $name (String) - already formatted
results-title-combination = Combinazione { $id } { $name }
results-table-displacements = Spostamenti
results-table-reactions = Reazioni
results-table-member-forces = Sollecitazioni nelle aste
results-col-node = Nodo
results-col-support = Vincolo
results-col-member = Asta
# $quantity (String) - already formatted; $unit (String) - already formatted
results-col-min = { $quantity } min [{ $unit }]
# $quantity (String) - already formatted; $unit (String) - already formatted
results-col-max = { $quantity } max [{ $unit }]
# $quantity (String) - already formatted; $unit (String) - already formatted
results-col-start = { $quantity } inizio [{ $unit }]
# $quantity (String) - already formatted; $unit (String) - already formatted
results-col-end = { $quantity } fine [{ $unit }]
results-reactions-sum = Σ (Mz rispetto all'origine)
results-copy-tsv = Copia come TSV
results-copy-tsv-hint = Valori separati da tabulazioni con piena precisione, per fogli di calcolo
results-unsorted = Non ordinato
results-sort-hint = Fai clic per ordinare
results-max-nodal-displacement = Spostamento nodale massimo
results-max-member-deflection = Freccia massima dell'asta
# $quantity (String) - already formatted
results-max-abs = Max |{ $quantity }|
# $value (String) - already formatted; $node (String) - already formatted
results-at-node = { $value } nel nodo { $node }
# $value (String) - already formatted; $member (String) - already formatted; $x (String) - already formatted
results-in-member = { $value } nell'asta { $member } a x = { $x }
# $fx (String) - already formatted; $fy (String) - already formatted; $mz (String) - already formatted; $point (String) - already formatted; $force (String) - already formatted; $moment (String) - already formatted; $algebraic (String) - already formatted; $tolerance (String) - already formatted; $revision (String) - already formatted
results-equilibrium = Equilibrio verificato: ΣFx = { $fx }, ΣFy = { $fy }, ΣMz = { $mz } rispetto a { $point }; relativo forza { $force }, momento { $moment }, residuo algebrico { $algebraic } (tolleranza { $tolerance }); revisione del modello { $revision }.
results-deformed = Deformata
results-reactions = Reazioni
results-diagram-none = nessuno
results-diagram-size = dimensione del diagramma
results-auto-scale = Auto
# $scale (String) - already formatted
results-deformation-auto = deformata ×{ $scale }
results-deformation-manual = deformata ×
results-diagram-note = N, V disegnati verso +y locale; M dal lato teso. Le scale influenzano solo il disegno.
results-current-case = Caso di carico corrente
results-show = Mostra

## Diagnostics tab
diagnostics-show = Mostra
diagnostics-errors = errori
diagnostics-warnings = avvisi
# $error (String) - already formatted
diagnostics-analysis-failed = Analisi non riuscita: { $error }.
# $errors (Number) - a count; $warnings (Number) - a count
diagnostics-validation-summary = Verifica del modello: { $errors ->
        [one] { $errors } errore
       *[other] { $errors } errori
    }, { $warnings ->
        [one] { $warnings } avviso
       *[other] { $warnings } avvisi
    }.
diagnostics-col-code = Codice
diagnostics-col-object = Oggetto
diagnostics-col-message = Messaggio
diagnostics-focus-hint = Seleziona e mostra nel disegno

## Member load form
member-load-uniform = Uniforme, tutta l'asta
member-load-partial = Uniforme, parte dell'asta
member-load-linear = Linearmente variabile
member-load-force = Forza concentrata
member-load-moment = Momento concentrato
member-load-thermal = Variazione termica
member-load-delta-t = ΔT uniforme
member-load-delta-t-gradient = ΔT faccia +y − faccia −y
member-load-start = Inizio (dal nodo iniziale)
member-load-end = Fine (dal nodo iniziale)
member-load-position = Posizione (dal nodo iniziale)
member-load-at-start = all'inizio
member-load-at-end = alla fine
# $q (String) - already formatted
member-load-summary-uniform = uniforme { $q }
# $from (String) - already formatted; $to (String) - already formatted; $q (String) - already formatted
member-load-summary-partial = da { $from } a { $to }: { $q }
# $from (String) - already formatted; $to (String) - already formatted; $q1 (String) - already formatted; $q2 (String) - already formatted
member-load-summary-linear = da { $from } a { $to }: da { $q1 } a { $q2 }
# $at (String) - already formatted; $f (String) - already formatted
member-load-summary-force = forza a { $at }: { $f }
# $at (String) - already formatted; $m (String) - already formatted
member-load-summary-moment = momento a { $at }: { $m }
# $uniform (String) - already formatted; $gradient (String) - already formatted
member-load-summary-thermal = ΔT { $uniform }, gradiente { $gradient }

## Member analysis options and end connections
inspector-theory = Teoria della trave
inspector-euler-bernoulli = Euler–Bernoulli
inspector-euler-bernoulli-hint = Nessuna deformazione a taglio: le sezioni piane restano normali all'asse.
inspector-timoshenko = Timoshenko
inspector-timoshenko-hint = Aggiunge la deformazione a taglio tramite l'area a taglio della sezione e G = E / (2(1 + ν)). Richiede una sezione con geometria.
conn-title = Vincoli d'estremità
conn-hint = Cosa ogni estremità dell'asta trasmette al suo nodo. Cerniera–cerniera è un'asta reticolare: con una sezione senza inerzia serve solo EA.
conn-rigid-rigid = Incastro–Incastro
conn-rigid-pinned = Incastro–Cerniera
conn-pinned-rigid = Cerniera–Incastro
conn-pinned-pinned = Cerniera–Cerniera
conn-swap = Scambia estremità
conn-swap-hint = Scambia i vincoli dell'inizio e della fine.
conn-start = Inizio
conn-end = Fine
conn-start-node = inizio
conn-end-node = fine
conn-rigid = Incastro
conn-pinned = Cerniera (M svincolato)
conn-axial-slider = Pattino assiale (N svincolato)
conn-shear-slider = Pattino trasversale (V svincolato)
conn-custom = Personalizzato (N / V / M)
conn-release-n = Svincola lo sforzo normale N a questa estremità.
conn-release-v = Svincola il taglio V a questa estremità.
conn-release-m = Svincola il momento flettente M a questa estremità (una cerniera).
conn-badge-rigid = rigido
conn-badge-pin = cerniera
conn-badge-axial = pattino N
conn-badge-shear = pattino V
# $why (String) - already formatted
inspector-release-mechanism = Meccanismo: { $why }.

## Elastic supports and settlements
inspector-spring-hint = Rigidezza del vincolo elastico in questo grado di libertà (0 = nessuna). Un grado di libertà vincolato rigidamente non può avere anche una molla.
# $case (String) - already formatted
inspector-settlement = Cedimento vincolare in { $case }
inspector-settlement-hint = Spostamento imposto dei gradi di libertà vincolati in questo caso di carico (assi globali). Gli altri casi li tengono a zero.

## Force input mode
force-mode-components = Fx, Fy
force-mode-components-hint = Inserisci la forza tramite le componenti X e Y
force-mode-polar = F, α
force-mode-polar-hint = Inserisci la forza tramite intensità e angolo
force-angle-hint = Angolo della forza, antiorario dall'asse globale +X
# $angle (String) - already formatted
force-angle-preset = Direzione { $angle }°

## Second-order results, elastic buckling and imperfections
results-first-order = Analisi lineare del primo ordine
# $iterations (String) - already formatted; $parts (String) - already formatted; $residual (String) - already formatted; $change (String) - already formatted
results-second-order = Analisi del secondo ordine (P-Δ / P-δ): { $iterations } iterazioni, { $parts } parti per asta, residuo { $residual }, ultima variazione di spostamento { $change }. Le combinazioni sono calcolate direttamente; la verifica di equilibrio sotto riguarda la struttura deformata.
buckling-title = Instabilità elastica
# $source (String) - already formatted; $parts (String) - already formatted
buckling-summary = Moltiplicatori critici di { $source } ({ $parts } parti per asta):
buckling-show-static = Risultato statico
# $mode (String) - already formatted; $alpha (String) - already formatted
buckling-mode = Modo { $mode }: α_cr = { $alpha }
buckling-note = I modi sono normalizzati (massima traslazione 1) e adimensionali; riguardano la struttura perfetta.
buckling-stale = I modi di instabilità sono superati: il modello è cambiato. Esegui di nuovo l'instabilità elastica.
status-first-order = 1° ordine
status-second-order = 2° ordine
status-order-hint = Teoria dell'analisi. Fai clic per aprire le impostazioni di analisi.
inspector-bow = Curvatura iniziale e₀
inspector-bow-hint = Curvatura iniziale: l'asse scarico è e₀·sin(πx/L) lungo +y locale. Agisce solo nell'analisi del secondo ordine; inserisci il tuo valore.
load-cases-sway = Fuori piombo φ₀
load-cases-sway-hint = Fuori piombo iniziale φ₀ di questo caso di carico, usato dall'analisi del secondo ordine

## Result highlights deck
highlights-title = Valori salienti
highlights-deflection = Freccia massima
highlights-moment = Momento flettente massimo
highlights-shear = Taglio massimo
highlights-axial = Sforzo normale massimo
highlights-reaction = Reazione vincolare massima
# $member (String) - already formatted; $x (String) - already formatted
highlights-in-member = Asta { $member } a x = { $x }
# $node (String) - already formatted
highlights-at-node = Nel nodo { $node }
highlights-negligible = Niente di significativo in questo risultato
highlights-tension = trazione
highlights-compression = compressione
highlights-previous = Valore precedente
highlights-next = Valore successivo
# $count (Number) - a count
highlights-governs = Determinante tra i { $count } risultati calcolati
# $count (Number) - a count; $value (String) - already formatted; $source (String) - already formatted
highlights-governing = Il massimo di { $count } risultati calcolati: { $value } in { $source }
highlights-show-governing = Mostra
highlights-pin = Fissa
highlights-pin-hint = Tieni questo valore nel disegno come richiamo mentre guardi altri risultati

## 3D joint row of a node
joint-title = Nodo 3D
joint-hint = Come questo nodo è disegnato nella vista 3D. Solo disegno: non cambia l'analisi.
joint-automatic = Automatico
# $member (String) - already formatted
joint-through-member = { $member } passa attraverso
