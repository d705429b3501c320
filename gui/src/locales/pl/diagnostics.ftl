## One-line descriptions of the diagnostic codes
diag-FEM001 = Pręt o zerowej długości
diag-FEM002 = Osobliwa macierz sztywności (mechanizm lub niezablokowany ruch)
diag-FEM003 = Odwołanie do nieistniejącego obiektu
diag-FEM004 = Nieprawidłowa właściwość materiału lub przekroju
diag-FEM005 = Nieskończona współrzędna, obciążenie lub współczynnik
diag-FEM006 = Nieprawidłowe odwołanie (ten sam węzeł początkowy i końcowy, powtórzony lub brakujący przypadek albo kombinacja)
diag-FEM007 = Niewystarczające podparcie
diag-FEM008 = Kontrola równowagi nie powiodła się
diag-FEM009 = Analiza nie powiodła się
diag-FEM010 = Nieprawidłowe obciążenie
diag-FEM011 = Analiza II rzędu nie jest zbieżna
diag-FEM012 = Osiągnięto obciążenie krytyczne wyboczenia sprężystego (sztywność styczna nie jest dodatnio określona)
diag-FEM101 = Węzeł osierocony
diag-FEM102 = Duża smukłość
diag-FEM103 = Nieaktywny lub pusty przypadek obciążenia albo kombinacja
diag-FEM104 = Zdublowany pręt
diag-FEM105 = Obrót przekraczający granicę umiarkowanych obrotów teorii II rzędu
diag-FEM106 = Imperfekcja bez wpływu lub nietypowo duża
diag-FEM107 = Pomijana opcja pręta

## Model error messages
# $entity (String) - already formatted
model-err-duplicate = { $entity } już istnieje.
# $entity (String) - already formatted
model-err-not-found = { $entity } nie istnieje.
# $entity (String) - already formatted; $used_by (String) - already formatted
model-err-in-use = Nie można usunąć: { $entity }; używa tego { $used_by }.
# $id (String) - already formatted
model-err-degenerate = Pręt { $id } ma zerową lub nieskończoną długość.
# $entity (String) - already formatted
model-err-invalid-id = { $entity } ma nieprawidłowe ID 0; ID muszą być dodatnimi liczbami całkowitymi.
