## Common buttons and fields of the editor windows
dialog-apply = Aplicar
dialog-cancel = Cancelar
dialog-ok = Aceptar
dialog-name = Nombre
dialog-name-required = se necesita un nombre

## Material editor
# $id (String) - already formatted
material-title = Material { $id }
material-new-title = Material nuevo
material-catalog = Catálogo de materiales
material-family-steel = Acero
material-family-concrete = Hormigón
material-family-timber = Madera
material-family-aluminium = Aluminio
material-family-masonry = Fábrica
catalog-all-families = Todas las familias
catalog-search-hint = Buscar…
catalog-no-match = Nada coincide con el filtro.
material-young-modulus = Módulo de Young E
material-poisson-ratio = Coeficiente de Poisson ν
material-density = Densidad ρ
material-thermal-expansion = Dilatación térmica α
material-thermal-expansion-hint = Coeficiente de dilatación térmica lineal. 0 significa sin indicar: se rechazan las cargas térmicas en barras de este material.
material-problem-e = el módulo de Young E debe ser finito y positivo
material-problem-nu = el coeficiente de Poisson ν debe ser finito y estar en (−1, 0.5)
material-problem-density = la densidad ρ debe ser finita y no negativa
material-problem-alpha = la dilatación térmica α debe ser finita y no negativa
material-disclaimer = Elástico lineal isótropo idealizado. Sin comprobaciones de dimensionamiento.
# $id (String) - already formatted; $name (String) - already formatted
material-saved = Material { $id } "{ $name }" guardado.
# $error (String) - already formatted
material-not-saved = Material no guardado: { $error }.

## Cross-section editor
# $id (String) - already formatted
section-title = Sección { $id }
section-new-title = Sección nueva
section-rectangular = Rectangular
section-circular = Circular
section-generic = Genérica (solo A e I)
section-i-profile = Perfil I / H
section-tapered-i = I de alas inclinadas (IPN)
section-channel = U (alas paralelas)
section-t-section = Sección en T
section-asymmetric-i = Viga armada (alas desiguales)
section-angle = Angular (L)
section-top-flange-width = Ancho del ala superior b_t
section-top-flange-thickness = Espesor del ala superior t_ft
section-bottom-flange-width = Ancho del ala inferior b_b
section-bottom-flange-thickness = Espesor del ala inferior t_fb
section-leg-height = Lado vertical h
section-leg-width = Lado horizontal b
section-leg-thickness = Espesor del lado t
section-built-up = Compuesta (partes apiladas)
section-parts = Partes
section-parts-empty = Aún no hay partes: prepare una abajo y añádala.
section-part-draft = Parte a añadir
section-add-part = Añadir parte arriba
section-apply-to-part = Aplicar a la parte seleccionada
section-stack-top = Arriba
section-stack-bottom = Abajo
section-place-left = Izquierda
section-place-right = Derecha
section-center-x = Centrar
section-rotate-part = Girar 90°
section-flip-y = Voltear verticalmente
section-flip-x = Voltear horizontalmente
section-duplicate-part = Duplicar
section-remove-part = Quitar
section-part-label = Etiqueta
section-offset-x = Desplazamiento dx
section-offset-y = Desplazamiento dy
section-part-material = Material
section-part-member-material = Material de la barra
section-composite-base = Mixta con el material base
section-stack-orientation = Toda la pila
section-profile-catalog = Catálogo de perfiles
profile-family-ipe = IPE
profile-family-hea = HEA
profile-family-heb = HEB
profile-family-ipn = IPN (alas inclinadas)
profile-family-upe = UPE
profile-family-chs = Tubo / CHS
profile-family-shs = SHS
profile-family-rhs = RHS
profile-family-equal-angle = Angular de lados iguales
profile-family-unequal-angle = Angular de lados desiguales
section-auto-name = Nombre automático
section-auto-name-hint = Volver a nombrar la sección según su forma y dimensiones.
section-orientation = Orientación
section-rotated-90 = Girada 90° (eje débil)
section-rotated-90-hint = Gira la forma un cuarto de vuelta en sentido antihorario, de modo que la barra flecta respecto al eje débil de la sección.
section-hollow-rectangular = Tubo rectangular (RHS/SHS)
section-hollow-circular = Tubo circular (CHS)
section-flange-width = Ancho del ala b
section-web-thickness = Espesor del alma t_w
section-flange-thickness = Espesor del ala t_f
section-root-radius = Radio de acuerdo r
section-toe-radius = Radio del borde del ala r₂
section-flange-slope = Pendiente del ala
section-tapered-flange-thickness-hint = Medido a un cuarto del ancho del ala desde su borde (EN 10365).
section-wall-thickness = Espesor de pared t
section-display-color = Color de visualización
section-custom-color = propio
section-width = Ancho b
section-height = Canto h (plano de flexión)
section-diameter = Diámetro d
section-area = Área A
section-inertia = Inercia I
section-problem-rect = el ancho y el canto deben ser finitos y positivos
section-problem-circle = el diámetro debe ser finito y positivo
section-problem-generic-area = el área A debe ser finita y positiva
section-problem-generic-inertia = la inercia I debe ser finita y no negativa
section-problem-profile = las dimensiones deben ser positivas, y las alas, el alma, las paredes y los acuerdos deben caber en el contorno
section-problem-built-up = las partes no forman una sección compuesta válida
section-problem-built-up-empty = una sección compuesta necesita al menos una parte
# $n (String) - already formatted
section-problem-part = la parte { $n } tiene dimensiones que no describen una forma válida
# $n (String) - already formatted
section-problem-part-offset = la parte { $n } tiene un desplazamiento que no es un número finito
# $id (String) - already formatted; $name (String) - already formatted
section-saved = Sección { $id } "{ $name }" guardada.
# $error (String) - already formatted
section-not-saved = Sección no guardada: { $error }.

## Load combination editor
# $id (String) - already formatted
combination-title = Combinación de cargas { $id }
combination-new-title = Combinación de cargas nueva
combination-description = Descripción
combination-factor = Coeficiente γ
combination-load-case = Hipótesis de carga
# $case (String) - already formatted
combination-case-missing-entry = { $case } (no existe)
combination-remove = Quitar
combination-add-case = Añadir hipótesis
combination-note = Superposición lineal Σ γ·hipótesis, válida solo para este análisis lineal. Los coeficientes son suyos: ninguno procede de una norma de cálculo.
combination-no-cases = añada al menos una hipótesis de carga
# $case (String) - already formatted
combination-case-missing = la hipótesis de carga { $case } no existe
# $case (String) - already formatted
combination-case-repeated = la hipótesis de carga { $case } aparece más de una vez
# $case (String) - already formatted
combination-factor-not-finite = el coeficiente de la hipótesis de carga { $case } no es un número finito
# $id (String) - already formatted; $name (String) - already formatted
combination-saved = Combinación de cargas { $id } "{ $name }" guardada.
# $error (String) - already formatted
combination-not-saved = Combinación de cargas no guardada: { $error }.

## Cross-section preview
section-preview-generic = Sin geometría: las propiedades se introducen directamente.
section-preview-invalid = Estas dimensiones no describen una forma válida.

## Member window
# $id (String) - already formatted
member-window-title = Barra { $id }
member-window-properties = Estructura y propiedades
member-window-loads = Cargas en la barra
member-window-add-load = Añadir carga en la hipótesis actual
# $load (String) - already formatted
member-window-add-load-hint = Añade a esta barra la carga de la herramienta Carga en barra ({ $load }).
member-window-edit-material = Editar material…
member-window-edit-section = Editar sección…
member-window-results = Resultados
member-window-no-results = Sin resultados: ejecute el cálculo para ver los esfuerzos internos de esta barra.
# $value (String) - already formatted; $at (String) - already formatted
member-window-min = mín { $value } en { $at }
# $value (String) - already formatted; $at (String) - already formatted
member-window-max = máx { $value } en { $at }
# $value (String) - already formatted; $at (String) - already formatted
member-window-deflection = Mayor flecha { $value } en { $at }

## Combination sway imperfection and the member profile editor
combination-sway = Desplome φ₀
combination-sway-hint = Desplome global de la combinación en el cálculo de segundo orden (no se usan los ángulos de sus hipótesis).
combination-sway-too-large = El desplome debe ser menor que 0.5 rad en valor absoluto.
# $id (String) - already formatted
profile-title = Perfil de barra { $id }
profile-new-title = Perfil de barra nuevo
profile-base-material = Material base
profile-default-theory = Teoría por defecto
profile-new-section = Nueva…
profile-edit-section = Editar…
profile-new-material = Nuevo…
profile-color-hint = El color de visualización de la sección: todos los perfiles de esta sección lo comparten. El color nunca afecta a los resultados.
profile-problem-section = elija una sección existente
profile-problem-material = elija un material existente
# $id (String) - already formatted; $name (String) - already formatted
profile-saved = Perfil de barra { $id } "{ $name }" guardado.
# $error (String) - already formatted
profile-not-saved = Perfil de barra no guardado: { $error }.
