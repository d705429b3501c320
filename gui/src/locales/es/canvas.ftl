## Canvas caption of an empty model
canvas-empty-model = Modelo vacío

## Quick-start hint and model summary captions
canvas-empty-title = Empezar una estructura nueva
canvas-empty-nodes = N   colocar nudos en la rejilla
canvas-empty-members = M   unir nudos con barras
canvas-empty-open = Ctrl+O   abrir un archivo de proyecto
# $nodes (Number) - a count; $members (Number) - a count
canvas-model-summary = { $nodes ->
        [one] { $nodes } nudo
       *[other] { $nodes } nudos
    }, { $members ->
        [one] { $members } barra
       *[other] { $members } barras
    }
# $nodes (Number) - a count; $members (Number) - a count; $undrawn_nodes (Number) - a count; $undrawn_members (Number) - a count
canvas-model-summary-undrawn = { $nodes ->
        [one] { $nodes } nudo
       *[other] { $nodes } nudos
    }, { $members ->
        [one] { $members } barra
       *[other] { $members } barras
    } — sin dibujar (coordenadas de nudo ausentes o no finitas): { $undrawn_nodes ->
        [one] { $undrawn_nodes } nudo
       *[other] { $undrawn_nodes } nudos
    }, { $undrawn_members ->
        [one] { $undrawn_members } barra
       *[other] { $undrawn_members } barras
    }
# $value (String) - already formatted
canvas-load-local = { $value } (local)
# $value (String) - already formatted
canvas-load-projected = { $value } (proy.)
# $uniform (String) - already formatted; $gradient (String) - already formatted
canvas-load-thermal = ΔT { $uniform } K, gradiente { $gradient } K
# $uniform (String) - already formatted
canvas-load-thermal-uniform = ΔT { $uniform } K
# $id (String) - already formatted; $name (String) - already formatted
canvas-loads-caption = Cargas: hipótesis { $id } { $name }
# $id (String) - already formatted; $name (String) - already formatted
canvas-loads-caption-self-weight = Cargas: hipótesis { $id } { $name } + peso propio
canvas-support-free = libre

## Result overlay captions
canvas-results-stale = Los resultados están obsoletos: vuelva a calcular (F5).
canvas-results-failed = El cálculo ha fallado: no hay resultados (vea Diagnóstico).
# $source (String) - already formatted
canvas-results-missing-case = No hay resultados para { $source } (¿inactiva al calcular?).
# $source (String) - already formatted
canvas-results-missing = No hay resultados para { $source }.
# $source (String) - already formatted
canvas-results-source = Resultados: { $source }
# $kind (String) - already formatted
canvas-results-diagram = diagrama de { $kind }
# $kind (String) - already formatted
canvas-results-diagram-zero = { $kind } ≈ 0 en todas partes
# $scale (String) - already formatted
canvas-results-deformation = escala de la deformada ×{ $scale }
canvas-results-no-displacement = sin desplazamientos que mostrar

## Buckling mode overlay
# $mode (String) - already formatted; $source (String) - already formatted; $alpha (String) - already formatted
canvas-buckling-mode = Modo de pandeo { $mode } de { $source }: α_cr = { $alpha } (forma normalizada)
canvas-buckling-stale = Los modos de pandeo están obsoletos: el modelo ha cambiado. Vuelva a ejecutar el pandeo elástico.

## 3D view
view3d-read-only = Vista 3D, solo lectura: arrastre para girar, clic derecho o Mayús+arrastrar para desplazar, rueda para acercar; V vuelve al editor 2D
# $count (Number) - a count
view3d-generic = { $count ->
        [one] { $count } barra tiene sección genérica (sin forma): eje discontinuo
       *[other] { $count } barras tienen sección genérica (sin forma): ejes discontinuos
    }
# $count (Number) - a count
view3d-invalid = { $count ->
        [one] { $count } barra tiene dimensiones de sección no válidas: eje discontinuo
       *[other] { $count } barras tienen dimensiones de sección no válidas: ejes discontinuos
    }
# $count (Number) - a count
view3d-skipped = { $count ->
        [one] { $count } barra sin dibujar (nudos ausentes o coincidentes)
       *[other] { $count } barras sin dibujar (nudos ausentes o coincidentes)
    }
# $count (Number) - a count
view3d-skipped-deformed = { $count ->
        [one] { $count } barra sin dibujar (sin deformada en el resultado mostrado)
       *[other] { $count } barras sin dibujar (sin deformada en el resultado mostrado)
    }
# $scale (String) - already formatted
view3d-badge-profile = Escala de perfil { $scale }× · secciones no a tamaño real
view3d-style-wireframe = Alámbrico
view3d-style-shaded = Sombreado
view3d-style-shaded-edges = Sombreado + aristas
view3d-style-hint = Cómo se dibujan las barras
view3d-profile = Perfil
view3d-profile-real = Real 1×
view3d-profile-real-hint = Secciones a tamaño real
view3d-profile-hint = Dibujar las secciones ampliadas para que las barras esbeltas sigan visibles
view3d-fit = Ajustar
view3d-fit-hint = Ajustar todo el modelo a la vista
view3d-preset-iso = Iso
view3d-preset-iso-hint = Vista isométrica
view3d-preset-front = Frente
view3d-preset-front-hint = Vista frontal: el plano del pórtico como en el editor 2D
view3d-preset-top = Planta
view3d-preset-top-hint = Vista en planta: mirando el pórtico desde arriba
view3d-preset-side = Lateral
view3d-preset-side-hint = Vista lateral: mirando a lo largo del plano del pórtico
view3d-orthographic = Orto
view3d-perspective = Persp.
view3d-projection-hint = Cambiar entre proyección en perspectiva y ortográfica
view3d-ghost = Sin deformar
view3d-ghost-hint = Mostrar la estructura sin deformar detrás de la deformada
# $scale (String) - already formatted
view3d-badge-deformation = Deformada × { $scale } · desplazamientos ampliados
view3d-deformed = Deformada del resultado mostrado, secciones giradas con la flecha
view3d-no-displacement = Sin deformar: no hay desplazamientos que mostrar
view3d-results-stale = Sin deformar: los resultados están obsoletos (vuelva a calcular para ver la deformada)
view3d-results-failed = Sin deformar: el último cálculo ha fallado
view3d-results-missing = Sin deformar: la hipótesis o combinación elegida no tiene resultado
view3d-buckling-2d-only = Sin deformar: los modos de pandeo se muestran en la vista 2D
view3d-buckling-stale = Sin deformar: los modos de pandeo están obsoletos

## Joint trimming in the 3D view
view3d-joints = Uniones
view3d-joints-hint = Cómo se recortan los extremos de las barras donde se encuentran
view3d-joints-auto = Auto
view3d-joints-auto-hint = Inglete donde dos barras se encuentran alineadas o en esquina, solape en los demás casos
view3d-joints-miter = Inglete
view3d-joints-miter-hint = Cortar los extremos de las barras por el plano bisector
view3d-joints-square = Solape
view3d-joints-square-hint = Extremos rectos que se solapan en el nudo
