## Tool names
tool-select = Seleziona
tool-node = Nodo
tool-member = Asta
tool-support = Vincolo
tool-nodal-load = Carico nodale
tool-member-load = Carico sull'asta
# $name (String) - already formatted; $shortcut (String) - already formatted
tool-tooltip-title = { $name } ({ $shortcut })

## Tool panel options
tool-select-hint = Fai clic su un oggetto per selezionarlo o trascina un riquadro per selezionarne più di uno; Maiusc+clic aggiunge o toglie.
tool-delete-selected = Elimina selezione
tool-node-hint = Fai clic nel disegno per inserire un nodo; con l'aggancio attivo finisce sulla griglia o su un nodo esistente.
tool-add-node = Aggiungi nodo
tool-member-hint = Fai clic sul nodo o punto iniziale e su quello finale; i nodi mancanti vengono creati. Esc termina.
tool-no-material-hint = Il modello non ha ancora un materiale o una sezione: i valori predefiniti vengono creati con la prima asta.
tool-first-in-model = Primo del modello
tool-profile = Profilo
tool-no-profile = Nessuno (materiale e sezione)
tool-material = Materiale
tool-section = Sezione
tool-support-hint = Fai clic su un nodo per assegnargli il vincolo scelto.
tool-support-fixed = Incastro
tool-support-pinned = Cerniera
tool-support-roller-x = Carrello (scorre lungo X)
tool-support-roller-y = Carrello (scorre lungo Y)
tool-support-remove = Rimuovi vincolo
tool-support-custom = Personalizzato
# $count (Number) - a count
tool-apply-to-nodes = Applica ai nodi selezionati ({ $count })
# $count (Number) - a count
tool-apply-to-members = Applica alle aste selezionate ({ $count })
tool-nodal-load-hint = Fai clic su un nodo per aggiungervi questo carico. Assi globali: +X a destra, +Y in alto, +Mz antiorario.
tool-member-load-hint = Fai clic su un'asta per aggiungere questo carico. I carichi distribuiti sono per metro di lunghezza dell'asta; le posizioni sono misurate dal nodo iniziale dell'asta.
tool-load-global-axes = Globale X/Y
tool-load-projected-axes = Proiettato
tool-load-projected-hint = Carico globale per unità di lunghezza proiettata (qy per ΔX orizzontale, qx per ΔY verticale — es. neve su una copertura inclinata)
tool-load-local-axes = Locale x/y
tool-no-load-case-hint = Ancora nessun caso di carico: uno viene creato con il primo carico.
tool-load-case = Caso di carico

## Messages of the editing tools
# $id (String) - already formatted; $x (String) - already formatted; $y (String) - already formatted; $unit (String) - already formatted
tool-node-added = Aggiunto il nodo { $id } in ({ $x }, { $y }) { $unit }.
# $id (String) - already formatted
tool-node-exists = Il nodo { $id } esiste già in quel punto.
# $error (String) - already formatted
tool-node-not-added = Nodo non aggiunto: { $error }.
# $id (String) - already formatted; $start (String) - already formatted; $end (String) - already formatted
tool-member-added = Aggiunta l'asta { $id } dal nodo { $start } al nodo { $end }.
# $error (String) - already formatted
tool-member-not-added = Asta non aggiunta: { $error }.
tool-support-click-node = Fai clic su un nodo per assegnare un vincolo.
tool-nodal-load-click-node = Fai clic su un nodo per aggiungere il carico nodale.
tool-member-load-click-member = Fai clic su un'asta per aggiungere il carico sull'asta.
# $count (Number) - a count
tool-support-updated = Vincolo aggiornato su { $count ->
        [one] { $count } nodo
       *[other] { $count } nodi
    }.
# $id (String) - already formatted
tool-load-case-created = Creato il caso di carico { $id } per il nuovo carico.
# $error (String) - already formatted
tool-load-not-added = Carico non aggiunto: { $error }.
tool-load-no-target-node = Carico non aggiunto: il nodo di destinazione non esiste.
tool-load-no-target-member = Carico non aggiunto: l'asta di destinazione non esiste.
tool-error-load-outside-member = una posizione è fuori dall'asta, o la lunghezza caricata è vuota
# $id (String) - already formatted; $node (String) - already formatted; $case (String) - already formatted
tool-nodal-load-added = Aggiunto il carico nodale { $id } nel nodo { $node } (caso { $case }).
# $id (String) - already formatted; $member (String) - already formatted; $case (String) - already formatted
tool-member-load-added = Aggiunto il carico { $id } sull'asta { $member } (caso { $case }).
# $nodes (Number) - a count; $members (Number) - a count; $supports (Number) - a count; $nodal (Number) - a count; $member (Number) - a count
tool-deleted = Eliminati { $nodes ->
        [one] { $nodes } nodo
       *[other] { $nodes } nodi
    }, { $members ->
        [one] { $members } asta
       *[other] { $members } aste
    }, { $supports ->
        [one] { $supports } vincolo
       *[other] { $supports } vincoli
    }, { $nodal ->
        [one] { $nodal } carico nodale
       *[other] { $nodal } carichi nodali
    }, { $member ->
        [one] { $member } carico sull'asta
       *[other] { $member } carichi sulle aste
    }.
# $material (String) - already formatted; $section (String) - already formatted
tool-defaults-created = Creati i predefiniti "{ $material }" e "{ $section }" per le nuove aste.
# $material (String) - already formatted
tool-default-material-created = Creato il predefinito "{ $material }" per le nuove aste.
# $section (String) - already formatted
tool-default-section-created = Creata la predefinita "{ $section }" per le nuove aste.

## Why an edit was refused (shown after "…not added
tool-error-position-non-finite = la posizione non è un numero finito
tool-error-zero-length = entrambe le estremità sono nella stessa posizione (asta di lunghezza nulla)
# $id (String) - already formatted
tool-error-duplicate-member = l'asta { $id } collega già questi due nodi
# $id (String) - already formatted
tool-error-coincident = il nodo { $id } è già in quella posizione
tool-error-value-non-finite = un valore non è un numero finito
tool-error-all-zero = tutte le componenti sono nulle

## Model objects as named in the edit history
# $id (String) - already formatted
entity-node = nodo { $id }
# $id (String) - already formatted
entity-member = asta { $id }
# $id (String) - already formatted
entity-material = materiale { $id }
# $id (String) - already formatted
entity-section = sezione { $id }
# $id (String) - already formatted
entity-member-profile = profilo d'asta { $id }
# $id (String) - already formatted
entity-support = vincolo nel nodo { $id }
# $id (String) - already formatted
entity-load-case = caso di carico { $id }
# $id (String) - already formatted
entity-nodal-load = carico nodale { $id }
# $id (String) - already formatted
entity-member-load = carico sull'asta { $id }
# $id (String) - already formatted
entity-load-combination = combinazione di carico { $id }

## Undo and redo labels
history-nothing = niente
history-analysis-settings = modifica delle impostazioni di analisi
# $object (String) - already formatted
history-add-one = aggiungi { $object }
# $object (String) - already formatted
history-delete-one = elimina { $object }
# $object (String) - already formatted
history-edit-one = modifica { $object }
# $count (Number) - a count
history-add-many = aggiungi { $count ->
        [one] { $count } oggetto
       *[other] { $count } oggetti
    }
# $count (Number) - a count
history-delete-many = elimina { $count ->
        [one] { $count } oggetto
       *[other] { $count } oggetti
    }
# $count (Number) - a count
history-edit-many = modifica { $count ->
        [one] { $count } oggetto
       *[other] { $count } oggetti
    }

## Severity tags of the messages log
log-info = INFO
log-warning = AVVISO
log-error = ERRORE

## Splitting members into equal parts
split-title = Dividi aste
split-parts = Parti
split-button = Dividi
split-hint = Dividi in parti uguali: nuovi nodi tra di esse, svincoli d'estremità mantenuti alle estremità esterne, ogni carico passa sulle parti.
# $members (Number) - a count; $count (String) - already formatted
split-done = { $members ->
        [one] Divisa 1 asta in { $count } parti.
       *[other] Divise { $members } aste in { $count } parti ciascuna.
    }
# $max (String) - already formatted; $count (Number) - a count
split-error-count = Un'asta può essere divisa in 2–{ $max } parti, non { $count }.
# $member (String) - already formatted
split-error-short = L'asta { $member } è troppo corta per essere divisa in così tante parti.
# $node (String) - already formatted; $member (String) - already formatted
split-error-node = Il nodo { $node } si trova già dove l'asta { $member } verrebbe divisa; nulla è stato modificato.

## Merging and reversing members
# $count (Number) - a count
merge-done = { $count ->
        [one] Unita { $count } asta alla sua vicina.
       *[other] Unite { $count } aste alle loro vicine.
    }
# $first (String) - already formatted; $second (String) - already formatted
merge-error-adjacent = Le aste { $first } e { $second } non si incontrano in un nodo; nulla è stato unito.
# $node (String) - already formatted
merge-error-node = Il nodo { $node } è usato da un'altra asta, da un vincolo o da un carico; nulla è stato unito.
# $first (String) - already formatted; $second (String) - already formatted
merge-error-collinear = Le aste { $first } e { $second } non giacciono su una stessa retta; nulla è stato unito.
# $first (String) - already formatted; $second (String) - already formatted
merge-error-properties = Le aste { $first } e { $second } differiscono per tipo, materiale, sezione, profilo o teoria della trave; nulla è stato unito.
# $first (String) - already formatted; $second (String) - already formatted
merge-error-released = Le aste { $first } e { $second } non sono collegate rigidamente tra loro; nulla è stato unito.
merge-error-bow = Un'asta da unire ha una curvatura iniziale; nulla è stato unito.
# $first (String) - already formatted; $second (String) - already formatted
merge-error-thermal = Le aste { $first } e { $second } portano carichi termici diversi; nulla è stato unito.
# $count (Number) - a count
reverse-done = { $count ->
        [one] Invertita { $count } asta.
       *[other] Invertite { $count } aste.
    }

## Direction buttons of the load tools and the Remove support mode
load-direction-down = Verso il basso (−Y)
load-direction-up = Verso l'alto (+Y)
load-direction-right = Verso destra (+X)
load-direction-left = Verso sinistra (−X)
load-direction-components-hint = Passa tra i pulsanti di direzione e le componenti X e Y
load-moment-sign-hint = Positivo in senso antiorario
tool-support-remove-hint = Fai clic sui nodi per rimuoverne il vincolo
load-varying-start-hint = Intensità del carico all'inizio della lunghezza caricata
load-varying-end-hint = Intensità del carico alla fine della lunghezza caricata
