## Tool names
tool-select = Markera
tool-node = Nod
tool-member = Element
tool-support = Stöd
tool-nodal-load = Nodlast
tool-member-load = Elementlast
# $name (String) - already formatted; $shortcut (String) - already formatted
tool-tooltip-title = { $name } ({ $shortcut })

## Tool panel options
tool-select-hint = Klicka på ett objekt för att markera det eller dra en ruta för att markera flera; Skift+klick lägger till eller tar bort.
tool-delete-selected = Ta bort markerade
tool-node-hint = Klicka på ritytan för att placera en nod; med fästning hamnar den på rutnätet eller på en befintlig nod.
tool-add-node = Lägg till nod
tool-member-hint = Klicka på start- och slutnoden eller punkterna; saknade noder skapas. Esc avslutar.
tool-no-material-hint = Modellen har inget material eller inget tvärsnitt än: standardvärden skapas med det första elementet.
tool-first-in-model = Första i modellen
tool-profile = Profil
tool-no-profile = Ingen (material och tvärsnitt)
tool-material = Material
tool-section = Tvärsnitt
tool-support-hint = Klicka på en nod för att ge den det valda stödet.
tool-support-fixed = Fast inspänd
tool-support-pinned = Ledad
tool-support-roller-x = Rörlig (glider längs X)
tool-support-roller-y = Rörlig (glider längs Y)
tool-support-remove = Ta bort stöd
tool-support-custom = Anpassat
# $count (Number) - a count
tool-apply-to-nodes = Tillämpa på markerade noder ({ $count })
# $count (Number) - a count
tool-apply-to-members = Tillämpa på markerade element ({ $count })
tool-nodal-load-hint = Klicka på en nod för att lägga till denna last på den. Globala axlar: +X åt höger, +Y uppåt, +Mz moturs.
tool-member-load-hint = Klicka på ett element för att lägga till denna last. Utbredda laster gäller per meter elementlängd; lägen mäts från elementets startnod.
tool-load-global-axes = Global X/Y
tool-load-projected-axes = Projicerad
tool-load-projected-hint = Global last per enhet projicerad längd (qy per horisontell ΔX, qx per vertikal ΔY — t.ex. snö på ett lutande tak)
tool-load-local-axes = Lokal x/y
tool-no-load-case-hint = Inget lastfall än: ett skapas med den första lasten.
tool-load-case = Lastfall

## Messages of the editing tools
# $id (String) - already formatted; $x (String) - already formatted; $y (String) - already formatted; $unit (String) - already formatted
tool-node-added = Lade till nod { $id } vid ({ $x }, { $y }) { $unit }.
# $id (String) - already formatted
tool-node-exists = Nod { $id } finns redan där.
# $error (String) - already formatted
tool-node-not-added = Noden lades inte till: { $error }.
# $id (String) - already formatted; $start (String) - already formatted; $end (String) - already formatted
tool-member-added = Lade till element { $id } från nod { $start } till nod { $end }.
# $error (String) - already formatted
tool-member-not-added = Elementet lades inte till: { $error }.
tool-support-click-node = Klicka på en nod för att tilldela ett stöd.
tool-nodal-load-click-node = Klicka på en nod för att lägga till nodlasten.
tool-member-load-click-member = Klicka på ett element för att lägga till elementlasten.
# $count (Number) - a count
tool-support-updated = Stödet uppdaterat på { $count ->
        [one] { $count } nod
       *[other] { $count } noder
    }.
# $id (String) - already formatted
tool-load-case-created = Skapade lastfall { $id } för den nya lasten.
# $error (String) - already formatted
tool-load-not-added = Lasten lades inte till: { $error }.
tool-load-no-target-node = Lasten lades inte till: målnoden finns inte.
tool-load-no-target-member = Lasten lades inte till: målelementet finns inte.
tool-error-load-outside-member = ett läge ligger utanför elementet, eller den belastade längden är tom
# $id (String) - already formatted; $node (String) - already formatted; $case (String) - already formatted
tool-nodal-load-added = Lade till nodlast { $id } i nod { $node } (lastfall { $case }).
# $id (String) - already formatted; $member (String) - already formatted; $case (String) - already formatted
tool-member-load-added = Lade till elementlast { $id } på element { $member } (lastfall { $case }).
# $nodes (Number) - a count; $members (Number) - a count; $supports (Number) - a count; $nodal (Number) - a count; $member (Number) - a count
tool-deleted = Tog bort { $nodes ->
        [one] { $nodes } nod
       *[other] { $nodes } noder
    }, { $members ->
        [one] { $members } element
       *[other] { $members } element
    }, { $supports ->
        [one] { $supports } stöd
       *[other] { $supports } stöd
    }, { $nodal ->
        [one] { $nodal } nodlast
       *[other] { $nodal } nodlaster
    }, { $member ->
        [one] { $member } elementlast
       *[other] { $member } elementlaster
    }.
# $material (String) - already formatted; $section (String) - already formatted
tool-defaults-created = Skapade standard "{ $material }" och "{ $section }" för nya element.
# $material (String) - already formatted
tool-default-material-created = Skapade standard "{ $material }" för nya element.
# $section (String) - already formatted
tool-default-section-created = Skapade standard "{ $section }" för nya element.

## Why an edit was refused (shown after "…not added
tool-error-position-non-finite = läget är inte ett ändligt tal
tool-error-zero-length = båda ändarna ligger på samma ställe (element med längden noll)
# $id (String) - already formatted
tool-error-duplicate-member = element { $id } förbinder redan dessa två noder
# $id (String) - already formatted
tool-error-coincident = nod { $id } ligger redan på det stället
tool-error-value-non-finite = ett värde är inte ett ändligt tal
tool-error-all-zero = alla komposanter är noll

## Model objects as named in the edit history
# $id (String) - already formatted
entity-node = nod { $id }
# $id (String) - already formatted
entity-member = element { $id }
# $id (String) - already formatted
entity-material = material { $id }
# $id (String) - already formatted
entity-section = tvärsnitt { $id }
# $id (String) - already formatted
entity-member-profile = elementprofil { $id }
# $id (String) - already formatted
entity-support = stöd i nod { $id }
# $id (String) - already formatted
entity-load-case = lastfall { $id }
# $id (String) - already formatted
entity-nodal-load = nodlast { $id }
# $id (String) - already formatted
entity-member-load = elementlast { $id }
# $id (String) - already formatted
entity-load-combination = lastkombination { $id }

## Undo and redo labels
history-nothing = inget
history-analysis-settings = ändra analysinställningarna
# $object (String) - already formatted
history-add-one = lägg till { $object }
# $object (String) - already formatted
history-delete-one = ta bort { $object }
# $object (String) - already formatted
history-edit-one = redigera { $object }
# $count (Number) - a count
history-add-many = lägg till { $count ->
        [one] { $count } objekt
       *[other] { $count } objekt
    }
# $count (Number) - a count
history-delete-many = ta bort { $count ->
        [one] { $count } objekt
       *[other] { $count } objekt
    }
# $count (Number) - a count
history-edit-many = redigera { $count ->
        [one] { $count } objekt
       *[other] { $count } objekt
    }

## Severity tags of the messages log
log-info = INFO
log-warning = VARNING
log-error = FEL

## Splitting members into equal parts
split-title = Dela element
split-parts = Delar
split-button = Dela
split-hint = Dela i lika delar: nya noder mellan dem, ändfrisläppningar behålls i de yttre ändarna, varje last flyttas till delarna.
# $members (Number) - a count; $count (String) - already formatted
split-done = { $members ->
        [one] Delade 1 element i { $count } delar.
       *[other] Delade { $members } element i { $count } delar vardera.
    }
# $max (String) - already formatted; $count (Number) - a count
split-error-count = Ett element kan delas i 2 till { $max } delar, inte { $count }.
# $member (String) - already formatted
split-error-short = Element { $member } är för kort för att delas i så många delar.
# $node (String) - already formatted; $member (String) - already formatted
split-error-node = Nod { $node } ligger redan där element { $member } skulle delas; inget ändrades.

## Merging and reversing members
# $count (Number) - a count
merge-done = { $count ->
        [one] Slog ihop { $count } element med sin granne.
       *[other] Slog ihop { $count } element med sina grannar.
    }
# $first (String) - already formatted; $second (String) - already formatted
merge-error-adjacent = Elementen { $first } och { $second } möts inte i en nod; inget slogs ihop.
# $node (String) - already formatted
merge-error-node = Nod { $node } används av ett annat element, ett stöd eller en last; inget slogs ihop.
# $first (String) - already formatted; $second (String) - already formatted
merge-error-collinear = Elementen { $first } och { $second } ligger inte på en rät linje; inget slogs ihop.
# $first (String) - already formatted; $second (String) - already formatted
merge-error-properties = Elementen { $first } och { $second } skiljer sig i typ, material, tvärsnitt, profil eller balkteori; inget slogs ihop.
# $first (String) - already formatted; $second (String) - already formatted
merge-error-released = Elementen { $first } och { $second } är inte styvt förbundna med varandra; inget slogs ihop.
merge-error-bow = Ett element att slå ihop har en initialkrokighet; inget slogs ihop.
# $first (String) - already formatted; $second (String) - already formatted
merge-error-thermal = Elementen { $first } och { $second } bär olika temperaturlaster; inget slogs ihop.
# $count (Number) - a count
reverse-done = { $count ->
        [one] Vände { $count } element.
       *[other] Vände { $count } element.
    }

## Direction buttons of the load tools and the Remove support mode
load-direction-down = Nedåt (−Y)
load-direction-up = Uppåt (+Y)
load-direction-right = Åt höger (+X)
load-direction-left = Åt vänster (−X)
load-direction-components-hint = Växla mellan riktningsknapparna och X- och Y-komposanterna
load-moment-sign-hint = Positivt är moturs
tool-support-remove-hint = Klicka på noder för att ta bort deras stöd
load-varying-start-hint = Lastintensitet i början av den belastade längden
load-varying-end-hint = Lastintensitet i slutet av den belastade längden
