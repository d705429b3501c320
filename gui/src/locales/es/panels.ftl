## Workflow stages
stage-geometry = Geometría
stage-geometry-hint = Definir nudos, barras, perfiles y rejilla de forzado (1)
stage-supports = Apoyos
stage-supports-hint = Asignar condiciones de contorno, muelles y asientos (2)
stage-loads = Cargas
stage-loads-hint = Definir hipótesis de carga, combinaciones y cargas en nudos y barras (3)
stage-results = Resultados
stage-results-hint = Revisar la deformada, los diagramas N/V/M, las reacciones y las tablas (4)
stage-more-options = Opciones…
stage-load-options = Opciones de cargas…

## Toolbar
toolbar-solve = Calcular
toolbar-solve-hint = Ejecutar el cálculo estático (de primer o segundo orden, según los ajustes del cálculo) de todas las hipótesis de carga activas y combinaciones de carga
toolbar-fit-hint = Ajustar vista
toolbar-view-2d = 2D
toolbar-view-3d = 3D
toolbar-view-mode-hint = Cambiar entre el editor 2D y la vista 3D de solo lectura
toolbar-tools-3d = Las herramientas de edición funcionan en la vista 2D (pulse V)
toolbar-2d-only = Se aplica a la vista 2D (pulse V)
toolbar-zoom-in = Acercar
toolbar-zoom-out = Alejar
toolbar-grid = Mostrar rejilla
toolbar-grid-spacing = Separación de la rejilla
toolbar-grid-origin = Rejilla (0,0)
toolbar-grid-origin-hint = Desplazar el origen (0, 0) de la rejilla de forzado sin mover los nudos del modelo
toolbar-grid-origin-pick = Elegir en el dibujo
toolbar-grid-origin-reset = Restablecer (0, 0)
inspector-set-grid-origin = Poner aquí el (0, 0) de la rejilla
inspector-label = Símbolo / etiqueta
inspector-label-hint = Símbolo propio opcional (p. ej. A, C1, B2); déjelo vacío para el ID por defecto
inspector-section-coords = Coordenadas
inspector-section-support = Apoyo y coacciones
inspector-support-angle = Ángulo
inspector-support-angle-hint = Giro antihorario de los ejes locales del apoyo (x', y') respecto a los globales (X, Y)
inspector-support-align-member = Alinear con la barra
inspector-section-springs = Muelles y asiento
inspector-section-profile = Perfil y material
inspector-section-split = Dividir barra
inspector-section-loads = Cargas aplicadas
inspector-section-internal-forces = Esfuerzos internos (N / V / M)
member-forces-no-loads = No hay cargas en esta barra.
member-forces-add-load = Añadir carga
member-forces-clear-loads = Borrar todas
load-select-all = Seleccionar todo
load-select-none = Quitar selección
# $count (Number) - a count
load-delete-selected = Eliminar ({ $count })
load-clear-case = Borrar cargas
# $count (Number) - a count; $case (String) - already formatted
load-clear-case-hint = Eliminar las { $count } carga(s) de { $case } (Ctrl+Z para deshacer)
# $count (Number) - a count
load-cleared-log = Eliminada(s) { $count } carga(s).
member-forces-no-results = Ejecute Calcular para revisar los esfuerzos internos.
member-forces-col-qty = Magnitud
member-forces-col-start = Inicio
member-forces-col-end = Final
member-forces-col-min = Mín
member-forces-col-max = Máx
member-forces-station = Valor en x:
member-forces-deflection = Flecha v(x)
member-forces-axial-disp = Desplazamiento axial u(x)
status-prompt-grid-origin = Origen de la rejilla: haga clic en un nudo o punto para fijar el (0, 0) de la rejilla (Esc o clic derecho para cancelar)
toolbar-auto-solve = Cálculo automático: repetir el cálculo en segundo plano tras cada cambio
toolbar-labels = Etiquetas de nudos y barras
toolbar-snap-nodes = Forzar a nudos
toolbar-snap-grid = Forzar a la rejilla
toolbar-loads = Cargas
toolbar-loads-hint = Mostrar las cargas de la hipótesis actual
toolbar-panel-left = Panel del proyecto
toolbar-panel-right = Panel de propiedades
toolbar-panel-bottom = Panel de mensajes, resultados y diagnóstico

## Status bar
status-prompt-select = Seleccionar: haga clic o arrastre un recuadro, Mayús+clic añade o quita
status-prompt-node = Nudo: haga clic para colocar un nudo
status-prompt-member-start = Barra: haga clic en el nudo o punto inicial
status-prompt-member-end = Barra: haga clic en el nudo o punto final (Esc para terminar)
status-prompt-support = Apoyo: haga clic en un nudo para asignar el apoyo
status-prompt-nodal-load = Carga en nudo: haga clic en un nudo para añadir la carga
status-prompt-member-load = Carga en barra: haga clic en una barra para añadir la carga
status-prompt-3d = Vista 3D (solo lectura): arrastre para girar, clic derecho o Mayús+arrastrar para desplazar, clic para seleccionar, V para 2D
status-units-hint = Cambiar las unidades de visualización (Ver > Unidades de visualización…)
status-zoom-hint = Haga clic para ajustar el modelo a la vista (Inicio)
status-analysis-hint-results = Mostrar la pestaña Resultados
status-analysis-hint-diagnostics = Mostrar la pestaña Diagnóstico
# $force (String) - already formatted; $length (String) - already formatted
status-units = Unidades: { $force }, { $length }
# $grid (String) - already formatted
status-grid = Rejilla: { $grid }
status-grid-off = desactivada
# $spacing (String) - already formatted; $shown (String) - already formatted
status-grid-shown = { $spacing } (mostrada { $shown })
# $percent (String) - already formatted
status-zoom = Zoom: { $percent }%
# $id (String) - already formatted
status-snap-node = nudo { $id }
status-snap-grid = rejilla
status-snap-free = libre
# $status (String) - already formatted
status-analysis = Cálculo: { $status }
status-analysis-not-run = no ejecutado
status-analysis-stale = obsoleto (modelo cambiado)
status-analysis-current = actual
status-analysis-failed = fallido
status-analysis-solving = calculando…

## Project tree
tree-title = Proyecto
tree-nodes = Nudos
tree-members = Barras
tree-materials = Materiales
tree-sections = Secciones
tree-nodes-empty = Aún no hay nudos: use la herramienta Nudo (N) y haga clic con ella en el dibujo.
tree-members-empty = Aún no hay barras: use la herramienta Barra (M) entre dos puntos.
tree-materials-empty = Aún no hay materiales: añada uno del catálogo o a mano.
tree-sections-empty = Aún no hay secciones: añada una del catálogo de perfiles o a mano.
tree-edit = Editar
tree-delete = Eliminar
tree-add-material = Añadir material…
tree-member-profiles = Perfiles de barra
tree-member-profiles-empty = No hay perfiles: un perfil asigna sección y material en un solo paso.
tree-add-member-profile = Añadir perfil…
# $id (String) - already formatted; $name (String) - already formatted
tree-member-profile-deleted = Eliminado el perfil de barra { $id } "{ $name }".
tree-add-section = Añadir sección…
# $id (String) - already formatted; $name (String) - already formatted
tree-material-deleted = Eliminado el material { $id } "{ $name }".
# $id (String) - already formatted; $name (String) - already formatted
tree-section-deleted = Eliminada la sección { $id } "{ $name }".
tree-support-fixed = empotramiento
tree-support-pinned = articulado
tree-support-roller-x = deslizante X
tree-support-roller-y = deslizante Y
tree-support-elastic = elástico
# $base (String) - already formatted
tree-support-with-springs = { $base } + muelles
# $restraints (String) - already formatted
tree-support-custom = apoyo { $restraints }

## Load cases and load lists in the project tree
load-cases-title = Hipótesis de carga
load-cases-none = ninguna
load-cases-category = Categoría
load-cases-inactive = inactiva
load-cases-category-dead = Permanente
load-cases-category-live = Uso
load-cases-category-snow = Nieve
load-cases-category-wind = Viento
load-cases-category-custom = Otra
load-cases-current-hint = Hipótesis actual: las nuevas cargas van aquí y el dibujo la muestra
load-cases-empty = Aún no hay hipótesis de carga: se crea una con la primera carga.
load-cases-delete = Eliminar
load-cases-active = activa
load-cases-active-hint = La calcula Cálculo > Ejecutar
load-cases-self-weight = peso propio
load-cases-self-weight-hint = Añade ρ·A·g de cada barra, generado en el cálculo
load-cases-add = Añadir hipótesis de carga
# $id (String) - already formatted
load-cases-added = Añadida la hipótesis de carga { $id }.
# $id (String) - already formatted; $nodal (Number) - a count; $member (Number) - a count
load-cases-deleted = Eliminada la hipótesis de carga { $id } con { $nodal ->
        [one] { $nodal } carga en nudo
       *[other] { $nodal } cargas en nudos
    } y { $member ->
        [one] { $member } carga en barra
       *[other] { $member } cargas en barras
    }.
load-cases-nodal-loads = Cargas en nudos
load-cases-member-loads = Cargas en barras
# $id (String) - already formatted; $node (String) - already formatted; $case (String) - already formatted; $values (String) - already formatted
load-cases-nodal-row = { $id }  { $node }  hipótesis { $case }: { $values }
# $id (String) - already formatted; $member (String) - already formatted; $case (String) - already formatted; $values (String) - already formatted; $axes (String) - already formatted
load-cases-member-row = { $id }  { $member }  hipótesis { $case }: { $values } { $axes }
# $id (String) - already formatted; $member (String) - already formatted; $case (String) - already formatted; $values (String) - already formatted
load-cases-member-row-thermal = { $id }  { $member }  hipótesis { $case }: { $values }
load-cases-axes-global = global
load-cases-axes-projected = proyectada
load-cases-axes-local = local
# $id (String) - already formatted
load-cases-nodal-deleted = Eliminada la carga en nudo { $id }.
# $id (String) - already formatted
load-cases-member-deleted = Eliminada la carga en barra { $id }.
load-cases-no-loads = Aún no hay cargas: use la herramienta Carga en nudo (L) o Carga en barra (Q).

## Load combinations in the project tree
load-combinations-title = Combinaciones de carga
load-combinations-empty = Aún no hay combinaciones: añada una a partir de las hipótesis de carga.
load-combinations-edit = Editar
load-combinations-delete = Eliminar
load-combinations-add = Añadir combinación de cargas…
# $id (String) - already formatted; $name (String) - already formatted
load-combinations-deleted = Eliminada la combinación de cargas { $id } "{ $name }".
# $factor (String) - already formatted; $case (String) - already formatted
load-combinations-term = { $factor } × hipótesis { $case }
load-combinations-no-terms = sin hipótesis de carga

## Inspector
inspector-tool = Herramienta
# $id (String) - already formatted; $name (String) - already formatted
inspector-load-case = Hipótesis de carga { $id } { $name }
inspector-properties = Propiedades
inspector-nothing-selected = No hay nada seleccionado.
inspector-results-view = Vista de resultados
inspector-node = Nudo
inspector-results-not-run = Aún no hay resultados: ejecute el cálculo para ver la deformada, los diagramas y las reacciones.
inspector-results-stale = El modelo ha cambiado desde el cálculo: vuelva a ejecutarlo para ver resultados.
inspector-results-failed = El cálculo ha fallado: vea la pestaña Diagnóstico, corrija el modelo y vuelva a calcular.
inspector-support = Apoyo
inspector-support-none = ninguno
inspector-support-free = Libre
# $error (String) - already formatted
inspector-not-moved = No se ha movido: { $error }.
# $error (String) - already formatted
inspector-length-unavailable = no disponible ({ $error })
inspector-member = Barra
inspector-start-node = Nudo inicial
inspector-end-node = Nudo final
inspector-length = Longitud
inspector-profile = Perfil
inspector-no-profile = Ninguno
inspector-material = Material
inspector-section = Sección
inspector-missing = no existe
inspector-mixed = <varios>
# $count (Number) - a count
inspector-bulk-members = { $count ->
        [one] { $count } barra
       *[other] { $count } barras
    }
# $count (Number) - a count
inspector-bulk-nodes = { $count ->
        [one] { $count } nudo — apoyo
       *[other] { $count } nudos — apoyo
    }

## Inspector
# $case (String) - already formatted
load-editor-case-missing = hipótesis { $case } (no existe)
# $case (String) - already formatted; $name (String) - already formatted
load-editor-case = hipótesis { $case } { $name }
# $count (Number) - a count
load-editor-nodal-count = Cargas en nudos: { $count }
# $count (Number) - a count
load-editor-member-count = Cargas en barras: { $count }
# $id (String) - already formatted; $case (String) - already formatted
load-editor-load = Carga { $id } · { $case }
load-editor-delete = Eliminar carga
load-editor-global = Global
load-editor-projected = Proyectada
load-editor-local = Local

## Results tab and Results view controls
results-not-run = Sin resultados. Cálculo > Ejecutar cálculo estático (F5) calcula cada hipótesis de carga activa y cada combinación de cargas.
results-run = Ejecutar cálculo
results-stale = Los resultados están obsoletos: el modelo cambió después del cálculo. Vuelva a calcular para ver resultados.
# $old (String) - already formatted; $current (String) - already formatted
results-stale-revision = Los resultados están obsoletos: el modelo cambió después del cálculo (los resultados son de la revisión { $old } del modelo, el modelo está ahora en { $current }). Vuelva a calcular para ver resultados.
# $error (String) - already formatted
results-failed-with = El cálculo ha fallado: { $error }. No hay resultados para este modelo.
results-failed = El cálculo ha fallado. No hay resultados para este modelo.
results-summary = Resumen
results-reactions-note = Σ: suma de las reacciones; Mz sumado respecto al origen global.
# $id (String) - already formatted; $name (String) - already formatted
results-title-case = Hipótesis de carga { $id } { $name }
# $id (String) - already formatted; $name (String) - already formatted
results-title-combination = Combinación { $id } { $name }
results-table-displacements = Desplazamientos
results-table-reactions = Reacciones
results-table-member-forces = Esfuerzos en barras
results-col-node = Nudo
results-col-support = Apoyo
results-col-member = Barra
# $quantity (String) - already formatted; $unit (String) - already formatted
results-col-min = { $quantity } mín [{ $unit }]
# $quantity (String) - already formatted; $unit (String) - already formatted
results-col-max = { $quantity } máx [{ $unit }]
# $quantity (String) - already formatted; $unit (String) - already formatted
results-col-start = { $quantity } inicio [{ $unit }]
# $quantity (String) - already formatted; $unit (String) - already formatted
results-col-end = { $quantity } final [{ $unit }]
results-reactions-sum = Σ (Mz respecto al origen)
results-copy-tsv = Copiar como TSV
results-copy-tsv-hint = Valores separados por tabuladores con precisión completa, para hojas de cálculo
results-unsorted = Sin ordenar
results-sort-hint = Haga clic para ordenar
results-max-nodal-displacement = Desplazamiento máximo de nudo
results-max-member-deflection = Flecha máxima de barra
# $quantity (String) - already formatted
results-max-abs = Máx |{ $quantity }|
# $value (String) - already formatted; $node (String) - already formatted
results-at-node = { $value } en el nudo { $node }
# $value (String) - already formatted; $member (String) - already formatted; $x (String) - already formatted
results-in-member = { $value } en la barra { $member } en x = { $x }
# $fx (String) - already formatted; $fy (String) - already formatted; $mz (String) - already formatted; $point (String) - already formatted; $force (String) - already formatted; $moment (String) - already formatted; $algebraic (String) - already formatted; $tolerance (String) - already formatted; $revision (String) - already formatted
results-equilibrium = Equilibrio comprobado: ΣFx = { $fx }, ΣFy = { $fy }, ΣMz = { $mz } respecto a { $point }; relativo fuerza { $force }, momento { $moment }, residuo algebraico { $algebraic } (tolerancia { $tolerance }); revisión del modelo { $revision }.
results-deformed = Deformada
results-reactions = Reacciones
results-diagram-none = ninguno
results-diagram-size = tamaño del diagrama
results-auto-scale = Auto
# $scale (String) - already formatted
results-deformation-auto = deformada ×{ $scale }
results-deformation-manual = deformada ×
results-diagram-note = N, V dibujados hacia +y local; M del lado traccionado. Las escalas solo afectan al dibujo.
results-current-case = Hipótesis de carga actual
results-show = Mostrar

## Diagnostics tab
diagnostics-show = Mostrar
diagnostics-errors = errores
diagnostics-warnings = avisos
# $error (String) - already formatted
diagnostics-analysis-failed = El cálculo ha fallado: { $error }.
# $errors (Number) - a count; $warnings (Number) - a count
diagnostics-validation-summary = Comprobación del modelo: { $errors ->
        [one] { $errors } error
       *[other] { $errors } errores
    }, { $warnings ->
        [one] { $warnings } aviso
       *[other] { $warnings } avisos
    }.
diagnostics-col-code = Código
diagnostics-col-object = Objeto
diagnostics-col-message = Mensaje
diagnostics-focus-hint = Seleccionar y mostrar en el dibujo

## Member load form
member-load-uniform = Uniforme, toda la barra
member-load-partial = Uniforme, parte de la barra
member-load-linear = Linealmente variable
member-load-force = Fuerza puntual
member-load-moment = Momento puntual
member-load-thermal = Cambio de temperatura
member-load-delta-t = ΔT uniforme
member-load-delta-t-gradient = ΔT cara +y − cara −y
member-load-start = Inicio (desde el nudo inicial)
member-load-end = Final (desde el nudo inicial)
member-load-position = Posición (desde el nudo inicial)
member-load-at-start = en el inicio
member-load-at-end = en el final
# $q (String) - already formatted
member-load-summary-uniform = uniforme { $q }
# $from (String) - already formatted; $to (String) - already formatted; $q (String) - already formatted
member-load-summary-partial = { $from } a { $to }: { $q }
# $from (String) - already formatted; $to (String) - already formatted; $q1 (String) - already formatted; $q2 (String) - already formatted
member-load-summary-linear = { $from } a { $to }: { $q1 } a { $q2 }
# $at (String) - already formatted; $f (String) - already formatted
member-load-summary-force = fuerza en { $at }: { $f }
# $at (String) - already formatted; $m (String) - already formatted
member-load-summary-moment = momento en { $at }: { $m }
# $uniform (String) - already formatted; $gradient (String) - already formatted
member-load-summary-thermal = ΔT { $uniform }, gradiente { $gradient }

## Member analysis options and end connections
inspector-theory = Teoría de vigas
inspector-euler-bernoulli = Euler–Bernoulli
inspector-euler-bernoulli-hint = Sin deformación por cortante: las secciones planas siguen normales al eje.
inspector-timoshenko = Timoshenko
inspector-timoshenko-hint = Añade la deformación por cortante mediante el área a cortante de la sección y G = E / (2(1 + ν)). Requiere una sección con geometría.
conn-title = Uniones de extremo
conn-hint = Lo que cada extremo de barra transmite a su nudo. Articulado–articulado es una barra de celosía: en una sección sin inercia solo necesita EA.
conn-rigid-rigid = Rígido–Rígido
conn-rigid-pinned = Rígido–Articulado
conn-pinned-rigid = Articulado–Rígido
conn-pinned-pinned = Articulado–Articulado
conn-swap = Intercambiar extremos
conn-swap-hint = Intercambiar las uniones del inicio y del final.
conn-start = Inicio
conn-end = Final
conn-start-node = inicio
conn-end-node = final
conn-rigid = Rígido
conn-pinned = Articulado (M liberado)
conn-axial-slider = Deslizadera axial (N liberado)
conn-shear-slider = Deslizadera transversal (V liberado)
conn-custom = Personalizado (N / V / M)
conn-release-n = Liberar el axil N en este extremo.
conn-release-v = Liberar el cortante V en este extremo.
conn-release-m = Liberar el flector M en este extremo (una rótula).
conn-badge-rigid = rígido
conn-badge-pin = rótula
conn-badge-axial = desl. N
conn-badge-shear = desl. V
# $why (String) - already formatted
inspector-release-mechanism = Mecanismo: { $why }.

## Elastic supports and settlements
inspector-spring-hint = Rigidez del apoyo elástico en este grado de libertad (0 = ninguna). Un grado de libertad coaccionado rígidamente no puede tener además un muelle.
# $case (String) - already formatted
inspector-settlement = Asiento del apoyo en { $case }
inspector-settlement-hint = Desplazamiento impuesto de los grados de libertad coaccionados en esta hipótesis (ejes globales). Las demás hipótesis los mantienen en cero.

## Force input mode
force-mode-components = Fx, Fy
force-mode-components-hint = Introducir la fuerza por sus componentes X e Y
force-mode-polar = F, α
force-mode-polar-hint = Introducir la fuerza por su módulo y un ángulo
force-angle-hint = Ángulo de la fuerza, antihorario desde el eje global +X
# $angle (String) - already formatted
force-angle-preset = Dirección { $angle }°

## Second-order results, elastic buckling and imperfections
results-first-order = Cálculo lineal de primer orden
# $iterations (String) - already formatted; $parts (String) - already formatted; $residual (String) - already formatted; $change (String) - already formatted
results-second-order = Cálculo de segundo orden (P-Δ / P-δ): { $iterations } iteraciones, { $parts } partes por barra, residuo { $residual }, último cambio de desplazamiento { $change }. Las combinaciones se calculan directamente; la comprobación de equilibrio de abajo es sobre la estructura deformada.
buckling-title = Pandeo elástico
# $source (String) - already formatted; $parts (String) - already formatted
buckling-summary = Factores de carga crítica de { $source } ({ $parts } partes por barra):
buckling-show-static = Resultado estático
# $mode (String) - already formatted; $alpha (String) - already formatted
buckling-mode = Modo { $mode }: α_cr = { $alpha }
buckling-note = Los modos están normalizados (mayor traslación 1) y son adimensionales; corresponden a la estructura perfecta.
buckling-stale = Los modos de pandeo están obsoletos: el modelo ha cambiado. Vuelva a ejecutar el pandeo elástico.
status-first-order = 1.er orden
status-second-order = 2.º orden
status-order-hint = Teoría del cálculo. Haga clic para abrir los ajustes del cálculo.
inspector-bow = Curvatura inicial e₀
inspector-bow-hint = Curvatura inicial: el eje sin tensiones es e₀·sin(πx/L) según +y local. Solo actúa en el cálculo de segundo orden; introduzca su propio valor.
load-cases-sway = Desplome φ₀
load-cases-sway-hint = Desplome inicial φ₀ de esta hipótesis de carga, usado por el cálculo de segundo orden

## Result highlights deck
highlights-title = Valores destacados
highlights-deflection = Mayor flecha
highlights-moment = Mayor momento flector
highlights-shear = Mayor cortante
highlights-axial = Mayor axil
highlights-reaction = Mayor reacción de apoyo
# $member (String) - already formatted; $x (String) - already formatted
highlights-in-member = Barra { $member } en x = { $x }
# $node (String) - already formatted
highlights-at-node = En el nudo { $node }
highlights-negligible = Nada significativo en este resultado
highlights-tension = tracción
highlights-compression = compresión
highlights-previous = Valor anterior
highlights-next = Valor siguiente
# $count (Number) - a count
highlights-governs = Determinante entre los { $count } resultados calculados
# $count (Number) - a count; $value (String) - already formatted; $source (String) - already formatted
highlights-governing = El mayor de { $count } resultados calculados: { $value } en { $source }
highlights-show-governing = Mostrar
highlights-pin = Fijar
highlights-pin-hint = Mantener este valor en el dibujo como rótulo mientras mira otros resultados

## 3D joint row of a node
joint-title = Nudo 3D
joint-hint = Cómo se dibuja este nudo en la vista 3D. Solo dibujo: no cambia el cálculo.
joint-automatic = Automático
# $member (String) - already formatted
joint-through-member = { $member } pasa de largo
