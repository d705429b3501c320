## Common buttons and fields of the editor windows
dialog-apply = Appliquer
dialog-cancel = Annuler
dialog-ok = OK
dialog-name = Nom
dialog-name-required = un nom est requis

## Material editor
# $id (String) - already formatted
material-title = Matériau { $id }
material-new-title = Nouveau matériau
material-catalog = Catalogue de matériaux
material-family-steel = Acier
material-family-concrete = Béton
material-family-timber = Bois
material-family-aluminium = Aluminium
material-family-masonry = Maçonnerie
catalog-all-families = Toutes les familles
catalog-search-hint = Rechercher…
catalog-no-match = Rien ne correspond au filtre.
material-young-modulus = Module d'Young E
material-poisson-ratio = Coefficient de Poisson ν
material-density = Masse volumique ρ
material-thermal-expansion = Dilatation thermique α
material-thermal-expansion-hint = Coefficient de dilatation thermique linéaire. 0 signifie non renseigné : les charges thermiques sur les barres de ce matériau sont refusées.
material-problem-e = le module d'Young E doit être fini et positif
material-problem-nu = le coefficient de Poisson ν doit être fini et compris dans (−1, 0.5)
material-problem-density = la masse volumique ρ doit être finie et non négative
material-problem-alpha = la dilatation thermique α doit être finie et non négative
material-disclaimer = Élasticité linéaire isotrope idéalisée. Aucune vérification de dimensionnement.
# $id (String) - already formatted; $name (String) - already formatted
material-saved = Matériau { $id } "{ $name }" enregistré.
# $error (String) - already formatted
material-not-saved = Matériau non enregistré : { $error }.

## Cross-section editor
# $id (String) - already formatted
section-title = Section { $id }
section-new-title = Nouvelle section
section-rectangular = Rectangulaire
section-circular = Circulaire
section-generic = Générique (A et I seulement)
section-i-profile = Profilé I / H
section-tapered-i = I à ailes inclinées (IPN)
section-channel = U (ailes parallèles)
section-t-section = Té
section-asymmetric-i = PRS (semelles inégales)
section-angle = Cornière (L)
section-top-flange-width = Largeur de la semelle supérieure b_t
section-top-flange-thickness = Épaisseur de la semelle supérieure t_ft
section-bottom-flange-width = Largeur de la semelle inférieure b_b
section-bottom-flange-thickness = Épaisseur de la semelle inférieure t_fb
section-leg-height = Aile verticale h
section-leg-width = Aile horizontale b
section-leg-thickness = Épaisseur d'aile t
section-built-up = Composée (parties empilées)
section-parts = Parties
section-parts-empty = Aucune partie : préparez-en une ci-dessous et ajoutez-la.
section-part-draft = Partie à ajouter
section-add-part = Ajouter une partie en haut
section-apply-to-part = Appliquer à la partie sélectionnée
section-stack-top = Haut
section-stack-bottom = Bas
section-place-left = Gauche
section-place-right = Droite
section-center-x = Centrer
section-rotate-part = Tourner de 90°
section-flip-y = Retourner verticalement
section-flip-x = Retourner horizontalement
section-duplicate-part = Dupliquer
section-remove-part = Supprimer
section-part-label = Étiquette
section-offset-x = Décalage dx
section-offset-y = Décalage dy
section-part-material = Matériau
section-part-member-material = Matériau de la barre
section-composite-base = Mixte avec le matériau de base
section-stack-orientation = Empilement entier
section-profile-catalog = Catalogue de profilés
profile-family-ipe = IPE
profile-family-hea = HEA
profile-family-heb = HEB
profile-family-ipn = IPN (ailes inclinées)
profile-family-upe = UPE
profile-family-chs = Tube / CHS
profile-family-shs = SHS
profile-family-rhs = RHS
profile-family-equal-angle = Cornière à ailes égales
profile-family-unequal-angle = Cornière à ailes inégales
section-auto-name = Nom automatique
section-auto-name-hint = Renommer la section d'après sa forme et ses dimensions.
section-orientation = Orientation
section-rotated-90 = Tournée de 90° (axe faible)
section-rotated-90-hint = Tourne la forme d'un quart de tour dans le sens antihoraire, de sorte que la barre fléchit autour de l'axe faible de la section.
section-hollow-rectangular = Tube rectangulaire (RHS/SHS)
section-hollow-circular = Tube circulaire (CHS)
section-flange-width = Largeur d'aile b
section-web-thickness = Épaisseur d'âme t_w
section-flange-thickness = Épaisseur d'aile t_f
section-root-radius = Rayon de congé r
section-toe-radius = Rayon d'extrémité d'aile r₂
section-flange-slope = Pente des ailes
section-tapered-flange-thickness-hint = Mesurée à un quart de la largeur d'aile depuis le bord de l'aile (EN 10365).
section-wall-thickness = Épaisseur de paroi t
section-display-color = Couleur d'affichage
section-custom-color = personnalisée
section-width = Largeur b
section-height = Hauteur h (plan de flexion)
section-diameter = Diamètre d
section-area = Aire A
section-inertia = Inertie I
section-problem-rect = la largeur et la hauteur doivent être finies et positives
section-problem-circle = le diamètre doit être fini et positif
section-problem-generic-area = l'aire A doit être finie et positive
section-problem-generic-inertia = l'inertie I doit être finie et non négative
section-problem-profile = les dimensions doivent être positives, et les ailes, l'âme, les parois et les congés doivent tenir dans le contour
section-problem-built-up = les parties ne forment pas une section composée valide
section-problem-built-up-empty = une section composée nécessite au moins une partie
# $n (String) - already formatted
section-problem-part = la partie { $n } a des dimensions qui ne décrivent pas une forme valide
# $n (String) - already formatted
section-problem-part-offset = la partie { $n } a un décalage qui n'est pas un nombre fini
# $id (String) - already formatted; $name (String) - already formatted
section-saved = Section { $id } "{ $name }" enregistrée.
# $error (String) - already formatted
section-not-saved = Section non enregistrée : { $error }.

## Load combination editor
# $id (String) - already formatted
combination-title = Combinaison de charges { $id }
combination-new-title = Nouvelle combinaison de charges
combination-description = Description
combination-factor = Coefficient γ
combination-load-case = Cas de charge
# $case (String) - already formatted
combination-case-missing-entry = { $case } (manquant)
combination-remove = Supprimer
combination-add-case = Ajouter un cas
combination-note = Superposition linéaire Σ γ·cas, valable uniquement pour cette analyse linéaire. Les coefficients sont les vôtres : aucun ne vient d'une norme de calcul.
combination-no-cases = ajouter au moins un cas de charge
# $case (String) - already formatted
combination-case-missing = le cas de charge { $case } n'existe pas
# $case (String) - already formatted
combination-case-repeated = le cas de charge { $case } figure plus d'une fois
# $case (String) - already formatted
combination-factor-not-finite = le coefficient du cas de charge { $case } n'est pas un nombre fini
# $id (String) - already formatted; $name (String) - already formatted
combination-saved = Combinaison de charges { $id } "{ $name }" enregistrée.
# $error (String) - already formatted
combination-not-saved = Combinaison de charges non enregistrée : { $error }.

## Cross-section preview
section-preview-generic = Pas de géométrie : les caractéristiques sont saisies directement.
section-preview-invalid = Ces dimensions ne décrivent pas une forme valide.

## Member window
# $id (String) - already formatted
member-window-title = Barre { $id }
member-window-properties = Structure et propriétés
member-window-loads = Charges sur la barre
member-window-add-load = Ajouter une charge dans le cas courant
# $load (String) - already formatted
member-window-add-load-hint = Ajoute à cette barre la charge de l'outil Charge sur barre ({ $load }).
member-window-edit-material = Modifier le matériau…
member-window-edit-section = Modifier la section…
member-window-results = Résultats
member-window-no-results = Pas de résultats : lancez le calcul pour voir les efforts internes de cette barre.
# $value (String) - already formatted; $at (String) - already formatted
member-window-min = min { $value } à { $at }
# $value (String) - already formatted; $at (String) - already formatted
member-window-max = max { $value } à { $at }
# $value (String) - already formatted; $at (String) - already formatted
member-window-deflection = Plus grande flèche { $value } à { $at }

## Combination sway imperfection and the member profile editor
combination-sway = Défaut d'aplomb φ₀
combination-sway-hint = Défaut d'aplomb global de la combinaison dans l'analyse au second ordre (les angles de ses cas ne sont pas utilisés).
combination-sway-too-large = Le défaut d'aplomb doit être inférieur à 0.5 rad en valeur absolue.
# $id (String) - already formatted
profile-title = Profil de barre { $id }
profile-new-title = Nouveau profil de barre
profile-base-material = Matériau de base
profile-default-theory = Théorie par défaut
profile-new-section = Nouvelle…
profile-edit-section = Modifier…
profile-new-material = Nouveau…
profile-color-hint = La couleur d'affichage de la section : tous les profils de cette section la partagent. La couleur n'influe jamais sur les résultats.
profile-problem-section = choisir une section existante
profile-problem-material = choisir un matériau existant
# $id (String) - already formatted; $name (String) - already formatted
profile-saved = Profil de barre { $id } "{ $name }" enregistré.
# $error (String) - already formatted
profile-not-saved = Profil de barre non enregistré : { $error }.
