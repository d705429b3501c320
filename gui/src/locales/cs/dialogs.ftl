## Common buttons and fields of the editor windows
dialog-apply = Použít
dialog-cancel = Zrušit
dialog-ok = OK
dialog-name = Název
dialog-name-required = název je povinný

## Material editor
# $id (String) - already formatted
material-title = Materiál { $id }
material-new-title = Nový materiál
material-catalog = Katalog materiálů
material-family-steel = Ocel
material-family-concrete = Beton
material-family-timber = Dřevo
material-family-aluminium = Hliník
material-family-masonry = Zdivo
catalog-all-families = Všechny skupiny
catalog-search-hint = Hledat…
catalog-no-match = Filtru nic neodpovídá.
material-young-modulus = Modul pružnosti E
material-poisson-ratio = Poissonův součinitel ν
material-density = Hustota ρ
material-thermal-expansion = Teplotní roztažnost α
material-thermal-expansion-hint = Součinitel délkové teplotní roztažnosti. 0 znamená nezadáno: teplotní zatížení prutů z tohoto materiálu se odmítne.
material-problem-e = modul pružnosti E musí být konečný a kladný
material-problem-nu = Poissonův součinitel ν musí být konečný a ležet v (−1, 0.5)
material-problem-density = hustota ρ musí být konečná a nezáporná
material-problem-alpha = teplotní roztažnost α musí být konečná a nezáporná
material-disclaimer = Idealizovaný izotropní lineárně pružný materiál. Bez posouzení únosnosti.
# $id (String) - already formatted; $name (String) - already formatted
material-saved = Materiál { $id } "{ $name }" uložen.
# $error (String) - already formatted
material-not-saved = Materiál nebyl uložen: { $error }.

## Cross-section editor
# $id (String) - already formatted
section-title = Průřez { $id }
section-new-title = Nový průřez
section-rectangular = Obdélníkový
section-circular = Kruhový
section-generic = Obecný (jen A a I)
section-i-profile = Profil I / H
section-tapered-i = I se skloněnými přírubami (IPN)
section-channel = U (rovnoběžné příruby)
section-t-section = Průřez T
section-asymmetric-i = Svařovaný nosník (nestejné pásnice)
section-angle = Úhelník (L)
section-top-flange-width = Šířka horní pásnice b_t
section-top-flange-thickness = Tloušťka horní pásnice t_ft
section-bottom-flange-width = Šířka dolní pásnice b_b
section-bottom-flange-thickness = Tloušťka dolní pásnice t_fb
section-leg-height = Svislé rameno h
section-leg-width = Vodorovné rameno b
section-leg-thickness = Tloušťka ramene t
section-built-up = Složený (naskládané části)
section-parts = Části
section-parts-empty = Zatím žádné části: připravte část níže a přidejte ji.
section-part-draft = Přidávaná část
section-add-part = Přidat část nahoru
section-apply-to-part = Použít na vybranou část
section-stack-top = Nahoře
section-stack-bottom = Dole
section-place-left = Vlevo
section-place-right = Vpravo
section-center-x = Na střed
section-rotate-part = Otočit o 90°
section-flip-y = Převrátit svisle
section-flip-x = Převrátit vodorovně
section-duplicate-part = Duplikovat
section-remove-part = Odebrat
section-part-label = Popisek
section-offset-x = Posun dx
section-offset-y = Posun dy
section-part-material = Materiál
section-part-member-material = Materiál prutu
section-composite-base = Spřažený se základním materiálem
section-stack-orientation = Celý svazek
section-profile-catalog = Katalog profilů
profile-family-ipe = IPE
profile-family-hea = HEA
profile-family-heb = HEB
profile-family-ipn = IPN (skloněné příruby)
profile-family-upe = UPE
profile-family-chs = Trubka / CHS
profile-family-shs = SHS
profile-family-rhs = RHS
profile-family-equal-angle = Úhelník rovnoramenný
profile-family-unequal-angle = Úhelník nerovnoramenný
section-auto-name = Automatický název
section-auto-name-hint = Znovu pojmenovat průřez podle tvaru a rozměrů.
section-orientation = Orientace
section-rotated-90 = Otočený o 90° (slabá osa)
section-rotated-90-hint = Otočí tvar o čtvrt otáčky proti směru hodinových ručiček, takže prut se ohýbá kolem slabé osy průřezu.
section-hollow-rectangular = Obdélníková trubka (RHS/SHS)
section-hollow-circular = Kruhová trubka (CHS)
section-flange-width = Šířka příruby b
section-web-thickness = Tloušťka stojiny t_w
section-flange-thickness = Tloušťka příruby t_f
section-root-radius = Poloměr zaoblení r
section-toe-radius = Poloměr okraje příruby r₂
section-flange-slope = Sklon příruby
section-tapered-flange-thickness-hint = Měřeno ve čtvrtině šířky příruby od jejího okraje (EN 10365).
section-wall-thickness = Tloušťka stěny t
section-display-color = Barva zobrazení
section-custom-color = vlastní
section-width = Šířka b
section-height = Výška h (rovina ohybu)
section-diameter = Průměr d
section-area = Plocha A
section-inertia = Moment setrvačnosti I
section-problem-rect = šířka a výška musí být konečné a kladné
section-problem-circle = průměr musí být konečný a kladný
section-problem-generic-area = plocha A musí být konečná a kladná
section-problem-generic-inertia = moment setrvačnosti I musí být konečný a nezáporný
section-problem-profile = rozměry musí být kladné a příruby, stojina, stěny a zaoblení se musí vejít do obrysu
section-problem-built-up = části netvoří platný složený průřez
section-problem-built-up-empty = složený průřez potřebuje alespoň jednu část
# $n (String) - already formatted
section-problem-part = část { $n } má rozměry, které nepopisují platný tvar
# $n (String) - already formatted
section-problem-part-offset = část { $n } má posun, který není konečné číslo
# $id (String) - already formatted; $name (String) - already formatted
section-saved = Průřez { $id } "{ $name }" uložen.
# $error (String) - already formatted
section-not-saved = Průřez nebyl uložen: { $error }.

## Load combination editor
# $id (String) - already formatted
combination-title = Kombinace zatížení { $id }
combination-new-title = Nová kombinace zatížení
combination-description = Popis
combination-factor = Součinitel γ
combination-load-case = Zatěžovací stav
# $case (String) - already formatted
combination-case-missing-entry = { $case } (chybí)
combination-remove = Odebrat
combination-add-case = Přidat stav
combination-note = Lineární superpozice Σ γ·stav, platná jen pro tento lineární výpočet. Součinitele volíte vy: žádný nepochází z návrhové normy.
combination-no-cases = přidejte alespoň jeden zatěžovací stav
# $case (String) - already formatted
combination-case-missing = zatěžovací stav { $case } neexistuje
# $case (String) - already formatted
combination-case-repeated = zatěžovací stav { $case } je uveden vícekrát
# $case (String) - already formatted
combination-factor-not-finite = součinitel zatěžovacího stavu { $case } není konečné číslo
# $id (String) - already formatted; $name (String) - already formatted
combination-saved = Kombinace zatížení { $id } "{ $name }" uložena.
# $error (String) - already formatted
combination-not-saved = Kombinace zatížení nebyla uložena: { $error }.

## Cross-section preview
section-preview-generic = Žádná geometrie: charakteristiky se zadávají přímo.
section-preview-invalid = Tyto rozměry nepopisují platný tvar.

## Member window
# $id (String) - already formatted
member-window-title = Prut { $id }
member-window-properties = Konstrukce a vlastnosti
member-window-loads = Zatížení prutu
member-window-add-load = Přidat zatížení do aktuálního stavu
# $load (String) - already formatted
member-window-add-load-hint = Přidá k tomuto prutu zatížení nástroje Zatížení prutu ({ $load }).
member-window-edit-material = Upravit materiál…
member-window-edit-section = Upravit průřez…
member-window-results = Výsledky
member-window-no-results = Žádné výsledky: spusťte výpočet pro zobrazení vnitřních sil tohoto prutu.
# $value (String) - already formatted; $at (String) - already formatted
member-window-min = min { $value } v { $at }
# $value (String) - already formatted; $at (String) - already formatted
member-window-max = max { $value } v { $at }
# $value (String) - already formatted; $at (String) - already formatted
member-window-deflection = Největší průhyb { $value } v { $at }

## Combination sway imperfection and the member profile editor
combination-sway = Naklonění φ₀
combination-sway-hint = Globální naklonění kombinace ve výpočtu II. řádu (úhly jejích zatěžovacích stavů se nepoužijí).
combination-sway-too-large = Naklonění musí být v absolutní hodnotě menší než 0.5 rad.
# $id (String) - already formatted
profile-title = Profil prutu { $id }
profile-new-title = Nový profil prutu
profile-base-material = Základní materiál
profile-default-theory = Výchozí teorie
profile-new-section = Nový…
profile-edit-section = Upravit…
profile-new-material = Nový…
profile-color-hint = Zobrazovací barva průřezu: sdílejí ji všechny profily s tímto průřezem. Barva nikdy neovlivňuje výsledky.
profile-problem-section = vyberte existující průřez
profile-problem-material = vyberte existující materiál
# $id (String) - already formatted; $name (String) - already formatted
profile-saved = Profil prutu { $id } "{ $name }" uložen.
# $error (String) - already formatted
profile-not-saved = Profil prutu nebyl uložen: { $error }.
