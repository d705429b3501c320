## Common buttons and fields of the editor windows
dialog-apply = Применить
dialog-cancel = Отмена
dialog-ok = ОК
dialog-name = Имя
dialog-name-required = требуется имя

## Material editor
# $id (String) - already formatted
material-title = Материал { $id }
material-new-title = Новый материал
material-catalog = Каталог материалов
material-family-steel = Сталь
material-family-concrete = Бетон
material-family-timber = Древесина
material-family-aluminium = Алюминий
material-family-masonry = Кладка
catalog-all-families = Все группы
catalog-search-hint = Поиск…
catalog-no-match = Ничего не соответствует фильтру.
material-young-modulus = Модуль упругости E
material-poisson-ratio = Коэффициент Пуассона ν
material-density = Плотность ρ
material-thermal-expansion = Температурное расширение α
material-thermal-expansion-hint = Коэффициент линейного температурного расширения. 0 означает «не задан»: температурные нагрузки на стержни из этого материала отклоняются.
material-problem-e = модуль упругости E должен быть конечным и положительным
material-problem-nu = коэффициент Пуассона ν должен быть конечным и лежать в (−1, 0.5)
material-problem-density = плотность ρ должна быть конечной и неотрицательной
material-problem-alpha = температурное расширение α должно быть конечным и неотрицательным
material-disclaimer = Идеализированный изотропный линейно-упругий материал. Без проверок несущей способности.
# $id (String) - already formatted; $name (String) - already formatted
material-saved = Материал { $id } "{ $name }" сохранён.
# $error (String) - already formatted
material-not-saved = Материал не сохранён: { $error }.

## Cross-section editor
# $id (String) - already formatted
section-title = Сечение { $id }
section-new-title = Новое сечение
section-rectangular = Прямоугольное
section-circular = Круглое
section-generic = Общее (только A и I)
section-i-profile = Двутавр I / H
section-tapered-i = Двутавр с уклоном полок (IPN)
section-channel = Швеллер (параллельные полки)
section-t-section = Тавр
section-asymmetric-i = Сварная балка (неравные полки)
section-angle = Уголок (L)
section-top-flange-width = Ширина верхней полки b_t
section-top-flange-thickness = Толщина верхней полки t_ft
section-bottom-flange-width = Ширина нижней полки b_b
section-bottom-flange-thickness = Толщина нижней полки t_fb
section-leg-height = Вертикальная полка h
section-leg-width = Горизонтальная полка b
section-leg-thickness = Толщина полки t
section-built-up = Составное (сложенные части)
section-parts = Части
section-parts-empty = Частей пока нет: задайте часть ниже и добавьте её.
section-part-draft = Добавляемая часть
section-add-part = Добавить часть сверху
section-apply-to-part = Применить к выбранной части
section-stack-top = Сверху
section-stack-bottom = Снизу
section-place-left = Слева
section-place-right = Справа
section-center-x = По центру
section-rotate-part = Повернуть на 90°
section-flip-y = Отразить по вертикали
section-flip-x = Отразить по горизонтали
section-duplicate-part = Дублировать
section-remove-part = Удалить
section-part-label = Обозначение
section-offset-x = Смещение dx
section-offset-y = Смещение dy
section-part-material = Материал
section-part-member-material = Материал стержня
section-composite-base = Комбинированное с базовым материалом
section-stack-orientation = Весь пакет
section-profile-catalog = Каталог профилей
profile-family-ipe = IPE
profile-family-hea = HEA
profile-family-heb = HEB
profile-family-ipn = IPN (уклон полок)
profile-family-upe = UPE
profile-family-chs = Труба / CHS
profile-family-shs = SHS
profile-family-rhs = RHS
profile-family-equal-angle = Уголок равнополочный
profile-family-unequal-angle = Уголок неравнополочный
section-auto-name = Автоимя
section-auto-name-hint = Снова назвать сечение по форме и размерам.
section-orientation = Ориентация
section-rotated-90 = Повёрнуто на 90° (слабая ось)
section-rotated-90-hint = Поворачивает форму на четверть оборота против часовой стрелки, так что стержень изгибается относительно слабой оси сечения.
section-hollow-rectangular = Прямоугольная труба (RHS/SHS)
section-hollow-circular = Круглая труба (CHS)
section-flange-width = Ширина полки b
section-web-thickness = Толщина стенки t_w
section-flange-thickness = Толщина полки t_f
section-root-radius = Радиус сопряжения r
section-toe-radius = Радиус закругления полки r₂
section-flange-slope = Уклон полки
section-tapered-flange-thickness-hint = Измеряется на расстоянии четверти ширины полки от её края (EN 10365).
section-wall-thickness = Толщина стенки t
section-display-color = Цвет отображения
section-custom-color = свой
section-width = Ширина b
section-height = Высота h (плоскость изгиба)
section-diameter = Диаметр d
section-area = Площадь A
section-inertia = Момент инерции I
section-problem-rect = ширина и высота должны быть конечными и положительными
section-problem-circle = диаметр должен быть конечным и положительным
section-problem-generic-area = площадь A должна быть конечной и положительной
section-problem-generic-inertia = момент инерции I должен быть конечным и неотрицательным
section-problem-profile = размеры должны быть положительными, а полки, стенка, стенки трубы и скругления должны помещаться в контур
section-problem-built-up = части не образуют корректного составного сечения
section-problem-built-up-empty = составному сечению нужна хотя бы одна часть
# $n (String) - already formatted
section-problem-part = у части { $n } размеры не описывают корректную форму
# $n (String) - already formatted
section-problem-part-offset = у части { $n } смещение не является конечным числом
# $id (String) - already formatted; $name (String) - already formatted
section-saved = Сечение { $id } "{ $name }" сохранено.
# $error (String) - already formatted
section-not-saved = Сечение не сохранено: { $error }.

## Load combination editor
# $id (String) - already formatted
combination-title = Сочетание нагрузок { $id }
combination-new-title = Новое сочетание нагрузок
combination-description = Описание
combination-factor = Коэффициент γ
combination-load-case = Загружение
# $case (String) - already formatted
combination-case-missing-entry = { $case } (отсутствует)
combination-remove = Удалить
combination-add-case = Добавить загружение
combination-note = Линейная суперпозиция Σ γ·загружение, справедлива только для этого линейного расчёта. Коэффициенты задаёте вы: ни один не взят из норм проектирования.
combination-no-cases = добавьте хотя бы одно загружение
# $case (String) - already formatted
combination-case-missing = загружение { $case } не существует
# $case (String) - already formatted
combination-case-repeated = загружение { $case } указано более одного раза
# $case (String) - already formatted
combination-factor-not-finite = коэффициент загружения { $case } не является конечным числом
# $id (String) - already formatted; $name (String) - already formatted
combination-saved = Сочетание нагрузок { $id } "{ $name }" сохранено.
# $error (String) - already formatted
combination-not-saved = Сочетание нагрузок не сохранено: { $error }.

## Cross-section preview
section-preview-generic = Нет геометрии: характеристики вводятся напрямую.
section-preview-invalid = Эти размеры не описывают корректную форму.

## Member window
# $id (String) - already formatted
member-window-title = Стержень { $id }
member-window-properties = Конструкция и свойства
member-window-loads = Нагрузки на стержень
member-window-add-load = Добавить нагрузку в текущее загружение
# $load (String) - already formatted
member-window-add-load-hint = Добавляет к этому стержню нагрузку инструмента Нагрузка на стержень ({ $load }).
member-window-edit-material = Изменить материал…
member-window-edit-section = Изменить сечение…
member-window-results = Результаты
member-window-no-results = Нет результатов: выполните расчёт, чтобы увидеть внутренние усилия этого стержня.
# $value (String) - already formatted; $at (String) - already formatted
member-window-min = мин { $value } в { $at }
# $value (String) - already formatted; $at (String) - already formatted
member-window-max = макс { $value } в { $at }
# $value (String) - already formatted; $at (String) - already formatted
member-window-deflection = Наибольший прогиб { $value } в { $at }

## Combination sway imperfection and the member profile editor
combination-sway = Наклон φ₀
combination-sway-hint = Глобальный начальный наклон сочетания в расчёте второго порядка (углы его загружений не используются).
combination-sway-too-large = Начальный наклон по модулю должен быть меньше 0.5 рад.
# $id (String) - already formatted
profile-title = Профиль стержня { $id }
profile-new-title = Новый профиль стержня
profile-base-material = Базовый материал
profile-default-theory = Теория по умолчанию
profile-new-section = Новое…
profile-edit-section = Изменить…
profile-new-material = Новый…
profile-color-hint = Цвет отображения сечения: его используют все профили с этим сечением. Цвет никогда не влияет на результаты.
profile-problem-section = выберите существующее сечение
profile-problem-material = выберите существующий материал
# $id (String) - already formatted; $name (String) - already formatted
profile-saved = Профиль стержня { $id } "{ $name }" сохранён.
# $error (String) - already formatted
profile-not-saved = Профиль стержня не сохранён: { $error }.
