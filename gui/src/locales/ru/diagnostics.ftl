## One-line descriptions of the diagnostic codes
diag-FEM001 = Стержень нулевой длины
diag-FEM002 = Вырожденная жёсткость (механизм или незакреплённое смещение)
diag-FEM003 = Ссылка на отсутствующий объект
diag-FEM004 = Некорректная характеристика материала или сечения
diag-FEM005 = Нечисловая координата, нагрузка или коэффициент
diag-FEM006 = Некорректная ссылка (одинаковые начальный и конечный узлы, повторяющееся или отсутствующее загружение или сочетание)
diag-FEM007 = Недостаточно опор
diag-FEM008 = Проверка равновесия не пройдена
diag-FEM009 = Расчёт не выполнен
diag-FEM010 = Некорректная нагрузка
diag-FEM011 = Расчёт второго порядка не сошёлся
diag-FEM012 = Достигнута критическая нагрузка (касательная жёсткость не положительно определена)
diag-FEM101 = Висячий узел
diag-FEM102 = Большая гибкость
diag-FEM103 = Неактивное или пустое загружение или сочетание
diag-FEM104 = Дублирующийся стержень
diag-FEM105 = Поворот выше предела умеренных поворотов теории второго порядка
diag-FEM106 = Несовершенство без влияния или необычно большое
diag-FEM107 = Игнорируемый параметр стержня

## Model error messages
# $entity (String) - already formatted
model-err-duplicate = { $entity } уже существует.
# $entity (String) - already formatted
model-err-not-found = { $entity } не существует.
# $entity (String) - already formatted; $used_by (String) - already formatted
model-err-in-use = Нельзя удалить { $entity }: используется в { $used_by }.
# $id (String) - already formatted
model-err-degenerate = Стержень { $id } имеет нулевую или нечисловую длину.
# $entity (String) - already formatted
model-err-invalid-id = { $entity }: недопустимый ID 0; ID должны быть положительными целыми числами.
