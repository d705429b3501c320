## One-line descriptions of the diagnostic codes
diag-FEM001 = Element med längden noll
diag-FEM002 = Singulär styvhet (mekanism eller ohindrad rörelse)
diag-FEM003 = Hänvisning till ett saknat objekt
diag-FEM004 = Ogiltig material- eller tvärsnittsegenskap
diag-FEM005 = Icke-ändlig koordinat, last eller faktor
diag-FEM006 = Ogiltig hänvisning (samma start- och slutnod, upprepat eller saknat lastfall eller kombination)
diag-FEM007 = Otillräcklig upplagring
diag-FEM008 = Jämviktskontrollen misslyckades
diag-FEM009 = Analysen misslyckades
diag-FEM010 = Ogiltig last
diag-FEM011 = Andra ordningens analys konvergerade inte
diag-FEM012 = Elastisk knäckningslast uppnådd (tangentstyvheten inte positivt definit)
diag-FEM101 = Fristående nod
diag-FEM102 = Hög slankhet
diag-FEM103 = Inaktivt eller tomt lastfall eller kombination
diag-FEM104 = Dubblerat element
diag-FEM105 = Rotation över gränsen för måttliga rotationer i andra ordningens teori
diag-FEM106 = Imperfektion utan verkan eller ovanligt stor
diag-FEM107 = Elementinställning som ignoreras

## Model error messages
# $entity (String) - already formatted
model-err-duplicate = { $entity } finns redan.
# $entity (String) - already formatted
model-err-not-found = { $entity } finns inte.
# $entity (String) - already formatted; $used_by (String) - already formatted
model-err-in-use = { $entity } kan inte tas bort: används av { $used_by }.
# $id (String) - already formatted
model-err-degenerate = Element { $id } har längden noll eller en icke-ändlig längd.
# $entity (String) - already formatted
model-err-invalid-id = { $entity } har ogiltigt ID 0; ID:n måste vara positiva heltal.
