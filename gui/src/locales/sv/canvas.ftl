## Canvas caption of an empty model
canvas-empty-model = Tom modell

## Quick-start hint and model summary captions
canvas-empty-title = Börja en ny konstruktion
canvas-empty-nodes = N   placera noder på rutnätet
canvas-empty-members = M   förbind noder med element
canvas-empty-open = Ctrl+O   öppna en projektfil
# $nodes (Number) - a count; $members (Number) - a count
canvas-model-summary = { $nodes ->
        [one] { $nodes } nod
       *[other] { $nodes } noder
    }, { $members ->
        [one] { $members } element
       *[other] { $members } element
    }
# $nodes (Number) - a count; $members (Number) - a count; $undrawn_nodes (Number) - a count; $undrawn_members (Number) - a count
canvas-model-summary-undrawn = { $nodes ->
        [one] { $nodes } nod
       *[other] { $nodes } noder
    }, { $members ->
        [one] { $members } element
       *[other] { $members } element
    } — inte ritade (saknade eller icke-ändliga nodkoordinater): { $undrawn_nodes ->
        [one] { $undrawn_nodes } nod
       *[other] { $undrawn_nodes } noder
    }, { $undrawn_members ->
        [one] { $undrawn_members } element
       *[other] { $undrawn_members } element
    }
# $value (String) - already formatted
canvas-load-local = { $value } (lokal)
# $value (String) - already formatted
canvas-load-projected = { $value } (proj.)
# $uniform (String) - already formatted; $gradient (String) - already formatted
canvas-load-thermal = ΔT { $uniform } K, gradient { $gradient } K
# $uniform (String) - already formatted
canvas-load-thermal-uniform = ΔT { $uniform } K
# $id (String) - already formatted; $name (String) - already formatted
canvas-loads-caption = Laster: lastfall { $id } { $name }
# $id (String) - already formatted; $name (String) - already formatted
canvas-loads-caption-self-weight = Laster: lastfall { $id } { $name } + egentyngd
canvas-support-free = fri

## Result overlay captions
canvas-results-stale = Resultaten är inaktuella: kör analysen igen (F5).
canvas-results-failed = Analysen misslyckades: inga resultat (se Diagnostik).
# $source (String) - already formatted
canvas-results-missing-case = Inga resultat för { $source } (inaktivt vid analysen?).
# $source (String) - already formatted
canvas-results-missing = Inga resultat för { $source }.
# $source (String) - already formatted
canvas-results-source = Resultat: { $source }
# $kind (String) - already formatted
canvas-results-diagram = { $kind }-diagram
# $kind (String) - already formatted
canvas-results-diagram-zero = { $kind } ≈ 0 överallt
# $scale (String) - already formatted
canvas-results-deformation = deformationsskala ×{ $scale }
canvas-results-no-displacement = ingen förskjutning att visa

## Buckling mode overlay
# $mode (String) - already formatted; $source (String) - already formatted; $alpha (String) - already formatted
canvas-buckling-mode = Knäckningsmod { $mode } för { $source }: α_cr = { $alpha } (normerad form)
canvas-buckling-stale = Knäckningsmoderna är inaktuella: modellen har ändrats. Kör elastisk knäckning igen.

## 3D view
view3d-read-only = 3D-vy, skrivskyddad: dra för att rotera, högerdra eller Skift+dra för att panorera, scrolla för att zooma; V återgår till 2D-redigeraren
# $count (Number) - a count
view3d-generic = { $count ->
        [one] { $count } element har ett allmänt tvärsnitt (utan form): streckad centrumlinje
       *[other] { $count } element har ett allmänt tvärsnitt (utan form): streckade centrumlinjer
    }
# $count (Number) - a count
view3d-invalid = { $count ->
        [one] { $count } element har ogiltiga tvärsnittsmått: streckad centrumlinje
       *[other] { $count } element har ogiltiga tvärsnittsmått: streckade centrumlinjer
    }
# $count (Number) - a count
view3d-skipped = { $count ->
        [one] { $count } element inte ritat (saknade eller sammanfallande noder)
       *[other] { $count } element inte ritade (saknade eller sammanfallande noder)
    }
# $count (Number) - a count
view3d-skipped-deformed = { $count ->
        [one] { $count } element inte ritat (ingen deformerad form i det visade resultatet)
       *[other] { $count } element inte ritade (ingen deformerad form i det visade resultatet)
    }
# $scale (String) - already formatted
view3d-badge-profile = Profilskala { $scale }× · tvärsnitt inte i verklig storlek
view3d-style-wireframe = Trådmodell
view3d-style-shaded = Skuggad
view3d-style-shaded-edges = Skuggad + kanter
view3d-style-hint = Hur elementen ritas
view3d-profile = Profil
view3d-profile-real = Verklig 1×
view3d-profile-real-hint = Tvärsnitt i verklig storlek
view3d-profile-hint = Rita tvärsnitten förstorade så att slanka element förblir synliga
view3d-fit = Anpassa
view3d-fit-hint = Anpassa hela modellen i vyn
view3d-preset-iso = Iso
view3d-preset-iso-hint = Isometrisk vy
view3d-preset-front = Fram
view3d-preset-front-hint = Framifrån: ramens plan som i 2D-redigeraren
view3d-preset-top = Ovan
view3d-preset-top-hint = Ovanifrån: ner mot ramen
view3d-preset-side = Sida
view3d-preset-side-hint = Från sidan: längs ramens plan
view3d-orthographic = Orto
view3d-perspective = Persp.
view3d-projection-hint = Växla mellan perspektivisk och ortografisk projektion
view3d-ghost = Odeformerad
view3d-ghost-hint = Visa den odeformerade konstruktionen bakom den deformerade formen
# $scale (String) - already formatted
view3d-badge-deformation = Deformation × { $scale } · förskjutningar förstorade
view3d-deformed = Deformerad form för det visade resultatet, tvärsnitten vridna med nedböjningen
view3d-no-displacement = Odeformerad: ingen förskjutning att visa
view3d-results-stale = Odeformerad: resultaten är inaktuella (beräkna igen för att se den deformerade formen)
view3d-results-failed = Odeformerad: den senaste analysen misslyckades
view3d-results-missing = Odeformerad: det valda lastfallet eller den valda kombinationen har inget resultat
view3d-buckling-2d-only = Odeformerad: knäckningsmoder visas i 2D-vyn
view3d-buckling-stale = Odeformerad: knäckningsmoderna är inaktuella

## Joint trimming in the 3D view
view3d-joints = Knutpunkter
view3d-joints-hint = Hur elementändar trimmas där element möts
view3d-joints-auto = Auto
view3d-joints-auto-hint = Geringsskarv där två element möts i linje eller i ett hörn, annars överlapp
view3d-joints-miter = Gering
view3d-joints-miter-hint = Kapa elementändarna i bisektrisplanet
view3d-joints-square = Överlapp
view3d-joints-square-hint = Raka elementändar som överlappar i noden
