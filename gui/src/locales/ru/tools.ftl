## Tool names
tool-select = Выбор
tool-node = Узел
tool-member = Стержень
tool-support = Опора
tool-nodal-load = Узловая нагрузка
tool-member-load = Нагрузка на стержень
# $name (String) - already formatted; $shortcut (String) - already formatted
tool-tooltip-title = { $name } ({ $shortcut })

## Tool panel options
tool-select-hint = Щёлкните объект, чтобы выбрать его, или обведите рамкой несколько; Shift+щелчок добавляет или убирает.
tool-delete-selected = Удалить выбранное
tool-node-hint = Щёлкните на чертеже, чтобы поставить узел; с привязкой он попадает на сетку или на существующий узел.
tool-add-node = Добавить узел
tool-member-hint = Щёлкните начальный и конечный узлы или точки; недостающие узлы создаются. Esc — завершить.
tool-no-material-hint = В модели пока нет материала или сечения: значения по умолчанию создаются с первым стержнем.
tool-first-in-model = Первый в модели
tool-profile = Профиль
tool-no-profile = Нет (материал и сечение)
tool-material = Материал
tool-section = Сечение
tool-support-hint = Щёлкните узел, чтобы назначить ему выбранную опору.
tool-support-fixed = Заделка
tool-support-pinned = Шарнирная
tool-support-roller-x = Подвижная (скольжение вдоль X)
tool-support-roller-y = Подвижная (скольжение вдоль Y)
tool-support-remove = Удалить опору
tool-support-custom = Пользовательская
# $count (Number) - a count
tool-apply-to-nodes = Применить к выбранным узлам ({ $count })
# $count (Number) - a count
tool-apply-to-members = Применить к выбранным стержням ({ $count })
tool-nodal-load-hint = Щёлкните узел, чтобы приложить к нему эту нагрузку. Глобальные оси: +X вправо, +Y вверх, +Mz против часовой стрелки.
tool-member-load-hint = Щёлкните стержень, чтобы приложить эту нагрузку. Распределённые нагрузки задаются на метр длины стержня; положения отсчитываются от начального узла стержня.
tool-load-global-axes = Глобальные X/Y
tool-load-projected-axes = В проекции
tool-load-projected-hint = Глобальная нагрузка на единицу длины проекции (qy на горизонтальное ΔX, qx на вертикальное ΔY — например, снег на наклонной кровле)
tool-load-local-axes = Местные x/y
tool-no-load-case-hint = Загружений пока нет: первое создаётся с первой нагрузкой.
tool-load-case = Загружение

## Messages of the editing tools
# $id (String) - already formatted; $x (String) - already formatted; $y (String) - already formatted; $unit (String) - already formatted
tool-node-added = Добавлен узел { $id } в ({ $x }, { $y }) { $unit }.
# $id (String) - already formatted
tool-node-exists = Узел { $id } там уже есть.
# $error (String) - already formatted
tool-node-not-added = Узел не добавлен: { $error }.
# $id (String) - already formatted; $start (String) - already formatted; $end (String) - already formatted
tool-member-added = Добавлен стержень { $id } от узла { $start } до узла { $end }.
# $error (String) - already formatted
tool-member-not-added = Стержень не добавлен: { $error }.
tool-support-click-node = Щёлкните узел, чтобы назначить опору.
tool-nodal-load-click-node = Щёлкните узел, чтобы добавить узловую нагрузку.
tool-member-load-click-member = Щёлкните стержень, чтобы добавить нагрузку на стержень.
# $count (Number) - a count
tool-support-updated = Опора обновлена: { $count ->
        [one] { $count } узел
        [few] { $count } узла
       *[many] { $count } узлов
    }.
# $id (String) - already formatted
tool-load-case-created = Создано загружение { $id } для новой нагрузки.
# $error (String) - already formatted
tool-load-not-added = Нагрузка не добавлена: { $error }.
tool-load-no-target-node = Нагрузка не добавлена: целевой узел не существует.
tool-load-no-target-member = Нагрузка не добавлена: целевой стержень не существует.
tool-error-load-outside-member = положение лежит вне стержня, или нагруженная длина пуста
# $id (String) - already formatted; $node (String) - already formatted; $case (String) - already formatted
tool-nodal-load-added = Добавлена узловая нагрузка { $id } в узле { $node } (загружение { $case }).
# $id (String) - already formatted; $member (String) - already formatted; $case (String) - already formatted
tool-member-load-added = Добавлена нагрузка { $id } на стержень { $member } (загружение { $case }).
# $nodes (Number) - a count; $members (Number) - a count; $supports (Number) - a count; $nodal (Number) - a count; $member (Number) - a count
tool-deleted = Удалено: { $nodes ->
        [one] { $nodes } узел
        [few] { $nodes } узла
       *[many] { $nodes } узлов
    }, { $members ->
        [one] { $members } стержень
        [few] { $members } стержня
       *[many] { $members } стержней
    }, { $supports ->
        [one] { $supports } опора
        [few] { $supports } опоры
       *[many] { $supports } опор
    }, { $nodal ->
        [one] { $nodal } узловая нагрузка
        [few] { $nodal } узловые нагрузки
       *[many] { $nodal } узловых нагрузок
    }, { $member ->
        [one] { $member } нагрузка на стержень
        [few] { $member } нагрузки на стержни
       *[many] { $member } нагрузок на стержни
    }.
# $material (String) - already formatted; $section (String) - already formatted
tool-defaults-created = Созданы "{ $material }" и "{ $section }" по умолчанию для новых стержней.
# $material (String) - already formatted
tool-default-material-created = Создан "{ $material }" по умолчанию для новых стержней.
# $section (String) - already formatted
tool-default-section-created = Создано "{ $section }" по умолчанию для новых стержней.

## Why an edit was refused (shown after "…not added
tool-error-position-non-finite = положение не является конечным числом
tool-error-zero-length = оба конца в одной точке (стержень нулевой длины)
# $id (String) - already formatted
tool-error-duplicate-member = стержень { $id } уже соединяет эти два узла
# $id (String) - already formatted
tool-error-coincident = узел { $id } уже находится в этой точке
tool-error-value-non-finite = значение не является конечным числом
tool-error-all-zero = все составляющие равны нулю

## Model objects as named in the edit history
# $id (String) - already formatted
entity-node = узел { $id }
# $id (String) - already formatted
entity-member = стержень { $id }
# $id (String) - already formatted
entity-material = материал { $id }
# $id (String) - already formatted
entity-section = сечение { $id }
# $id (String) - already formatted
entity-member-profile = профиль стержня { $id }
# $id (String) - already formatted
entity-support = опора в узле { $id }
# $id (String) - already formatted
entity-load-case = загружение { $id }
# $id (String) - already formatted
entity-nodal-load = узловая нагрузка { $id }
# $id (String) - already formatted
entity-member-load = нагрузка на стержень { $id }
# $id (String) - already formatted
entity-load-combination = сочетание нагрузок { $id }

## Undo and redo labels
history-nothing = нечего
history-analysis-settings = изменение параметров расчёта
# $object (String) - already formatted
history-add-one = добавление: { $object }
# $object (String) - already formatted
history-delete-one = удаление: { $object }
# $object (String) - already formatted
history-edit-one = изменение: { $object }
# $count (Number) - a count
history-add-many = добавление { $count ->
        [one] { $count } объекта
        [few] { $count } объектов
       *[many] { $count } объектов
    }
# $count (Number) - a count
history-delete-many = удаление { $count ->
        [one] { $count } объекта
        [few] { $count } объектов
       *[many] { $count } объектов
    }
# $count (Number) - a count
history-edit-many = изменение { $count ->
        [one] { $count } объекта
        [few] { $count } объектов
       *[many] { $count } объектов
    }

## Severity tags of the messages log
log-info = ИНФО
log-warning = ПРЕДУПРЕЖДЕНИЕ
log-error = ОШИБКА

## Splitting members into equal parts
split-title = Разделить стержни
split-parts = Части
split-button = Разделить
split-hint = Разделить на равные части: новые узлы между ними, шарниры концов остаются на внешних концах, каждая нагрузка переходит на части.
# $members (Number) - a count; $count (String) - already formatted
split-done = { $members ->
        [one] Разделено стержней: { $members }; частей у каждого: { $count }.
        [few] Разделено стержней: { $members }; частей у каждого: { $count }.
       *[many] Разделено стержней: { $members }; частей у каждого: { $count }.
    }
# $max (String) - already formatted; $count (Number) - a count
split-error-count = Стержень можно разделить на 2–{ $max } частей, а не на { $count }.
# $member (String) - already formatted
split-error-short = Стержень { $member } слишком короткий, чтобы разделить его на столько частей.
# $node (String) - already formatted; $member (String) - already formatted
split-error-node = Узел { $node } уже находится там, где был бы разделён стержень { $member }; ничего не изменено.

## Merging and reversing members
# $count (Number) - a count
merge-done = { $count ->
        [one] { $count } стержень объединён с соседним.
        [few] { $count } стержня объединены с соседними.
       *[many] { $count } стержней объединены с соседними.
    }
# $first (String) - already formatted; $second (String) - already formatted
merge-error-adjacent = Стержни { $first } и { $second } не сходятся в узле; ничего не объединено.
# $node (String) - already formatted
merge-error-node = Узел { $node } используется другим стержнем, опорой или нагрузкой; ничего не объединено.
# $first (String) - already formatted; $second (String) - already formatted
merge-error-collinear = Стержни { $first } и { $second } не лежат на одной прямой; ничего не объединено.
# $first (String) - already formatted; $second (String) - already formatted
merge-error-properties = Стержни { $first } и { $second } различаются типом, материалом, сечением, профилем или теорией стержня; ничего не объединено.
# $first (String) - already formatted; $second (String) - already formatted
merge-error-released = Стержни { $first } и { $second } не соединены друг с другом жёстко; ничего не объединено.
merge-error-bow = У объединяемого стержня есть начальная погибь; ничего не объединено.
# $first (String) - already formatted; $second (String) - already formatted
merge-error-thermal = Стержни { $first } и { $second } несут разные температурные нагрузки; ничего не объединено.
# $count (Number) - a count
reverse-done = { $count ->
        [one] Направление изменено у { $count } стержня.
        [few] Направление изменено у { $count } стержней.
       *[many] Направление изменено у { $count } стержней.
    }

## Direction buttons of the load tools and the Remove support mode
load-direction-down = Вниз (−Y)
load-direction-up = Вверх (+Y)
load-direction-right = Вправо (+X)
load-direction-left = Влево (−X)
load-direction-components-hint = Переключение между кнопками направления и составляющими X и Y
load-moment-sign-hint = Положительный — против часовой стрелки
tool-support-remove-hint = Щёлкайте узлы, чтобы удалить их опоры
load-varying-start-hint = Интенсивность нагрузки в начале нагруженного участка
load-varying-end-hint = Интенсивность нагрузки в конце нагруженного участка
