## One-line descriptions of the diagnostic codes
diag-FEM001 = Prut nulové délky
diag-FEM002 = Singulární tuhost (mechanismus nebo nepodepřený pohyb)
diag-FEM003 = Odkaz na chybějící objekt
diag-FEM004 = Neplatná vlastnost materiálu nebo průřezu
diag-FEM005 = Nekonečná souřadnice, zatížení nebo součinitel
diag-FEM006 = Neplatný odkaz (stejný počáteční a koncový uzel, opakovaný nebo chybějící stav či kombinace)
diag-FEM007 = Nedostatečné podepření
diag-FEM008 = Kontrola rovnováhy selhala
diag-FEM009 = Výpočet selhal
diag-FEM010 = Neplatné zatížení
diag-FEM011 = Výpočet II. řádu nekonvergoval
diag-FEM012 = Dosaženo kritického zatížení (tečná tuhost není pozitivně definitní)
diag-FEM101 = Osamocený uzel
diag-FEM102 = Velká štíhlost
diag-FEM103 = Neaktivní nebo prázdný zatěžovací stav či kombinace
diag-FEM104 = Zdvojený prut
diag-FEM105 = Pootočení nad mezí mírných pootočení teorie II. řádu
diag-FEM106 = Imperfekce bez účinku nebo neobvykle velká
diag-FEM107 = Ignorovaná volba prutu

## Model error messages
# $entity (String) - already formatted
model-err-duplicate = { $entity } již existuje.
# $entity (String) - already formatted
model-err-not-found = { $entity } neexistuje.
# $entity (String) - already formatted; $used_by (String) - already formatted
model-err-in-use = { $entity } nelze odstranit: používá { $used_by }.
# $id (String) - already formatted
model-err-degenerate = Prut { $id } má nulovou nebo nekonečnou délku.
# $entity (String) - already formatted
model-err-invalid-id = { $entity } má neplatné ID 0; ID musí být kladná celá čísla.
