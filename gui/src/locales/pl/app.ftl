## Menus, window titles and application-wide messages
menu-file = Plik
menu-edit = Edycja
menu-analysis = Analiza
menu-view = Widok
menu-settings = Ustawienia
menu-geometry = Geometria
menu-help = Pomoc
menu-help-about = O programie Quillbeam
menu-analysis-run = Uruchom analizę statyczną
menu-file-new = Nowy
menu-file-example = Otwórz projekt przykładowy
menu-file-example-hint = Kompletna hala przemysłowa: profile z katalogu, pięć przypadków obciążenia i pięć kombinacji
menu-file-open = Otwórz…
menu-file-save = Zapisz
menu-file-save-as = Zapisz jako…
menu-file-export-svg = Eksportuj SVG…
menu-file-export-report = Eksportuj raport (DOCX)…
menu-file-quit = Zakończ
# $what (String) - already formatted
menu-edit-undo = Cofnij: { $what }
menu-edit-undo-empty = Cofnij
# $what (String) - already formatted
menu-edit-redo = Ponów: { $what }
menu-edit-redo-empty = Ponów
menu-edit-copy = Kopiuj
menu-edit-paste = Wklej
menu-edit-paste-offset = Przesunięcie wklejania
menu-edit-autosave = Automatycznie zapisuj kopię odzyskiwania
menu-edit-autosave-hint = Co minutę, gdy są niezapisane zmiany, obok pliku projektu
menu-view-fit = Dopasuj widok
menu-view-3d = Widok 3D
menu-view-zoom-in = Powiększ
menu-view-zoom-out = Pomniejsz
menu-view-grid = Pokaż siatkę
menu-view-node-labels = Etykiety węzłów
menu-view-member-labels = Etykiety prętów
menu-view-dimensions = Linie wymiarowe
menu-view-dimensions-hint = Odległości między współrzędnymi węzłów, rysowane pod modelem i na lewo od niego
menu-view-callouts = Odnośniki wyników
menu-view-callouts-hint = Pokaż odnośniki przypiętych wyników; ukrycie ich zachowuje przypięcia
toolbar-show = Pokaż
toolbar-show-hint = Co pokazuje rysunek: siatkę, etykiety, linie wymiarowe, odnośniki i obciążenia
toolbar-show-loads = Obciążenia
menu-view-theme-system = Motyw systemowy
menu-view-light = Motyw jasny
menu-view-dark = Motyw ciemny
menu-view-settings = Ustawienia…
menu-view-units = Jednostki wyświetlania…
menu-view-member-window-on-click = Otwieraj okno pręta po kliknięciu
menu-view-member-window-on-click-hint = Bez tej opcji okno pręta otwiera się podwójnym kliknięciem.
menu-analysis-auto-solve = Automatyczne obliczanie
# $error (String) - already formatted
auto-solve-failed = Automatyczne obliczanie: analiza nie powiodła się ({ $error }). Wyniki pozostają ukryte, dopóki model znów nie będzie poprawny; zobacz Diagnostykę.
auto-solve-unavailable = Automatyczne obliczanie nie mogło uruchomić wątku w tle i zostało wyłączone; użyj Oblicz (F5).
menu-geometry-split = Podziel zaznaczone pręty…
menu-geometry-split-disabled = Najpierw zaznacz jeden lub więcej prętów
menu-geometry-merge = Połącz zaznaczone pręty
menu-geometry-merge-hint = Łączy współliniowe pręty spotykające się w węźle, którego nic innego nie używa; obciążenia przechodzą na połączony pręt.
menu-geometry-merge-disabled = Najpierw zaznacz dwa lub więcej prętów
menu-geometry-reverse = Odwróć kierunek pręta
menu-geometry-reverse-hint = Zamienia węzeł początkowy z końcowym. Zwolnienia i obciążenia są obracane razem z prętem, więc konstrukcja pozostaje taka sama; osie lokalne i znaki wykresów zmieniają się na przeciwne.
context-assign-profile = Przypisz profil
menu-geometry-truss = Generuj kratownicę…
truss-title = Generuj kratownicę
truss-style = Typ kratownicy
truss-span = Rozpiętość (L)
truss-height = Wysokość (H)
truss-panels = Przedziały
truss-origin = Początek
truss-connections = Połączenia
truss-add-supports = Dodaj podporę przegubową i przesuwną
truss-generate = Generuj
# $nodes (String) - already formatted; $members (String) - already formatted
truss-preview-summary = Węzły: { $nodes }, pręty: { $members }
# $style (String) - already formatted; $nodes (String) - already formatted; $members (String) - already formatted
truss-generated = Wygenerowano kratownicę { $style }: węzły { $nodes }, pręty { $members }.
menu-view-panel-left = Panel projektu
menu-view-panel-right = Panel właściwości
menu-view-panel-bottom = Panel dolny
# $version (String) - already formatted
app-started = Uruchomiono Quillbeam { $version }.
about-summary = Analiza statyczna 2D belek, kratownic i ram.
# $version (String) - already formatted
about-version = Wersja { $version }
about-developer = Autor
about-copy-email = Kopiuj adres e-mail
about-close = Zamknij
tab-messages = Komunikaty
tab-results = Wyniki
tab-diagnostics = Diagnostyka
# $errors (Number) - a count; $warnings (Number) - a count
tab-diagnostics-counts = { $errors ->
        [one] 1 błąd
        [few] { $errors } błędy
       *[many] { $errors } błędów
    }, { $warnings ->
        [one] 1 ostrzeżenie
        [few] { $warnings } ostrzeżenia
       *[many] { $warnings } ostrzeżeń
    }
settings-title = Ustawienia
settings-language = Język
# $language (String) - already formatted
settings-language-system = Systemowy ({ $language })
# $error (String) - already formatted
settings-not-saved = Nie zapisano ustawień: { $error }.
# $path (String) - already formatted; $error (String) - already formatted
settings-invalid-file = Plik ustawień { $path } jest nieprawidłowy ({ $error }); używane są wartości domyślne.
# $path (String) - already formatted; $error (String) - already formatted
settings-unreadable-file = Nie można odczytać ustawień { $path } ({ $error }); używane są wartości domyślne.
settings-appearance = Wygląd
settings-appearance-hint-light = Kolory motywu jasnego (każdy motyw ma własne). Podstawowy i przyciemniony drugorzędny barwią też przyciski. Kolory podświetlenia i zaznaczenia na rysunku zawsze pozostają bez zmian.
settings-appearance-hint-dark = Kolory motywu ciemnego (każdy motyw ma własne). Podstawowy i przyciemniony drugorzędny barwią też przyciski. Kolory podświetlenia i zaznaczenia na rysunku zawsze pozostają bez zmian.
settings-primary = Przyciski podstawowe
settings-secondary = Przyciski drugorzędne
settings-theme = Motyw
settings-nodal-load-display = Wyświetlanie sił węzłowych
settings-nodal-load-resultant = Jedna obrócona strzałka
settings-nodal-load-components = Osobne strzałki Fx / Fy
settings-preview = Przyciski
settings-preview-primary = Podstawowy
settings-preview-secondary = Drugorzędny
settings-dimming = Przyciemnienie drugorzędnych
settings-frames = Pręty ramowe
settings-trusses = Pręty kratowe
settings-supports = Podpory
settings-loads = Obciążenia
settings-nodes = Węzły
settings-deformed = Postać zdeformowana
settings-labels = Etykiety
settings-grid = Siatka
settings-reset = Resetuj
settings-reset-all = Przywróć wszystkie wartości domyślne
settings-done = Gotowe
settings-tab-general = Ogólne
settings-tab-canvas = Kolory rysunku
settings-tab-ui = Przyciski i interfejs
settings-section-behavior = Działanie
settings-reset-color = Przywróć domyślny
settings-units = Jednostki wyświetlania tego projektu…

## Display units window
units-title = Jednostki wyświetlania
units-hint = Jak wartości są wyświetlane i wprowadzane. Model jest zapisany w SI, więc zmiana jednostek nigdy nie zmienia ani jego, ani wyników.
units-preset-structural = Konstrukcyjne (m, kN, mm, cm², MPa)
units-preset-structural-gpa = Konstrukcyjne, GPa
units-preset-fine = Drobne detale (mm, N, MPa)
units-preset-si = Czyste SI (m, N, Pa)
units-length = Długość, współrzędne
units-section-dimension = Wymiary przekroju
units-area = Pole przekroju
units-inertia = Moment bezwładności
units-force = Siła
units-moment = Moment
units-distributed-load = Obciążenie rozłożone
units-stress = Naprężenie, E
units-displacement = Przemieszczenie
units-rotation = Obrót
settings-custom = Własne

## File workflows and their messages
file-filter-name = Projekt Quillbeam
file-new-project = Nowy projekt.
# $path (String) - already formatted; $error (String) - already formatted
file-open-failed = Nie można otworzyć { $path }: { $error }
# $path (String) - already formatted; $nodes (Number) - a count; $members (Number) - a count
file-opened = Otwarto { $path } ({ $nodes ->
        [one] { $nodes } węzeł
        [few] { $nodes } węzły
       *[many] { $nodes } węzłów
    }, { $members ->
        [one] { $members } pręt
        [few] { $members } pręty
       *[many] { $members } prętów
    }).
file-validation-clean = Sprawdzenie modelu nie wykazało problemów.
# $path (String) - already formatted
file-recovery-exists = Istnieje kopia odzyskiwania z wcześniejszej sesji: { $path }. Otwórz ją, aby odzyskać niezapisaną pracę; nigdy nie jest wczytywana automatycznie.
# $path (String) - already formatted
file-saved = Zapisano { $path }.
# $path (String) - already formatted; $error (String) - already formatted
file-save-failed = Nie można zapisać { $path }: { $error }
# $error (String) - already formatted
file-autosave-failed = Automatyczny zapis nie powiódł się: { $error }. Zapisz projekt, aby zachować zmiany.
# $path (String) - already formatted
file-autosave-paused = Automatyczny zapis wstrzymany: { $path } jest kopią odzyskiwania z wcześniejszej sesji. Otwórz ją lub usuń, aby wznowić automatyczny zapis.
file-unsaved-title = Niezapisane zmiany
# $name (String) - already formatted
file-unsaved-text = "{ $name }" ma niezapisane zmiany.
file-unsaved-save = Zapisz
file-unsaved-discard = Odrzuć zmiany
file-unsaved-cancel = Anuluj
file-error-title = Błąd
file-error-ok = OK
file-opening-title = Otwieranie projektu
# $path (String) - already formatted; $seconds (Number) - whole seconds since the read began
file-opening-text = Odczyt i sprawdzanie { $path }… { $seconds } s

## Edit commands
# $nodes (Number) - a count; $members (Number) - a count
edit-clipboard-text = Zaznaczenie Quillbeam: { $nodes ->
        [one] { $nodes } węzeł
        [few] { $nodes } węzły
       *[many] { $nodes } węzłów
    }, { $members ->
        [one] { $members } pręt
        [few] { $members } pręty
       *[many] { $members } prętów
    }
# $nodes (Number) - a count; $members (Number) - a count
edit-copied = Skopiowano { $nodes ->
        [one] { $nodes } węzeł
        [few] { $nodes } węzły
       *[many] { $nodes } węzłów
    } i { $members ->
        [one] { $members } pręt
        [few] { $members } pręty
       *[many] { $members } prętów
    }.
edit-copy-nothing = Nic do skopiowania: zaznacz węzły lub pręty.
edit-copy-pick-base = Kliknij punkt wstawienia kopii (Esc, aby anulować)
edit-paste-pick-target = Kliknij miejsce wklejenia (Esc, aby anulować)
# $nodes (Number) - a count; $members (Number) - a count
edit-pasted = Wklejono { $nodes ->
        [one] { $nodes } węzeł
        [few] { $nodes } węzły
       *[many] { $nodes } węzłów
    } i { $members ->
        [one] { $members } pręt
        [few] { $members } pręty
       *[many] { $members } prętów
    }.
# $count (Number) - a count
edit-paste-skipped-members = (pominięto { $count ->
        [one] { $count } pręt
        [few] { $count } pręty
       *[many] { $count } prętów
    }: usunięto materiał lub przekrój)
# $count (Number) - a count
edit-paste-added-loads = { $count ->
        [one] Dodano { $count } obciążenie.
        [few] Dodano { $count } obciążenia.
       *[many] Dodano { $count } obciążeń.
    }
edit-paste-non-finite = Wklejanie nie powiodło się: przesunięcie wklejania daje nieskończone współrzędne.
# $count (Number) - a count
edit-paste-skipped-loads = { $count ->
        [one] Nie wklejono { $count } obciążenia usuniętych przypadków obciążenia.
        [few] Nie wklejono { $count } obciążeń usuniętych przypadków obciążenia.
       *[many] Nie wklejono { $count } obciążeń usuniętych przypadków obciążenia.
    }
# $error (String) - already formatted
edit-paste-failed = Wklejanie nie powiodło się: { $error }.
# $what (String) - already formatted
edit-undone = Cofnięto: { $what }.
# $what (String) - already formatted
edit-redone = Ponowiono: { $what }.
# $error (String) - already formatted
edit-undo-failed = Cofanie nie powiodło się: { $error }. Historia edycji została wyczyszczona.
# $error (String) - already formatted
edit-redo-failed = Ponawianie nie powiodło się: { $error }. Historia edycji została wyczyszczona.

## Analysis run messages
analysis-nothing-to-run = Nie uruchomiono analizy: model nie ma aktywnych przypadków obciążenia ani kombinacji obciążeń.
# $cases (Number) - a count; $combinations (Number) - a count
analysis-finished = Zakończono liniową analizę statyczną: { $cases ->
        [one] { $cases } aktywny przypadek obciążenia
        [few] { $cases } aktywne przypadki obciążenia
       *[many] { $cases } aktywnych przypadków obciążenia
    }, { $combinations ->
        [one] { $combinations } kombinacja obciążeń
        [few] { $combinations } kombinacje obciążeń
       *[many] { $combinations } kombinacji obciążeń
    }, kontrole równowagi spełnione.
# $error (String) - already formatted
analysis-failed = Analiza nie powiodła się: { $error }.

## Export SVG window
export-title = Eksportuj SVG
export-labels = Etykiety węzłów i prętów
export-loads = Obciążenia bieżącego przypadku obciążenia
export-loads-combination-hint = Kombinacje nie mają jednego przypadku obciążenia, więc strzałki obciążeń nie są rysowane.
export-deformed = Postać zdeformowana
export-reactions = Reakcje
export-diagram = Wykres
export-diagram-none = brak
export-no-results = Brak aktualnych wyników: uruchom analizę, aby je wyeksportować.
# $mode (String) - already formatted; $alpha (String) - already formatted
export-buckling-mode = Eksport postaci wyboczenia sprężystego { $mode } (α_cr = { $alpha }). Przełącz na "Wynik statyczny" na karcie Wyniki, aby eksportować wykresy statyczne.
export-theme = Motyw
export-theme-color = Kolor
export-theme-print = Druk (czarny)
export-page = Strona
export-width = S
export-height = W
export-confirm = Eksportuj…
export-cancel = Anuluj
export-filter-name = Rysunek SVG
# $path (String) - already formatted
export-done = Wyeksportowano { $path }.
# $path (String) - already formatted; $error (String) - already formatted
export-failed = Nie można zapisać { $path }: { $error }

## Export report window
report-title = Eksportuj raport (DOCX)
report-results-current = Raport korzysta z aktualnych wyników analizy.
report-results-will-run = Brak aktualnych wyników: analiza zostanie uruchomiona przed zapisaniem raportu.
report-figures = Rysunki (geometria, obciążenia, postać zdeformowana, N/V/M)
report-buckling = Wynik wyboczenia sprężystego
report-buckling-none = Uruchom wyboczenie sprężyste (menu Analiza), aby je uwzględnić.
report-filter-name = Dokument Word
report-analysis-failed = Analiza nie powiodła się, więc raport nie został zapisany. Zobacz Komunikaty i Diagnostykę.

## Analysis settings and elastic buckling
menu-analysis-buckling = Uruchom wyboczenie sprężyste
menu-analysis-settings = Ustawienia analizy…
analysis-settings-title = Ustawienia analizy
analysis-settings-theory = Teoria
analysis-first-order = Liniowa I rzędu
analysis-second-order = II rzędu (P-Δ / P-δ)
analysis-settings-second-order-note = Analiza II rzędu rozwiązuje równowagę na konstrukcji zdeformowanej (tylko umiarkowane obroty) i rozwiązuje każdą kombinację obciążeń bezpośrednio; wyniki nigdy nie są superponowane. Imperfekcje działają tylko w analizie II rzędu.
analysis-settings-max-iterations = Maksymalna liczba iteracji
analysis-settings-subdivisions = Części na pręt
analysis-settings-subdivisions-hint = Każdy pręt jest dzielony na tyle elementów w analizie II rzędu i wyboczeniu sprężystym; więcej części dokładniej odwzorowuje linię ugięcia.
analysis-settings-displacement-tolerance = Tolerancja przemieszczeń
analysis-settings-residual-tolerance = Tolerancja residuum
buckling-nothing-to-run = Brak przypadku obciążenia lub kombinacji do analizy wyboczenia.
# $modes (String) - already formatted; $alpha (String) - already formatted
buckling-finished = Wyboczenie sprężyste: postacie { $modes }, najmniejszy mnożnik obciążenia krytycznego α_cr = { $alpha }.
buckling-no-compression = Brak mnożnika obciążenia krytycznego: żaden pręt nie jest ściskany.
# $error (String) - already formatted
buckling-failed = Wyboczenie sprężyste nie powiodło się: { $error }

## Default names of new items
name-rect = Prostokąt
name-round = Okrągły
name-generic = Ogólny
name-taper = zbieżny
name-girder = Blachownica
name-top = góra
name-bottom = dół
name-web = środnik
name-pipe = Rura
name-built-up = Złożony
name-minor-axis = oś słaba
# $id (String) - already formatted
name-load-case = Przypadek obciążenia { $id }
# $id (String) - already formatted
name-combination = Kombinacja { $id }
name-profile = Profil

## Right-click menus of the canvas and the project tree, and the example project
context-draw-member = Rysuj pręt stąd
context-member-window = Okno pręta…
tree-context-center = Wyśrodkuj na rysunku
tree-context-delete = Usuń
# $name (String) - already formatted
file-example-opened = Otwarto projekt przykładowy „{ $name }”. Nie jest nigdzie zapisany, dopóki go nie zapiszesz.
# $error (String) - already formatted
file-example-failed = Nie można otworzyć wbudowanego przykładu: { $error }
