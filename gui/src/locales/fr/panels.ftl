## Workflow stages
stage-geometry = Géométrie
stage-geometry-hint = Définir les nœuds, les barres, les profils et la grille d'accrochage (1)
stage-supports = Appuis
stage-supports-hint = Affecter les conditions aux limites, les ressorts et les tassements (2)
stage-loads = Charges
stage-loads-hint = Définir les cas de charge, les combinaisons et les charges nodales et sur barres (3)
stage-results = Résultats
stage-results-hint = Examiner la déformée, les diagrammes N/V/M, les réactions et les tableaux (4)
stage-more-options = Options…
stage-load-options = Options des charges…

## Toolbar
toolbar-solve = Calculer
toolbar-solve-hint = Lancer le calcul statique (premier ou second ordre, selon les paramètres de calcul) de tous les cas de charge actifs et de toutes les combinaisons
toolbar-fit-hint = Ajuster la vue
toolbar-view-2d = 2D
toolbar-view-3d = 3D
toolbar-view-mode-hint = Basculer entre l'éditeur 2D et la vue 3D en lecture seule
toolbar-tools-3d = Les outils d'édition fonctionnent dans la vue 2D (touche V)
toolbar-2d-only = S'applique à la vue 2D (touche V)
toolbar-zoom-in = Zoom avant
toolbar-zoom-out = Zoom arrière
toolbar-grid = Afficher la grille
toolbar-grid-spacing = Pas de la grille
toolbar-grid-origin = Grille (0,0)
toolbar-grid-origin-hint = Déplacer l'origine (0, 0) de la grille d'accrochage sans déplacer les nœuds du modèle
toolbar-grid-origin-pick = Choisir sur le dessin
toolbar-grid-origin-reset = Réinitialiser (0, 0)
inspector-set-grid-origin = Placer ici le (0, 0) de la grille
inspector-label = Symbole / étiquette
inspector-label-hint = Symbole personnalisé facultatif (p. ex. A, C1, B2) ; laisser vide pour l'identifiant par défaut
inspector-section-coords = Coordonnées
inspector-section-support = Appui et liaisons
inspector-support-angle = Angle
inspector-support-angle-hint = Rotation antihoraire des axes locaux de l'appui (x', y') par rapport aux axes globaux (X, Y)
inspector-support-align-member = Aligner sur la barre
inspector-section-springs = Ressorts et tassement
inspector-section-profile = Profil et matériau
inspector-section-split = Diviser la barre
inspector-section-loads = Charges appliquées
inspector-section-internal-forces = Efforts internes (N / V / M)
member-forces-no-loads = Aucune charge sur cette barre.
member-forces-add-load = Ajouter une charge
member-forces-clear-loads = Tout supprimer
load-select-all = Tout sélectionner
load-select-none = Effacer la sélection
# $count (Number) - a count
load-delete-selected = Supprimer ({ $count })
load-clear-case = Supprimer les charges
# $count (Number) - a count; $case (String) - already formatted
load-clear-case-hint = Supprimer les { $count } charge(s) de { $case } (Ctrl+Z pour annuler)
# $count (Number) - a count
load-cleared-log = { $count } charge(s) supprimée(s).
member-forces-no-results = Lancez Calculer pour examiner les efforts internes.
member-forces-col-qty = Grandeur
member-forces-col-start = Origine
member-forces-col-end = Extrémité
member-forces-col-min = Min
member-forces-col-max = Max
member-forces-station = Valeur en x :
member-forces-deflection = Flèche v(x)
member-forces-axial-disp = Déplacement axial u(x)
status-prompt-grid-origin = Origine de la grille : cliquez un nœud ou un point pour fixer le (0, 0) de la grille (Échap ou clic droit pour annuler)
toolbar-auto-solve = Calcul automatique : relancer le calcul en arrière-plan après chaque modification
toolbar-labels = Étiquettes des nœuds et des barres
toolbar-snap-nodes = Accrocher aux nœuds
toolbar-snap-grid = Accrocher à la grille
toolbar-loads = Charges
toolbar-loads-hint = Afficher les charges du cas de charge courant
toolbar-panel-left = Panneau du projet
toolbar-panel-right = Panneau des propriétés
toolbar-panel-bottom = Panneau des messages, résultats et diagnostics

## Status bar
status-prompt-select = Sélection : cliquez ou tracez un cadre, Maj+clic ajoute ou retire
status-prompt-node = Nœud : cliquez pour placer un nœud
status-prompt-member-start = Barre : cliquez le nœud ou le point d'origine
status-prompt-member-end = Barre : cliquez le nœud ou le point d'extrémité (Échap pour terminer)
status-prompt-support = Appui : cliquez un nœud pour lui affecter l'appui
status-prompt-nodal-load = Charge nodale : cliquez un nœud pour ajouter la charge
status-prompt-member-load = Charge sur barre : cliquez une barre pour ajouter la charge
status-prompt-3d = Vue 3D (lecture seule) : glisser pour tourner, clic droit ou Maj+glisser pour déplacer, cliquer pour sélectionner, V pour la 2D
status-units-hint = Changer les unités d'affichage (Affichage > Unités d'affichage…)
status-zoom-hint = Cliquez pour ajuster le modèle à la vue (Origine)
status-analysis-hint-results = Afficher l'onglet Résultats
status-analysis-hint-diagnostics = Afficher l'onglet Diagnostic
# $force (String) - already formatted; $length (String) - already formatted
status-units = Unités : { $force }, { $length }
# $grid (String) - already formatted
status-grid = Grille : { $grid }
status-grid-off = désactivée
# $spacing (String) - already formatted; $shown (String) - already formatted
status-grid-shown = { $spacing } (affichée { $shown })
# $percent (String) - already formatted
status-zoom = Zoom : { $percent }%
# $id (String) - already formatted
status-snap-node = nœud { $id }
status-snap-grid = grille
status-snap-free = libre
# $status (String) - already formatted
status-analysis = Calcul : { $status }
status-analysis-not-run = non lancé
status-analysis-stale = périmé (modèle modifié)
status-analysis-current = à jour
status-analysis-failed = échec
status-analysis-solving = calcul en cours…

## Project tree
tree-title = Projet
tree-nodes = Nœuds
tree-members = Barres
tree-materials = Matériaux
tree-sections = Sections
tree-nodes-empty = Aucun nœud : utilisez l'outil Nœud (N) et cliquez avec lui sur le dessin.
tree-members-empty = Aucune barre : utilisez l'outil Barre (M) entre deux points.
tree-materials-empty = Aucun matériau : ajoutez-en un depuis le catalogue ou à la main.
tree-sections-empty = Aucune section : ajoutez-en une depuis le catalogue de profilés ou à la main.
tree-edit = Modifier
tree-delete = Supprimer
tree-add-material = Ajouter un matériau…
tree-member-profiles = Profils de barres
tree-member-profiles-empty = Aucun profil : un profil affecte une section et un matériau en une seule étape.
tree-add-member-profile = Ajouter un profil…
# $id (String) - already formatted; $name (String) - already formatted
tree-member-profile-deleted = Profil de barre { $id } "{ $name }" supprimé.
tree-add-section = Ajouter une section…
# $id (String) - already formatted; $name (String) - already formatted
tree-material-deleted = Matériau { $id } "{ $name }" supprimé.
# $id (String) - already formatted; $name (String) - already formatted
tree-section-deleted = Section { $id } "{ $name }" supprimée.
tree-support-fixed = encastrement
tree-support-pinned = articulation
tree-support-roller-x = appui simple X
tree-support-roller-y = appui simple Y
tree-support-elastic = élastique
# $base (String) - already formatted
tree-support-with-springs = { $base } + ressorts
# $restraints (String) - already formatted
tree-support-custom = appui { $restraints }

## Load cases and load lists in the project tree
load-cases-title = Cas de charge
load-cases-none = aucun
load-cases-category = Catégorie
load-cases-inactive = inactif
load-cases-category-dead = Permanente
load-cases-category-live = Exploitation
load-cases-category-snow = Neige
load-cases-category-wind = Vent
load-cases-category-custom = Autre
load-cases-current-hint = Cas courant : les nouvelles charges y vont et le dessin le montre
load-cases-empty = Aucun cas de charge : un cas est créé avec la première charge.
load-cases-delete = Supprimer
load-cases-active = actif
load-cases-active-hint = Calculé par Calcul > Lancer
load-cases-self-weight = poids propre
load-cases-self-weight-hint = Ajoute ρ·A·g de chaque barre, généré au calcul
load-cases-add = Ajouter un cas de charge
# $id (String) - already formatted
load-cases-added = Cas de charge { $id } ajouté.
# $id (String) - already formatted; $nodal (Number) - a count; $member (Number) - a count
load-cases-deleted = Cas de charge { $id } supprimé avec { $nodal ->
        [one] { $nodal } charge nodale
       *[other] { $nodal } charges nodales
    } et { $member ->
        [one] { $member } charge sur barre
       *[other] { $member } charges sur barres
    }.
load-cases-nodal-loads = Charges nodales
load-cases-member-loads = Charges sur barres
# $id (String) - already formatted; $node (String) - already formatted; $case (String) - already formatted; $values (String) - already formatted
load-cases-nodal-row = { $id }  { $node }  cas { $case } : { $values }
# $id (String) - already formatted; $member (String) - already formatted; $case (String) - already formatted; $values (String) - already formatted; $axes (String) - already formatted
load-cases-member-row = { $id }  { $member }  cas { $case } : { $values } { $axes }
# $id (String) - already formatted; $member (String) - already formatted; $case (String) - already formatted; $values (String) - already formatted
load-cases-member-row-thermal = { $id }  { $member }  cas { $case } : { $values }
load-cases-axes-global = global
load-cases-axes-projected = projeté
load-cases-axes-local = local
# $id (String) - already formatted
load-cases-nodal-deleted = Charge nodale { $id } supprimée.
# $id (String) - already formatted
load-cases-member-deleted = Charge sur barre { $id } supprimée.
load-cases-no-loads = Aucune charge : utilisez l'outil Charge nodale (L) ou Charge sur barre (Q).

## Load combinations in the project tree
load-combinations-title = Combinaisons de charges
load-combinations-empty = Aucune combinaison : ajoutez-en une à partir des cas de charge.
load-combinations-edit = Modifier
load-combinations-delete = Supprimer
load-combinations-add = Ajouter une combinaison de charges…
# $id (String) - already formatted; $name (String) - already formatted
load-combinations-deleted = Combinaison de charges { $id } "{ $name }" supprimée.
# $factor (String) - already formatted; $case (String) - already formatted
load-combinations-term = { $factor } × cas { $case }
load-combinations-no-terms = aucun cas de charge

## Inspector
inspector-tool = Outil
# $id (String) - already formatted; $name (String) - already formatted
inspector-load-case = Cas de charge { $id } { $name }
inspector-properties = Propriétés
inspector-nothing-selected = Rien de sélectionné.
inspector-results-view = Vue des résultats
inspector-node = Nœud
inspector-results-not-run = Pas encore de résultats : lancez le calcul pour voir la déformée, les diagrammes et les réactions.
inspector-results-stale = Le modèle a changé depuis le calcul : relancez-le pour voir les résultats.
inspector-results-failed = Le calcul a échoué : voir l'onglet Diagnostic, corrigez le modèle et relancez le calcul.
inspector-support = Appui
inspector-support-none = aucun
inspector-support-free = Libre
# $error (String) - already formatted
inspector-not-moved = Non déplacé : { $error }.
# $error (String) - already formatted
inspector-length-unavailable = indisponible ({ $error })
inspector-member = Barre
inspector-start-node = Nœud origine
inspector-end-node = Nœud extrémité
inspector-length = Longueur
inspector-profile = Profil
inspector-no-profile = Aucun
inspector-material = Matériau
inspector-section = Section
inspector-missing = manquant
inspector-mixed = <mixte>
# $count (Number) - a count
inspector-bulk-members = { $count ->
        [one] { $count } barre
       *[other] { $count } barres
    }
# $count (Number) - a count
inspector-bulk-nodes = { $count ->
        [one] { $count } nœud — appui
       *[other] { $count } nœuds — appui
    }

## Inspector
# $case (String) - already formatted
load-editor-case-missing = cas { $case } (manquant)
# $case (String) - already formatted; $name (String) - already formatted
load-editor-case = cas { $case } { $name }
# $count (Number) - a count
load-editor-nodal-count = Charges nodales : { $count }
# $count (Number) - a count
load-editor-member-count = Charges sur barres : { $count }
# $id (String) - already formatted; $case (String) - already formatted
load-editor-load = Charge { $id } · { $case }
load-editor-delete = Supprimer la charge
load-editor-global = Global
load-editor-projected = Projeté
load-editor-local = Local

## Results tab and Results view controls
results-not-run = Pas de résultats. Calcul > Lancer le calcul statique (F5) calcule chaque cas de charge actif et chaque combinaison de charges.
results-run = Lancer le calcul
results-stale = Les résultats sont périmés : le modèle a changé après le calcul. Relancez le calcul pour voir les résultats.
# $old (String) - already formatted; $current (String) - already formatted
results-stale-revision = Les résultats sont périmés : le modèle a changé après le calcul (résultats pour la révision { $old } du modèle, le modèle en est maintenant à { $current }). Relancez le calcul pour voir les résultats.
# $error (String) - already formatted
results-failed-with = Le calcul a échoué : { $error }. Il n'existe aucun résultat pour ce modèle.
results-failed = Le calcul a échoué. Il n'existe aucun résultat pour ce modèle.
results-summary = Synthèse
results-reactions-note = Σ : somme des réactions ; Mz sommé par rapport à l'origine globale.
# $id (String) - already formatted; $name (String) - already formatted
results-title-case = Cas de charge { $id } { $name }
# $id (String) - already formatted; $name (String) - already formatted
results-title-combination = Combinaison { $id } { $name }
results-table-displacements = Déplacements
results-table-reactions = Réactions
results-table-member-forces = Efforts dans les barres
results-col-node = Nœud
results-col-support = Appui
results-col-member = Barre
# $quantity (String) - already formatted; $unit (String) - already formatted
results-col-min = { $quantity } min [{ $unit }]
# $quantity (String) - already formatted; $unit (String) - already formatted
results-col-max = { $quantity } max [{ $unit }]
# $quantity (String) - already formatted; $unit (String) - already formatted
results-col-start = { $quantity } origine [{ $unit }]
# $quantity (String) - already formatted; $unit (String) - already formatted
results-col-end = { $quantity } extrémité [{ $unit }]
results-reactions-sum = Σ (Mz par rapport à l'origine)
results-copy-tsv = Copier en TSV
results-copy-tsv-hint = Valeurs séparées par des tabulations, en pleine précision, pour les tableurs
results-unsorted = Non trié
results-sort-hint = Cliquez pour trier
results-max-nodal-displacement = Déplacement nodal maximal
results-max-member-deflection = Flèche maximale de barre
# $quantity (String) - already formatted
results-max-abs = Max |{ $quantity }|
# $value (String) - already formatted; $node (String) - already formatted
results-at-node = { $value } au nœud { $node }
# $value (String) - already formatted; $member (String) - already formatted; $x (String) - already formatted
results-in-member = { $value } dans la barre { $member } à x = { $x }
# $fx (String) - already formatted; $fy (String) - already formatted; $mz (String) - already formatted; $point (String) - already formatted; $force (String) - already formatted; $moment (String) - already formatted; $algebraic (String) - already formatted; $tolerance (String) - already formatted; $revision (String) - already formatted
results-equilibrium = Équilibre vérifié : ΣFx = { $fx }, ΣFy = { $fy }, ΣMz = { $mz } par rapport à { $point } ; relatif force { $force }, moment { $moment }, résidu algébrique { $algebraic } (tolérance { $tolerance }) ; révision du modèle { $revision }.
results-deformed = Déformée
results-reactions = Réactions
results-diagram-none = aucun
results-diagram-size = taille du diagramme
results-auto-scale = Auto
# $scale (String) - already formatted
results-deformation-auto = déformée ×{ $scale }
results-deformation-manual = déformée ×
results-diagram-note = N, V tracés vers le +y local ; M du côté tendu. Les échelles n'affectent que le dessin.
results-current-case = Cas de charge courant
results-show = Afficher

## Diagnostics tab
diagnostics-show = Afficher
diagnostics-errors = erreurs
diagnostics-warnings = avertissements
# $error (String) - already formatted
diagnostics-analysis-failed = Échec du calcul : { $error }.
# $errors (Number) - a count; $warnings (Number) - a count
diagnostics-validation-summary = Vérification du modèle : { $errors ->
        [one] { $errors } erreur
       *[other] { $errors } erreurs
    }, { $warnings ->
        [one] { $warnings } avertissement
       *[other] { $warnings } avertissements
    }.
diagnostics-col-code = Code
diagnostics-col-object = Objet
diagnostics-col-message = Message
diagnostics-focus-hint = Sélectionner et montrer sur le dessin

## Member load form
member-load-uniform = Uniforme, toute la barre
member-load-partial = Uniforme, partie de la barre
member-load-linear = Linéairement variable
member-load-force = Force ponctuelle
member-load-moment = Moment ponctuel
member-load-thermal = Variation de température
member-load-delta-t = ΔT uniforme
member-load-delta-t-gradient = ΔT face +y − face −y
member-load-start = Début (depuis le nœud de départ)
member-load-end = Fin (depuis le nœud de départ)
member-load-position = Position (depuis le nœud de départ)
member-load-at-start = au début
member-load-at-end = à la fin
# $q (String) - already formatted
member-load-summary-uniform = uniforme { $q }
# $from (String) - already formatted; $to (String) - already formatted; $q (String) - already formatted
member-load-summary-partial = { $from } à { $to } : { $q }
# $from (String) - already formatted; $to (String) - already formatted; $q1 (String) - already formatted; $q2 (String) - already formatted
member-load-summary-linear = { $from } à { $to } : { $q1 } à { $q2 }
# $at (String) - already formatted; $f (String) - already formatted
member-load-summary-force = force à { $at } : { $f }
# $at (String) - already formatted; $m (String) - already formatted
member-load-summary-moment = moment à { $at } : { $m }
# $uniform (String) - already formatted; $gradient (String) - already formatted
member-load-summary-thermal = ΔT { $uniform }, gradient { $gradient }

## Member analysis options and end connections
inspector-theory = Théorie des poutres
inspector-euler-bernoulli = Euler–Bernoulli
inspector-euler-bernoulli-hint = Sans déformation d'effort tranchant : les sections planes restent normales à l'axe.
inspector-timoshenko = Timoshenko
inspector-timoshenko-hint = Ajoute la déformation d'effort tranchant par l'aire de cisaillement de la section et G = E / (2(1 + ν)). Nécessite une section avec géométrie.
conn-title = Liaisons d'extrémité
conn-hint = Ce que chaque extrémité de barre transmet à son nœud. Articulée–articulée est une barre de treillis : sur une section sans inertie, seul EA est nécessaire.
conn-rigid-rigid = Encastrée–Encastrée
conn-rigid-pinned = Encastrée–Articulée
conn-pinned-rigid = Articulée–Encastrée
conn-pinned-pinned = Articulée–Articulée
conn-swap = Permuter les extrémités
conn-swap-hint = Échanger les liaisons d'origine et d'extrémité.
conn-start = Origine
conn-end = Extrémité
conn-start-node = origine
conn-end-node = extrémité
conn-rigid = Encastrée
conn-pinned = Articulée (M relâché)
conn-axial-slider = Glissière axiale (N relâché)
conn-shear-slider = Glissière transversale (V relâché)
conn-custom = Personnalisée (N / V / M)
conn-release-n = Relâcher l'effort normal N à cette extrémité.
conn-release-v = Relâcher l'effort tranchant V à cette extrémité.
conn-release-m = Relâcher le moment fléchissant M à cette extrémité (une rotule).
conn-badge-rigid = rigide
conn-badge-pin = rotule
conn-badge-axial = glissière N
conn-badge-shear = glissière V
# $why (String) - already formatted
inspector-release-mechanism = Mécanisme : { $why }.

## Elastic supports and settlements
inspector-spring-hint = Raideur d'appui élastique sur ce degré de liberté (0 = aucune). Un degré de liberté bloqué rigidement ne peut pas avoir aussi un ressort.
# $case (String) - already formatted
inspector-settlement = Tassement d'appui dans { $case }
inspector-settlement-hint = Déplacement imposé des degrés de liberté bloqués dans ce cas de charge (axes globaux). Les autres cas les maintiennent à zéro.

## Force input mode
force-mode-components = Fx, Fy
force-mode-components-hint = Saisir la force par ses composantes X et Y
force-mode-polar = F, α
force-mode-polar-hint = Saisir la force par son intensité et un angle
force-angle-hint = Angle de la force, antihoraire depuis l'axe global +X
# $angle (String) - already formatted
force-angle-preset = Direction { $angle }°

## Second-order results, elastic buckling and imperfections
results-first-order = Calcul linéaire au premier ordre
# $iterations (String) - already formatted; $parts (String) - already formatted; $residual (String) - already formatted; $change (String) - already formatted
results-second-order = Calcul au second ordre (P-Δ / P-δ) : { $iterations } itérations, { $parts } parties par barre, résidu { $residual }, dernière variation de déplacement { $change }. Les combinaisons sont calculées directement ; la vérification d'équilibre ci-dessous porte sur la structure déformée.
buckling-title = Flambement élastique
# $source (String) - already formatted; $parts (String) - already formatted
buckling-summary = Coefficients de charge critique de { $source } ({ $parts } parties par barre) :
buckling-show-static = Résultat statique
# $mode (String) - already formatted; $alpha (String) - already formatted
buckling-mode = Mode { $mode } : α_cr = { $alpha }
buckling-note = Les modes propres sont normés (plus grande translation 1) et sans dimension ; ils concernent la structure parfaite.
buckling-stale = Les modes de flambement sont périmés : le modèle a changé. Relancez le flambement élastique.
status-first-order = 1er ordre
status-second-order = 2nd ordre
status-order-hint = Théorie de calcul. Cliquez pour ouvrir les paramètres de calcul.
inspector-bow = Défaut de rectitude e₀
inspector-bow-hint = Défaut initial de rectitude : l'axe libre de contraintes est e₀·sin(πx/L) selon le +y local. N'agit qu'au second ordre ; saisissez votre propre valeur.
load-cases-sway = Défaut d'aplomb φ₀
load-cases-sway-hint = Défaut d'aplomb initial φ₀ de ce cas de charge, pris en compte au second ordre

## Result highlights deck
highlights-title = Points marquants
highlights-deflection = Plus grande flèche
highlights-moment = Plus grand moment fléchissant
highlights-shear = Plus grand effort tranchant
highlights-axial = Plus grand effort normal
highlights-reaction = Plus grande réaction d'appui
# $member (String) - already formatted; $x (String) - already formatted
highlights-in-member = Barre { $member } à x = { $x }
# $node (String) - already formatted
highlights-at-node = Au nœud { $node }
highlights-negligible = Rien de significatif dans ce résultat
highlights-tension = traction
highlights-compression = compression
highlights-previous = Point précédent
highlights-next = Point suivant
# $count (Number) - a count
highlights-governs = Déterminant parmi les { $count } résultats calculés
# $count (Number) - a count; $value (String) - already formatted; $source (String) - already formatted
highlights-governing = Le plus grand des { $count } résultats calculés : { $value } dans { $source }
highlights-show-governing = Afficher
highlights-pin = Épingler
highlights-pin-hint = Garder cette valeur sur le dessin comme bulle pendant que vous regardez d'autres résultats

## 3D joint row of a node
joint-title = Nœud 3D
joint-hint = Comment ce nœud est dessiné dans la vue 3D. Dessin uniquement : ne change pas le calcul.
joint-automatic = Automatique
# $member (String) - already formatted
joint-through-member = { $member } passe à travers
