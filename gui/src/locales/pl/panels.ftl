## Workflow stages
stage-geometry = Geometria
stage-geometry-hint = Określ węzły, pręty, profile i siatkę przyciągania (1)
stage-supports = Podpory
stage-supports-hint = Przypisz warunki brzegowe, sprężyny i osiadania (2)
stage-loads = Obciążenia
stage-loads-hint = Określ przypadki obciążenia, kombinacje oraz obciążenia węzłowe i prętowe (3)
stage-results = Wyniki
stage-results-hint = Sprawdź postać zdeformowaną, wykresy N/V/M, reakcje i tabele (4)
stage-more-options = Opcje…
stage-load-options = Opcje obciążeń…

## Toolbar
toolbar-solve = Oblicz
toolbar-solve-hint = Uruchom analizę statyczną (I lub II rzędu, zgodnie z ustawieniami analizy) każdego aktywnego przypadku obciążenia i każdej kombinacji obciążeń
toolbar-fit-hint = Dopasuj widok
toolbar-view-2d = 2D
toolbar-view-3d = 3D
toolbar-view-mode-hint = Przełącz między edytorem 2D a widokiem 3D tylko do odczytu
toolbar-tools-3d = Narzędzia edycji działają w widoku 2D (naciśnij V)
toolbar-2d-only = Dotyczy widoku 2D (naciśnij V)
toolbar-zoom-in = Powiększ
toolbar-zoom-out = Pomniejsz
toolbar-grid = Pokaż siatkę
toolbar-grid-spacing = Rozstaw siatki
toolbar-grid-origin = Siatka (0,0)
toolbar-grid-origin-hint = Przesuń początek (0, 0) siatki przyciągania bez przesuwania węzłów modelu
toolbar-grid-origin-pick = Wskaż na rysunku
toolbar-grid-origin-reset = Resetuj (0, 0)
inspector-set-grid-origin = Ustaw tu (0, 0) siatki
inspector-label = Symbol / etykieta
inspector-label-hint = Opcjonalny własny symbol (np. A, C1, B2); pozostaw puste dla domyślnego ID
inspector-section-coords = Współrzędne
inspector-section-support = Podpora i więzy
inspector-support-angle = Kąt
inspector-support-angle-hint = Obrót lokalnych osi podpory (x', y') względem globalnych (X, Y), przeciwnie do ruchu wskazówek zegara
inspector-support-align-member = Wyrównaj do pręta
inspector-section-springs = Sprężyny i osiadanie
inspector-section-profile = Profil i materiał
inspector-section-split = Podziel pręt
inspector-section-loads = Przyłożone obciążenia
inspector-section-internal-forces = Siły wewnętrzne (N / V / M)
member-forces-no-loads = Brak obciążeń na tym pręcie.
member-forces-add-load = Dodaj obciążenie
member-forces-clear-loads = Usuń wszystkie
load-select-all = Zaznacz wszystkie
load-select-none = Wyczyść zaznaczenie
# $count (Number) - a count
load-delete-selected = Usuń ({ $count })
load-clear-case = Usuń obciążenia
# $count (Number) - a count; $case (String) - already formatted
load-clear-case-hint = Usuń wszystkie obciążenia ({ $count }) w { $case } (Ctrl+Z, aby cofnąć)
# $count (Number) - a count
load-cleared-log = Usunięto { $count ->
        [one] { $count } obciążenie
        [few] { $count } obciążenia
       *[many] { $count } obciążeń
    }.
member-forces-no-results = Uruchom Oblicz, aby sprawdzić siły wewnętrzne.
member-forces-col-qty = Wielkość
member-forces-col-start = Początek
member-forces-col-end = Koniec
member-forces-col-min = Min
member-forces-col-max = Maks
member-forces-station = Punkt x:
member-forces-deflection = Ugięcie v(x)
member-forces-axial-disp = Przemieszczenie osiowe u(x)
status-prompt-grid-origin = Początek siatki: kliknij węzeł lub punkt, aby ustawić (0, 0) siatki (Esc lub prawy przycisk, aby anulować)
toolbar-auto-solve = Automatyczne obliczanie: ponawiaj analizę w tle po każdej zmianie
toolbar-labels = Etykiety węzłów i prętów
toolbar-snap-nodes = Przyciągaj do węzłów
toolbar-snap-grid = Przyciągaj do siatki
toolbar-loads = Obciążenia
toolbar-loads-hint = Pokaż obciążenia bieżącego przypadku obciążenia
toolbar-panel-left = Panel projektu
toolbar-panel-right = Panel właściwości
toolbar-panel-bottom = Panel komunikatów, wyników i diagnostyki

## Status bar
status-prompt-select = Zaznacz: kliknij lub przeciągnij ramkę, Shift+klik dodaje lub usuwa
status-prompt-node = Węzeł: kliknij, aby wstawić węzeł
status-prompt-member-start = Pręt: kliknij węzeł lub punkt początkowy
status-prompt-member-end = Pręt: kliknij węzeł lub punkt końcowy (Esc, aby zakończyć)
status-prompt-support = Podpora: kliknij węzeł, aby przypisać podporę
status-prompt-nodal-load = Obciążenie węzłowe: kliknij węzeł, aby dodać obciążenie
status-prompt-member-load = Obciążenie prętowe: kliknij pręt, aby dodać obciążenie
status-prompt-3d = Widok 3D (tylko do odczytu): przeciągnij, aby obracać, prawym przyciskiem lub z Shift, aby przesuwać, kliknij, aby zaznaczyć, V dla 2D
status-units-hint = Zmień jednostki wyświetlania (Widok > Jednostki wyświetlania…)
status-zoom-hint = Kliknij, aby dopasować model do widoku (Home)
status-analysis-hint-results = Pokaż kartę Wyniki
status-analysis-hint-diagnostics = Pokaż kartę Diagnostyka
# $force (String) - already formatted; $length (String) - already formatted
status-units = Jednostki: { $force }, { $length }
# $grid (String) - already formatted
status-grid = Siatka: { $grid }
status-grid-off = wył.
# $spacing (String) - already formatted; $shown (String) - already formatted
status-grid-shown = { $spacing } (widoczna { $shown })
# $percent (String) - already formatted
status-zoom = Powiększenie: { $percent }%
# $id (String) - already formatted
status-snap-node = węzeł { $id }
status-snap-grid = siatka
status-snap-free = swobodnie
# $status (String) - already formatted
status-analysis = Analiza: { $status }
status-analysis-not-run = nieuruchomiona
status-analysis-stale = nieaktualna (model zmieniony)
status-analysis-current = aktualna
status-analysis-failed = nieudana
status-analysis-solving = obliczanie…

## Project tree
tree-title = Projekt
tree-nodes = Węzły
tree-members = Pręty
tree-materials = Materiały
tree-sections = Przekroje
tree-nodes-empty = Brak węzłów: użyj narzędzia Węzeł (N) i kliknij nim na rysunku.
tree-members-empty = Brak prętów: użyj narzędzia Pręt (M) między dwoma punktami.
tree-materials-empty = Brak materiałów: dodaj materiał z katalogu lub ręcznie.
tree-sections-empty = Brak przekrojów: dodaj przekrój z katalogu profili lub ręcznie.
tree-edit = Edytuj
tree-delete = Usuń
tree-add-material = Dodaj materiał…
tree-member-profiles = Profile prętów
tree-member-profiles-empty = Brak profili: profil przypisuje przekrój i materiał w jednym kroku.
tree-add-member-profile = Dodaj profil…
# $id (String) - already formatted; $name (String) - already formatted
tree-member-profile-deleted = Usunięto profil pręta { $id } "{ $name }".
tree-add-section = Dodaj przekrój…
# $id (String) - already formatted; $name (String) - already formatted
tree-material-deleted = Usunięto materiał { $id } "{ $name }".
# $id (String) - already formatted; $name (String) - already formatted
tree-section-deleted = Usunięto przekrój { $id } "{ $name }".
tree-support-fixed = utwierdzenie
tree-support-pinned = przegub
tree-support-roller-x = przesuwna X
tree-support-roller-y = przesuwna Y
tree-support-elastic = sprężysta
# $base (String) - already formatted
tree-support-with-springs = { $base } + sprężyny
# $restraints (String) - already formatted
tree-support-custom = podpora { $restraints }

## Load cases and load lists in the project tree
load-cases-title = Przypadki obciążenia
load-cases-none = brak
load-cases-category = Kategoria
load-cases-inactive = nieaktywny
load-cases-category-dead = Stałe
load-cases-category-live = Użytkowe
load-cases-category-snow = Śnieg
load-cases-category-wind = Wiatr
load-cases-category-custom = Własna
load-cases-current-hint = Bieżący przypadek: tu trafiają nowe obciążenia i jego obciążenia pokazuje rysunek
load-cases-empty = Brak przypadków obciążenia: pierwszy powstaje z pierwszym obciążeniem.
load-cases-delete = Usuń
load-cases-active = aktywny
load-cases-active-hint = Obliczany przez Analiza > Uruchom
load-cases-self-weight = ciężar własny
load-cases-self-weight-hint = Dodaje ρ·A·g każdego pręta, generowane podczas analizy
load-cases-add = Dodaj przypadek obciążenia
# $id (String) - already formatted
load-cases-added = Dodano przypadek obciążenia { $id }.
# $id (String) - already formatted; $nodal (Number) - a count; $member (Number) - a count
load-cases-deleted = Usunięto przypadek obciążenia { $id } wraz z { $nodal ->
        [one] { $nodal } obciążeniem węzłowym
        [few] { $nodal } obciążeniami węzłowymi
       *[many] { $nodal } obciążeniami węzłowymi
    } i { $member ->
        [one] { $member } obciążeniem prętowym
        [few] { $member } obciążeniami prętowymi
       *[many] { $member } obciążeniami prętowymi
    }.
load-cases-nodal-loads = Obciążenia węzłowe
load-cases-member-loads = Obciążenia prętowe
# $id (String) - already formatted; $node (String) - already formatted; $case (String) - already formatted; $values (String) - already formatted
load-cases-nodal-row = { $id }  { $node }  przypadek { $case }: { $values }
# $id (String) - already formatted; $member (String) - already formatted; $case (String) - already formatted; $values (String) - already formatted; $axes (String) - already formatted
load-cases-member-row = { $id }  { $member }  przypadek { $case }: { $values } { $axes }
# $id (String) - already formatted; $member (String) - already formatted; $case (String) - already formatted; $values (String) - already formatted
load-cases-member-row-thermal = { $id }  { $member }  przypadek { $case }: { $values }
load-cases-axes-global = globalne
load-cases-axes-projected = rzutowane
load-cases-axes-local = lokalne
# $id (String) - already formatted
load-cases-nodal-deleted = Usunięto obciążenie węzłowe { $id }.
# $id (String) - already formatted
load-cases-member-deleted = Usunięto obciążenie prętowe { $id }.
load-cases-no-loads = Brak obciążeń: użyj narzędzia Obciążenie węzłowe (L) lub Obciążenie prętowe (Q).

## Load combinations in the project tree
load-combinations-title = Kombinacje obciążeń
load-combinations-empty = Brak kombinacji: dodaj kombinację z przypadków obciążenia.
load-combinations-edit = Edytuj
load-combinations-delete = Usuń
load-combinations-add = Dodaj kombinację obciążeń…
# $id (String) - already formatted; $name (String) - already formatted
load-combinations-deleted = Usunięto kombinację obciążeń { $id } "{ $name }".
# $factor (String) - already formatted; $case (String) - already formatted
load-combinations-term = { $factor } × przypadek { $case }
load-combinations-no-terms = brak przypadków obciążenia

## Inspector
inspector-tool = Narzędzie
# $id (String) - already formatted; $name (String) - already formatted
inspector-load-case = Przypadek obciążenia { $id } { $name }
inspector-properties = Właściwości
inspector-nothing-selected = Nic nie zaznaczono.
inspector-results-view = Widok wyników
inspector-node = Węzeł
inspector-results-not-run = Brak wyników: uruchom analizę, aby zobaczyć postać zdeformowaną, wykresy i reakcje.
inspector-results-stale = Model zmienił się od analizy: uruchom ją ponownie, aby zobaczyć wyniki.
inspector-results-failed = Analiza nie powiodła się: zobacz kartę Diagnostyka, popraw model i uruchom ją ponownie.
inspector-support = Podpora
inspector-support-none = brak
inspector-support-free = Swobodny
# $error (String) - already formatted
inspector-not-moved = Nie przesunięto: { $error }.
# $error (String) - already formatted
inspector-length-unavailable = niedostępna ({ $error })
inspector-member = Pręt
inspector-start-node = Węzeł początkowy
inspector-end-node = Węzeł końcowy
inspector-length = Długość
inspector-profile = Profil
inspector-no-profile = Brak
inspector-material = Materiał
inspector-section = Przekrój
inspector-missing = brak
inspector-mixed = <różne>
# $count (Number) - a count
inspector-bulk-members = { $count ->
        [one] { $count } pręt
        [few] { $count } pręty
       *[many] { $count } prętów
    }
# $count (Number) - a count
inspector-bulk-nodes = { $count ->
        [one] { $count } węzeł — podpora
        [few] { $count } węzły — podpora
       *[many] { $count } węzłów — podpora
    }

## Inspector
# $case (String) - already formatted
load-editor-case-missing = przypadek { $case } (brak)
# $case (String) - already formatted; $name (String) - already formatted
load-editor-case = przypadek { $case } { $name }
# $count (Number) - a count
load-editor-nodal-count = Obciążenia węzłowe: { $count }
# $count (Number) - a count
load-editor-member-count = Obciążenia prętowe: { $count }
# $id (String) - already formatted; $case (String) - already formatted
load-editor-load = Obciążenie { $id } · { $case }
load-editor-delete = Usuń obciążenie
load-editor-global = Globalne
load-editor-projected = Rzutowane
load-editor-local = Lokalne

## Results tab and Results view controls
results-not-run = Brak wyników. Analiza > Uruchom analizę statyczną (F5) oblicza każdy aktywny przypadek obciążenia i każdą kombinację obciążeń.
results-run = Uruchom analizę
results-stale = Wyniki są nieaktualne: model zmienił się po analizie. Uruchom analizę ponownie, aby zobaczyć wyniki.
# $old (String) - already formatted; $current (String) - already formatted
results-stale-revision = Wyniki są nieaktualne: model zmienił się po analizie (wyniki dotyczą wersji modelu { $old }, model jest teraz w wersji { $current }). Uruchom analizę ponownie, aby zobaczyć wyniki.
# $error (String) - already formatted
results-failed-with = Analiza nie powiodła się: { $error }. Dla tego modelu nie ma wyników.
results-failed = Analiza nie powiodła się. Dla tego modelu nie ma wyników.
results-summary = Podsumowanie
results-reactions-note = Σ: suma reakcji; Mz sumowane względem globalnego początku układu.
# $id (String) - already formatted; $name (String) - already formatted
results-title-case = Przypadek obciążenia { $id } { $name }
# $id (String) - already formatted; $name (String) - already formatted
results-title-combination = Kombinacja { $id } { $name }
results-table-displacements = Przemieszczenia
results-table-reactions = Reakcje
results-table-member-forces = Siły w prętach
results-col-node = Węzeł
results-col-support = Podpora
results-col-member = Pręt
# $quantity (String) - already formatted; $unit (String) - already formatted
results-col-min = { $quantity } min [{ $unit }]
# $quantity (String) - already formatted; $unit (String) - already formatted
results-col-max = { $quantity } maks [{ $unit }]
# $quantity (String) - already formatted; $unit (String) - already formatted
results-col-start = { $quantity } początek [{ $unit }]
# $quantity (String) - already formatted; $unit (String) - already formatted
results-col-end = { $quantity } koniec [{ $unit }]
results-reactions-sum = Σ (Mz względem początku układu)
results-copy-tsv = Kopiuj jako TSV
results-copy-tsv-hint = Wartości rozdzielone tabulatorami, z pełną dokładnością, do arkuszy kalkulacyjnych
results-unsorted = Bez sortowania
results-sort-hint = Kliknij, aby sortować
results-max-nodal-displacement = Maks. przemieszczenie węzła
results-max-member-deflection = Maks. ugięcie pręta
# $quantity (String) - already formatted
results-max-abs = Maks |{ $quantity }|
# $value (String) - already formatted; $node (String) - already formatted
results-at-node = { $value } w węźle { $node }
# $value (String) - already formatted; $member (String) - already formatted; $x (String) - already formatted
results-in-member = { $value } w pręcie { $member } przy x = { $x }
# $fx (String) - already formatted; $fy (String) - already formatted; $mz (String) - already formatted; $point (String) - already formatted; $force (String) - already formatted; $moment (String) - already formatted; $algebraic (String) - already formatted; $tolerance (String) - already formatted; $revision (String) - already formatted
results-equilibrium = Równowaga spełniona: ΣFx = { $fx }, ΣFy = { $fy }, ΣMz = { $mz } względem { $point }; względnie siła { $force }, moment { $moment }, residuum algebraiczne { $algebraic } (tolerancja { $tolerance }); wersja modelu { $revision }.
results-deformed = Postać zdeformowana
results-reactions = Reakcje
results-diagram-none = brak
results-diagram-size = wielkość wykresu
results-auto-scale = Auto
# $scale (String) - already formatted
results-deformation-auto = deformacja ×{ $scale }
results-deformation-manual = deformacja ×
results-diagram-note = N, V rysowane w stronę lokalnej osi +y; M po stronie rozciąganej. Skale wpływają tylko na rysunek.
results-current-case = Bieżący przypadek obciążenia
results-show = Pokaż

## Diagnostics tab
diagnostics-show = Pokaż
diagnostics-errors = błędy
diagnostics-warnings = ostrzeżenia
# $error (String) - already formatted
diagnostics-analysis-failed = Analiza nie powiodła się: { $error }.
# $errors (Number) - a count; $warnings (Number) - a count
diagnostics-validation-summary = Sprawdzenie modelu: { $errors ->
        [one] { $errors } błąd
        [few] { $errors } błędy
       *[many] { $errors } błędów
    }, { $warnings ->
        [one] { $warnings } ostrzeżenie
        [few] { $warnings } ostrzeżenia
       *[many] { $warnings } ostrzeżeń
    }.
diagnostics-col-code = Kod
diagnostics-col-object = Obiekt
diagnostics-col-message = Komunikat
diagnostics-focus-hint = Zaznacz i pokaż na rysunku

## Member load form
member-load-uniform = Równomierne, cały pręt
member-load-partial = Równomierne, część pręta
member-load-linear = Liniowo zmienne
member-load-force = Siła skupiona
member-load-moment = Moment skupiony
member-load-thermal = Zmiana temperatury
member-load-delta-t = ΔT równomierne
member-load-delta-t-gradient = ΔT strona +y − strona −y
member-load-start = Początek (od węzła początkowego)
member-load-end = Koniec (od węzła początkowego)
member-load-position = Położenie (od węzła początkowego)
member-load-at-start = na początku
member-load-at-end = na końcu
# $q (String) - already formatted
member-load-summary-uniform = równomierne { $q }
# $from (String) - already formatted; $to (String) - already formatted; $q (String) - already formatted
member-load-summary-partial = { $from } do { $to }: { $q }
# $from (String) - already formatted; $to (String) - already formatted; $q1 (String) - already formatted; $q2 (String) - already formatted
member-load-summary-linear = { $from } do { $to }: { $q1 } do { $q2 }
# $at (String) - already formatted; $f (String) - already formatted
member-load-summary-force = siła w { $at }: { $f }
# $at (String) - already formatted; $m (String) - already formatted
member-load-summary-moment = moment w { $at }: { $m }
# $uniform (String) - already formatted; $gradient (String) - already formatted
member-load-summary-thermal = ΔT { $uniform }, gradient { $gradient }

## Member analysis options and end connections
inspector-theory = Teoria belki
inspector-euler-bernoulli = Euler–Bernoulli
inspector-euler-bernoulli-hint = Bez odkształceń postaciowych: przekroje płaskie pozostają prostopadłe do osi.
inspector-timoshenko = Timoshenko
inspector-timoshenko-hint = Uwzględnia odkształcenia postaciowe przez pole przekroju czynne przy ścinaniu i G = E / (2(1 + ν)). Wymaga przekroju z geometrią.
conn-title = Połączenia końców
conn-hint = Co każdy koniec pręta przekazuje na swój węzeł. Przegub–przegub to pręt kratowy: przy przekroju bez momentu bezwładności wystarcza EA.
conn-rigid-rigid = Sztywne–Sztywne
conn-rigid-pinned = Sztywne–Przegub
conn-pinned-rigid = Przegub–Sztywne
conn-pinned-pinned = Przegub–Przegub
conn-swap = Zamień końce
conn-swap-hint = Zamień połączenia początku i końca.
conn-start = Początek
conn-end = Koniec
conn-start-node = początek
conn-end-node = koniec
conn-rigid = Sztywne
conn-pinned = Przegub (zwolnione M)
conn-axial-slider = Przesuw osiowy (zwolnione N)
conn-shear-slider = Przesuw poprzeczny (zwolnione V)
conn-custom = Własne (N / V / M)
conn-release-n = Zwolnij siłę osiową N na tym końcu.
conn-release-v = Zwolnij siłę poprzeczną V na tym końcu.
conn-release-m = Zwolnij moment zginający M na tym końcu (przegub).
conn-badge-rigid = sztywne
conn-badge-pin = przegub
conn-badge-axial = przesuw N
conn-badge-shear = przesuw V
# $why (String) - already formatted
inspector-release-mechanism = Mechanizm: { $why }.

## Elastic supports and settlements
inspector-spring-hint = Sztywność podpory sprężystej w tym stopniu swobody (0 = brak). Stopień swobody zablokowany sztywno nie może mieć jednocześnie sprężyny.
# $case (String) - already formatted
inspector-settlement = Osiadanie podpory w { $case }
inspector-settlement-hint = Zadane przemieszczenie zablokowanych stopni swobody w tym przypadku obciążenia (osie globalne). W innych przypadkach pozostaje zerowe.

## Force input mode
force-mode-components = Fx, Fy
force-mode-components-hint = Wprowadź siłę jako składowe X i Y
force-mode-polar = F, α
force-mode-polar-hint = Wprowadź siłę jako wartość i kąt
force-angle-hint = Kąt siły, przeciwnie do ruchu wskazówek zegara od globalnej osi +X
# $angle (String) - already formatted
force-angle-preset = Kierunek { $angle }°

## Second-order results, elastic buckling and imperfections
results-first-order = Liniowa analiza I rzędu
# $iterations (String) - already formatted; $parts (String) - already formatted; $residual (String) - already formatted; $change (String) - already formatted
results-second-order = Analiza II rzędu (P-Δ / P-δ): iteracje { $iterations }, części na pręt { $parts }, residuum { $residual }, ostatnia zmiana przemieszczeń { $change }. Kombinacje są rozwiązywane bezpośrednio; poniższa kontrola równowagi dotyczy konstrukcji zdeformowanej.
buckling-title = Wyboczenie sprężyste
# $source (String) - already formatted; $parts (String) - already formatted
buckling-summary = Mnożniki obciążenia krytycznego dla { $source } (części na pręt: { $parts }):
buckling-show-static = Wynik statyczny
# $mode (String) - already formatted; $alpha (String) - already formatted
buckling-mode = Postać { $mode }: α_cr = { $alpha }
buckling-note = Postacie wyboczenia są znormalizowane (największe przemieszczenie 1) i bezwymiarowe; dotyczą konstrukcji idealnej.
buckling-stale = Postacie wyboczenia są nieaktualne: model się zmienił. Uruchom ponownie wyboczenie sprężyste.
status-first-order = I rząd
status-second-order = II rząd
status-order-hint = Teoria analizy. Kliknij, aby otworzyć ustawienia analizy.
inspector-bow = Wygięcie e₀
inspector-bow-hint = Wstępne wygięcie łukowe: oś bez naprężeń to e₀·sin(πx/L) wzdłuż lokalnej osi +y. Działa tylko w analizie II rzędu; wprowadź własną wartość.
load-cases-sway = Przechyłka φ₀
load-cases-sway-hint = Wstępna imperfekcja przechyłowa φ₀ tego przypadku obciążenia, uwzględniana w analizie II rzędu

## Result highlights deck
highlights-title = Wartości ekstremalne
highlights-deflection = Największe ugięcie
highlights-moment = Największy moment zginający
highlights-shear = Największa siła poprzeczna
highlights-axial = Największa siła osiowa
highlights-reaction = Największa reakcja podpory
# $member (String) - already formatted; $x (String) - already formatted
highlights-in-member = Pręt { $member } przy x = { $x }
# $node (String) - already formatted
highlights-at-node = W węźle { $node }
highlights-negligible = Nic istotnego w tym wyniku
highlights-tension = rozciąganie
highlights-compression = ściskanie
highlights-previous = Poprzednia wartość
highlights-next = Następna wartość
# $count (Number) - a count
highlights-governs = Decyduje spośród { $count } obliczonych wyników
# $count (Number) - a count; $value (String) - already formatted; $source (String) - already formatted
highlights-governing = Największa z { $count } obliczonych wyników: { $value } w { $source }
highlights-show-governing = Pokaż
highlights-pin = Przypnij
highlights-pin-hint = Zachowaj tę wartość na rysunku jako odnośnik podczas oglądania innych wyników

## 3D joint row of a node
joint-title = Węzeł 3D
joint-hint = Jak ten węzeł jest rysowany w widoku 3D. Tylko rysunek: nie zmienia analizy.
joint-automatic = Automatycznie
# $member (String) - already formatted
joint-through-member = { $member } przechodzi przez węzeł
