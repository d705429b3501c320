## Workflow stages
stage-geometry = Геометрия
stage-geometry-hint = Задать узлы, стержни, профили и сетку привязки (1)
stage-supports = Опоры
stage-supports-hint = Назначить граничные условия, пружины и осадки (2)
stage-loads = Нагрузки
stage-loads-hint = Задать загружения, сочетания, узловые и стержневые нагрузки (3)
stage-results = Результаты
stage-results-hint = Просмотреть деформированную схему, эпюры N/V/M, реакции и таблицы (4)
stage-more-options = Параметры…
stage-load-options = Параметры нагрузок…

## Toolbar
toolbar-solve = Рассчитать
toolbar-solve-hint = Выполнить статический расчёт (первого или второго порядка, как задано в параметрах расчёта) всех активных загружений и сочетаний нагрузок
toolbar-fit-hint = Показать всё
toolbar-view-2d = 2D
toolbar-view-3d = 3D
toolbar-view-mode-hint = Переключение между 2D-редактором и 3D-видом только для просмотра
toolbar-tools-3d = Инструменты правки работают в 2D-виде (нажмите V)
toolbar-2d-only = Относится к 2D-виду (нажмите V)
toolbar-zoom-in = Увеличить
toolbar-zoom-out = Уменьшить
toolbar-grid = Показать сетку
toolbar-grid-spacing = Шаг сетки
toolbar-grid-origin = Сетка (0,0)
toolbar-grid-origin-hint = Сместить начало (0, 0) сетки привязки, не перемещая узлы модели
toolbar-grid-origin-pick = Указать на чертеже
toolbar-grid-origin-reset = Сбросить (0, 0)
inspector-set-grid-origin = Поместить (0, 0) сетки сюда
inspector-label = Обозначение / подпись
inspector-label-hint = Необязательное своё обозначение (например, A, C1, B2); оставьте пустым для ID по умолчанию
inspector-section-coords = Координаты
inspector-section-support = Опора и связи
inspector-support-angle = Угол
inspector-support-angle-hint = Поворот местных осей опоры (x', y') относительно глобальных (X, Y) против часовой стрелки
inspector-support-align-member = Выровнять по стержню
inspector-section-springs = Пружины и осадка
inspector-section-profile = Профиль и материал
inspector-section-split = Разделить стержень
inspector-section-loads = Приложенные нагрузки
inspector-section-internal-forces = Внутренние усилия (N / V / M)
member-forces-no-loads = На этом стержне нет нагрузок.
member-forces-add-load = Добавить нагрузку
member-forces-clear-loads = Удалить все
load-select-all = Выбрать все
load-select-none = Снять выбор
# $count (Number) - a count
load-delete-selected = Удалить ({ $count })
load-clear-case = Удалить нагрузки
# $count (Number) - a count; $case (String) - already formatted
load-clear-case-hint = Удалить все нагрузки ({ $count }) в { $case } (Ctrl+Z — отмена)
# $count (Number) - a count
load-cleared-log = Удалено нагрузок: { $count }.
member-forces-no-results = Выполните расчёт, чтобы увидеть внутренние усилия.
member-forces-col-qty = Величина
member-forces-col-start = Начало
member-forces-col-end = Конец
member-forces-col-min = Мин
member-forces-col-max = Макс
member-forces-station = Значение при x:
member-forces-deflection = Прогиб v(x)
member-forces-axial-disp = Продольное перемещение u(x)
status-prompt-grid-origin = Начало сетки: щёлкните узел или точку, чтобы задать (0, 0) сетки (Esc или правый щелчок — отмена)
toolbar-auto-solve = Авторасчёт: повторять расчёт в фоне после каждого изменения
toolbar-labels = Подписи узлов и стержней
toolbar-snap-nodes = Привязка к узлам
toolbar-snap-grid = Привязка к сетке
toolbar-loads = Нагрузки
toolbar-loads-hint = Показать нагрузки текущего загружения
toolbar-panel-left = Панель проекта
toolbar-panel-right = Панель свойств
toolbar-panel-bottom = Панель сообщений, результатов и диагностики

## Status bar
status-prompt-select = Выбор: щёлкните или обведите рамкой, Shift+щелчок добавляет или убирает
status-prompt-node = Узел: щёлкните, чтобы поставить узел
status-prompt-member-start = Стержень: щёлкните начальный узел или точку
status-prompt-member-end = Стержень: щёлкните конечный узел или точку (Esc — завершить)
status-prompt-support = Опора: щёлкните узел, чтобы назначить опору
status-prompt-nodal-load = Узловая нагрузка: щёлкните узел, чтобы добавить нагрузку
status-prompt-member-load = Нагрузка на стержень: щёлкните стержень, чтобы добавить нагрузку
status-prompt-3d = 3D-вид (только просмотр): перетаскивание — вращение, правой кнопкой или с Shift — сдвиг, щелчок — выбор, V — 2D
status-units-hint = Изменить единицы отображения (Вид > Единицы отображения…)
status-zoom-hint = Щёлкните, чтобы вписать модель в вид (Home)
status-analysis-hint-results = Показать вкладку Результаты
status-analysis-hint-diagnostics = Показать вкладку Диагностика
# $force (String) - already formatted; $length (String) - already formatted
status-units = Единицы: { $force }, { $length }
# $grid (String) - already formatted
status-grid = Сетка: { $grid }
status-grid-off = выкл.
# $spacing (String) - already formatted; $shown (String) - already formatted
status-grid-shown = { $spacing } (показано { $shown })
# $percent (String) - already formatted
status-zoom = Масштаб: { $percent }%
# $id (String) - already formatted
status-snap-node = узел { $id }
status-snap-grid = сетка
status-snap-free = свободно
# $status (String) - already formatted
status-analysis = Расчёт: { $status }
status-analysis-not-run = не выполнен
status-analysis-stale = устарел (модель изменена)
status-analysis-current = актуален
status-analysis-failed = ошибка
status-analysis-solving = расчёт…

## Project tree
tree-title = Проект
tree-nodes = Узлы
tree-members = Стержни
tree-materials = Материалы
tree-sections = Сечения
tree-nodes-empty = Узлов пока нет: используйте инструмент Узел (N) и щёлкните им на чертеже.
tree-members-empty = Стержней пока нет: используйте инструмент Стержень (M) между двумя точками.
tree-materials-empty = Материалов пока нет: добавьте материал из каталога или вручную.
tree-sections-empty = Сечений пока нет: добавьте сечение из каталога профилей или вручную.
tree-edit = Изменить
tree-delete = Удалить
tree-add-material = Добавить материал…
tree-member-profiles = Профили стержней
tree-member-profiles-empty = Профилей нет: профиль назначает сечение и материал за один шаг.
tree-add-member-profile = Добавить профиль…
# $id (String) - already formatted; $name (String) - already formatted
tree-member-profile-deleted = Удалён профиль стержня { $id } "{ $name }".
tree-add-section = Добавить сечение…
# $id (String) - already formatted; $name (String) - already formatted
tree-material-deleted = Удалён материал { $id } "{ $name }".
# $id (String) - already formatted; $name (String) - already formatted
tree-section-deleted = Удалено сечение { $id } "{ $name }".
tree-support-fixed = заделка
tree-support-pinned = шарнир
tree-support-roller-x = подвижная X
tree-support-roller-y = подвижная Y
tree-support-elastic = упругая
# $base (String) - already formatted
tree-support-with-springs = { $base } + пружины
# $restraints (String) - already formatted
tree-support-custom = опора { $restraints }

## Load cases and load lists in the project tree
load-cases-title = Загружения
load-cases-none = нет
load-cases-category = Категория
load-cases-inactive = неактивно
load-cases-category-dead = Постоянная
load-cases-category-live = Временная
load-cases-category-snow = Снеговая
load-cases-category-wind = Ветровая
load-cases-category-custom = Другая
load-cases-current-hint = Текущее загружение: сюда попадают новые нагрузки, и чертёж показывает его
load-cases-empty = Загружений пока нет: первое создаётся с первой нагрузкой.
load-cases-delete = Удалить
load-cases-active = активно
load-cases-active-hint = Рассчитывается командой Расчёт > Выполнить
load-cases-self-weight = собственный вес
load-cases-self-weight-hint = Добавляет ρ·A·g каждого стержня, формируется при расчёте
load-cases-add = Добавить загружение
# $id (String) - already formatted
load-cases-added = Добавлено загружение { $id }.
# $id (String) - already formatted; $nodal (Number) - a count; $member (Number) - a count
load-cases-deleted = Удалено загружение { $id } с { $nodal ->
        [one] { $nodal } узловой нагрузкой
        [few] { $nodal } узловыми нагрузками
       *[many] { $nodal } узловыми нагрузками
    } и { $member ->
        [one] { $member } нагрузкой на стержень
        [few] { $member } нагрузками на стержни
       *[many] { $member } нагрузками на стержни
    }.
load-cases-nodal-loads = Узловые нагрузки
load-cases-member-loads = Нагрузки на стержни
# $id (String) - already formatted; $node (String) - already formatted; $case (String) - already formatted; $values (String) - already formatted
load-cases-nodal-row = { $id }  { $node }  загружение { $case }: { $values }
# $id (String) - already formatted; $member (String) - already formatted; $case (String) - already formatted; $values (String) - already formatted; $axes (String) - already formatted
load-cases-member-row = { $id }  { $member }  загружение { $case }: { $values } { $axes }
# $id (String) - already formatted; $member (String) - already formatted; $case (String) - already formatted; $values (String) - already formatted
load-cases-member-row-thermal = { $id }  { $member }  загружение { $case }: { $values }
load-cases-axes-global = глобальные
load-cases-axes-projected = в проекции
load-cases-axes-local = местные
# $id (String) - already formatted
load-cases-nodal-deleted = Удалена узловая нагрузка { $id }.
# $id (String) - already formatted
load-cases-member-deleted = Удалена нагрузка на стержень { $id }.
load-cases-no-loads = Нагрузок пока нет: используйте инструмент Узловая нагрузка (L) или Нагрузка на стержень (Q).

## Load combinations in the project tree
load-combinations-title = Сочетания нагрузок
load-combinations-empty = Сочетаний пока нет: добавьте сочетание из загружений.
load-combinations-edit = Изменить
load-combinations-delete = Удалить
load-combinations-add = Добавить сочетание нагрузок…
# $id (String) - already formatted; $name (String) - already formatted
load-combinations-deleted = Удалено сочетание нагрузок { $id } "{ $name }".
# $factor (String) - already formatted; $case (String) - already formatted
load-combinations-term = { $factor } × загружение { $case }
load-combinations-no-terms = нет загружений

## Inspector
inspector-tool = Инструмент
# $id (String) - already formatted; $name (String) - already formatted
inspector-load-case = Загружение { $id } { $name }
inspector-properties = Свойства
inspector-nothing-selected = Ничего не выбрано.
inspector-results-view = Вид результатов
inspector-node = Узел
inspector-results-not-run = Результатов пока нет: выполните расчёт, чтобы увидеть деформированную схему, эпюры и реакции.
inspector-results-stale = Модель изменилась после расчёта: выполните его снова, чтобы увидеть результаты.
inspector-results-failed = Расчёт не выполнен: см. вкладку Диагностика, исправьте модель и повторите расчёт.
inspector-support = Опора
inspector-support-none = нет
inspector-support-free = Свободно
# $error (String) - already formatted
inspector-not-moved = Не перемещено: { $error }.
# $error (String) - already formatted
inspector-length-unavailable = недоступна ({ $error })
inspector-member = Стержень
inspector-start-node = Начальный узел
inspector-end-node = Конечный узел
inspector-length = Длина
inspector-profile = Профиль
inspector-no-profile = Нет
inspector-material = Материал
inspector-section = Сечение
inspector-missing = отсутствует
inspector-mixed = <разные>
# $count (Number) - a count
inspector-bulk-members = { $count ->
        [one] { $count } стержень
        [few] { $count } стержня
       *[many] { $count } стержней
    }
# $count (Number) - a count
inspector-bulk-nodes = { $count ->
        [one] { $count } узел — опора
        [few] { $count } узла — опора
       *[many] { $count } узлов — опора
    }

## Inspector
# $case (String) - already formatted
load-editor-case-missing = загружение { $case } (отсутствует)
# $case (String) - already formatted; $name (String) - already formatted
load-editor-case = загружение { $case } { $name }
# $count (Number) - a count
load-editor-nodal-count = Узловые нагрузки: { $count }
# $count (Number) - a count
load-editor-member-count = Нагрузки на стержни: { $count }
# $id (String) - already formatted; $case (String) - already formatted
load-editor-load = Нагрузка { $id } · { $case }
load-editor-delete = Удалить нагрузку
load-editor-global = Глобальные
load-editor-projected = В проекции
load-editor-local = Местные

## Results tab and Results view controls
results-not-run = Нет результатов. Расчёт > Выполнить статический расчёт (F5) рассчитывает каждое активное загружение и каждое сочетание нагрузок.
results-run = Выполнить расчёт
results-stale = Результаты устарели: модель изменилась после расчёта. Выполните расчёт снова, чтобы увидеть результаты.
# $old (String) - already formatted; $current (String) - already formatted
results-stale-revision = Результаты устарели: модель изменилась после расчёта (результаты для версии модели { $old }, сейчас модель в версии { $current }). Выполните расчёт снова, чтобы увидеть результаты.
# $error (String) - already formatted
results-failed-with = Расчёт не выполнен: { $error }. Для этой модели нет результатов.
results-failed = Расчёт не выполнен. Для этой модели нет результатов.
results-summary = Сводка
results-reactions-note = Σ: сумма реакций; Mz суммируется относительно глобального начала координат.
# $id (String) - already formatted; $name (String) - already formatted
results-title-case = Загружение { $id } { $name }
# $id (String) - already formatted; $name (String) - already formatted
results-title-combination = Сочетание { $id } { $name }
results-table-displacements = Перемещения
results-table-reactions = Реакции
results-table-member-forces = Усилия в стержнях
results-col-node = Узел
results-col-support = Опора
results-col-member = Стержень
# $quantity (String) - already formatted; $unit (String) - already formatted
results-col-min = { $quantity } мин [{ $unit }]
# $quantity (String) - already formatted; $unit (String) - already formatted
results-col-max = { $quantity } макс [{ $unit }]
# $quantity (String) - already formatted; $unit (String) - already formatted
results-col-start = { $quantity } начало [{ $unit }]
# $quantity (String) - already formatted; $unit (String) - already formatted
results-col-end = { $quantity } конец [{ $unit }]
results-reactions-sum = Σ (Mz относительно начала координат)
results-copy-tsv = Копировать как TSV
results-copy-tsv-hint = Значения через табуляцию с полной точностью, для электронных таблиц
results-unsorted = Без сортировки
results-sort-hint = Щёлкните для сортировки
results-max-nodal-displacement = Макс. перемещение узла
results-max-member-deflection = Макс. прогиб стержня
# $quantity (String) - already formatted
results-max-abs = Макс |{ $quantity }|
# $value (String) - already formatted; $node (String) - already formatted
results-at-node = { $value } в узле { $node }
# $value (String) - already formatted; $member (String) - already formatted; $x (String) - already formatted
results-in-member = { $value } в стержне { $member } при x = { $x }
# $fx (String) - already formatted; $fy (String) - already formatted; $mz (String) - already formatted; $point (String) - already formatted; $force (String) - already formatted; $moment (String) - already formatted; $algebraic (String) - already formatted; $tolerance (String) - already formatted; $revision (String) - already formatted
results-equilibrium = Равновесие выполнено: ΣFx = { $fx }, ΣFy = { $fy }, ΣMz = { $mz } относительно { $point }; относительно сила { $force }, момент { $moment }, алгебраическая невязка { $algebraic } (допуск { $tolerance }); версия модели { $revision }.
results-deformed = Деформированная схема
results-reactions = Реакции
results-diagram-none = нет
results-diagram-size = размер эпюры
results-auto-scale = Авто
# $scale (String) - already formatted
results-deformation-auto = деформации ×{ $scale }
results-deformation-manual = деформации ×
results-diagram-note = N, V откладываются в сторону местной оси +y; M — со стороны растянутого волокна. Масштабы влияют только на чертёж.
results-current-case = Текущее загружение
results-show = Показать

## Diagnostics tab
diagnostics-show = Показать
diagnostics-errors = ошибки
diagnostics-warnings = предупреждения
# $error (String) - already formatted
diagnostics-analysis-failed = Расчёт не выполнен: { $error }.
# $errors (Number) - a count; $warnings (Number) - a count
diagnostics-validation-summary = Проверка модели: { $errors ->
        [one] { $errors } ошибка
        [few] { $errors } ошибки
       *[many] { $errors } ошибок
    }, { $warnings ->
        [one] { $warnings } предупреждение
        [few] { $warnings } предупреждения
       *[many] { $warnings } предупреждений
    }.
diagnostics-col-code = Код
diagnostics-col-object = Объект
diagnostics-col-message = Сообщение
diagnostics-focus-hint = Выбрать и показать на чертеже

## Member load form
member-load-uniform = Равномерная, весь стержень
member-load-partial = Равномерная, часть стержня
member-load-linear = Линейно изменяющаяся
member-load-force = Сосредоточенная сила
member-load-moment = Сосредоточенный момент
member-load-thermal = Изменение температуры
member-load-delta-t = ΔT равномерное
member-load-delta-t-gradient = ΔT грань +y − грань −y
member-load-start = Начало (от начального узла)
member-load-end = Конец (от начального узла)
member-load-position = Положение (от начального узла)
member-load-at-start = в начале
member-load-at-end = в конце
# $q (String) - already formatted
member-load-summary-uniform = равномерная { $q }
# $from (String) - already formatted; $to (String) - already formatted; $q (String) - already formatted
member-load-summary-partial = от { $from } до { $to }: { $q }
# $from (String) - already formatted; $to (String) - already formatted; $q1 (String) - already formatted; $q2 (String) - already formatted
member-load-summary-linear = от { $from } до { $to }: от { $q1 } до { $q2 }
# $at (String) - already formatted; $f (String) - already formatted
member-load-summary-force = сила в { $at }: { $f }
# $at (String) - already formatted; $m (String) - already formatted
member-load-summary-moment = момент в { $at }: { $m }
# $uniform (String) - already formatted; $gradient (String) - already formatted
member-load-summary-thermal = ΔT { $uniform }, перепад { $gradient }

## Member analysis options and end connections
inspector-theory = Теория стержня
inspector-euler-bernoulli = Эйлер–Бернулли
inspector-euler-bernoulli-hint = Без сдвиговых деформаций: плоские сечения остаются перпендикулярными оси.
inspector-timoshenko = Тимошенко
inspector-timoshenko-hint = Учитывает сдвиговые деформации через площадь сдвига сечения и G = E / (2(1 + ν)). Требуется сечение с геометрией.
conn-title = Закрепления концов
conn-hint = Что каждый конец стержня передаёт на свой узел. Шарнир–шарнир — стержень фермы: для сечения без момента инерции достаточно EA.
conn-rigid-rigid = Жёстко–Жёстко
conn-rigid-pinned = Жёстко–Шарнир
conn-pinned-rigid = Шарнир–Жёстко
conn-pinned-pinned = Шарнир–Шарнир
conn-swap = Поменять концы
conn-swap-hint = Поменять местами закрепления начала и конца.
conn-start = Начало
conn-end = Конец
conn-start-node = начало
conn-end-node = конец
conn-rigid = Жёстко
conn-pinned = Шарнир (M освобождён)
conn-axial-slider = Продольный ползун (N освобождена)
conn-shear-slider = Поперечный ползун (V освобождена)
conn-custom = Пользовательское (N / V / M)
conn-release-n = Освободить продольную силу N на этом конце.
conn-release-v = Освободить поперечную силу V на этом конце.
conn-release-m = Освободить изгибающий момент M на этом конце (шарнир).
conn-badge-rigid = жёстко
conn-badge-pin = шарнир
conn-badge-axial = ползун N
conn-badge-shear = ползун V
# $why (String) - already formatted
inspector-release-mechanism = Механизм: { $why }.

## Elastic supports and settlements
inspector-spring-hint = Жёсткость упругой опоры по этой степени свободы (0 = нет). Жёстко закреплённая степень свободы не может одновременно иметь пружину.
# $case (String) - already formatted
inspector-settlement = Осадка опоры в { $case }
inspector-settlement-hint = Заданное перемещение закреплённых степеней свободы в этом загружении (глобальные оси). В других загружениях оно равно нулю.

## Force input mode
force-mode-components = Fx, Fy
force-mode-components-hint = Ввести силу через составляющие X и Y
force-mode-polar = F, α
force-mode-polar-hint = Ввести силу через величину и угол
force-angle-hint = Угол силы, против часовой стрелки от глобальной оси +X
# $angle (String) - already formatted
force-angle-preset = Направление { $angle }°

## Second-order results, elastic buckling and imperfections
results-first-order = Линейный расчёт первого порядка
# $iterations (String) - already formatted; $parts (String) - already formatted; $residual (String) - already formatted; $change (String) - already formatted
results-second-order = Расчёт второго порядка (P-Δ / P-δ): итераций { $iterations }, частей на стержень { $parts }, невязка { $residual }, последнее изменение перемещений { $change }. Сочетания рассчитываются напрямую; проверка равновесия ниже выполнена на деформированной схеме.
buckling-title = Расчёт на устойчивость
# $source (String) - already formatted; $parts (String) - already formatted
buckling-summary = Коэффициенты критической нагрузки для { $source } (частей на стержень: { $parts }):
buckling-show-static = Статический результат
# $mode (String) - already formatted; $alpha (String) - already formatted
buckling-mode = Форма { $mode }: α_cr = { $alpha }
buckling-note = Формы потери устойчивости нормированы (наибольшее перемещение 1) и безразмерны; они относятся к идеальной конструкции.
buckling-stale = Формы потери устойчивости устарели: модель изменилась. Выполните расчёт на устойчивость снова.
status-first-order = 1-й порядок
status-second-order = 2-й порядок
status-order-hint = Теория расчёта. Щёлкните, чтобы открыть параметры расчёта.
inspector-bow = Погибь e₀
inspector-bow-hint = Начальная погибь: ненапряжённая ось — e₀·sin(πx/L) вдоль местной оси +y. Действует только в расчёте второго порядка; введите своё значение.
load-cases-sway = Наклон φ₀
load-cases-sway-hint = Начальный наклон φ₀ этого загружения, учитывается в расчёте второго порядка

## Result highlights deck
highlights-title = Экстремумы
highlights-deflection = Наибольший прогиб
highlights-moment = Наибольший изгибающий момент
highlights-shear = Наибольшая поперечная сила
highlights-axial = Наибольшая продольная сила
highlights-reaction = Наибольшая опорная реакция
# $member (String) - already formatted; $x (String) - already formatted
highlights-in-member = Стержень { $member } при x = { $x }
# $node (String) - already formatted
highlights-at-node = В узле { $node }
highlights-negligible = В этом результате нет существенных значений
highlights-tension = растяжение
highlights-compression = сжатие
highlights-previous = Предыдущий экстремум
highlights-next = Следующий экстремум
# $count (Number) - a count
highlights-governs = Определяющее среди рассчитанных результатов ({ $count })
# $count (Number) - a count; $value (String) - already formatted; $source (String) - already formatted
highlights-governing = Наибольшее из рассчитанных результатов ({ $count }): { $value } в { $source }
highlights-show-governing = Показать
highlights-pin = Закрепить
highlights-pin-hint = Оставить это значение на чертеже выноской, пока вы смотрите другие результаты

## 3D joint row of a node
joint-title = 3D-узел
joint-hint = Как этот узел рисуется в 3D-виде. Только изображение: на расчёт не влияет.
joint-automatic = Автоматически
# $member (String) - already formatted
joint-through-member = { $member } проходит насквозь
