## Common buttons and fields of the editor windows
dialog-apply = Zastosuj
dialog-cancel = Anuluj
dialog-ok = OK
dialog-name = Nazwa
dialog-name-required = nazwa jest wymagana

## Material editor
# $id (String) - already formatted
material-title = Materiał { $id }
material-new-title = Nowy materiał
material-catalog = Katalog materiałów
material-family-steel = Stal
material-family-concrete = Beton
material-family-timber = Drewno
material-family-aluminium = Aluminium
material-family-masonry = Mur
catalog-all-families = Wszystkie grupy
catalog-search-hint = Szukaj…
catalog-no-match = Nic nie pasuje do filtra.
material-young-modulus = Moduł Younga E
material-poisson-ratio = Współczynnik Poissona ν
material-density = Gęstość ρ
material-thermal-expansion = Rozszerzalność cieplna α
material-thermal-expansion-hint = Współczynnik liniowej rozszerzalności cieplnej. 0 oznacza brak wartości: obciążenia termiczne prętów z tego materiału są odrzucane.
material-problem-e = moduł Younga E musi być skończony i dodatni
material-problem-nu = współczynnik Poissona ν musi być skończony i należeć do (−1, 0.5)
material-problem-density = gęstość ρ musi być skończona i nieujemna
material-problem-alpha = rozszerzalność cieplna α musi być skończona i nieujemna
material-disclaimer = Idealizowany materiał izotropowy, liniowo sprężysty. Bez sprawdzeń wymiarowania.
# $id (String) - already formatted; $name (String) - already formatted
material-saved = Zapisano materiał { $id } "{ $name }".
# $error (String) - already formatted
material-not-saved = Nie zapisano materiału: { $error }.

## Cross-section editor
# $id (String) - already formatted
section-title = Przekrój { $id }
section-new-title = Nowy przekrój
section-rectangular = Prostokątny
section-circular = Kołowy
section-generic = Ogólny (tylko A i I)
section-i-profile = Dwuteownik I / H
section-tapered-i = Dwuteownik o zbieżnych stopkach (IPN)
section-channel = Ceownik (stopki równoległe)
section-t-section = Teownik
section-asymmetric-i = Blachownica (nierówne pasy)
section-angle = Kątownik (L)
section-top-flange-width = Szerokość pasa górnego b_t
section-top-flange-thickness = Grubość pasa górnego t_ft
section-bottom-flange-width = Szerokość pasa dolnego b_b
section-bottom-flange-thickness = Grubość pasa dolnego t_fb
section-leg-height = Ramię pionowe h
section-leg-width = Ramię poziome b
section-leg-thickness = Grubość ramienia t
section-built-up = Złożony (części ułożone w stos)
section-parts = Części
section-parts-empty = Brak części: przygotuj część poniżej i dodaj ją.
section-part-draft = Część do dodania
section-add-part = Dodaj część na górze
section-apply-to-part = Zastosuj do zaznaczonej części
section-stack-top = Góra
section-stack-bottom = Dół
section-place-left = Lewo
section-place-right = Prawo
section-center-x = Środek
section-rotate-part = Obróć o 90°
section-flip-y = Odbij w pionie
section-flip-x = Odbij w poziomie
section-duplicate-part = Powiel
section-remove-part = Usuń
section-part-label = Etykieta
section-offset-x = Przesunięcie dx
section-offset-y = Przesunięcie dy
section-part-material = Materiał
section-part-member-material = Materiał pręta
section-composite-base = Zespolony z materiałem bazowym
section-stack-orientation = Cały stos
section-profile-catalog = Katalog profili
profile-family-ipe = IPE
profile-family-hea = HEA
profile-family-heb = HEB
profile-family-ipn = IPN (zbieżne stopki)
profile-family-upe = UPE
profile-family-chs = Rura / CHS
profile-family-shs = SHS
profile-family-rhs = RHS
profile-family-equal-angle = Kątownik równoramienny
profile-family-unequal-angle = Kątownik nierównoramienny
section-auto-name = Nazwa automatyczna
section-auto-name-hint = Ponownie nazwij przekrój według kształtu i wymiarów.
section-orientation = Orientacja
section-rotated-90 = Obrócony o 90° (oś słaba)
section-rotated-90-hint = Obraca kształt o ćwierć obrotu przeciwnie do ruchu wskazówek zegara, tak że pręt jest zginany względem osi słabej przekroju.
section-hollow-rectangular = Rura prostokątna (RHS/SHS)
section-hollow-circular = Rura okrągła (CHS)
section-flange-width = Szerokość stopki b
section-web-thickness = Grubość środnika t_w
section-flange-thickness = Grubość stopki t_f
section-root-radius = Promień wyokrąglenia r
section-toe-radius = Promień krawędzi stopki r₂
section-flange-slope = Pochylenie stopki
section-tapered-flange-thickness-hint = Mierzona w odległości ćwierci szerokości stopki od jej krawędzi (EN 10365).
section-wall-thickness = Grubość ścianki t
section-display-color = Kolor wyświetlania
section-custom-color = własny
section-width = Szerokość b
section-height = Wysokość h (płaszczyzna zginania)
section-diameter = Średnica d
section-area = Pole A
section-inertia = Moment bezwładności I
section-problem-rect = szerokość i wysokość muszą być skończone i dodatnie
section-problem-circle = średnica musi być skończona i dodatnia
section-problem-generic-area = pole A musi być skończone i dodatnie
section-problem-generic-inertia = moment bezwładności I musi być skończony i nieujemny
section-problem-profile = wymiary muszą być dodatnie, a stopki, środnik, ścianki i wyokrąglenia muszą mieścić się w obrysie
section-problem-built-up = części nie tworzą poprawnego przekroju złożonego
section-problem-built-up-empty = przekrój złożony wymaga co najmniej jednej części
# $n (String) - already formatted
section-problem-part = część { $n } ma wymiary, które nie opisują poprawnego kształtu
# $n (String) - already formatted
section-problem-part-offset = część { $n } ma przesunięcie, które nie jest liczbą skończoną
# $id (String) - already formatted; $name (String) - already formatted
section-saved = Zapisano przekrój { $id } "{ $name }".
# $error (String) - already formatted
section-not-saved = Nie zapisano przekroju: { $error }.

## Load combination editor
# $id (String) - already formatted
combination-title = Kombinacja obciążeń { $id }
combination-new-title = Nowa kombinacja obciążeń
combination-description = Opis
combination-factor = Współczynnik γ
combination-load-case = Przypadek obciążenia
# $case (String) - already formatted
combination-case-missing-entry = { $case } (brak)
combination-remove = Usuń
combination-add-case = Dodaj przypadek
combination-note = Liniowa superpozycja Σ γ·przypadek, ważna tylko dla tej analizy liniowej. Współczynniki ustalasz sam: żaden nie pochodzi z normy projektowej.
combination-no-cases = dodaj co najmniej jeden przypadek obciążenia
# $case (String) - already formatted
combination-case-missing = przypadek obciążenia { $case } nie istnieje
# $case (String) - already formatted
combination-case-repeated = przypadek obciążenia { $case } występuje więcej niż raz
# $case (String) - already formatted
combination-factor-not-finite = współczynnik przypadku obciążenia { $case } nie jest liczbą skończoną
# $id (String) - already formatted; $name (String) - already formatted
combination-saved = Zapisano kombinację obciążeń { $id } "{ $name }".
# $error (String) - already formatted
combination-not-saved = Nie zapisano kombinacji obciążeń: { $error }.

## Cross-section preview
section-preview-generic = Brak geometrii: charakterystyki są wprowadzane bezpośrednio.
section-preview-invalid = Te wymiary nie opisują poprawnego kształtu.

## Member window
# $id (String) - already formatted
member-window-title = Pręt { $id }
member-window-properties = Konstrukcja i właściwości
member-window-loads = Obciążenia pręta
member-window-add-load = Dodaj obciążenie w bieżącym przypadku
# $load (String) - already formatted
member-window-add-load-hint = Dodaje do tego pręta obciążenie narzędzia Obciążenie prętowe ({ $load }).
member-window-edit-material = Edytuj materiał…
member-window-edit-section = Edytuj przekrój…
member-window-results = Wyniki
member-window-no-results = Brak wyników: uruchom analizę, aby zobaczyć siły wewnętrzne tego pręta.
# $value (String) - already formatted; $at (String) - already formatted
member-window-min = min { $value } w { $at }
# $value (String) - already formatted; $at (String) - already formatted
member-window-max = maks { $value } w { $at }
# $value (String) - already formatted; $at (String) - already formatted
member-window-deflection = Największe ugięcie { $value } w { $at }

## Combination sway imperfection and the member profile editor
combination-sway = Przechyłka φ₀
combination-sway-hint = Globalna imperfekcja przechyłowa kombinacji w analizie II rzędu (kąty jej przypadków nie są używane).
combination-sway-too-large = Imperfekcja przechyłowa musi mieć wartość bezwzględną mniejszą niż 0.5 rad.
# $id (String) - already formatted
profile-title = Profil pręta { $id }
profile-new-title = Nowy profil pręta
profile-base-material = Materiał bazowy
profile-default-theory = Domyślna teoria
profile-new-section = Nowy…
profile-edit-section = Edytuj…
profile-new-material = Nowy…
profile-color-hint = Kolor wyświetlania przekroju: wszystkie profile z tym przekrojem go współdzielą. Kolor nigdy nie wpływa na wyniki.
profile-problem-section = wybierz istniejący przekrój
profile-problem-material = wybierz istniejący materiał
# $id (String) - already formatted; $name (String) - already formatted
profile-saved = Zapisano profil pręta { $id } "{ $name }".
# $error (String) - already formatted
profile-not-saved = Nie zapisano profilu pręta: { $error }.
