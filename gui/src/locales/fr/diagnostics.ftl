## One-line descriptions of the diagnostic codes
diag-FEM001 = Barre de longueur nulle
diag-FEM002 = Rigidité singulière (mécanisme ou mouvement non bloqué)
diag-FEM003 = Référence à un objet manquant
diag-FEM004 = Propriété de matériau ou de section invalide
diag-FEM005 = Coordonnée, charge ou coefficient non fini
diag-FEM006 = Référence invalide (même nœud origine et extrémité, cas ou combinaison répété ou manquant)
diag-FEM007 = Appuis insuffisants
diag-FEM008 = Échec de la vérification d'équilibre
diag-FEM009 = Échec du calcul
diag-FEM010 = Charge invalide
diag-FEM011 = Le calcul au second ordre n'a pas convergé
diag-FEM012 = Charge critique de flambement élastique atteinte (rigidité tangente non définie positive)
diag-FEM101 = Nœud isolé
diag-FEM102 = Élancement élevé
diag-FEM103 = Cas de charge ou combinaison inactif ou vide
diag-FEM104 = Barre en double
diag-FEM105 = Rotation au-delà de la limite des rotations modérées de la théorie du second ordre
diag-FEM106 = Imperfection sans effet ou anormalement grande
diag-FEM107 = Option de barre ignorée

## Model error messages
# $entity (String) - already formatted
model-err-duplicate = { $entity } existe déjà.
# $entity (String) - already formatted
model-err-not-found = { $entity } n'existe pas.
# $entity (String) - already formatted; $used_by (String) - already formatted
model-err-in-use = { $entity } ne peut pas être supprimé : utilisé par { $used_by }.
# $id (String) - already formatted
model-err-degenerate = La barre { $id } a une longueur nulle ou non finie.
# $entity (String) - already formatted
model-err-invalid-id = { $entity } a l'identifiant invalide 0 ; les identifiants doivent être des entiers positifs.
