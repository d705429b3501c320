## Canvas caption of an empty model
canvas-empty-model = Пустая модель

## Quick-start hint and model summary captions
canvas-empty-title = Начните новую конструкцию
canvas-empty-nodes = N   поставьте узлы на сетке
canvas-empty-members = M   соедините узлы стержнями
canvas-empty-open = Ctrl+O   откройте файл проекта
# $nodes (Number) - a count; $members (Number) - a count
canvas-model-summary = { $nodes ->
        [one] { $nodes } узел
        [few] { $nodes } узла
       *[many] { $nodes } узлов
    }, { $members ->
        [one] { $members } стержень
        [few] { $members } стержня
       *[many] { $members } стержней
    }
# $nodes (Number) - a count; $members (Number) - a count; $undrawn_nodes (Number) - a count; $undrawn_members (Number) - a count
canvas-model-summary-undrawn = { $nodes ->
        [one] { $nodes } узел
        [few] { $nodes } узла
       *[many] { $nodes } узлов
    }, { $members ->
        [one] { $members } стержень
        [few] { $members } стержня
       *[many] { $members } стержней
    } — не нарисованы (отсутствующие или нечисловые координаты узлов): { $undrawn_nodes ->
        [one] { $undrawn_nodes } узел
        [few] { $undrawn_nodes } узла
       *[many] { $undrawn_nodes } узлов
    }, { $undrawn_members ->
        [one] { $undrawn_members } стержень
        [few] { $undrawn_members } стержня
       *[many] { $undrawn_members } стержней
    }
# $value (String) - already formatted
canvas-load-local = { $value } (местн.)
# $value (String) - already formatted
canvas-load-projected = { $value } (проекц.)
# $uniform (String) - already formatted; $gradient (String) - already formatted
canvas-load-thermal = ΔT { $uniform } K, перепад { $gradient } K
# $uniform (String) - already formatted
canvas-load-thermal-uniform = ΔT { $uniform } K
# $id (String) - already formatted; $name (String) - already formatted
canvas-loads-caption = Нагрузки: загружение { $id } { $name }
# $id (String) - already formatted; $name (String) - already formatted
canvas-loads-caption-self-weight = Нагрузки: загружение { $id } { $name } + собственный вес
canvas-support-free = свободно

## Result overlay captions
canvas-results-stale = Результаты устарели: выполните расчёт снова (F5).
canvas-results-failed = Расчёт не выполнен: нет результатов (см. Диагностику).
# $source (String) - already formatted
canvas-results-missing-case = Нет результатов для { $source } (было неактивно при расчёте?).
# $source (String) - already formatted
canvas-results-missing = Нет результатов для { $source }.
# $source (String) - already formatted
canvas-results-source = Результаты: { $source }
# $kind (String) - already formatted
canvas-results-diagram = эпюра { $kind }
# $kind (String) - already formatted
canvas-results-diagram-zero = { $kind } ≈ 0 везде
# $scale (String) - already formatted
canvas-results-deformation = масштаб деформаций ×{ $scale }
canvas-results-no-displacement = нет перемещений для показа

## Buckling mode overlay
# $mode (String) - already formatted; $source (String) - already formatted; $alpha (String) - already formatted
canvas-buckling-mode = Форма потери устойчивости { $mode } для { $source }: α_cr = { $alpha } (нормированная форма)
canvas-buckling-stale = Формы потери устойчивости устарели: модель изменилась. Выполните расчёт на устойчивость снова.

## 3D view
view3d-read-only = 3D-вид, только просмотр: перетаскивание — вращение, правой кнопкой или с Shift — сдвиг, колесо — масштаб; V возвращает в 2D-редактор
# $count (Number) - a count
view3d-generic = { $count ->
        [one] { $count } стержень имеет общее сечение (без формы): штриховая ось
        [few] { $count } стержня имеют общее сечение (без формы): штриховые оси
       *[many] { $count } стержней имеют общее сечение (без формы): штриховые оси
    }
# $count (Number) - a count
view3d-invalid = { $count ->
        [one] { $count } стержень имеет некорректные размеры сечения: штриховая ось
        [few] { $count } стержня имеют некорректные размеры сечения: штриховые оси
       *[many] { $count } стержней имеют некорректные размеры сечения: штриховые оси
    }
# $count (Number) - a count
view3d-skipped = { $count ->
        [one] { $count } стержень не нарисован (отсутствующие или совпадающие узлы)
        [few] { $count } стержня не нарисованы (отсутствующие или совпадающие узлы)
       *[many] { $count } стержней не нарисовано (отсутствующие или совпадающие узлы)
    }
# $count (Number) - a count
view3d-skipped-deformed = { $count ->
        [one] { $count } стержень не нарисован (нет деформированной формы в показанном результате)
        [few] { $count } стержня не нарисованы (нет деформированной формы в показанном результате)
       *[many] { $count } стержней не нарисовано (нет деформированной формы в показанном результате)
    }
# $scale (String) - already formatted
view3d-badge-profile = Масштаб профиля { $scale }× · сечения не в истинном размере
view3d-style-wireframe = Каркас
view3d-style-shaded = Заливка
view3d-style-shaded-edges = Заливка + рёбра
view3d-style-hint = Как рисуются стержни
view3d-profile = Профиль
view3d-profile-real = Истинный 1×
view3d-profile-real-hint = Сечения в истинном размере
view3d-profile-hint = Рисовать сечения увеличенными, чтобы гибкие стержни оставались видимыми
view3d-fit = Вписать
view3d-fit-hint = Вписать всю модель в вид
view3d-preset-iso = Изо
view3d-preset-iso-hint = Изометрический вид
view3d-preset-front = Спереди
view3d-preset-front-hint = Вид спереди: плоскость рамы как в 2D-редакторе
view3d-preset-top = Сверху
view3d-preset-top-hint = Вид сверху: взгляд сверху на раму
view3d-preset-side = Сбоку
view3d-preset-side-hint = Вид сбоку: взгляд вдоль плоскости рамы
view3d-orthographic = Орто
view3d-perspective = Персп.
view3d-projection-hint = Переключение между перспективной и ортогональной проекцией
view3d-ghost = Недеформированная
view3d-ghost-hint = Показать недеформированную конструкцию за деформированной схемой
# $scale (String) - already formatted
view3d-badge-deformation = Деформации × { $scale } · перемещения увеличены
view3d-deformed = Деформированная схема показанного результата, сечения повёрнуты вместе с прогибом
view3d-no-displacement = Недеформированная: нет перемещений для показа
view3d-results-stale = Недеформированная: результаты устарели (рассчитайте снова, чтобы увидеть деформированную схему)
view3d-results-failed = Недеформированная: последний расчёт не выполнен
view3d-results-missing = Недеформированная: у выбранного загружения или сочетания нет результата
view3d-buckling-2d-only = Недеформированная: формы потери устойчивости показываются в 2D-виде
view3d-buckling-stale = Недеформированная: формы потери устойчивости устарели

## Joint trimming in the 3D view
view3d-joints = Узлы
view3d-joints-hint = Как обрезаются концы стержней в местах их встречи
view3d-joints-auto = Авто
view3d-joints-auto-hint = Подрезка под углом, где два стержня встречаются по прямой или в углу, иначе нахлёст
view3d-joints-miter = Под углом
view3d-joints-miter-hint = Обрезать концы стержней по биссекторной плоскости
view3d-joints-square = Нахлёст
view3d-joints-square-hint = Прямые концы стержней, заходящие друг на друга в узле
