## One-line descriptions of the diagnostic codes
diag-FEM001 = Stab der Länge null
diag-FEM002 = Singuläre Steifigkeit (Mechanismus oder nicht gehaltene Bewegung)
diag-FEM003 = Verweis auf ein fehlendes Objekt
diag-FEM004 = Ungültiger Material- oder Querschnittskennwert
diag-FEM005 = Nicht endliche Koordinate, Last oder Faktor
diag-FEM006 = Ungültiger Verweis (gleicher Anfangs- und Endknoten, wiederholter oder fehlender Lastfall oder Kombination)
diag-FEM007 = Unzureichende Lagerung
diag-FEM008 = Gleichgewichtskontrolle fehlgeschlagen
diag-FEM009 = Berechnung fehlgeschlagen
diag-FEM010 = Ungültige Last
diag-FEM011 = Berechnung nach Theorie II. Ordnung nicht konvergiert
diag-FEM012 = Elastische Knicklast erreicht (Tangentensteifigkeit nicht positiv definit)
diag-FEM101 = Freier Knoten ohne Stab
diag-FEM102 = Große Schlankheit
diag-FEM103 = Inaktiver oder leerer Lastfall oder Kombination
diag-FEM104 = Doppelter Stab
diag-FEM105 = Verdrehung über der Grenze mäßiger Verdrehungen der Theorie II. Ordnung
diag-FEM106 = Imperfektion ohne Wirkung oder ungewöhnlich groß
diag-FEM107 = Stabeinstellung, die ignoriert wird

## Model error messages
# $entity (String) - already formatted
model-err-duplicate = { $entity } existiert bereits.
# $entity (String) - already formatted
model-err-not-found = { $entity } existiert nicht.
# $entity (String) - already formatted; $used_by (String) - already formatted
model-err-in-use = { $entity } kann nicht entfernt werden: wird verwendet von { $used_by }.
# $id (String) - already formatted
model-err-degenerate = Stab { $id } hat die Länge null oder eine nicht endliche Länge.
# $entity (String) - already formatted
model-err-invalid-id = { $entity } hat die ungültige ID 0; IDs müssen positive ganze Zahlen sein.
