## Menus, window titles and application-wide messages
menu-file = File
menu-edit = Modifica
menu-analysis = Analisi
menu-view = Visualizza
menu-settings = Impostazioni
menu-geometry = Geometria
menu-help = Aiuto
menu-help-about = Informazioni su Quillbeam
menu-analysis-run = Esegui analisi statica
menu-file-new = Nuovo
menu-file-example = Apri progetto di esempio
menu-file-example-hint = Un capannone industriale completo: profili da catalogo, cinque casi di carico e cinque combinazioni
menu-file-open = Apri…
menu-file-save = Salva
menu-file-save-as = Salva con nome…
menu-file-export-svg = Esporta SVG…
menu-file-export-report = Esporta relazione (DOCX)…
menu-file-quit = Esci
# $what (String) - already formatted
menu-edit-undo = Annulla { $what }
menu-edit-undo-empty = Annulla
# $what (String) - already formatted
menu-edit-redo = Ripeti { $what }
menu-edit-redo-empty = Ripeti
menu-edit-copy = Copia
menu-edit-paste = Incolla
menu-edit-paste-offset = Scostamento incolla
menu-edit-autosave = Salva automaticamente una copia di ripristino
menu-edit-autosave-hint = Ogni minuto finché ci sono modifiche non salvate, accanto al file del progetto
menu-view-fit = Adatta vista
menu-view-3d = Vista 3D
menu-view-zoom-in = Ingrandisci
menu-view-zoom-out = Riduci
menu-view-grid = Mostra griglia
menu-view-node-labels = Etichette dei nodi
menu-view-member-labels = Etichette delle aste
menu-view-dimensions = Quote
menu-view-dimensions-hint = Distanze tra le coordinate dei nodi, disegnate sotto e a sinistra del modello
menu-view-callouts = Richiami dei risultati
menu-view-callouts-hint = Mostra i richiami dei risultati fissati; nasconderli mantiene i fissaggi
toolbar-show = Mostra
toolbar-show-hint = Cosa mostra il disegno: griglia, etichette, quote, richiami e carichi
toolbar-show-loads = Carichi
menu-view-theme-system = Tema di sistema
menu-view-light = Tema chiaro
menu-view-dark = Tema scuro
menu-view-settings = Impostazioni…
menu-view-units = Unità di visualizzazione…
menu-view-member-window-on-click = Apri la finestra dell'asta al clic
menu-view-member-window-on-click-hint = Senza questa opzione, fai doppio clic su un'asta per aprirne la finestra.
menu-analysis-auto-solve = Calcolo automatico
# $error (String) - already formatted
auto-solve-failed = Calcolo automatico: l'analisi non è riuscita ({ $error }). I risultati restano nascosti finché il modello non è di nuovo valido; vedi Diagnostica.
auto-solve-unavailable = Il calcolo automatico non ha potuto avviare un thread in background ed è stato disattivato; usa Calcola (F5).
menu-geometry-split = Dividi le aste selezionate…
menu-geometry-split-disabled = Seleziona prima una o più aste
menu-geometry-merge = Unisci le aste selezionate
menu-geometry-merge-hint = Unisce aste allineate che si incontrano in un nodo non usato da altro; i carichi passano sull'asta unita.
menu-geometry-merge-disabled = Seleziona prima due o più aste
menu-geometry-reverse = Inverti il verso dell'asta
menu-geometry-reverse-hint = Scambia i nodi iniziale e finale. Svincoli e carichi vengono girati con essa, quindi la struttura resta la stessa; gli assi locali e i segni dei diagrammi si invertono.
context-assign-profile = Assegna profilo
menu-geometry-truss = Genera travatura reticolare…
truss-title = Genera travatura reticolare
truss-style = Tipo di travatura
truss-span = Luce (L)
truss-height = Altezza (H)
truss-panels = Campi
truss-origin = Origine
truss-connections = Collegamenti
truss-add-supports = Aggiungi cerniera e carrello
truss-generate = Genera
# $nodes (String) - already formatted; $members (String) - already formatted
truss-preview-summary = { $nodes } nodi, { $members } aste
# $style (String) - already formatted; $nodes (String) - already formatted; $members (String) - already formatted
truss-generated = Generata travatura { $style }: { $nodes } nodi, { $members } aste.
menu-view-panel-left = Pannello del progetto
menu-view-panel-right = Pannello delle proprietà
menu-view-panel-bottom = Pannello inferiore
# $version (String) - already formatted
app-started = Quillbeam { $version } avviato.
about-summary = Analisi strutturale 2D di travi, travature reticolari e telai.
# $version (String) - already formatted
about-version = Versione { $version }
about-developer = Sviluppatore
about-copy-email = Copia indirizzo e-mail
about-close = Chiudi
tab-messages = Messaggi
tab-results = Risultati
tab-diagnostics = Diagnostica
# $errors (Number) - a count; $warnings (Number) - a count
tab-diagnostics-counts = { $errors ->
        [one] 1 errore
       *[other] { $errors } errori
    }, { $warnings ->
        [one] 1 avviso
       *[other] { $warnings } avvisi
    }
settings-title = Impostazioni
settings-language = Lingua
# $language (String) - already formatted
settings-language-system = Sistema ({ $language })
# $error (String) - already formatted
settings-not-saved = Impostazioni non salvate: { $error }.
# $path (String) - already formatted; $error (String) - already formatted
settings-invalid-file = Il file delle impostazioni { $path } non è valido ({ $error }); si usano i valori predefiniti.
# $path (String) - already formatted; $error (String) - already formatted
settings-unreadable-file = Impossibile leggere le impostazioni { $path } ({ $error }); si usano i valori predefiniti.
settings-appearance = Aspetto
settings-appearance-hint-light = Colori del tema chiaro (ogni tema ha i suoi). Il primario e il secondario attenuato colorano anche i pulsanti. I colori di evidenziazione e selezione del disegno restano sempre invariati.
settings-appearance-hint-dark = Colori del tema scuro (ogni tema ha i suoi). Il primario e il secondario attenuato colorano anche i pulsanti. I colori di evidenziazione e selezione del disegno restano sempre invariati.
settings-primary = Pulsanti primari
settings-secondary = Pulsanti secondari
settings-theme = Tema
settings-nodal-load-display = Visualizzazione delle forze nodali
settings-nodal-load-resultant = Una sola freccia ruotata
settings-nodal-load-components = Frecce Fx / Fy separate
settings-preview = Pulsanti
settings-preview-primary = Primario
settings-preview-secondary = Secondario
settings-dimming = Attenuazione del secondario
settings-frames = Aste di telaio
settings-trusses = Aste reticolari
settings-supports = Vincoli
settings-loads = Carichi
settings-nodes = Nodi
settings-deformed = Deformata
settings-labels = Etichette
settings-grid = Griglia
settings-reset = Ripristina
settings-reset-all = Ripristina tutto ai valori predefiniti
settings-done = Fatto
settings-tab-general = Generale
settings-tab-canvas = Colori del disegno
settings-tab-ui = Pulsanti e interfaccia
settings-section-behavior = Comportamento
settings-reset-color = Ripristina predefinito
settings-units = Unità di visualizzazione di questo progetto…

## Display units window
units-title = Unità di visualizzazione
units-hint = Come i valori sono mostrati e inseriti. Il modello è memorizzato in SI, quindi cambiare unità non modifica mai né il modello né i risultati.
units-preset-structural = Strutturale (m, kN, mm, cm², MPa)
units-preset-structural-gpa = Strutturale, GPa
units-preset-fine = Dettaglio fine (mm, N, MPa)
units-preset-si = SI puro (m, N, Pa)
units-length = Lunghezza, coordinate
units-section-dimension = Dimensioni della sezione
units-area = Area della sezione
units-inertia = Momento d'inerzia
units-force = Forza
units-moment = Momento
units-distributed-load = Carico distribuito
units-stress = Tensione, E
units-displacement = Spostamento
units-rotation = Rotazione
settings-custom = Personalizzate

## File workflows and their messages
file-filter-name = Progetto Quillbeam
file-new-project = Nuovo progetto.
# $path (String) - already formatted; $error (String) - already formatted
file-open-failed = Impossibile aprire { $path }: { $error }
# $path (String) - already formatted; $nodes (Number) - a count; $members (Number) - a count
file-opened = Aperto { $path } ({ $nodes ->
        [one] { $nodes } nodo
       *[other] { $nodes } nodi
    }, { $members ->
        [one] { $members } asta
       *[other] { $members } aste
    }).
file-validation-clean = La verifica del modello non ha trovato problemi.
# $path (String) - already formatted
file-recovery-exists = Esiste una copia di ripristino di una sessione precedente: { $path }. Aprila per recuperare il lavoro non salvato; non viene mai caricata automaticamente.
# $path (String) - already formatted
file-saved = Salvato { $path }.
# $path (String) - already formatted; $error (String) - already formatted
file-save-failed = Impossibile salvare { $path }: { $error }
# $error (String) - already formatted
file-autosave-failed = Salvataggio automatico non riuscito: { $error }. Salva il progetto per conservare le modifiche.
# $path (String) - already formatted
file-autosave-paused = Salvataggio automatico sospeso: { $path } è una copia di ripristino di una sessione precedente. Aprila o eliminala per riprendere il salvataggio automatico.
file-unsaved-title = Modifiche non salvate
# $name (String) - already formatted
file-unsaved-text = "{ $name }" ha modifiche non salvate.
file-unsaved-save = Salva
file-unsaved-discard = Scarta le modifiche
file-unsaved-cancel = Annulla
file-error-title = Errore
file-error-ok = OK
file-opening-title = Apertura del progetto
# $path (String) - already formatted; $seconds (Number) - whole seconds since the read began
file-opening-text = Lettura e verifica di { $path }… { $seconds } s

## Edit commands
# $nodes (Number) - a count; $members (Number) - a count
edit-clipboard-text = Selezione Quillbeam: { $nodes ->
        [one] { $nodes } nodo
       *[other] { $nodes } nodi
    }, { $members ->
        [one] { $members } asta
       *[other] { $members } aste
    }
# $nodes (Number) - a count; $members (Number) - a count
edit-copied = Copiati { $nodes ->
        [one] { $nodes } nodo
       *[other] { $nodes } nodi
    } e { $members ->
        [one] { $members } asta
       *[other] { $members } aste
    }.
edit-copy-nothing = Niente da copiare: seleziona nodi o aste.
edit-copy-pick-base = Fai clic sul punto di inserimento della copia (Esc per annullare)
edit-paste-pick-target = Fai clic dove incollare (Esc per annullare)
# $nodes (Number) - a count; $members (Number) - a count
edit-pasted = Incollati { $nodes ->
        [one] { $nodes } nodo
       *[other] { $nodes } nodi
    } e { $members ->
        [one] { $members } asta
       *[other] { $members } aste
    }.
# $count (Number) - a count
edit-paste-skipped-members = ({ $count ->
        [one] { $count } asta saltata
       *[other] { $count } aste saltate
    }: materiale o sezione eliminati)
# $count (Number) - a count
edit-paste-added-loads = { $count ->
        [one] Aggiunto { $count } carico.
       *[other] Aggiunti { $count } carichi.
    }
edit-paste-non-finite = Incolla non riuscito: lo scostamento produce coordinate non finite.
# $count (Number) - a count
edit-paste-skipped-loads = { $count ->
        [one] { $count } carico di casi di carico eliminati non è stato incollato.
       *[other] { $count } carichi di casi di carico eliminati non sono stati incollati.
    }
# $error (String) - already formatted
edit-paste-failed = Incolla non riuscito: { $error }.
# $what (String) - already formatted
edit-undone = Annullato: { $what }.
# $what (String) - already formatted
edit-redone = Ripetuto: { $what }.
# $error (String) - already formatted
edit-undo-failed = Annullamento non riuscito: { $error }. La cronologia delle modifiche è stata cancellata.
# $error (String) - already formatted
edit-redo-failed = Ripetizione non riuscita: { $error }. La cronologia delle modifiche è stata cancellata.

## Analysis run messages
analysis-nothing-to-run = Analisi non eseguita: il modello non ha casi di carico attivi né combinazioni di carico.
# $cases (Number) - a count; $combinations (Number) - a count
analysis-finished = Analisi statica lineare completata: { $cases ->
        [one] { $cases } caso di carico attivo
       *[other] { $cases } casi di carico attivi
    }, { $combinations ->
        [one] { $combinations } combinazione di carico
       *[other] { $combinations } combinazioni di carico
    }, verifiche di equilibrio superate.
# $error (String) - already formatted
analysis-failed = Analisi non riuscita: { $error }.

## Export SVG window
export-title = Esporta SVG
export-labels = Etichette di nodi e aste
export-loads = Carichi del caso di carico corrente
export-loads-combination-hint = Le combinazioni non hanno un unico caso di carico, quindi le frecce dei carichi non sono disegnate.
export-deformed = Deformata
export-reactions = Reazioni
export-diagram = Diagramma
export-diagram-none = nessuno
export-no-results = Nessun risultato aggiornato: esegui l'analisi per esportarli.
# $mode (String) - already formatted; $alpha (String) - already formatted
export-buckling-mode = Esportazione del modo di instabilità elastica { $mode } (α_cr = { $alpha }). Passa a "Risultato statico" nella scheda Risultati per esportare i diagrammi statici.
export-theme = Tema
export-theme-color = Colore
export-theme-print = Stampa (nero)
export-page = Pagina
export-width = L
export-height = A
export-confirm = Esporta…
export-cancel = Annulla
export-filter-name = Disegno SVG
# $path (String) - already formatted
export-done = Esportato { $path }.
# $path (String) - already formatted; $error (String) - already formatted
export-failed = Impossibile scrivere { $path }: { $error }

## Export report window
report-title = Esporta relazione (DOCX)
report-results-current = La relazione usa i risultati aggiornati dell'analisi.
report-results-will-run = Nessun risultato aggiornato: l'analisi viene eseguita prima di scrivere la relazione.
report-figures = Disegni (geometria, carichi, deformata, N/V/M)
report-buckling = Risultato dell'instabilità elastica
report-buckling-none = Esegui l'instabilità elastica (menu Analisi) per includerla.
report-filter-name = Documento Word
report-analysis-failed = L'analisi non è riuscita, quindi non è stata scritta alcuna relazione. Vedi Messaggi e Diagnostica.

## Analysis settings and elastic buckling
menu-analysis-buckling = Esegui instabilità elastica
menu-analysis-settings = Impostazioni di analisi…
analysis-settings-title = Impostazioni di analisi
analysis-settings-theory = Teoria
analysis-first-order = Lineare del primo ordine
analysis-second-order = Secondo ordine (P-Δ / P-δ)
analysis-settings-second-order-note = Il secondo ordine risolve l'equilibrio sulla struttura deformata (solo rotazioni moderate) e calcola ogni combinazione di carico direttamente; i risultati non vengono mai sovrapposti. Le imperfezioni agiscono solo al secondo ordine.
analysis-settings-max-iterations = Numero massimo di iterazioni
analysis-settings-subdivisions = Parti per asta
analysis-settings-subdivisions-hint = Ogni asta è divisa in altrettanti elementi per l'analisi del secondo ordine e l'instabilità elastica; più parti seguono meglio la deformata.
analysis-settings-displacement-tolerance = Tolleranza sugli spostamenti
analysis-settings-residual-tolerance = Tolleranza sul residuo
buckling-nothing-to-run = Non c'è alcun caso di carico o combinazione da analizzare per l'instabilità.
# $modes (String) - already formatted; $alpha (String) - already formatted
buckling-finished = Instabilità elastica: { $modes } modo/i, moltiplicatore critico minimo α_cr = { $alpha }.
buckling-no-compression = Nessun moltiplicatore critico: nessuna asta è compressa.
# $error (String) - already formatted
buckling-failed = Instabilità elastica non riuscita: { $error }

## Default names of new items
name-rect = Rett
name-round = Tondo
name-generic = Generica
name-taper = rastremata
name-girder = Trave composta
name-top = superiore
name-bottom = inferiore
name-web = anima
name-pipe = Tubo
name-built-up = Composta
name-minor-axis = asse debole
# $id (String) - already formatted
name-load-case = Caso di carico { $id }
# $id (String) - already formatted
name-combination = Combinazione { $id }
name-profile = Profilo

## Right-click menus of the canvas and the project tree, and the example project
context-draw-member = Disegna asta da qui
context-member-window = Finestra dell'asta…
tree-context-center = Centra nel disegno
tree-context-delete = Elimina
# $name (String) - already formatted
file-example-opened = Aperto il progetto di esempio «{ $name }». Non è salvato da nessuna parte finché non lo salvi.
# $error (String) - already formatted
file-example-failed = Impossibile aprire l'esempio integrato: { $error }
