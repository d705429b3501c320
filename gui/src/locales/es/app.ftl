## Menus, window titles and application-wide messages
menu-file = Archivo
menu-edit = Edición
menu-analysis = Cálculo
menu-view = Ver
menu-settings = Ajustes
menu-geometry = Geometría
menu-help = Ayuda
menu-help-about = Acerca de Quillbeam
menu-analysis-run = Ejecutar cálculo estático
menu-file-new = Nuevo
menu-file-example = Abrir proyecto de ejemplo
menu-file-example-hint = Una nave industrial completa: perfiles de catálogo, cinco hipótesis de carga y cinco combinaciones
menu-file-open = Abrir…
menu-file-save = Guardar
menu-file-save-as = Guardar como…
menu-file-export-svg = Exportar SVG…
menu-file-export-report = Exportar informe (DOCX)…
menu-file-quit = Salir
# $what (String) - already formatted
menu-edit-undo = Deshacer { $what }
menu-edit-undo-empty = Deshacer
# $what (String) - already formatted
menu-edit-redo = Rehacer { $what }
menu-edit-redo-empty = Rehacer
menu-edit-copy = Copiar
menu-edit-paste = Pegar
menu-edit-paste-offset = Desplazamiento al pegar
menu-edit-autosave = Guardar automáticamente una copia de recuperación
menu-edit-autosave-hint = Cada minuto mientras haya cambios sin guardar, junto al archivo del proyecto
menu-view-fit = Ajustar vista
menu-view-3d = Vista 3D
menu-view-zoom-in = Acercar
menu-view-zoom-out = Alejar
menu-view-grid = Mostrar rejilla
menu-view-node-labels = Etiquetas de nudos
menu-view-member-labels = Etiquetas de barras
menu-view-dimensions = Líneas de cota
menu-view-dimensions-hint = Distancias entre las coordenadas de los nudos, dibujadas debajo y a la izquierda del modelo
menu-view-callouts = Rótulos de resultados
menu-view-callouts-hint = Mostrar los rótulos de los resultados fijados; ocultarlos conserva las fijaciones
toolbar-show = Mostrar
toolbar-show-hint = Lo que muestra el dibujo: rejilla, etiquetas, líneas de cota, rótulos y cargas
toolbar-show-loads = Cargas
menu-view-theme-system = Tema del sistema
menu-view-light = Tema claro
menu-view-dark = Tema oscuro
menu-view-settings = Ajustes…
menu-view-units = Unidades de visualización…
menu-view-member-window-on-click = Abrir la ventana de la barra al hacer clic
menu-view-member-window-on-click-hint = Sin esto, haga doble clic en una barra para abrir su ventana.
menu-analysis-auto-solve = Cálculo automático
# $error (String) - already formatted
auto-solve-failed = Cálculo automático: el cálculo ha fallado ({ $error }). Los resultados quedan ocultos hasta que el modelo vuelva a ser válido; vea Diagnóstico.
auto-solve-unavailable = El cálculo automático no pudo iniciar un hilo en segundo plano y se ha desactivado; use Calcular (F5).
menu-geometry-split = Dividir las barras seleccionadas…
menu-geometry-split-disabled = Seleccione primero una o más barras
menu-geometry-merge = Unir las barras seleccionadas
menu-geometry-merge-hint = Une barras alineadas que se encuentran en un nudo que nada más usa; las cargas pasan a la barra unida.
menu-geometry-merge-disabled = Seleccione primero dos o más barras
menu-geometry-reverse = Invertir el sentido de la barra
menu-geometry-reverse-hint = Intercambia los nudos inicial y final. Las liberaciones y cargas se giran con ella, así que la estructura no cambia; los ejes locales y los signos de los diagramas se invierten.
context-assign-profile = Asignar perfil
menu-geometry-truss = Generar celosía…
truss-title = Generar celosía
truss-style = Tipo de celosía
truss-span = Luz (L)
truss-height = Canto (H)
truss-panels = Paneles
truss-origin = Origen
truss-connections = Uniones
truss-add-supports = Añadir apoyo fijo y apoyo deslizante
truss-generate = Generar
# $nodes (String) - already formatted; $members (String) - already formatted
truss-preview-summary = { $nodes } nudos, { $members } barras
# $style (String) - already formatted; $nodes (String) - already formatted; $members (String) - already formatted
truss-generated = Celosía { $style } generada: { $nodes } nudos, { $members } barras.
menu-view-panel-left = Panel del proyecto
menu-view-panel-right = Panel de propiedades
menu-view-panel-bottom = Panel inferior
# $version (String) - already formatted
app-started = Quillbeam { $version } iniciado.
about-summary = Cálculo estructural 2D de vigas, celosías y pórticos.
# $version (String) - already formatted
about-version = Versión { $version }
about-developer = Desarrollador
about-copy-email = Copiar correo electrónico
about-close = Cerrar
tab-messages = Mensajes
tab-results = Resultados
tab-diagnostics = Diagnóstico
# $errors (Number) - a count; $warnings (Number) - a count
tab-diagnostics-counts = { $errors ->
        [one] 1 error
       *[other] { $errors } errores
    }, { $warnings ->
        [one] 1 aviso
       *[other] { $warnings } avisos
    }
settings-title = Ajustes
settings-language = Idioma
# $language (String) - already formatted
settings-language-system = Sistema ({ $language })
# $error (String) - already formatted
settings-not-saved = Ajustes no guardados: { $error }.
# $path (String) - already formatted; $error (String) - already formatted
settings-invalid-file = El archivo de ajustes { $path } no es válido ({ $error }); se usan los valores por defecto.
# $path (String) - already formatted; $error (String) - already formatted
settings-unreadable-file = No se pueden leer los ajustes { $path } ({ $error }); se usan los valores por defecto.
settings-appearance = Apariencia
settings-appearance-hint-light = Colores del tema claro (cada tema guarda los suyos). El principal y el secundario atenuado también colorean los botones. Los colores de resaltado y selección del dibujo nunca cambian.
settings-appearance-hint-dark = Colores del tema oscuro (cada tema guarda los suyos). El principal y el secundario atenuado también colorean los botones. Los colores de resaltado y selección del dibujo nunca cambian.
settings-primary = Botones principales
settings-secondary = Botones secundarios
settings-theme = Tema
settings-nodal-load-display = Visualización de fuerzas en nudos
settings-nodal-load-resultant = Una flecha girada
settings-nodal-load-components = Flechas Fx / Fy separadas
settings-preview = Botones
settings-preview-primary = Principal
settings-preview-secondary = Secundario
settings-dimming = Atenuación del secundario
settings-frames = Barras de pórtico
settings-trusses = Barras de celosía
settings-supports = Apoyos
settings-loads = Cargas
settings-nodes = Nudos
settings-deformed = Deformada
settings-labels = Etiquetas
settings-grid = Rejilla
settings-reset = Restablecer
settings-reset-all = Restablecer todo a los valores por defecto
settings-done = Hecho
settings-tab-general = General
settings-tab-canvas = Colores del dibujo
settings-tab-ui = Botones e interfaz
settings-section-behavior = Comportamiento
settings-reset-color = Restablecer valor por defecto
settings-units = Unidades de visualización de este proyecto…

## Display units window
units-title = Unidades de visualización
units-hint = Cómo se muestran e introducen los valores. El modelo se guarda en SI, así que cambiar las unidades nunca lo modifica ni a él ni a los resultados.
units-preset-structural = Estructural (m, kN, mm, cm², MPa)
units-preset-structural-gpa = Estructural, GPa
units-preset-fine = Detalle fino (mm, N, MPa)
units-preset-si = SI puro (m, N, Pa)
units-length = Longitud, coordenadas
units-section-dimension = Dimensiones de la sección
units-area = Área de la sección
units-inertia = Momento de inercia
units-force = Fuerza
units-moment = Momento
units-distributed-load = Carga repartida
units-stress = Tensión, E
units-displacement = Desplazamiento
units-rotation = Giro
settings-custom = Personalizado

## File workflows and their messages
file-filter-name = Proyecto de Quillbeam
file-new-project = Proyecto nuevo.
# $path (String) - already formatted; $error (String) - already formatted
file-open-failed = No se pudo abrir { $path }: { $error }
# $path (String) - already formatted; $nodes (Number) - a count; $members (Number) - a count
file-opened = Abierto { $path } ({ $nodes ->
        [one] { $nodes } nudo
       *[other] { $nodes } nudos
    }, { $members ->
        [one] { $members } barra
       *[other] { $members } barras
    }).
file-validation-clean = La comprobación del modelo no encontró problemas.
# $path (String) - already formatted
file-recovery-exists = Existe una copia de recuperación de una sesión anterior: { $path }. Ábrala para recuperar el trabajo no guardado; nunca se carga automáticamente.
# $path (String) - already formatted
file-saved = Guardado { $path }.
# $path (String) - already formatted; $error (String) - already formatted
file-save-failed = No se pudo guardar { $path }: { $error }
# $error (String) - already formatted
file-autosave-failed = Error en el guardado automático: { $error }. Guarde el proyecto para conservar sus cambios.
# $path (String) - already formatted
file-autosave-paused = Guardado automático en pausa: { $path } es una copia de recuperación de una sesión anterior. Ábrala o elimínela para reanudar el guardado automático.
file-unsaved-title = Cambios sin guardar
# $name (String) - already formatted
file-unsaved-text = "{ $name }" tiene cambios sin guardar.
file-unsaved-save = Guardar
file-unsaved-discard = Descartar cambios
file-unsaved-cancel = Cancelar
file-error-title = Error
file-error-ok = Aceptar
file-opening-title = Abriendo el proyecto
# $path (String) - already formatted; $seconds (Number) - whole seconds since the read began
file-opening-text = Leyendo y comprobando { $path }… { $seconds } s

## Edit commands
# $nodes (Number) - a count; $members (Number) - a count
edit-clipboard-text = Selección de Quillbeam: { $nodes ->
        [one] { $nodes } nudo
       *[other] { $nodes } nudos
    }, { $members ->
        [one] { $members } barra
       *[other] { $members } barras
    }
# $nodes (Number) - a count; $members (Number) - a count
edit-copied = Copiados { $nodes ->
        [one] { $nodes } nudo
       *[other] { $nodes } nudos
    } y { $members ->
        [one] { $members } barra
       *[other] { $members } barras
    }.
edit-copy-nothing = Nada que copiar: seleccione nudos o barras.
edit-copy-pick-base = Haga clic en el punto de inserción de la copia (Esc para cancelar)
edit-paste-pick-target = Haga clic donde pegar (Esc para cancelar)
# $nodes (Number) - a count; $members (Number) - a count
edit-pasted = Pegados { $nodes ->
        [one] { $nodes } nudo
       *[other] { $nodes } nudos
    } y { $members ->
        [one] { $members } barra
       *[other] { $members } barras
    }.
# $count (Number) - a count
edit-paste-skipped-members = ({ $count ->
        [one] { $count } barra omitida
       *[other] { $count } barras omitidas
    }: material o sección eliminados)
# $count (Number) - a count
edit-paste-added-loads = { $count ->
        [one] Añadida { $count } carga.
       *[other] Añadidas { $count } cargas.
    }
edit-paste-non-finite = Error al pegar: el desplazamiento produce coordenadas no finitas.
# $count (Number) - a count
edit-paste-skipped-loads = { $count ->
        [one] { $count } carga de hipótesis eliminadas no se pegó.
       *[other] { $count } cargas de hipótesis eliminadas no se pegaron.
    }
# $error (String) - already formatted
edit-paste-failed = Error al pegar: { $error }.
# $what (String) - already formatted
edit-undone = Deshecho: { $what }.
# $what (String) - already formatted
edit-redone = Rehecho: { $what }.
# $error (String) - already formatted
edit-undo-failed = Error al deshacer: { $error }. Se ha borrado el historial de edición.
# $error (String) - already formatted
edit-redo-failed = Error al rehacer: { $error }. Se ha borrado el historial de edición.

## Analysis run messages
analysis-nothing-to-run = Cálculo no ejecutado: el modelo no tiene hipótesis de carga activas ni combinaciones de carga.
# $cases (Number) - a count; $combinations (Number) - a count
analysis-finished = Cálculo estático lineal terminado: { $cases ->
        [one] { $cases } hipótesis de carga activa
       *[other] { $cases } hipótesis de carga activas
    }, { $combinations ->
        [one] { $combinations } combinación de cargas
       *[other] { $combinations } combinaciones de cargas
    }, comprobaciones de equilibrio superadas.
# $error (String) - already formatted
analysis-failed = El cálculo ha fallado: { $error }.

## Export SVG window
export-title = Exportar SVG
export-labels = Etiquetas de nudos y barras
export-loads = Cargas de la hipótesis actual
export-loads-combination-hint = Las combinaciones no tienen una única hipótesis de carga, así que no se dibujan flechas de carga.
export-deformed = Deformada
export-reactions = Reacciones
export-diagram = Diagrama
export-diagram-none = ninguno
export-no-results = No hay resultados actuales: ejecute el cálculo para exportarlos.
# $mode (String) - already formatted; $alpha (String) - already formatted
export-buckling-mode = Exportando el modo de pandeo elástico { $mode } (α_cr = { $alpha }). Cambie a "Resultado estático" en la pestaña Resultados para exportar diagramas estáticos.
export-theme = Tema
export-theme-color = Color
export-theme-print = Impresión (negro)
export-page = Página
export-width = An
export-height = Al
export-confirm = Exportar…
export-cancel = Cancelar
export-filter-name = Dibujo SVG
# $path (String) - already formatted
export-done = Exportado { $path }.
# $path (String) - already formatted; $error (String) - already formatted
export-failed = No se pudo escribir { $path }: { $error }

## Export report window
report-title = Exportar informe (DOCX)
report-results-current = El informe usa los resultados actuales del cálculo.
report-results-will-run = No hay resultados actuales: el cálculo se ejecuta antes de escribir el informe.
report-figures = Dibujos (geometría, cargas, deformada, N/V/M)
report-buckling = Resultado del pandeo elástico
report-buckling-none = Ejecute el pandeo elástico (menú Cálculo) para incluirlo.
report-filter-name = Documento de Word
report-analysis-failed = El cálculo ha fallado, por lo que no se escribió ningún informe. Vea Mensajes y Diagnóstico.

## Analysis settings and elastic buckling
menu-analysis-buckling = Ejecutar pandeo elástico
menu-analysis-settings = Ajustes del cálculo…
analysis-settings-title = Ajustes del cálculo
analysis-settings-theory = Teoría
analysis-first-order = Lineal de primer orden
analysis-second-order = Segundo orden (P-Δ / P-δ)
analysis-settings-second-order-note = El segundo orden resuelve el equilibrio sobre la estructura deformada (solo giros moderados) y calcula cada combinación de cargas directamente; los resultados nunca se superponen. Las imperfecciones solo actúan en segundo orden.
analysis-settings-max-iterations = Máximo de iteraciones
analysis-settings-subdivisions = Partes por barra
analysis-settings-subdivisions-hint = Cada barra se divide en tantos elementos para el cálculo de segundo orden y el pandeo elástico; más partes siguen mejor la deformada.
analysis-settings-displacement-tolerance = Tolerancia de desplazamientos
analysis-settings-residual-tolerance = Tolerancia del residuo
buckling-nothing-to-run = No hay hipótesis de carga ni combinación que calcular a pandeo.
# $modes (String) - already formatted; $alpha (String) - already formatted
buckling-finished = Pandeo elástico: { $modes } modo(s), menor factor de carga crítica α_cr = { $alpha }.
buckling-no-compression = Sin factor de carga crítica: ninguna barra está comprimida.
# $error (String) - already formatted
buckling-failed = El pandeo elástico ha fallado: { $error }

## Default names of new items
name-rect = Rect
name-round = Circular
name-generic = Genérica
name-taper = variable
name-girder = Viga armada
name-top = superior
name-bottom = inferior
name-web = alma
name-pipe = Tubo
name-built-up = Compuesta
name-minor-axis = eje débil
# $id (String) - already formatted
name-load-case = Hipótesis { $id }
# $id (String) - already formatted
name-combination = Combinación { $id }
name-profile = Perfil

## Right-click menus of the canvas and the project tree, and the example project
context-draw-member = Dibujar barra desde aquí
context-member-window = Ventana de la barra…
tree-context-center = Centrar en el dibujo
tree-context-delete = Eliminar
# $name (String) - already formatted
file-example-opened = Abierto el proyecto de ejemplo «{ $name }». No está guardado en ningún sitio hasta que lo guarde.
# $error (String) - already formatted
file-example-failed = No se pudo abrir el ejemplo integrado: { $error }
