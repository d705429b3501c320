## Common buttons and fields of the editor windows
dialog-apply = Applica
dialog-cancel = Annulla
dialog-ok = OK
dialog-name = Nome
dialog-name-required = serve un nome

## Material editor
# $id (String) - already formatted
material-title = Materiale { $id }
material-new-title = Nuovo materiale
material-catalog = Catalogo materiali
material-family-steel = Acciaio
material-family-concrete = Calcestruzzo
material-family-timber = Legno
material-family-aluminium = Alluminio
material-family-masonry = Muratura
catalog-all-families = Tutte le famiglie
catalog-search-hint = Cerca…
catalog-no-match = Niente corrisponde al filtro.
material-young-modulus = Modulo di Young E
material-poisson-ratio = Coefficiente di Poisson ν
material-density = Densità ρ
material-thermal-expansion = Dilatazione termica α
material-thermal-expansion-hint = Coefficiente di dilatazione termica lineare. 0 significa non indicato: i carichi termici sulle aste di questo materiale vengono rifiutati.
material-problem-e = il modulo di Young E deve essere finito e positivo
material-problem-nu = il coefficiente di Poisson ν deve essere finito e compreso in (−1, 0.5)
material-problem-density = la densità ρ deve essere finita e non negativa
material-problem-alpha = la dilatazione termica α deve essere finita e non negativa
material-disclaimer = Elastico lineare isotropo idealizzato. Nessuna verifica di progetto.
# $id (String) - already formatted; $name (String) - already formatted
material-saved = Materiale { $id } "{ $name }" salvato.
# $error (String) - already formatted
material-not-saved = Materiale non salvato: { $error }.

## Cross-section editor
# $id (String) - already formatted
section-title = Sezione { $id }
section-new-title = Nuova sezione
section-rectangular = Rettangolare
section-circular = Circolare
section-generic = Generica (solo A e I)
section-i-profile = Profilo I / H
section-tapered-i = I ad ali inclinate (IPN)
section-channel = U (ali parallele)
section-t-section = Sezione a T
section-asymmetric-i = Trave composta (ali disuguali)
section-angle = Angolare (L)
section-top-flange-width = Larghezza ala superiore b_t
section-top-flange-thickness = Spessore ala superiore t_ft
section-bottom-flange-width = Larghezza ala inferiore b_b
section-bottom-flange-thickness = Spessore ala inferiore t_fb
section-leg-height = Lato verticale h
section-leg-width = Lato orizzontale b
section-leg-thickness = Spessore del lato t
section-built-up = Composta (parti impilate)
section-parts = Parti
section-parts-empty = Ancora nessuna parte: prepara una parte qui sotto e aggiungila.
section-part-draft = Parte da aggiungere
section-add-part = Aggiungi parte in alto
section-apply-to-part = Applica alla parte selezionata
section-stack-top = Sopra
section-stack-bottom = Sotto
section-place-left = Sinistra
section-place-right = Destra
section-center-x = Centra
section-rotate-part = Ruota di 90°
section-flip-y = Capovolgi verticalmente
section-flip-x = Capovolgi orizzontalmente
section-duplicate-part = Duplica
section-remove-part = Rimuovi
section-part-label = Etichetta
section-offset-x = Scostamento dx
section-offset-y = Scostamento dy
section-part-material = Materiale
section-part-member-material = Materiale dell'asta
section-composite-base = Composta con il materiale di base
section-stack-orientation = Intera pila
section-profile-catalog = Catalogo dei profili
profile-family-ipe = IPE
profile-family-hea = HEA
profile-family-heb = HEB
profile-family-ipn = IPN (ali inclinate)
profile-family-upe = UPE
profile-family-chs = Tubo / CHS
profile-family-shs = SHS
profile-family-rhs = RHS
profile-family-equal-angle = Angolare a lati uguali
profile-family-unequal-angle = Angolare a lati disuguali
section-auto-name = Nome automatico
section-auto-name-hint = Rinomina la sezione in base a forma e dimensioni.
section-orientation = Orientamento
section-rotated-90 = Ruotata di 90° (asse debole)
section-rotated-90-hint = Ruota la forma di un quarto di giro in senso antiorario, così l'asta si inflette attorno all'asse debole della sezione.
section-hollow-rectangular = Tubo rettangolare (RHS/SHS)
section-hollow-circular = Tubo circolare (CHS)
section-flange-width = Larghezza dell'ala b
section-web-thickness = Spessore dell'anima t_w
section-flange-thickness = Spessore dell'ala t_f
section-root-radius = Raggio di raccordo r
section-toe-radius = Raggio del bordo dell'ala r₂
section-flange-slope = Pendenza dell'ala
section-tapered-flange-thickness-hint = Misurato a un quarto della larghezza dell'ala dal suo bordo (EN 10365).
section-wall-thickness = Spessore di parete t
section-display-color = Colore di visualizzazione
section-custom-color = personalizzato
section-width = Larghezza b
section-height = Altezza h (piano di flessione)
section-diameter = Diametro d
section-area = Area A
section-inertia = Inerzia I
section-problem-rect = larghezza e altezza devono essere finite e positive
section-problem-circle = il diametro deve essere finito e positivo
section-problem-generic-area = l'area A deve essere finita e positiva
section-problem-generic-inertia = l'inerzia I deve essere finita e non negativa
section-problem-profile = le dimensioni devono essere positive, e ali, anima, pareti e raccordi devono stare nel contorno
section-problem-built-up = le parti non formano una sezione composta valida
section-problem-built-up-empty = una sezione composta richiede almeno una parte
# $n (String) - already formatted
section-problem-part = la parte { $n } ha dimensioni che non descrivono una forma valida
# $n (String) - already formatted
section-problem-part-offset = la parte { $n } ha uno scostamento che non è un numero finito
# $id (String) - already formatted; $name (String) - already formatted
section-saved = Sezione { $id } "{ $name }" salvata.
# $error (String) - already formatted
section-not-saved = Sezione non salvata: { $error }.

## Load combination editor
# $id (String) - already formatted
combination-title = Combinazione di carico { $id }
combination-new-title = Nuova combinazione di carico
combination-description = Descrizione
combination-factor = Coefficiente γ
combination-load-case = Caso di carico
# $case (String) - already formatted
combination-case-missing-entry = { $case } (mancante)
combination-remove = Rimuovi
combination-add-case = Aggiungi caso
combination-note = Sovrapposizione lineare Σ γ·caso, valida solo per questa analisi lineare. I coefficienti sono tuoi: nessuno proviene da una norma di progetto.
combination-no-cases = aggiungi almeno un caso di carico
# $case (String) - already formatted
combination-case-missing = il caso di carico { $case } non esiste
# $case (String) - already formatted
combination-case-repeated = il caso di carico { $case } compare più di una volta
# $case (String) - already formatted
combination-factor-not-finite = il coefficiente del caso di carico { $case } non è un numero finito
# $id (String) - already formatted; $name (String) - already formatted
combination-saved = Combinazione di carico { $id } "{ $name }" salvata.
# $error (String) - already formatted
combination-not-saved = Combinazione di carico non salvata: { $error }.

## Cross-section preview
section-preview-generic = Nessuna geometria: le caratteristiche sono inserite direttamente.
section-preview-invalid = Queste dimensioni non descrivono una forma valida.

## Member window
# $id (String) - already formatted
member-window-title = Asta { $id }
member-window-properties = Struttura e proprietà
member-window-loads = Carichi sull'asta
member-window-add-load = Aggiungi carico nel caso corrente
# $load (String) - already formatted
member-window-add-load-hint = Aggiunge a questa asta il carico dello strumento Carico sull'asta ({ $load }).
member-window-edit-material = Modifica materiale…
member-window-edit-section = Modifica sezione…
member-window-results = Risultati
member-window-no-results = Nessun risultato: esegui l'analisi per vedere le sollecitazioni di questa asta.
# $value (String) - already formatted; $at (String) - already formatted
member-window-min = min { $value } a { $at }
# $value (String) - already formatted; $at (String) - already formatted
member-window-max = max { $value } a { $at }
# $value (String) - already formatted; $at (String) - already formatted
member-window-deflection = Freccia massima { $value } a { $at }

## Combination sway imperfection and the member profile editor
combination-sway = Fuori piombo φ₀
combination-sway-hint = Fuori piombo globale della combinazione nell'analisi del secondo ordine (gli angoli dei suoi casi non sono usati).
combination-sway-too-large = Il fuori piombo deve essere minore di 0.5 rad in valore assoluto.
# $id (String) - already formatted
profile-title = Profilo d'asta { $id }
profile-new-title = Nuovo profilo d'asta
profile-base-material = Materiale di base
profile-default-theory = Teoria predefinita
profile-new-section = Nuova…
profile-edit-section = Modifica…
profile-new-material = Nuovo…
profile-color-hint = Il colore di visualizzazione della sezione: tutti i profili su questa sezione lo condividono. Il colore non influisce mai sui risultati.
profile-problem-section = scegli una sezione esistente
profile-problem-material = scegli un materiale esistente
# $id (String) - already formatted; $name (String) - already formatted
profile-saved = Profilo d'asta { $id } "{ $name }" salvato.
# $error (String) - already formatted
profile-not-saved = Profilo d'asta non salvato: { $error }.
