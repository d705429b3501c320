## Tool names
tool-select = Seleccionar
tool-node = Nudo
tool-member = Barra
tool-support = Apoyo
tool-nodal-load = Carga en nudo
tool-member-load = Carga en barra
# $name (String) - already formatted; $shortcut (String) - already formatted
tool-tooltip-title = { $name } ({ $shortcut })

## Tool panel options
tool-select-hint = Haga clic en un objeto para seleccionarlo o arrastre un recuadro para seleccionar varios; Mayús+clic añade o quita.
tool-delete-selected = Eliminar la selección
tool-node-hint = Haga clic en el dibujo para colocar un nudo; con el forzado activo cae en la rejilla o en un nudo existente.
tool-add-node = Añadir nudo
tool-member-hint = Haga clic en el nudo o punto inicial y en el final; los nudos que falten se crean. Esc termina.
tool-no-material-hint = El modelo aún no tiene material o sección: se crean valores por defecto con la primera barra.
tool-first-in-model = El primero del modelo
tool-profile = Perfil
tool-no-profile = Ninguno (material y sección)
tool-material = Material
tool-section = Sección
tool-support-hint = Haga clic en un nudo para darle el apoyo elegido.
tool-support-fixed = Empotramiento
tool-support-pinned = Articulado
tool-support-roller-x = Deslizante (se desliza según X)
tool-support-roller-y = Deslizante (se desliza según Y)
tool-support-remove = Quitar apoyo
tool-support-custom = Personalizado
# $count (Number) - a count
tool-apply-to-nodes = Aplicar a los nudos seleccionados ({ $count })
# $count (Number) - a count
tool-apply-to-members = Aplicar a las barras seleccionadas ({ $count })
tool-nodal-load-hint = Haga clic en un nudo para añadirle esta carga. Ejes globales: +X a la derecha, +Y hacia arriba, +Mz antihorario.
tool-member-load-hint = Haga clic en una barra para añadir esta carga. Las cargas repartidas son por metro de longitud de barra; las posiciones se miden desde el nudo inicial de la barra.
tool-load-global-axes = Global X/Y
tool-load-projected-axes = Proyectada
tool-load-projected-hint = Carga global por unidad de longitud proyectada (qy por ΔX horizontal, qx por ΔY vertical — p. ej. nieve sobre una cubierta inclinada)
tool-load-local-axes = Local x/y
tool-no-load-case-hint = Aún no hay hipótesis de carga: se crea una con la primera carga.
tool-load-case = Hipótesis de carga

## Messages of the editing tools
# $id (String) - already formatted; $x (String) - already formatted; $y (String) - already formatted; $unit (String) - already formatted
tool-node-added = Añadido el nudo { $id } en ({ $x }, { $y }) { $unit }.
# $id (String) - already formatted
tool-node-exists = El nudo { $id } ya existe ahí.
# $error (String) - already formatted
tool-node-not-added = Nudo no añadido: { $error }.
# $id (String) - already formatted; $start (String) - already formatted; $end (String) - already formatted
tool-member-added = Añadida la barra { $id } del nudo { $start } al nudo { $end }.
# $error (String) - already formatted
tool-member-not-added = Barra no añadida: { $error }.
tool-support-click-node = Haga clic en un nudo para asignar un apoyo.
tool-nodal-load-click-node = Haga clic en un nudo para añadir la carga en nudo.
tool-member-load-click-member = Haga clic en una barra para añadir la carga en barra.
# $count (Number) - a count
tool-support-updated = Apoyo actualizado en { $count ->
        [one] { $count } nudo
       *[other] { $count } nudos
    }.
# $id (String) - already formatted
tool-load-case-created = Creada la hipótesis de carga { $id } para la nueva carga.
# $error (String) - already formatted
tool-load-not-added = Carga no añadida: { $error }.
tool-load-no-target-node = Carga no añadida: el nudo de destino no existe.
tool-load-no-target-member = Carga no añadida: la barra de destino no existe.
tool-error-load-outside-member = una posición queda fuera de la barra, o la longitud cargada está vacía
# $id (String) - already formatted; $node (String) - already formatted; $case (String) - already formatted
tool-nodal-load-added = Añadida la carga en nudo { $id } en el nudo { $node } (hipótesis { $case }).
# $id (String) - already formatted; $member (String) - already formatted; $case (String) - already formatted
tool-member-load-added = Añadida la carga en barra { $id } en la barra { $member } (hipótesis { $case }).
# $nodes (Number) - a count; $members (Number) - a count; $supports (Number) - a count; $nodal (Number) - a count; $member (Number) - a count
tool-deleted = Eliminados { $nodes ->
        [one] { $nodes } nudo
       *[other] { $nodes } nudos
    }, { $members ->
        [one] { $members } barra
       *[other] { $members } barras
    }, { $supports ->
        [one] { $supports } apoyo
       *[other] { $supports } apoyos
    }, { $nodal ->
        [one] { $nodal } carga en nudo
       *[other] { $nodal } cargas en nudos
    }, { $member ->
        [one] { $member } carga en barra
       *[other] { $member } cargas en barras
    }.
# $material (String) - already formatted; $section (String) - already formatted
tool-defaults-created = Creados por defecto "{ $material }" y "{ $section }" para las barras nuevas.
# $material (String) - already formatted
tool-default-material-created = Creado por defecto "{ $material }" para las barras nuevas.
# $section (String) - already formatted
tool-default-section-created = Creada por defecto "{ $section }" para las barras nuevas.

## Why an edit was refused (shown after "…not added
tool-error-position-non-finite = la posición no es un número finito
tool-error-zero-length = ambos extremos están en la misma posición (barra de longitud nula)
# $id (String) - already formatted
tool-error-duplicate-member = la barra { $id } ya une estos dos nudos
# $id (String) - already formatted
tool-error-coincident = el nudo { $id } ya está en esa posición
tool-error-value-non-finite = un valor no es un número finito
tool-error-all-zero = todas las componentes son cero

## Model objects as named in the edit history
# $id (String) - already formatted
entity-node = nudo { $id }
# $id (String) - already formatted
entity-member = barra { $id }
# $id (String) - already formatted
entity-material = material { $id }
# $id (String) - already formatted
entity-section = sección { $id }
# $id (String) - already formatted
entity-member-profile = perfil de barra { $id }
# $id (String) - already formatted
entity-support = apoyo en el nudo { $id }
# $id (String) - already formatted
entity-load-case = hipótesis de carga { $id }
# $id (String) - already formatted
entity-nodal-load = carga en nudo { $id }
# $id (String) - already formatted
entity-member-load = carga en barra { $id }
# $id (String) - already formatted
entity-load-combination = combinación de cargas { $id }

## Undo and redo labels
history-nothing = nada
history-analysis-settings = cambiar los ajustes del cálculo
# $object (String) - already formatted
history-add-one = añadir { $object }
# $object (String) - already formatted
history-delete-one = eliminar { $object }
# $object (String) - already formatted
history-edit-one = editar { $object }
# $count (Number) - a count
history-add-many = añadir { $count ->
        [one] { $count } objeto
       *[other] { $count } objetos
    }
# $count (Number) - a count
history-delete-many = eliminar { $count ->
        [one] { $count } objeto
       *[other] { $count } objetos
    }
# $count (Number) - a count
history-edit-many = editar { $count ->
        [one] { $count } objeto
       *[other] { $count } objetos
    }

## Severity tags of the messages log
log-info = INFO
log-warning = AVISO
log-error = ERROR

## Splitting members into equal parts
split-title = Dividir barras
split-parts = Partes
split-button = Dividir
split-hint = Dividir en partes iguales: nudos nuevos entre ellas, liberaciones de extremo conservadas en los extremos exteriores, cada carga pasa a las partes.
# $members (Number) - a count; $count (String) - already formatted
split-done = { $members ->
        [one] Dividida 1 barra en { $count } partes.
       *[other] Divididas { $members } barras en { $count } partes cada una.
    }
# $max (String) - already formatted; $count (Number) - a count
split-error-count = Una barra puede dividirse en 2 a { $max } partes, no en { $count }.
# $member (String) - already formatted
split-error-short = La barra { $member } es demasiado corta para dividirla en tantas partes.
# $node (String) - already formatted; $member (String) - already formatted
split-error-node = El nudo { $node } ya está donde se dividiría la barra { $member }; no se ha cambiado nada.

## Merging and reversing members
# $count (Number) - a count
merge-done = { $count ->
        [one] Unida { $count } barra a su vecina.
       *[other] Unidas { $count } barras a sus vecinas.
    }
# $first (String) - already formatted; $second (String) - already formatted
merge-error-adjacent = Las barras { $first } y { $second } no se encuentran en un nudo; no se ha unido nada.
# $node (String) - already formatted
merge-error-node = El nudo { $node } lo usa otra barra, un apoyo o una carga; no se ha unido nada.
# $first (String) - already formatted; $second (String) - already formatted
merge-error-collinear = Las barras { $first } y { $second } no están en una misma recta; no se ha unido nada.
# $first (String) - already formatted; $second (String) - already formatted
merge-error-properties = Las barras { $first } y { $second } difieren en tipo, material, sección, perfil o teoría de vigas; no se ha unido nada.
# $first (String) - already formatted; $second (String) - already formatted
merge-error-released = Las barras { $first } y { $second } no están unidas rígidamente entre sí; no se ha unido nada.
merge-error-bow = Una barra a unir tiene curvatura inicial; no se ha unido nada.
# $first (String) - already formatted; $second (String) - already formatted
merge-error-thermal = Las barras { $first } y { $second } tienen cargas térmicas distintas; no se ha unido nada.
# $count (Number) - a count
reverse-done = { $count ->
        [one] Invertida { $count } barra.
       *[other] Invertidas { $count } barras.
    }

## Direction buttons of the load tools and the Remove support mode
load-direction-down = Hacia abajo (−Y)
load-direction-up = Hacia arriba (+Y)
load-direction-right = Hacia la derecha (+X)
load-direction-left = Hacia la izquierda (−X)
load-direction-components-hint = Cambiar entre los botones de dirección y las componentes X e Y
load-moment-sign-hint = Positivo en sentido antihorario
tool-support-remove-hint = Haga clic en nudos para quitar su apoyo
load-varying-start-hint = Intensidad de la carga al inicio de la longitud cargada
load-varying-end-hint = Intensidad de la carga al final de la longitud cargada
