## Tool names
tool-select = Zaznacz
tool-node = Węzeł
tool-member = Pręt
tool-support = Podpora
tool-nodal-load = Obciążenie węzłowe
tool-member-load = Obciążenie prętowe
# $name (String) - already formatted; $shortcut (String) - already formatted
tool-tooltip-title = { $name } ({ $shortcut })

## Tool panel options
tool-select-hint = Kliknij obiekt, aby go zaznaczyć, lub przeciągnij ramkę, aby zaznaczyć kilka; Shift+klik dodaje lub usuwa.
tool-delete-selected = Usuń zaznaczone
tool-node-hint = Kliknij na rysunku, aby wstawić węzeł; przy włączonym przyciąganiu trafia on na siatkę lub na istniejący węzeł.
tool-add-node = Dodaj węzeł
tool-member-hint = Kliknij węzeł lub punkt początkowy i końcowy; brakujące węzły zostaną utworzone. Esc kończy.
tool-no-material-hint = Model nie ma jeszcze materiału lub przekroju: wartości domyślne powstaną z pierwszym prętem.
tool-first-in-model = Pierwszy w modelu
tool-profile = Profil
tool-no-profile = Brak (materiał i przekrój)
tool-material = Materiał
tool-section = Przekrój
tool-support-hint = Kliknij węzeł, aby nadać mu wybraną podporę.
tool-support-fixed = Utwierdzenie
tool-support-pinned = Przegubowa
tool-support-roller-x = Przesuwna (przesuw wzdłuż X)
tool-support-roller-y = Przesuwna (przesuw wzdłuż Y)
tool-support-remove = Usuń podporę
tool-support-custom = Własna
# $count (Number) - a count
tool-apply-to-nodes = Zastosuj do zaznaczonych węzłów ({ $count })
# $count (Number) - a count
tool-apply-to-members = Zastosuj do zaznaczonych prętów ({ $count })
tool-nodal-load-hint = Kliknij węzeł, aby dodać do niego to obciążenie. Osie globalne: +X w prawo, +Y w górę, +Mz przeciwnie do ruchu wskazówek zegara.
tool-member-load-hint = Kliknij pręt, aby dodać to obciążenie. Obciążenia rozłożone są na metr długości pręta; położenia mierzy się od węzła początkowego pręta.
tool-load-global-axes = Globalne X/Y
tool-load-projected-axes = Rzutowane
tool-load-projected-hint = Obciążenie globalne na jednostkę długości rzutu (qy na poziome ΔX, qx na pionowe ΔY — np. śnieg na pochyłym dachu)
tool-load-local-axes = Lokalne x/y
tool-no-load-case-hint = Brak przypadku obciążenia: pierwszy powstanie z pierwszym obciążeniem.
tool-load-case = Przypadek obciążenia

## Messages of the editing tools
# $id (String) - already formatted; $x (String) - already formatted; $y (String) - already formatted; $unit (String) - already formatted
tool-node-added = Dodano węzeł { $id } w ({ $x }, { $y }) { $unit }.
# $id (String) - already formatted
tool-node-exists = Węzeł { $id } już tam istnieje.
# $error (String) - already formatted
tool-node-not-added = Nie dodano węzła: { $error }.
# $id (String) - already formatted; $start (String) - already formatted; $end (String) - already formatted
tool-member-added = Dodano pręt { $id } od węzła { $start } do węzła { $end }.
# $error (String) - already formatted
tool-member-not-added = Nie dodano pręta: { $error }.
tool-support-click-node = Kliknij węzeł, aby przypisać podporę.
tool-nodal-load-click-node = Kliknij węzeł, aby dodać obciążenie węzłowe.
tool-member-load-click-member = Kliknij pręt, aby dodać obciążenie prętowe.
# $count (Number) - a count
tool-support-updated = Zaktualizowano podporę w { $count ->
        [one] { $count } węźle
        [few] { $count } węzłach
       *[many] { $count } węzłach
    }.
# $id (String) - already formatted
tool-load-case-created = Utworzono przypadek obciążenia { $id } dla nowego obciążenia.
# $error (String) - already formatted
tool-load-not-added = Nie dodano obciążenia: { $error }.
tool-load-no-target-node = Nie dodano obciążenia: węzeł docelowy nie istnieje.
tool-load-no-target-member = Nie dodano obciążenia: pręt docelowy nie istnieje.
tool-error-load-outside-member = położenie leży poza prętem lub obciążona długość jest pusta
# $id (String) - already formatted; $node (String) - already formatted; $case (String) - already formatted
tool-nodal-load-added = Dodano obciążenie węzłowe { $id } w węźle { $node } (przypadek { $case }).
# $id (String) - already formatted; $member (String) - already formatted; $case (String) - already formatted
tool-member-load-added = Dodano obciążenie prętowe { $id } na pręcie { $member } (przypadek { $case }).
# $nodes (Number) - a count; $members (Number) - a count; $supports (Number) - a count; $nodal (Number) - a count; $member (Number) - a count
tool-deleted = Usunięto: { $nodes ->
        [one] { $nodes } węzeł
        [few] { $nodes } węzły
       *[many] { $nodes } węzłów
    }, { $members ->
        [one] { $members } pręt
        [few] { $members } pręty
       *[many] { $members } prętów
    }, { $supports ->
        [one] { $supports } podpora
        [few] { $supports } podpory
       *[many] { $supports } podpór
    }, { $nodal ->
        [one] { $nodal } obciążenie węzłowe
        [few] { $nodal } obciążenia węzłowe
       *[many] { $nodal } obciążeń węzłowych
    }, { $member ->
        [one] { $member } obciążenie prętowe
        [few] { $member } obciążenia prętowe
       *[many] { $member } obciążeń prętowych
    }.
# $material (String) - already formatted; $section (String) - already formatted
tool-defaults-created = Utworzono domyślne "{ $material }" i "{ $section }" dla nowych prętów.
# $material (String) - already formatted
tool-default-material-created = Utworzono domyślny "{ $material }" dla nowych prętów.
# $section (String) - already formatted
tool-default-section-created = Utworzono domyślny "{ $section }" dla nowych prętów.

## Why an edit was refused (shown after "…not added
tool-error-position-non-finite = położenie nie jest liczbą skończoną
tool-error-zero-length = oba końce są w tym samym miejscu (pręt o zerowej długości)
# $id (String) - already formatted
tool-error-duplicate-member = pręt { $id } już łączy te dwa węzły
# $id (String) - already formatted
tool-error-coincident = węzeł { $id } już jest w tym miejscu
tool-error-value-non-finite = wartość nie jest liczbą skończoną
tool-error-all-zero = wszystkie składowe są zerowe

## Model objects as named in the edit history
# $id (String) - already formatted
entity-node = węzeł { $id }
# $id (String) - already formatted
entity-member = pręt { $id }
# $id (String) - already formatted
entity-material = materiał { $id }
# $id (String) - already formatted
entity-section = przekrój { $id }
# $id (String) - already formatted
entity-member-profile = profil pręta { $id }
# $id (String) - already formatted
entity-support = podpora w węźle { $id }
# $id (String) - already formatted
entity-load-case = przypadek obciążenia { $id }
# $id (String) - already formatted
entity-nodal-load = obciążenie węzłowe { $id }
# $id (String) - already formatted
entity-member-load = obciążenie prętowe { $id }
# $id (String) - already formatted
entity-load-combination = kombinacja obciążeń { $id }

## Undo and redo labels
history-nothing = nic
history-analysis-settings = zmiana ustawień analizy
# $object (String) - already formatted
history-add-one = dodanie: { $object }
# $object (String) - already formatted
history-delete-one = usunięcie: { $object }
# $object (String) - already formatted
history-edit-one = edycja: { $object }
# $count (Number) - a count
history-add-many = dodanie { $count ->
        [one] { $count } obiektu
        [few] { $count } obiektów
       *[many] { $count } obiektów
    }
# $count (Number) - a count
history-delete-many = usunięcie { $count ->
        [one] { $count } obiektu
        [few] { $count } obiektów
       *[many] { $count } obiektów
    }
# $count (Number) - a count
history-edit-many = edycja { $count ->
        [one] { $count } obiektu
        [few] { $count } obiektów
       *[many] { $count } obiektów
    }

## Severity tags of the messages log
log-info = INFO
log-warning = OSTRZEŻENIE
log-error = BŁĄD

## Splitting members into equal parts
split-title = Podziel pręty
split-parts = Części
split-button = Podziel
split-hint = Podziel na równe części: nowe węzły między nimi, zwolnienia końców zostają na skrajnych końcach, każde obciążenie przechodzi na części.
# $members (Number) - a count; $count (String) - already formatted
split-done = { $members ->
        [one] Podzielono 1 pręt na { $count } części.
        [few] Podzielono { $members } pręty na { $count } części każdy.
       *[many] Podzielono { $members } prętów na { $count } części każdy.
    }
# $max (String) - already formatted; $count (Number) - a count
split-error-count = Pręt można podzielić na 2 do { $max } części, nie na { $count }.
# $member (String) - already formatted
split-error-short = Pręt { $member } jest za krótki, aby podzielić go na tyle części.
# $node (String) - already formatted; $member (String) - already formatted
split-error-node = Węzeł { $node } leży już tam, gdzie pręt { $member } zostałby podzielony; nic nie zmieniono.

## Merging and reversing members
# $count (Number) - a count
merge-done = { $count ->
        [one] Połączono { $count } pręt z sąsiednim.
        [few] Połączono { $count } pręty z sąsiednimi.
       *[many] Połączono { $count } prętów z sąsiednimi.
    }
# $first (String) - already formatted; $second (String) - already formatted
merge-error-adjacent = Pręty { $first } i { $second } nie spotykają się w węźle; nic nie połączono.
# $node (String) - already formatted
merge-error-node = Węzeł { $node } jest używany przez inny pręt, podporę lub obciążenie; nic nie połączono.
# $first (String) - already formatted; $second (String) - already formatted
merge-error-collinear = Pręty { $first } i { $second } nie leżą na jednej prostej; nic nie połączono.
# $first (String) - already formatted; $second (String) - already formatted
merge-error-properties = Pręty { $first } i { $second } różnią się typem, materiałem, przekrojem, profilem lub teorią belki; nic nie połączono.
# $first (String) - already formatted; $second (String) - already formatted
merge-error-released = Pręty { $first } i { $second } nie są ze sobą połączone sztywno; nic nie połączono.
merge-error-bow = Pręt do połączenia ma wstępne wygięcie; nic nie połączono.
# $first (String) - already formatted; $second (String) - already formatted
merge-error-thermal = Pręty { $first } i { $second } mają różne obciążenia termiczne; nic nie połączono.
# $count (Number) - a count
reverse-done = { $count ->
        [one] Odwrócono { $count } pręt.
        [few] Odwrócono { $count } pręty.
       *[many] Odwrócono { $count } prętów.
    }

## Direction buttons of the load tools and the Remove support mode
load-direction-down = W dół (−Y)
load-direction-up = W górę (+Y)
load-direction-right = W prawo (+X)
load-direction-left = W lewo (−X)
load-direction-components-hint = Przełącz między przyciskami kierunku a składowymi X i Y
load-moment-sign-hint = Dodatni przeciwnie do ruchu wskazówek zegara
tool-support-remove-hint = Kliknij węzły, aby usunąć ich podporę
load-varying-start-hint = Intensywność obciążenia na początku obciążonej długości
load-varying-end-hint = Intensywność obciążenia na końcu obciążonej długości
