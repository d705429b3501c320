## Canvas caption of an empty model
canvas-empty-model = Pusty model

## Quick-start hint and model summary captions
canvas-empty-title = Rozpocznij nową konstrukcję
canvas-empty-nodes = N   wstaw węzły na siatce
canvas-empty-members = M   połącz węzły prętami
canvas-empty-open = Ctrl+O   otwórz plik projektu
# $nodes (Number) - a count; $members (Number) - a count
canvas-model-summary = { $nodes ->
        [one] { $nodes } węzeł
        [few] { $nodes } węzły
       *[many] { $nodes } węzłów
    }, { $members ->
        [one] { $members } pręt
        [few] { $members } pręty
       *[many] { $members } prętów
    }
# $nodes (Number) - a count; $members (Number) - a count; $undrawn_nodes (Number) - a count; $undrawn_members (Number) - a count
canvas-model-summary-undrawn = { $nodes ->
        [one] { $nodes } węzeł
        [few] { $nodes } węzły
       *[many] { $nodes } węzłów
    }, { $members ->
        [one] { $members } pręt
        [few] { $members } pręty
       *[many] { $members } prętów
    } — nienarysowane (brakujące lub nieskończone współrzędne węzłów): { $undrawn_nodes ->
        [one] { $undrawn_nodes } węzeł
        [few] { $undrawn_nodes } węzły
       *[many] { $undrawn_nodes } węzłów
    }, { $undrawn_members ->
        [one] { $undrawn_members } pręt
        [few] { $undrawn_members } pręty
       *[many] { $undrawn_members } prętów
    }
# $value (String) - already formatted
canvas-load-local = { $value } (lokalne)
# $value (String) - already formatted
canvas-load-projected = { $value } (rzut)
# $uniform (String) - already formatted; $gradient (String) - already formatted
canvas-load-thermal = ΔT { $uniform } K, gradient { $gradient } K
# $uniform (String) - already formatted
canvas-load-thermal-uniform = ΔT { $uniform } K
# $id (String) - already formatted; $name (String) - already formatted
canvas-loads-caption = Obciążenia: przypadek { $id } { $name }
# $id (String) - already formatted; $name (String) - already formatted
canvas-loads-caption-self-weight = Obciążenia: przypadek { $id } { $name } + ciężar własny
canvas-support-free = swobodny

## Result overlay captions
canvas-results-stale = Wyniki są nieaktualne: uruchom analizę ponownie (F5).
canvas-results-failed = Analiza nie powiodła się: brak wyników (zobacz Diagnostykę).
# $source (String) - already formatted
canvas-results-missing-case = Brak wyników dla { $source } (nieaktywny podczas analizy?).
# $source (String) - already formatted
canvas-results-missing = Brak wyników dla { $source }.
# $source (String) - already formatted
canvas-results-source = Wyniki: { $source }
# $kind (String) - already formatted
canvas-results-diagram = wykres { $kind }
# $kind (String) - already formatted
canvas-results-diagram-zero = { $kind } ≈ 0 wszędzie
# $scale (String) - already formatted
canvas-results-deformation = skala deformacji ×{ $scale }
canvas-results-no-displacement = brak przemieszczeń do pokazania

## Buckling mode overlay
# $mode (String) - already formatted; $source (String) - already formatted; $alpha (String) - already formatted
canvas-buckling-mode = Postać wyboczenia { $mode } dla { $source }: α_cr = { $alpha } (postać znormalizowana)
canvas-buckling-stale = Postacie wyboczenia są nieaktualne: model się zmienił. Uruchom ponownie wyboczenie sprężyste.

## 3D view
view3d-read-only = Widok 3D, tylko do odczytu: przeciągnij, aby obracać, prawym przyciskiem lub z Shift, aby przesuwać, kółkiem, aby powiększać; V wraca do edytora 2D
# $count (Number) - a count
view3d-generic = { $count ->
        [one] { $count } pręt ma przekrój ogólny (bez kształtu): oś przerywana
        [few] { $count } pręty mają przekrój ogólny (bez kształtu): osie przerywane
       *[many] { $count } prętów ma przekrój ogólny (bez kształtu): osie przerywane
    }
# $count (Number) - a count
view3d-invalid = { $count ->
        [one] { $count } pręt ma nieprawidłowe wymiary przekroju: oś przerywana
        [few] { $count } pręty mają nieprawidłowe wymiary przekroju: osie przerywane
       *[many] { $count } prętów ma nieprawidłowe wymiary przekroju: osie przerywane
    }
# $count (Number) - a count
view3d-skipped = { $count ->
        [one] { $count } pręt nienarysowany (brakujące lub pokrywające się węzły)
        [few] { $count } pręty nienarysowane (brakujące lub pokrywające się węzły)
       *[many] { $count } prętów nienarysowanych (brakujące lub pokrywające się węzły)
    }
# $count (Number) - a count
view3d-skipped-deformed = { $count ->
        [one] { $count } pręt nienarysowany (brak postaci odkształconej w pokazanym wyniku)
        [few] { $count } pręty nienarysowane (brak postaci odkształconej w pokazanym wyniku)
       *[many] { $count } prętów nienarysowanych (brak postaci odkształconej w pokazanym wyniku)
    }
# $scale (String) - already formatted
view3d-badge-profile = Skala profilu { $scale }× · przekroje nie w rzeczywistej wielkości
view3d-style-wireframe = Szkielet
view3d-style-shaded = Cieniowany
view3d-style-shaded-edges = Cieniowany + krawędzie
view3d-style-hint = Jak rysowane są pręty
view3d-profile = Profil
view3d-profile-real = Rzeczywisty 1×
view3d-profile-real-hint = Przekroje w rzeczywistej wielkości
view3d-profile-hint = Rysuj przekroje powiększone, aby smukłe pręty pozostały widoczne
view3d-fit = Dopasuj
view3d-fit-hint = Dopasuj cały model do widoku
view3d-preset-iso = Izo
view3d-preset-iso-hint = Widok izometryczny
view3d-preset-front = Przód
view3d-preset-front-hint = Widok z przodu: płaszczyzna ramy jak w edytorze 2D
view3d-preset-top = Góra
view3d-preset-top-hint = Widok z góry: patrząc z góry na ramę
view3d-preset-side = Bok
view3d-preset-side-hint = Widok z boku: patrząc wzdłuż płaszczyzny ramy
view3d-orthographic = Orto
view3d-perspective = Persp.
view3d-projection-hint = Przełącz między rzutem perspektywicznym a prostokątnym
view3d-ghost = Nieodkształcona
view3d-ghost-hint = Pokaż konstrukcję nieodkształconą za postacią zdeformowaną
# $scale (String) - already formatted
view3d-badge-deformation = Deformacja × { $scale } · przemieszczenia powiększone
view3d-deformed = Postać zdeformowana pokazanego wyniku, przekroje obrócone zgodnie z ugięciem
view3d-no-displacement = Nieodkształcona: brak przemieszczeń do pokazania
view3d-results-stale = Nieodkształcona: wyniki są nieaktualne (oblicz ponownie, aby zobaczyć postać zdeformowaną)
view3d-results-failed = Nieodkształcona: ostatnia analiza nie powiodła się
view3d-results-missing = Nieodkształcona: wybrany przypadek obciążenia lub kombinacja nie ma wyniku
view3d-buckling-2d-only = Nieodkształcona: postacie wyboczenia są pokazywane w widoku 2D
view3d-buckling-stale = Nieodkształcona: postacie wyboczenia są nieaktualne

## Joint trimming in the 3D view
view3d-joints = Węzły
view3d-joints-hint = Jak przycinane są końce prętów w miejscach ich spotkania
view3d-joints-auto = Auto
view3d-joints-auto-hint = Ucięcie ukośne, gdzie dwa pręty spotykają się w linii lub w narożu, w pozostałych miejscach zakładka
view3d-joints-miter = Ukośne
view3d-joints-miter-hint = Przytnij końce prętów płaszczyzną dwusieczną
view3d-joints-square = Zakładka
view3d-joints-square-hint = Proste końce prętów zachodzące na siebie w węźle
