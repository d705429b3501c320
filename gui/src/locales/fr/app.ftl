## Menus, window titles and application-wide messages
menu-file = Fichier
menu-edit = Édition
menu-analysis = Calcul
menu-view = Affichage
menu-settings = Réglages
menu-geometry = Géométrie
menu-help = Aide
menu-help-about = À propos de Quillbeam
menu-analysis-run = Lancer le calcul statique
menu-file-new = Nouveau
menu-file-example = Ouvrir le projet d'exemple
menu-file-example-hint = Un hall industriel complet : profilés du catalogue, cinq cas de charge et cinq combinaisons
menu-file-open = Ouvrir…
menu-file-save = Enregistrer
menu-file-save-as = Enregistrer sous…
menu-file-export-svg = Exporter en SVG…
menu-file-export-report = Exporter le rapport (DOCX)…
menu-file-quit = Quitter
# $what (String) - already formatted
menu-edit-undo = Annuler { $what }
menu-edit-undo-empty = Annuler
# $what (String) - already formatted
menu-edit-redo = Rétablir { $what }
menu-edit-redo-empty = Rétablir
menu-edit-copy = Copier
menu-edit-paste = Coller
menu-edit-paste-offset = Décalage du collage
menu-edit-autosave = Enregistrer automatiquement une copie de récupération
menu-edit-autosave-hint = Chaque minute tant qu'il y a des modifications non enregistrées, à côté du fichier du projet
menu-view-fit = Ajuster la vue
menu-view-3d = Vue 3D
menu-view-zoom-in = Zoom avant
menu-view-zoom-out = Zoom arrière
menu-view-grid = Afficher la grille
menu-view-node-labels = Étiquettes des nœuds
menu-view-member-labels = Étiquettes des barres
menu-view-dimensions = Lignes de cote
menu-view-dimensions-hint = Distances entre les coordonnées des nœuds, tracées sous le modèle et à sa gauche
menu-view-callouts = Bulles de résultats
menu-view-callouts-hint = Afficher les bulles des résultats épinglés ; les masquer conserve les épingles
toolbar-show = Afficher
toolbar-show-hint = Ce que montre le dessin : grille, étiquettes, lignes de cote, bulles et charges
toolbar-show-loads = Charges
menu-view-theme-system = Thème du système
menu-view-light = Thème clair
menu-view-dark = Thème sombre
menu-view-settings = Réglages…
menu-view-units = Unités d'affichage…
menu-view-member-window-on-click = Ouvrir la fenêtre de la barre au clic
menu-view-member-window-on-click-hint = Sans cette option, double-cliquez sur une barre pour ouvrir sa fenêtre.
menu-analysis-auto-solve = Calcul automatique
# $error (String) - already formatted
auto-solve-failed = Calcul automatique : le calcul a échoué ({ $error }). Les résultats restent masqués jusqu'à ce que le modèle soit de nouveau valide ; voir Diagnostic.
auto-solve-unavailable = Le calcul automatique n'a pas pu démarrer de tâche de fond et a été désactivé ; utilisez Calculer (F5).
menu-geometry-split = Diviser les barres sélectionnées…
menu-geometry-split-disabled = Sélectionnez d'abord une ou plusieurs barres
menu-geometry-merge = Fusionner les barres sélectionnées
menu-geometry-merge-hint = Réunit des barres alignées qui se rejoignent en un nœud que rien d'autre n'utilise ; les charges passent sur la barre fusionnée.
menu-geometry-merge-disabled = Sélectionnez d'abord deux barres ou plus
menu-geometry-reverse = Inverser le sens de la barre
menu-geometry-reverse-hint = Échange les nœuds origine et extrémité. Les relâchements et les charges sont retournés avec elle, la structure reste donc la même ; les axes locaux et les signes des diagrammes s'inversent.
context-assign-profile = Affecter un profil
menu-geometry-truss = Générer un treillis…
truss-title = Générer un treillis
truss-style = Type de treillis
truss-span = Portée (L)
truss-height = Hauteur (H)
truss-panels = Panneaux
truss-origin = Origine
truss-connections = Assemblages
truss-add-supports = Ajouter un appui fixe et un appui mobile
truss-generate = Générer
# $nodes (String) - already formatted; $members (String) - already formatted
truss-preview-summary = { $nodes } nœuds, { $members } barres
# $style (String) - already formatted; $nodes (String) - already formatted; $members (String) - already formatted
truss-generated = Treillis { $style } généré : { $nodes } nœuds, { $members } barres.
menu-view-panel-left = Panneau du projet
menu-view-panel-right = Panneau des propriétés
menu-view-panel-bottom = Panneau inférieur
# $version (String) - already formatted
app-started = Quillbeam { $version } démarré.
about-summary = Calcul de structures 2D : poutres, treillis et portiques.
# $version (String) - already formatted
about-version = Version { $version }
about-developer = Développeur
about-copy-email = Copier l'adresse e-mail
about-close = Fermer
tab-messages = Messages
tab-results = Résultats
tab-diagnostics = Diagnostic
# $errors (Number) - a count; $warnings (Number) - a count
tab-diagnostics-counts = { $errors ->
        [one] 1 erreur
       *[other] { $errors } erreurs
    }, { $warnings ->
        [one] 1 avertissement
       *[other] { $warnings } avertissements
    }
settings-title = Réglages
settings-language = Langue
# $language (String) - already formatted
settings-language-system = Système ({ $language })
# $error (String) - already formatted
settings-not-saved = Réglages non enregistrés : { $error }.
# $path (String) - already formatted; $error (String) - already formatted
settings-invalid-file = Le fichier de réglages { $path } est invalide ({ $error }) ; valeurs par défaut utilisées.
# $path (String) - already formatted; $error (String) - already formatted
settings-unreadable-file = Impossible de lire les réglages { $path } ({ $error }) ; valeurs par défaut utilisées.
settings-appearance = Apparence
settings-appearance-hint-light = Couleurs du thème clair (chaque thème garde les siennes). Les couleurs principale et secondaire atténuée colorent aussi les boutons. Les couleurs de survol et de sélection du dessin restent toujours inchangées.
settings-appearance-hint-dark = Couleurs du thème sombre (chaque thème garde les siennes). Les couleurs principale et secondaire atténuée colorent aussi les boutons. Les couleurs de survol et de sélection du dessin restent toujours inchangées.
settings-primary = Boutons principaux
settings-secondary = Boutons secondaires
settings-theme = Thème
settings-nodal-load-display = Affichage des forces nodales
settings-nodal-load-resultant = Une seule flèche orientée
settings-nodal-load-components = Flèches Fx / Fy séparées
settings-preview = Boutons
settings-preview-primary = Principal
settings-preview-secondary = Secondaire
settings-dimming = Atténuation du secondaire
settings-frames = Barres de portique
settings-trusses = Barres de treillis
settings-supports = Appuis
settings-loads = Charges
settings-nodes = Nœuds
settings-deformed = Déformée
settings-labels = Étiquettes
settings-grid = Grille
settings-reset = Réinitialiser
settings-reset-all = Tout réinitialiser
settings-done = Terminé
settings-tab-general = Général
settings-tab-canvas = Couleurs du dessin
settings-tab-ui = Boutons et interface
settings-section-behavior = Comportement
settings-reset-color = Valeur par défaut
settings-units = Unités d'affichage de ce projet…

## Display units window
units-title = Unités d'affichage
units-hint = Comment les valeurs sont affichées et saisies. Le modèle est stocké en SI : changer d'unités ne modifie jamais ni le modèle ni les résultats.
units-preset-structural = Structure (m, kN, mm, cm², MPa)
units-preset-structural-gpa = Structure, GPa
units-preset-fine = Détails fins (mm, N, MPa)
units-preset-si = SI pur (m, N, Pa)
units-length = Longueur, coordonnées
units-section-dimension = Dimensions de section
units-area = Aire de section
units-inertia = Moment d'inertie
units-force = Force
units-moment = Moment
units-distributed-load = Charge répartie
units-stress = Contrainte, E
units-displacement = Déplacement
units-rotation = Rotation
settings-custom = Personnalisé

## File workflows and their messages
file-filter-name = Projet Quillbeam
file-new-project = Nouveau projet.
# $path (String) - already formatted; $error (String) - already formatted
file-open-failed = Impossible d'ouvrir { $path } : { $error }
# $path (String) - already formatted; $nodes (Number) - a count; $members (Number) - a count
file-opened = { $path } ouvert ({ $nodes ->
        [one] { $nodes } nœud
       *[other] { $nodes } nœuds
    }, { $members ->
        [one] { $members } barre
       *[other] { $members } barres
    }).
file-validation-clean = La vérification du modèle n'a trouvé aucun problème.
# $path (String) - already formatted
file-recovery-exists = Une copie de récupération d'une session précédente existe : { $path }. Ouvrez-la pour récupérer le travail non enregistré ; elle n'est jamais chargée automatiquement.
# $path (String) - already formatted
file-saved = { $path } enregistré.
# $path (String) - already formatted; $error (String) - already formatted
file-save-failed = Impossible d'enregistrer { $path } : { $error }
# $error (String) - already formatted
file-autosave-failed = Échec de l'enregistrement automatique : { $error }. Enregistrez le projet pour conserver vos modifications.
# $path (String) - already formatted
file-autosave-paused = Enregistrement automatique suspendu : { $path } est une copie de récupération d'une session précédente. Ouvrez-la ou supprimez-la pour reprendre l'enregistrement automatique.
file-unsaved-title = Modifications non enregistrées
# $name (String) - already formatted
file-unsaved-text = "{ $name }" a des modifications non enregistrées.
file-unsaved-save = Enregistrer
file-unsaved-discard = Abandonner les modifications
file-unsaved-cancel = Annuler
file-error-title = Erreur
file-error-ok = OK
file-opening-title = Ouverture du projet
# $path (String) - already formatted; $seconds (Number) - whole seconds since the read began
file-opening-text = Lecture et vérification de { $path }… { $seconds } s

## Edit commands
# $nodes (Number) - a count; $members (Number) - a count
edit-clipboard-text = Sélection Quillbeam : { $nodes ->
        [one] { $nodes } nœud
       *[other] { $nodes } nœuds
    }, { $members ->
        [one] { $members } barre
       *[other] { $members } barres
    }
# $nodes (Number) - a count; $members (Number) - a count
edit-copied = { $nodes ->
        [one] { $nodes } nœud
       *[other] { $nodes } nœuds
    } et { $members ->
        [one] { $members } barre copiée
       *[other] { $members } barres copiées
    }.
edit-copy-nothing = Rien à copier : sélectionnez des nœuds ou des barres.
edit-copy-pick-base = Cliquez le point d'insertion de la copie (Échap pour annuler)
edit-paste-pick-target = Cliquez où coller (Échap pour annuler)
# $nodes (Number) - a count; $members (Number) - a count
edit-pasted = { $nodes ->
        [one] { $nodes } nœud
       *[other] { $nodes } nœuds
    } et { $members ->
        [one] { $members } barre collée
       *[other] { $members } barres collées
    }.
# $count (Number) - a count
edit-paste-skipped-members = ({ $count ->
        [one] { $count } barre ignorée
       *[other] { $count } barres ignorées
    } : matériau ou section supprimé)
# $count (Number) - a count
edit-paste-added-loads = { $count ->
        [one] { $count } charge ajoutée.
       *[other] { $count } charges ajoutées.
    }
edit-paste-non-finite = Échec du collage : le décalage donne des coordonnées non finies.
# $count (Number) - a count
edit-paste-skipped-loads = { $count ->
        [one] { $count } charge de cas de charge supprimés n'a pas été collée.
       *[other] { $count } charges de cas de charge supprimés n'ont pas été collées.
    }
# $error (String) - already formatted
edit-paste-failed = Échec du collage : { $error }.
# $what (String) - already formatted
edit-undone = Annulé : { $what }.
# $what (String) - already formatted
edit-redone = Rétabli : { $what }.
# $error (String) - already formatted
edit-undo-failed = Échec de l'annulation : { $error }. L'historique des modifications a été vidé.
# $error (String) - already formatted
edit-redo-failed = Échec du rétablissement : { $error }. L'historique des modifications a été vidé.

## Analysis run messages
analysis-nothing-to-run = Calcul non lancé : le modèle n'a aucun cas de charge actif et aucune combinaison de charges.
# $cases (Number) - a count; $combinations (Number) - a count
analysis-finished = Calcul statique linéaire terminé : { $cases ->
        [one] { $cases } cas de charge actif
       *[other] { $cases } cas de charge actifs
    }, { $combinations ->
        [one] { $combinations } combinaison de charges
       *[other] { $combinations } combinaisons de charges
    }, vérifications d'équilibre satisfaites.
# $error (String) - already formatted
analysis-failed = Échec du calcul : { $error }.

## Export SVG window
export-title = Exporter en SVG
export-labels = Étiquettes des nœuds et des barres
export-loads = Charges du cas de charge courant
export-loads-combination-hint = Les combinaisons n'ont pas de cas de charge unique, les flèches de charge ne sont donc pas dessinées.
export-deformed = Déformée
export-reactions = Réactions
export-diagram = Diagramme
export-diagram-none = aucun
export-no-results = Pas de résultats à jour : lancez le calcul pour les exporter.
# $mode (String) - already formatted; $alpha (String) - already formatted
export-buckling-mode = Export du mode de flambement élastique { $mode } (α_cr = { $alpha }). Passez à "Résultat statique" dans l'onglet Résultats pour exporter les diagrammes statiques.
export-theme = Thème
export-theme-color = Couleur
export-theme-print = Impression (noir)
export-page = Page
export-width = L
export-height = H
export-confirm = Exporter…
export-cancel = Annuler
export-filter-name = Dessin SVG
# $path (String) - already formatted
export-done = { $path } exporté.
# $path (String) - already formatted; $error (String) - already formatted
export-failed = Impossible d'écrire { $path } : { $error }

## Export report window
report-title = Exporter le rapport (DOCX)
report-results-current = Le rapport utilise les résultats de calcul à jour.
report-results-will-run = Pas de résultats à jour : le calcul est lancé avant l'écriture du rapport.
report-figures = Dessins (géométrie, charges, déformée, N/V/M)
report-buckling = Résultat du flambement élastique
report-buckling-none = Lancez le flambement élastique (menu Calcul) pour l'inclure.
report-filter-name = Document Word
report-analysis-failed = Le calcul a échoué, aucun rapport n'a donc été écrit. Voir Messages et Diagnostic.

## Analysis settings and elastic buckling
menu-analysis-buckling = Lancer le flambement élastique
menu-analysis-settings = Paramètres de calcul…
analysis-settings-title = Paramètres de calcul
analysis-settings-theory = Théorie
analysis-first-order = Linéaire au premier ordre
analysis-second-order = Second ordre (P-Δ / P-δ)
analysis-settings-second-order-note = Le second ordre résout l'équilibre sur la structure déformée (rotations modérées uniquement) et calcule chaque combinaison de charges directement ; les résultats ne sont jamais superposés. Les imperfections n'agissent qu'au second ordre.
analysis-settings-max-iterations = Nombre maximal d'itérations
analysis-settings-subdivisions = Parties par barre
analysis-settings-subdivisions-hint = Chaque barre est divisée en autant d'éléments pour le calcul au second ordre et le flambement élastique ; davantage de parties suivent mieux la déformée.
analysis-settings-displacement-tolerance = Tolérance sur les déplacements
analysis-settings-residual-tolerance = Tolérance sur le résidu
buckling-nothing-to-run = Aucun cas de charge ni aucune combinaison à calculer au flambement.
# $modes (String) - already formatted; $alpha (String) - already formatted
buckling-finished = Flambement élastique : { $modes } mode(s), plus petit coefficient de charge critique α_cr = { $alpha }.
buckling-no-compression = Pas de coefficient de charge critique : aucune barre n'est comprimée.
# $error (String) - already formatted
buckling-failed = Échec du flambement élastique : { $error }

## Default names of new items
name-rect = Rect
name-round = Rond
name-generic = Générique
name-taper = variable
name-girder = PRS
name-top = haut
name-bottom = bas
name-web = âme
name-pipe = Tube
name-built-up = Composée
name-minor-axis = axe faible
# $id (String) - already formatted
name-load-case = Cas de charge { $id }
# $id (String) - already formatted
name-combination = Combinaison { $id }
name-profile = Profil

## Right-click menus of the canvas and the project tree, and the example project
context-draw-member = Tracer une barre d'ici
context-member-window = Fenêtre de la barre…
tree-context-center = Centrer sur le dessin
tree-context-delete = Supprimer
# $name (String) - already formatted
file-example-opened = Projet d'exemple « { $name } » ouvert. Il n'est enregistré nulle part tant que vous ne l'enregistrez pas.
# $error (String) - already formatted
file-example-failed = L'exemple intégré n'a pas pu être ouvert : { $error }
