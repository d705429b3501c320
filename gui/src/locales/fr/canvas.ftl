## Canvas caption of an empty model
canvas-empty-model = Modèle vide

## Quick-start hint and model summary captions
canvas-empty-title = Commencer une nouvelle structure
canvas-empty-nodes = N   placer des nœuds sur la grille
canvas-empty-members = M   relier les nœuds par des barres
canvas-empty-open = Ctrl+O   ouvrir un fichier de projet
# $nodes (Number) - a count; $members (Number) - a count
canvas-model-summary = { $nodes ->
        [one] { $nodes } nœud
       *[other] { $nodes } nœuds
    }, { $members ->
        [one] { $members } barre
       *[other] { $members } barres
    }
# $nodes (Number) - a count; $members (Number) - a count; $undrawn_nodes (Number) - a count; $undrawn_members (Number) - a count
canvas-model-summary-undrawn = { $nodes ->
        [one] { $nodes } nœud
       *[other] { $nodes } nœuds
    }, { $members ->
        [one] { $members } barre
       *[other] { $members } barres
    } — non dessinés (coordonnées de nœuds manquantes ou non finies) : { $undrawn_nodes ->
        [one] { $undrawn_nodes } nœud
       *[other] { $undrawn_nodes } nœuds
    }, { $undrawn_members ->
        [one] { $undrawn_members } barre
       *[other] { $undrawn_members } barres
    }
# $value (String) - already formatted
canvas-load-local = { $value } (local)
# $value (String) - already formatted
canvas-load-projected = { $value } (proj.)
# $uniform (String) - already formatted; $gradient (String) - already formatted
canvas-load-thermal = ΔT { $uniform } K, gradient { $gradient } K
# $uniform (String) - already formatted
canvas-load-thermal-uniform = ΔT { $uniform } K
# $id (String) - already formatted; $name (String) - already formatted
canvas-loads-caption = Charges : cas { $id } { $name }
# $id (String) - already formatted; $name (String) - already formatted
canvas-loads-caption-self-weight = Charges : cas { $id } { $name } + poids propre
canvas-support-free = libre

## Result overlay captions
canvas-results-stale = Les résultats sont périmés : relancez le calcul (F5).
canvas-results-failed = Le calcul a échoué : pas de résultats (voir Diagnostic).
# $source (String) - already formatted
canvas-results-missing-case = Pas de résultats pour { $source } (inactif lors du calcul ?).
# $source (String) - already formatted
canvas-results-missing = Pas de résultats pour { $source }.
# $source (String) - already formatted
canvas-results-source = Résultats : { $source }
# $kind (String) - already formatted
canvas-results-diagram = diagramme { $kind }
# $kind (String) - already formatted
canvas-results-diagram-zero = { $kind } ≈ 0 partout
# $scale (String) - already formatted
canvas-results-deformation = échelle de la déformée ×{ $scale }
canvas-results-no-displacement = aucun déplacement à montrer

## Buckling mode overlay
# $mode (String) - already formatted; $source (String) - already formatted; $alpha (String) - already formatted
canvas-buckling-mode = Mode de flambement { $mode } de { $source } : α_cr = { $alpha } (forme normée)
canvas-buckling-stale = Les modes de flambement sont périmés : le modèle a changé. Relancez le flambement élastique.

## 3D view
view3d-read-only = Vue 3D, lecture seule : glisser pour tourner, clic droit ou Maj+glisser pour déplacer, molette pour zoomer ; V revient à l'éditeur 2D
# $count (Number) - a count
view3d-generic = { $count ->
        [one] { $count } barre a une section générique (sans forme) : axe en tirets
       *[other] { $count } barres ont une section générique (sans forme) : axes en tirets
    }
# $count (Number) - a count
view3d-invalid = { $count ->
        [one] { $count } barre a des dimensions de section invalides : axe en tirets
       *[other] { $count } barres ont des dimensions de section invalides : axes en tirets
    }
# $count (Number) - a count
view3d-skipped = { $count ->
        [one] { $count } barre non dessinée (nœuds manquants ou confondus)
       *[other] { $count } barres non dessinées (nœuds manquants ou confondus)
    }
# $count (Number) - a count
view3d-skipped-deformed = { $count ->
        [one] { $count } barre non dessinée (pas de déformée dans le résultat affiché)
       *[other] { $count } barres non dessinées (pas de déformée dans le résultat affiché)
    }
# $scale (String) - already formatted
view3d-badge-profile = Échelle des profils { $scale }× · sections pas en vraie grandeur
view3d-style-wireframe = Filaire
view3d-style-shaded = Ombré
view3d-style-shaded-edges = Ombré + arêtes
view3d-style-hint = Comment les barres sont dessinées
view3d-profile = Profil
view3d-profile-real = Réel 1×
view3d-profile-real-hint = Sections en vraie grandeur
view3d-profile-hint = Dessiner les sections agrandies pour que les barres élancées restent visibles
view3d-fit = Ajuster
view3d-fit-hint = Ajuster tout le modèle à la vue
view3d-preset-iso = Iso
view3d-preset-iso-hint = Vue isométrique
view3d-preset-front = Face
view3d-preset-front-hint = Vue de face : le plan du portique comme dans l'éditeur 2D
view3d-preset-top = Dessus
view3d-preset-top-hint = Vue de dessus : en regardant le portique d'en haut
view3d-preset-side = Côté
view3d-preset-side-hint = Vue de côté : en regardant le long du plan du portique
view3d-orthographic = Ortho
view3d-perspective = Persp.
view3d-projection-hint = Basculer entre projection perspective et orthographique
view3d-ghost = Non déformée
view3d-ghost-hint = Montrer la structure non déformée derrière la déformée
# $scale (String) - already formatted
view3d-badge-deformation = Déformée × { $scale } · déplacements amplifiés
view3d-deformed = Déformée du résultat affiché, sections tournées avec la flèche
view3d-no-displacement = Non déformée : aucun déplacement à montrer
view3d-results-stale = Non déformée : les résultats sont périmés (recalculez pour voir la déformée)
view3d-results-failed = Non déformée : le dernier calcul a échoué
view3d-results-missing = Non déformée : le cas de charge ou la combinaison choisi n'a pas de résultat
view3d-buckling-2d-only = Non déformée : les modes de flambement sont montrés dans la vue 2D
view3d-buckling-stale = Non déformée : les modes de flambement sont périmés

## Joint trimming in the 3D view
view3d-joints = Assemblages
view3d-joints-hint = Comment les extrémités des barres sont coupées là où les barres se rejoignent
view3d-joints-auto = Auto
view3d-joints-auto-hint = Coupe d'onglet là où deux barres se rejoignent dans l'alignement ou en angle, recouvrement ailleurs
view3d-joints-miter = Onglet
view3d-joints-miter-hint = Couper les extrémités des barres selon le plan bissecteur
view3d-joints-square = Recouvrement
view3d-joints-square-hint = Extrémités droites qui se recouvrent au nœud
