## One-line descriptions of the diagnostic codes
diag-FEM001 = Barra de longitud nula
diag-FEM002 = Rigidez singular (mecanismo o movimiento no coaccionado)
diag-FEM003 = Referencia a un objeto inexistente
diag-FEM004 = Propiedad de material o sección no válida
diag-FEM005 = Coordenada, carga o coeficiente no finito
diag-FEM006 = Referencia no válida (mismo nudo inicial y final, hipótesis o combinación repetida o inexistente)
diag-FEM007 = Apoyos insuficientes
diag-FEM008 = La comprobación de equilibrio ha fallado
diag-FEM009 = El cálculo ha fallado
diag-FEM010 = Carga no válida
diag-FEM011 = El cálculo de segundo orden no ha convergido
diag-FEM012 = Alcanzada la carga de pandeo elástico (rigidez tangente no definida positiva)
diag-FEM101 = Nudo aislado
diag-FEM102 = Esbeltez elevada
diag-FEM103 = Hipótesis de carga o combinación inactiva o vacía
diag-FEM104 = Barra duplicada
diag-FEM105 = Giro por encima del límite de giros moderados de la teoría de segundo orden
diag-FEM106 = Imperfección sin efecto o inusualmente grande
diag-FEM107 = Opción de barra que se ignora

## Model error messages
# $entity (String) - already formatted
model-err-duplicate = { $entity } ya existe.
# $entity (String) - already formatted
model-err-not-found = { $entity } no existe.
# $entity (String) - already formatted; $used_by (String) - already formatted
model-err-in-use = No se puede eliminar { $entity }: lo usa { $used_by }.
# $id (String) - already formatted
model-err-degenerate = La barra { $id } tiene longitud nula o no finita.
# $entity (String) - already formatted
model-err-invalid-id = { $entity } tiene el ID no válido 0; los ID deben ser enteros positivos.
