## Menus, window titles and application-wide messages
menu-file = Файл
menu-edit = Правка
menu-analysis = Расчёт
menu-view = Вид
menu-settings = Настройки
menu-geometry = Геометрия
menu-help = Справка
menu-help-about = О программе Quillbeam
menu-analysis-run = Выполнить статический расчёт
menu-file-new = Создать
menu-file-example = Открыть пример проекта
menu-file-example-hint = Полный промышленный цех: профили из каталога, пять загружений и пять сочетаний
menu-file-open = Открыть…
menu-file-save = Сохранить
menu-file-save-as = Сохранить как…
menu-file-export-svg = Экспорт SVG…
menu-file-export-report = Экспорт отчёта (DOCX)…
menu-file-quit = Выход
# $what (String) - already formatted
menu-edit-undo = Отменить: { $what }
menu-edit-undo-empty = Отменить
# $what (String) - already formatted
menu-edit-redo = Повторить: { $what }
menu-edit-redo-empty = Повторить
menu-edit-copy = Копировать
menu-edit-paste = Вставить
menu-edit-paste-offset = Смещение при вставке
menu-edit-autosave = Автосохранение резервной копии
menu-edit-autosave-hint = Каждую минуту, пока есть несохранённые изменения, рядом с файлом проекта
menu-view-fit = Показать всё
menu-view-3d = 3D-вид
menu-view-zoom-in = Увеличить
menu-view-zoom-out = Уменьшить
menu-view-grid = Показать сетку
menu-view-node-labels = Подписи узлов
menu-view-member-labels = Подписи стержней
menu-view-dimensions = Размерные линии
menu-view-dimensions-hint = Расстояния между координатами узлов, рисуются под моделью и слева от неё
menu-view-callouts = Выноски результатов
menu-view-callouts-hint = Показывать выноски закреплённых результатов; при скрытии закрепления сохраняются
toolbar-show = Показать
toolbar-show-hint = Что показывает чертёж: сетку, подписи, размерные линии, выноски и нагрузки
toolbar-show-loads = Нагрузки
menu-view-theme-system = Системная тема
menu-view-light = Светлая тема
menu-view-dark = Тёмная тема
menu-view-settings = Настройки…
menu-view-units = Единицы отображения…
menu-view-member-window-on-click = Открывать окно стержня по щелчку
menu-view-member-window-on-click-hint = Без этого окно стержня открывается двойным щелчком.
menu-analysis-auto-solve = Авторасчёт
# $error (String) - already formatted
auto-solve-failed = Авторасчёт: расчёт не выполнен ({ $error }). Результаты скрыты, пока модель снова не станет корректной; см. Диагностику.
auto-solve-unavailable = Авторасчёт не смог запустить фоновый поток и был отключён; используйте Рассчитать (F5).
menu-geometry-split = Разделить выбранные стержни…
menu-geometry-split-disabled = Сначала выберите один или несколько стержней
menu-geometry-merge = Объединить выбранные стержни
menu-geometry-merge-hint = Объединяет соосные стержни, сходящиеся в узле, который больше ничем не используется; нагрузки переходят на объединённый стержень.
menu-geometry-merge-disabled = Сначала выберите два или более стержней
menu-geometry-reverse = Изменить направление стержня
menu-geometry-reverse-hint = Меняет местами начальный и конечный узлы. Шарниры и нагрузки поворачиваются вместе со стержнем, так что конструкция не меняется; местные оси и знаки эпюр меняются на противоположные.
context-assign-profile = Назначить профиль
menu-geometry-truss = Создать ферму…
truss-title = Создать ферму
truss-style = Тип фермы
truss-span = Пролёт (L)
truss-height = Высота (H)
truss-panels = Панели
truss-origin = Начало
truss-connections = Соединения
truss-add-supports = Добавить шарнирно-неподвижную и подвижную опоры
truss-generate = Создать
# $nodes (String) - already formatted; $members (String) - already formatted
truss-preview-summary = { $nodes ->
        [one] { $nodes } узел
        [few] { $nodes } узла
       *[many] { $nodes } узлов
    }, { $members ->
        [one] { $members } стержень
        [few] { $members } стержня
       *[many] { $members } стержней
    }
# $style (String) - already formatted; $nodes (String) - already formatted; $members (String) - already formatted
truss-generated = Создана ферма { $style }: { $nodes ->
        [one] { $nodes } узел
        [few] { $nodes } узла
       *[many] { $nodes } узлов
    }, { $members ->
        [one] { $members } стержень
        [few] { $members } стержня
       *[many] { $members } стержней
    }.
menu-view-panel-left = Панель проекта
menu-view-panel-right = Панель свойств
menu-view-panel-bottom = Нижняя панель
# $version (String) - already formatted
app-started = Quillbeam { $version } запущен.
about-summary = Расчёт плоских балок, ферм и рам.
# $version (String) - already formatted
about-version = Версия { $version }
about-developer = Разработчик
about-copy-email = Копировать адрес
about-close = Закрыть
tab-messages = Сообщения
tab-results = Результаты
tab-diagnostics = Диагностика
# $errors (Number) - a count; $warnings (Number) - a count
tab-diagnostics-counts = { $errors ->
        [one] { $errors } ошибка
        [few] { $errors } ошибки
       *[many] { $errors } ошибок
    }, { $warnings ->
        [one] { $warnings } предупреждение
        [few] { $warnings } предупреждения
       *[many] { $warnings } предупреждений
    }
settings-title = Настройки
settings-language = Язык
# $language (String) - already formatted
settings-language-system = Системный ({ $language })
# $error (String) - already formatted
settings-not-saved = Настройки не сохранены: { $error }.
# $path (String) - already formatted; $error (String) - already formatted
settings-invalid-file = Файл настроек { $path } некорректен ({ $error }); используются значения по умолчанию.
# $path (String) - already formatted; $error (String) - already formatted
settings-unreadable-file = Не удаётся прочитать настройки { $path } ({ $error }); используются значения по умолчанию.
settings-appearance = Оформление
settings-appearance-hint-light = Цвета светлой темы (у каждой темы свои). Основной и приглушённый дополнительный цвета окрашивают и кнопки. Цвета наведения и выделения на чертеже всегда остаются неизменными.
settings-appearance-hint-dark = Цвета тёмной темы (у каждой темы свои). Основной и приглушённый дополнительный цвета окрашивают и кнопки. Цвета наведения и выделения на чертеже всегда остаются неизменными.
settings-primary = Основные кнопки
settings-secondary = Дополнительные кнопки
settings-theme = Тема
settings-nodal-load-display = Отображение узловых сил
settings-nodal-load-resultant = Одна повёрнутая стрелка
settings-nodal-load-components = Отдельные стрелки Fx / Fy
settings-preview = Кнопки
settings-preview-primary = Основная
settings-preview-secondary = Дополнительная
settings-dimming = Приглушение дополнительных
settings-frames = Стержни рамы
settings-trusses = Стержни фермы
settings-supports = Опоры
settings-loads = Нагрузки
settings-nodes = Узлы
settings-deformed = Деформированная схема
settings-labels = Подписи
settings-grid = Сетка
settings-reset = Сбросить
settings-reset-all = Сбросить всё по умолчанию
settings-done = Готово
settings-tab-general = Общие
settings-tab-canvas = Цвета чертежа
settings-tab-ui = Кнопки и интерфейс
settings-section-behavior = Поведение
settings-reset-color = Сбросить по умолчанию
settings-units = Единицы отображения этого проекта…

## Display units window
units-title = Единицы отображения
units-hint = Как значения показываются и вводятся. Модель хранится в СИ, поэтому смена единиц никогда не меняет ни её, ни результаты.
units-preset-structural = Строительные (m, kN, mm, cm², MPa)
units-preset-structural-gpa = Строительные, GPa
units-preset-fine = Мелкие детали (mm, N, MPa)
units-preset-si = Чистая СИ (m, N, Pa)
units-length = Длина, координаты
units-section-dimension = Размеры сечения
units-area = Площадь сечения
units-inertia = Момент инерции
units-force = Сила
units-moment = Момент
units-distributed-load = Распределённая нагрузка
units-stress = Напряжение, E
units-displacement = Перемещение
units-rotation = Поворот
settings-custom = Пользовательские

## File workflows and their messages
file-filter-name = Проект Quillbeam
file-new-project = Новый проект.
# $path (String) - already formatted; $error (String) - already formatted
file-open-failed = Не удалось открыть { $path }: { $error }
# $path (String) - already formatted; $nodes (Number) - a count; $members (Number) - a count
file-opened = Открыт { $path } ({ $nodes ->
        [one] { $nodes } узел
        [few] { $nodes } узла
       *[many] { $nodes } узлов
    }, { $members ->
        [one] { $members } стержень
        [few] { $members } стержня
       *[many] { $members } стержней
    }).
file-validation-clean = Проверка модели не выявила проблем.
# $path (String) - already formatted
file-recovery-exists = Есть резервная копия из предыдущего сеанса: { $path }. Откройте её, чтобы восстановить несохранённую работу; она никогда не загружается автоматически.
# $path (String) - already formatted
file-saved = Сохранено: { $path }.
# $path (String) - already formatted; $error (String) - already formatted
file-save-failed = Не удалось сохранить { $path }: { $error }
# $error (String) - already formatted
file-autosave-failed = Автосохранение не выполнено: { $error }. Сохраните проект, чтобы не потерять изменения.
# $path (String) - already formatted
file-autosave-paused = Автосохранение приостановлено: { $path } — резервная копия из предыдущего сеанса. Откройте или удалите её, чтобы возобновить автосохранение.
file-unsaved-title = Несохранённые изменения
# $name (String) - already formatted
file-unsaved-text = В "{ $name }" есть несохранённые изменения.
file-unsaved-save = Сохранить
file-unsaved-discard = Отменить изменения
file-unsaved-cancel = Отмена
file-error-title = Ошибка
file-error-ok = ОК
file-opening-title = Открытие проекта
# $path (String) - already formatted; $seconds (Number) - whole seconds since the read began
file-opening-text = Чтение и проверка { $path }… { $seconds } с

## Edit commands
# $nodes (Number) - a count; $members (Number) - a count
edit-clipboard-text = Выделение Quillbeam: { $nodes ->
        [one] { $nodes } узел
        [few] { $nodes } узла
       *[many] { $nodes } узлов
    }, { $members ->
        [one] { $members } стержень
        [few] { $members } стержня
       *[many] { $members } стержней
    }
# $nodes (Number) - a count; $members (Number) - a count
edit-copied = Скопировано: { $nodes ->
        [one] { $nodes } узел
        [few] { $nodes } узла
       *[many] { $nodes } узлов
    } и { $members ->
        [one] { $members } стержень
        [few] { $members } стержня
       *[many] { $members } стержней
    }.
edit-copy-nothing = Нечего копировать: выберите узлы или стержни.
edit-copy-pick-base = Щёлкните точку вставки копии (Esc — отмена)
edit-paste-pick-target = Щёлкните место вставки (Esc — отмена)
# $nodes (Number) - a count; $members (Number) - a count
edit-pasted = Вставлено: { $nodes ->
        [one] { $nodes } узел
        [few] { $nodes } узла
       *[many] { $nodes } узлов
    } и { $members ->
        [one] { $members } стержень
        [few] { $members } стержня
       *[many] { $members } стержней
    }.
# $count (Number) - a count
edit-paste-skipped-members = (пропущено: { $count ->
        [one] { $count } стержень
        [few] { $count } стержня
       *[many] { $count } стержней
    }; материал или сечение удалены)
# $count (Number) - a count
edit-paste-added-loads = { $count ->
        [one] Добавлена { $count } нагрузка.
        [few] Добавлены { $count } нагрузки.
       *[many] Добавлено { $count } нагрузок.
    }
edit-paste-non-finite = Вставка не выполнена: смещение даёт нечисловые координаты.
# $count (Number) - a count
edit-paste-skipped-loads = { $count ->
        [one] { $count } нагрузка удалённых загружений не вставлена.
        [few] { $count } нагрузки удалённых загружений не вставлены.
       *[many] { $count } нагрузок удалённых загружений не вставлено.
    }
# $error (String) - already formatted
edit-paste-failed = Вставка не выполнена: { $error }.
# $what (String) - already formatted
edit-undone = Отменено: { $what }.
# $what (String) - already formatted
edit-redone = Повторено: { $what }.
# $error (String) - already formatted
edit-undo-failed = Отмена не выполнена: { $error }. История правок очищена.
# $error (String) - already formatted
edit-redo-failed = Повтор не выполнен: { $error }. История правок очищена.

## Analysis run messages
analysis-nothing-to-run = Расчёт не выполнен: в модели нет активных загружений и сочетаний нагрузок.
# $cases (Number) - a count; $combinations (Number) - a count
analysis-finished = Линейный статический расчёт завершён: { $cases ->
        [one] { $cases } активное загружение
        [few] { $cases } активных загружения
       *[many] { $cases } активных загружений
    }, { $combinations ->
        [one] { $combinations } сочетание нагрузок
        [few] { $combinations } сочетания нагрузок
       *[many] { $combinations } сочетаний нагрузок
    }, проверки равновесия пройдены.
# $error (String) - already formatted
analysis-failed = Расчёт не выполнен: { $error }.

## Export SVG window
export-title = Экспорт SVG
export-labels = Подписи узлов и стержней
export-loads = Нагрузки текущего загружения
export-loads-combination-hint = У сочетаний нет единственного загружения, поэтому стрелки нагрузок не рисуются.
export-deformed = Деформированная схема
export-reactions = Реакции
export-diagram = Эпюра
export-diagram-none = нет
export-no-results = Нет актуальных результатов: выполните расчёт, чтобы их экспортировать.
# $mode (String) - already formatted; $alpha (String) - already formatted
export-buckling-mode = Экспорт формы потери устойчивости { $mode } (α_cr = { $alpha }). Переключитесь на "Статический результат" на вкладке Результаты, чтобы экспортировать статические эпюры.
export-theme = Тема
export-theme-color = Цвет
export-theme-print = Печать (чёрный)
export-page = Страница
export-width = Ш
export-height = В
export-confirm = Экспорт…
export-cancel = Отмена
export-filter-name = Чертёж SVG
# $path (String) - already formatted
export-done = Экспортировано: { $path }.
# $path (String) - already formatted; $error (String) - already formatted
export-failed = Не удалось записать { $path }: { $error }

## Export report window
report-title = Экспорт отчёта (DOCX)
report-results-current = В отчёте используются актуальные результаты расчёта.
report-results-will-run = Нет актуальных результатов: расчёт будет выполнен перед записью отчёта.
report-figures = Чертежи (геометрия, нагрузки, деформированная схема, N/V/M)
report-buckling = Результат расчёта на устойчивость
report-buckling-none = Выполните расчёт на устойчивость (меню Расчёт), чтобы включить его.
report-filter-name = Документ Word
report-analysis-failed = Расчёт не выполнен, поэтому отчёт не записан. См. Сообщения и Диагностику.

## Analysis settings and elastic buckling
menu-analysis-buckling = Расчёт на устойчивость
menu-analysis-settings = Параметры расчёта…
analysis-settings-title = Параметры расчёта
analysis-settings-theory = Теория
analysis-first-order = Линейный, первого порядка
analysis-second-order = Второго порядка (P-Δ / P-δ)
analysis-settings-second-order-note = Расчёт второго порядка решает равновесие на деформированной схеме (только умеренные повороты) и рассчитывает каждое сочетание нагрузок напрямую; результаты никогда не суммируются. Несовершенства действуют только в расчёте второго порядка.
analysis-settings-max-iterations = Максимум итераций
analysis-settings-subdivisions = Частей на стержень
analysis-settings-subdivisions-hint = Каждый стержень делится на столько элементов в расчёте второго порядка и на устойчивость; больше частей точнее следуют изогнутой оси.
analysis-settings-displacement-tolerance = Допуск по перемещениям
analysis-settings-residual-tolerance = Допуск по невязке
buckling-nothing-to-run = Нет загружения или сочетания для расчёта на устойчивость.
# $modes (String) - already formatted; $alpha (String) - already formatted
buckling-finished = Расчёт на устойчивость: { $modes ->
        [one] { $modes } форма
        [few] { $modes } формы
       *[many] { $modes } форм
    }, наименьший коэффициент критической нагрузки α_cr = { $alpha }.
buckling-no-compression = Нет коэффициента критической нагрузки: ни один стержень не сжат.
# $error (String) - already formatted
buckling-failed = Расчёт на устойчивость не выполнен: { $error }

## Default names of new items
name-rect = Прямоугольник
name-round = Круг
name-generic = Общее
name-taper = переменное
name-girder = Составная балка
name-top = верх
name-bottom = низ
name-web = стенка
name-pipe = Труба
name-built-up = Составное
name-minor-axis = слабая ось
# $id (String) - already formatted
name-load-case = Загружение { $id }
# $id (String) - already formatted
name-combination = Сочетание { $id }
name-profile = Профиль

## Right-click menus of the canvas and the project tree, and the example project
context-draw-member = Рисовать стержень отсюда
context-member-window = Окно стержня…
tree-context-center = Центрировать на чертеже
tree-context-delete = Удалить
# $name (String) - already formatted
file-example-opened = Открыт пример проекта «{ $name }». Он нигде не сохранён, пока вы его не сохраните.
# $error (String) - already formatted
file-example-failed = Не удалось открыть встроенный пример: { $error }
