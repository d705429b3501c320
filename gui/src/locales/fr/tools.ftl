## Tool names
tool-select = Sélection
tool-node = Nœud
tool-member = Barre
tool-support = Appui
tool-nodal-load = Charge nodale
tool-member-load = Charge sur barre
# $name (String) - already formatted; $shortcut (String) - already formatted
tool-tooltip-title = { $name } ({ $shortcut })

## Tool panel options
tool-select-hint = Cliquez un objet pour le sélectionner ou tracez un cadre pour en sélectionner plusieurs ; Maj+clic ajoute ou retire.
tool-delete-selected = Supprimer la sélection
tool-node-hint = Cliquez sur le dessin pour placer un nœud ; avec l'accrochage, il se place sur la grille ou sur un nœud existant.
tool-add-node = Ajouter un nœud
tool-member-hint = Cliquez le nœud ou le point d'origine puis d'extrémité ; les nœuds manquants sont créés. Échap termine.
tool-no-material-hint = Le modèle n'a pas encore de matériau ou de section : des valeurs par défaut sont créées avec la première barre.
tool-first-in-model = Premier du modèle
tool-profile = Profil
tool-no-profile = Aucun (matériau et section)
tool-material = Matériau
tool-section = Section
tool-support-hint = Cliquez un nœud pour lui donner l'appui choisi.
tool-support-fixed = Encastrement
tool-support-pinned = Articulation
tool-support-roller-x = Appui simple (glisse selon X)
tool-support-roller-y = Appui simple (glisse selon Y)
tool-support-remove = Supprimer l'appui
tool-support-custom = Personnalisé
# $count (Number) - a count
tool-apply-to-nodes = Appliquer aux nœuds sélectionnés ({ $count })
# $count (Number) - a count
tool-apply-to-members = Appliquer aux barres sélectionnées ({ $count })
tool-nodal-load-hint = Cliquez un nœud pour lui ajouter cette charge. Axes globaux : +X vers la droite, +Y vers le haut, +Mz antihoraire.
tool-member-load-hint = Cliquez une barre pour ajouter cette charge. Les charges réparties sont par mètre de longueur de barre ; les positions sont mesurées depuis le nœud origine de la barre.
tool-load-global-axes = Global X/Y
tool-load-projected-axes = Projeté
tool-load-projected-hint = Charge globale par unité de longueur projetée (qy par ΔX horizontal, qx par ΔY vertical — p. ex. la neige sur une toiture inclinée)
tool-load-local-axes = Local x/y
tool-no-load-case-hint = Aucun cas de charge : un cas est créé avec la première charge.
tool-load-case = Cas de charge

## Messages of the editing tools
# $id (String) - already formatted; $x (String) - already formatted; $y (String) - already formatted; $unit (String) - already formatted
tool-node-added = Nœud { $id } ajouté en ({ $x }, { $y }) { $unit }.
# $id (String) - already formatted
tool-node-exists = Le nœud { $id } existe déjà à cet endroit.
# $error (String) - already formatted
tool-node-not-added = Nœud non ajouté : { $error }.
# $id (String) - already formatted; $start (String) - already formatted; $end (String) - already formatted
tool-member-added = Barre { $id } ajoutée du nœud { $start } au nœud { $end }.
# $error (String) - already formatted
tool-member-not-added = Barre non ajoutée : { $error }.
tool-support-click-node = Cliquez sur un nœud pour affecter un appui.
tool-nodal-load-click-node = Cliquez sur un nœud pour ajouter la charge nodale.
tool-member-load-click-member = Cliquez sur une barre pour ajouter la charge sur barre.
# $count (Number) - a count
tool-support-updated = Appui mis à jour sur { $count ->
        [one] { $count } nœud
       *[other] { $count } nœuds
    }.
# $id (String) - already formatted
tool-load-case-created = Cas de charge { $id } créé pour la nouvelle charge.
# $error (String) - already formatted
tool-load-not-added = Charge non ajoutée : { $error }.
tool-load-no-target-node = Charge non ajoutée : le nœud cible n'existe pas.
tool-load-no-target-member = Charge non ajoutée : la barre cible n'existe pas.
tool-error-load-outside-member = une position est hors de la barre, ou la longueur chargée est vide
# $id (String) - already formatted; $node (String) - already formatted; $case (String) - already formatted
tool-nodal-load-added = Charge nodale { $id } ajoutée au nœud { $node } (cas { $case }).
# $id (String) - already formatted; $member (String) - already formatted; $case (String) - already formatted
tool-member-load-added = Charge sur barre { $id } ajoutée sur la barre { $member } (cas { $case }).
# $nodes (Number) - a count; $members (Number) - a count; $supports (Number) - a count; $nodal (Number) - a count; $member (Number) - a count
tool-deleted = Supprimé : { $nodes ->
        [one] { $nodes } nœud
       *[other] { $nodes } nœuds
    }, { $members ->
        [one] { $members } barre
       *[other] { $members } barres
    }, { $supports ->
        [one] { $supports } appui
       *[other] { $supports } appuis
    }, { $nodal ->
        [one] { $nodal } charge nodale
       *[other] { $nodal } charges nodales
    }, { $member ->
        [one] { $member } charge sur barre
       *[other] { $member } charges sur barres
    }.
# $material (String) - already formatted; $section (String) - already formatted
tool-defaults-created = "{ $material }" et "{ $section }" créés par défaut pour les nouvelles barres.
# $material (String) - already formatted
tool-default-material-created = "{ $material }" créé par défaut pour les nouvelles barres.
# $section (String) - already formatted
tool-default-section-created = "{ $section }" créée par défaut pour les nouvelles barres.

## Why an edit was refused (shown after "…not added
tool-error-position-non-finite = la position n'est pas un nombre fini
tool-error-zero-length = les deux extrémités sont au même endroit (barre de longueur nulle)
# $id (String) - already formatted
tool-error-duplicate-member = la barre { $id } relie déjà ces deux nœuds
# $id (String) - already formatted
tool-error-coincident = le nœud { $id } est déjà à cet endroit
tool-error-value-non-finite = une valeur n'est pas un nombre fini
tool-error-all-zero = toutes les composantes sont nulles

## Model objects as named in the edit history
# $id (String) - already formatted
entity-node = nœud { $id }
# $id (String) - already formatted
entity-member = barre { $id }
# $id (String) - already formatted
entity-material = matériau { $id }
# $id (String) - already formatted
entity-section = section { $id }
# $id (String) - already formatted
entity-member-profile = profil de barre { $id }
# $id (String) - already formatted
entity-support = appui au nœud { $id }
# $id (String) - already formatted
entity-load-case = cas de charge { $id }
# $id (String) - already formatted
entity-nodal-load = charge nodale { $id }
# $id (String) - already formatted
entity-member-load = charge sur barre { $id }
# $id (String) - already formatted
entity-load-combination = combinaison de charges { $id }

## Undo and redo labels
history-nothing = rien
history-analysis-settings = modifier les paramètres de calcul
# $object (String) - already formatted
history-add-one = ajouter { $object }
# $object (String) - already formatted
history-delete-one = supprimer { $object }
# $object (String) - already formatted
history-edit-one = modifier { $object }
# $count (Number) - a count
history-add-many = ajouter { $count ->
        [one] { $count } objet
       *[other] { $count } objets
    }
# $count (Number) - a count
history-delete-many = supprimer { $count ->
        [one] { $count } objet
       *[other] { $count } objets
    }
# $count (Number) - a count
history-edit-many = modifier { $count ->
        [one] { $count } objet
       *[other] { $count } objets
    }

## Severity tags of the messages log
log-info = INFO
log-warning = AVERTISSEMENT
log-error = ERREUR

## Splitting members into equal parts
split-title = Diviser les barres
split-parts = Parties
split-button = Diviser
split-hint = Diviser en parties égales : nouveaux nœuds entre elles, relâchements d'extrémité conservés aux extrémités extérieures, chaque charge passe sur les parties.
# $members (Number) - a count; $count (String) - already formatted
split-done = { $members ->
        [one] 1 barre divisée en { $count } parties.
       *[other] { $members } barres divisées en { $count } parties chacune.
    }
# $max (String) - already formatted; $count (Number) - a count
split-error-count = Une barre peut être divisée en 2 à { $max } parties, pas { $count }.
# $member (String) - already formatted
split-error-short = La barre { $member } est trop courte pour être divisée en autant de parties.
# $node (String) - already formatted; $member (String) - already formatted
split-error-node = Le nœud { $node } se trouve déjà là où la barre { $member } serait divisée ; rien n'a été modifié.

## Merging and reversing members
# $count (Number) - a count
merge-done = { $count ->
        [one] { $count } barre fusionnée avec sa voisine.
       *[other] { $count } barres fusionnées avec leurs voisines.
    }
# $first (String) - already formatted; $second (String) - already formatted
merge-error-adjacent = Les barres { $first } et { $second } ne se rejoignent pas en un nœud ; rien n'a été fusionné.
# $node (String) - already formatted
merge-error-node = Le nœud { $node } est utilisé par une autre barre, un appui ou une charge ; rien n'a été fusionné.
# $first (String) - already formatted; $second (String) - already formatted
merge-error-collinear = Les barres { $first } et { $second } ne sont pas sur une même droite ; rien n'a été fusionné.
# $first (String) - already formatted; $second (String) - already formatted
merge-error-properties = Les barres { $first } et { $second } diffèrent par le type, le matériau, la section, le profil ou la théorie des poutres ; rien n'a été fusionné.
# $first (String) - already formatted; $second (String) - already formatted
merge-error-released = Les barres { $first } et { $second } ne sont pas assemblées rigidement entre elles ; rien n'a été fusionné.
merge-error-bow = Une barre à fusionner a un défaut de rectitude ; rien n'a été fusionné.
# $first (String) - already formatted; $second (String) - already formatted
merge-error-thermal = Les barres { $first } et { $second } portent des charges thermiques différentes ; rien n'a été fusionné.
# $count (Number) - a count
reverse-done = { $count ->
        [one] { $count } barre inversée.
       *[other] { $count } barres inversées.
    }

## Direction buttons of the load tools and the Remove support mode
load-direction-down = Vers le bas (−Y)
load-direction-up = Vers le haut (+Y)
load-direction-right = Vers la droite (+X)
load-direction-left = Vers la gauche (−X)
load-direction-components-hint = Basculer entre les boutons de direction et les composantes X et Y
load-moment-sign-hint = Positif dans le sens antihoraire
tool-support-remove-hint = Cliquez des nœuds pour supprimer leur appui
load-varying-start-hint = Intensité de la charge au début de la longueur chargée
load-varying-end-hint = Intensité de la charge à la fin de la longueur chargée
