<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ReadError</name>
    <message>
        <source>%1 is not 0, 1 or a don&apos;t-care (?, x, X, -)</source>
        <translation>%1 no es 0, 1 ni un valor indiferente (?, x, X, -)</translation>
    </message>
    <message>
        <source>a table has 2, 4, 8, 16, 32, 64, 128 or 256 values, not %1</source>
        <translation>una tabla tiene 2, 4, 8, 16, 32, 64, 128 o 256 valores, no %1</translation>
    </message>
    <message>
        <source>more than 256 values: a table has 2, 4, 8, 16, 32, 64, 128 or 256</source>
        <translation>más de 256 valores: una tabla tiene 2, 4, 8, 16, 32, 64, 128 o 256</translation>
    </message>
    <message>
        <source>N = %2 needs %3 values, not %1</source>
        <translation>N = %2 necesita %3 valores, no %1</translation>
    </message>
    <message>
        <source>a row ends in one output, not %1</source>
        <translation>una fila termina en una sola salida, no en %1</translation>
    </message>
    <message>
        <source>row %1 is given twice, in lines %2 and %3</source>
        <translation>la fila %1 aparece dos veces, en las líneas %2 y %3</translation>
    </message>
    <message>
        <source>a table of N = %2 has %3 rows, not %1</source>
        <translation>una tabla de N = %2 tiene %3 filas, no %1</translation>
    </message>
    <message>
        <source>these rows make a table of N = %1, not N = %2</source>
        <translation>estas filas forman una tabla de N = %1, no de N = %2</translation>
    </message>
    <message>
        <source>expected &apos;(&apos;, found %1</source>
        <translation>se esperaba &apos;(&apos;, se encontró %1</translation>
    </message>
    <message>
        <source>expected a row number, found %1</source>
        <translation>se esperaba un número de fila, se encontró %1</translation>
    </message>
    <message>
        <source>expected &apos;,&apos; or &apos;)&apos;, found %1</source>
        <translation>se esperaba &apos;,&apos; o &apos;)&apos;, se encontró %1</translation>
    </message>
    <message>
        <source>expected d(...) or the end, found %1</source>
        <translation>se esperaba d(...) o el final, se encontró %1</translation>
    </message>
    <message>
        <source>row %1 is out of range: N = %2 has the rows 0 to %3</source>
        <translation>la fila %1 está fuera de rango: N = %2 tiene las filas 0 a %3</translation>
    </message>
    <message>
        <source>row %1 is both in the list and in d(...)</source>
        <translation>la fila %1 está a la vez en la lista y en d(...)</translation>
    </message>
    <message>
        <source>there is nothing to read</source>
        <translation>no hay nada que leer</translation>
    </message>
    <message>
        <source>expected a letter, 0, 1, a complement or &apos;(&apos;, found %1</source>
        <translation>se esperaba una letra, 0, 1, un complemento o &apos;(&apos;, se encontró %1</translation>
    </message>
    <message>
        <source>%1 without %2</source>
        <translation>%1 sin %2</translation>
    </message>
    <message>
        <source>%1 has no meaning in an expression</source>
        <translation>%1 no tiene sentido en una expresión</translation>
    </message>
    <message>
        <source>%1 is not a constant: the constants are 0 and 1</source>
        <translation>%1 no es una constante: las constantes son 0 y 1</translation>
    </message>
    <message>
        <source>%1 is not a LaTeX command the reader knows</source>
        <translation>%1 no es una orden de LaTeX que el lector conozca</translation>
    </message>
    <message>
        <source>%1 is not one of the header&apos;s names (%2)</source>
        <translation>%1 no es uno de los nombres de la cabecera (%2)</translation>
    </message>
    <message>
        <source>more than 8 names: a function has at most 8 variables</source>
        <translation>más de 8 nombres: una función tiene como mucho 8 variables</translation>
    </message>
    <message>
        <source>%1 is beyond N = %2</source>
        <translation>%1 queda fuera de N = %2</translation>
    </message>
    <message>
        <source>brackets nested more than %1 deep</source>
        <translation>paréntesis anidados en más de %1 niveles</translation>
    </message>
    <message>
        <source>the text is longer than %1 bytes</source>
        <translation>el texto tiene más de %1 bytes</translation>
    </message>
    <message>
        <source>expected the end, found %1</source>
        <translation>se esperaba el final, se encontró %1</translation>
    </message>
    <message>
        <source>expected a name in the header, found %1</source>
        <translation>se esperaba un nombre en la cabecera, se encontró %1</translation>
    </message>
    <message>
        <source>%1 is named twice in the header</source>
        <translation>%1 aparece dos veces en la cabecera</translation>
    </message>
    <message>
        <source>the header names %1 variables, more than N = %2</source>
        <translation>la cabecera nombra %1 variables, más que N = %2</translation>
    </message>
    <message>
        <source>N must be 1 to 8, not %1</source>
        <translation>N debe ser de 1 a 8, no %1</translation>
    </message>
    <message>
        <source>the end of the text</source>
        <translation>el final del texto</translation>
    </message>
    <message>
        <source>line %1, column %2: %3 in %4</source>
        <translation>línea %1, columna %2: %3 en %4</translation>
    </message>
    <message>
        <source>column %1: %2 in %3</source>
        <translation>columna %1: %2 en %3</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 es %2</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>línea %1, columna %2: %3</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>%2: cannot open a window: %1. Run it on a desktop, or without one under a virtual display: xvfb-run %2</source>
        <extracomment>%1 is why no window could be opened, %2 the program&apos;s name.</extracomment>
        <translation>%2: no se puede abrir una ventana: %1. Ejecútelo en un escritorio o, sin él, en una pantalla virtual: xvfb-run %2</translation>
    </message>
    <message>
        <source>Qt could not start (its reason is above)</source>
        <translation>Qt no pudo iniciarse (el motivo está arriba)</translation>
    </message>
    <message>
        <source>no display is set (neither DISPLAY nor WAYLAND_DISPLAY)</source>
        <translation>no hay ninguna pantalla definida (ni DISPLAY ni WAYLAND_DISPLAY)</translation>
    </message>
</context>
<context>
    <name>TFrmBoolean</name>
    <message>
        <source>One variable more</source>
        <translation>Una variable más</translation>
    </message>
    <message>
        <source>More variables</source>
        <translation>Más variables</translation>
    </message>
    <message>
        <source>Number of variables</source>
        <translation>Número de variables</translation>
    </message>
    <message>
        <source>One variable fewer</source>
        <translation>Una variable menos</translation>
    </message>
    <message>
        <source>Fewer variables</source>
        <translation>Menos variables</translation>
    </message>
    <message>
        <source>Truth table</source>
        <translation>Tabla de verdad</translation>
    </message>
    <message>
        <source>One row per input combination: the inputs in binary, then the output, 0, 1 or ? for don&apos;t-care. A left click toggles the output between 0 and 1; a right click steps it through 0, 1 and ?.</source>
        <translation>Una fila por combinación de entradas: las entradas en binario y después la salida, 0, 1 o ? si es indiferente. Un clic izquierdo alterna la salida entre 0 y 1; un clic derecho la pasa por 0, 1 y ?.</translation>
    </message>
    <message>
        <source>Simplify as a sum of products</source>
        <translation>Simplificar como suma de productos</translation>
    </message>
    <message>
        <source>Simplify as a product of sums</source>
        <translation>Simplificar como producto de sumas</translation>
    </message>
    <message>
        <source>Invert the table: every 0 becomes 1 and every 1 becomes 0</source>
        <translation>Invertir la tabla: cada 0 pasa a ser 1 y cada 1 pasa a ser 0</translation>
    </message>
    <message>
        <source>Invert table</source>
        <translation>Invertir tabla</translation>
    </message>
    <message>
        <source>Clear the table: every output becomes 0</source>
        <translation>Borrar la tabla: todas las salidas pasan a ser 0</translation>
    </message>
    <message>
        <source>Clear table</source>
        <translation>Borrar tabla</translation>
    </message>
    <message>
        <source>Simplified expression</source>
        <translation>Expresión simplificada</translation>
    </message>
    <message>
        <source>The last result: a sum of products or a product of sums, with / before a complemented variable</source>
        <translation>El último resultado: una suma de productos o un producto de sumas, con / delante de cada variable complementada</translation>
    </message>
    <message>
        <source>1 term</source>
        <translation>1 término</translation>
    </message>
    <message>
        <source>%1 terms</source>
        <translation>%1 términos</translation>
    </message>
    <message>
        <source>1 literal</source>
        <translation>1 literal</translation>
    </message>
    <message>
        <source>%1 literals</source>
        <translation>%1 literales</translation>
    </message>
    <message>
        <source>Minimal sum of products</source>
        <translation>Suma de productos mínima</translation>
    </message>
    <message>
        <source>Minimal product of sums</source>
        <translation>Producto de sumas mínimo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Copiar como</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Texto simple</translation>
    </message>
    <message>
        <source>Unicode</source>
        <translation>Unicode</translation>
    </message>
    <message>
        <source>LaTeX</source>
        <translation>LaTeX</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Python</source>
        <translation>Python</translation>
    </message>
    <message>
        <source>searching</source>
        <translation>buscando</translation>
    </message>
    <message>
        <source>%1 found</source>
        <translation>%1 encontrados</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>al menos %1</translation>
    </message>
    <message>
        <source>search stopped by an edit; the best found for the table before it</source>
        <translation>búsqueda detenida por un cambio; lo mejor encontrado para la tabla de antes</translation>
    </message>
    <message>
        <source>the constant %1</source>
        <translation>la constante %1</translation>
    </message>
    <message>
        <source>proven</source>
        <translation>demostrado</translation>
    </message>
    <message>
        <source>more than %1 minimal solutions</source>
        <translation>más de %1 soluciones mínimas</translation>
    </message>
    <message>
        <source>1 minimal solution</source>
        <translation>1 solución mínima</translation>
    </message>
    <message>
        <source>%1 minimal solutions</source>
        <translation>%1 soluciones mínimas</translation>
    </message>
    <message>
        <source>not proven</source>
        <translation>no demostrado</translation>
    </message>
    <message>
        <source>Keys 0 and 1 set the output and x or ? a don&apos;t-care, then move to the next row; Space steps it like a right click.</source>
        <translation>Las teclas 0 y 1 fijan la salida y x o ? la hacen indiferente, y después pasan a la fila siguiente; Espacio la cambia como un clic derecho.</translation>
    </message>
    <message>
        <source>Click: output 0 or 1. Right click: 0, 1, ?, 0.
Keys 0, 1, x or ?: set the output and go to the next row. Space: 0, 1, ?, 0.
Ctrl+C copies the outputs, Ctrl+V pastes a table, Ctrl+Z undoes.</source>
        <translation>Clic: salida 0 o 1. Clic derecho: 0, 1, ?, 0.
Teclas 0, 1, x o ?: fijan la salida y pasan a la fila siguiente. Espacio: 0, 1, ?, 0.
Ctrl+C copia las salidas, Ctrl+V pega una tabla, Ctrl+Z deshace.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Copy column</source>
        <translation>Copiar columna</translation>
    </message>
    <message>
        <source>Copy table</source>
        <translation>Copiar tabla</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>row</source>
        <translation>fila</translation>
    </message>
    <message>
        <source>output</source>
        <translation>salida</translation>
    </message>
    <message>
        <source>don&apos;t care</source>
        <translation>indiferente</translation>
    </message>
    <message>
        <source>Nothing was pasted.</source>
        <translation>No se ha pegado nada.</translation>
    </message>
    <message>
        <source>Boolean Simplifier</source>
        <translation>Boolean Simplifier</translation>
    </message>
    <message>
        <source>Simplifies Boolean functions of up to 8 variables, with don&apos;t-cares, into a sum of products or a product of sums.</source>
        <translation>Simplifica funciones booleanas de hasta 8 variables, con valores indiferentes, en una suma de productos o un producto de sumas.</translation>
    </message>
    <message>
        <source>Released under the MIT licence.</source>
        <translation>Publicado bajo la licencia MIT.</translation>
    </message>
    <message>
        <source>About Boolean Simplifier</source>
        <translation>Acerca de Boolean Simplifier</translation>
    </message>
    <message>
        <source>Karnaugh map...</source>
        <translation>Mapa de Karnaugh...</translation>
    </message>
    <message>
        <source>Verilog</source>
        <translation>Verilog</translation>
    </message>
    <message>
        <source>VHDL</source>
        <translation>VHDL</translation>
    </message>
    <message>
        <source>The table is set; the names are read as letters: %1.</source>
        <translation>La tabla está fijada; los nombres se leen como letras: %1.</translation>
    </message>
    <message>
        <source>Simplify as a sum of products, fast: the result can have more terms than the minimum. Ctrl+M gives the minimal sum of products.</source>
        <translation>Simplificar como suma de productos, rápido: el resultado puede tener más términos que el mínimo. Ctrl+M da la suma de productos mínima.</translation>
    </message>
    <message>
        <source>Simplify as a product of sums, fast: the result can have more terms than the minimum. Ctrl+Shift+M gives the minimal product of sums.</source>
        <translation>Simplificar como producto de sumas, rápido: el resultado puede tener más términos que el mínimo. Ctrl+Mayús+M da el producto de sumas mínimo.</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Ayuda...</translation>
    </message>
    <message>
        <source>This is the result of an earlier table: the table has changed since.</source>
        <translation>Es el resultado de una tabla anterior: la tabla ha cambiado desde entonces.</translation>
    </message>
    <message>
        <source>(of an earlier table)</source>
        <translation>(de una tabla anterior)</translation>
    </message>
    <message>
        <source>Function...</source>
        <translation>Función...</translation>
    </message>
    <message>
        <source>Check an answer...</source>
        <translation>Comprobar una respuesta...</translation>
    </message>
    <message>
        <source>Steps...</source>
        <translation>Pasos...</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>más de %1</translation>
    </message>
    <message>
        <source>solution %1 of %2</source>
        <translation>solución %1 de %2</translation>
    </message>
    <message>
        <source>Nothing was opened.</source>
        <translation>No se ha abierto nada.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>%1 is larger than 1 MiB, far larger than any table: it was not read.</source>
        <translation>%1 ocupa más de 1 MiB, mucho más que cualquier tabla: no se ha leído.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 no es un archivo.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>No se pudo leer %1: %2.</translation>
    </message>
    <message>
        <source>the disk is full.</source>
        <translation>el disco está lleno.</translation>
    </message>
    <message>
        <source>permission was refused (%1).</source>
        <translation>se denegó el permiso (%1).</translation>
    </message>
    <message>
        <source>it is not a file.</source>
        <translation>no es un archivo.</translation>
    </message>
    <message>
        <source>The file there is as it was.</source>
        <translation>El archivo que había sigue como estaba.</translation>
    </message>
    <message>
        <source>No file was made.</source>
        <translation>No se ha creado ningún archivo.</translation>
    </message>
    <message>
        <source>The table was not saved to %1: %2</source>
        <translation>La tabla no se guardó en %1: %2</translation>
    </message>
</context>
<context>
    <name>windows::AnswerCheckDialog</name>
    <message>
        <source>Check an answer</source>
        <translation>Comprobar una respuesta</translation>
    </message>
    <message>
        <source>Your answer for the table as it is now: a sum of products, a product of sums or any expression, in any notation (a&apos;b + c, (a+c)(b+c), a ∧ ¬b).</source>
        <translation>Tu respuesta para la tabla tal como está ahora: una suma de productos, un producto de sumas o cualquier expresión, en cualquier notación (a&apos;b + c, (a+c)(b+c), a ∧ ¬b).</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Tu respuesta</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Veredicto</translation>
    </message>
    <message>
        <source>Rows where the answer differs from the table</source>
        <translation>Filas en las que la respuesta difiere de la tabla</translation>
    </message>
    <message>
        <source>A click on a row selects it in the table</source>
        <translation>Un clic en una fila la selecciona en la tabla</translation>
    </message>
    <message>
        <source>Cost against the minimum</source>
        <translation>Coste frente al mínimo</translation>
    </message>
    <message>
        <source>Terms of the answer</source>
        <translation>Términos de la respuesta</translation>
    </message>
    <message>
        <source>A click on a term that covers a wrong row selects that row in the table</source>
        <translation>Un clic en un término que cubre una fila errónea selecciona esa fila en la tabla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>row %1 (%2)</source>
        <translation>fila %1 (%2)</translation>
    </message>
    <message>
        <source>Nothing typed yet.</source>
        <translation>Aún no se ha escrito nada.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>1 term</source>
        <translation>1 término</translation>
    </message>
    <message>
        <source>%1 terms</source>
        <translation>%1 términos</translation>
    </message>
    <message>
        <source>1 literal</source>
        <translation>1 literal</translation>
    </message>
    <message>
        <source>%1 literals</source>
        <translation>%1 literales</translation>
    </message>
    <message>
        <source>searching…</source>
        <translation>buscando…</translation>
    </message>
    <message>
        <source>%1, not proven: no fewer than %2</source>
        <translation>%1, no demostrado: no menos de %2</translation>
    </message>
    <message>
        <source>Neither a sum of products nor a product of sums, so its terms are not checked. The minimal sum of products: %1.</source>
        <translation>No es una suma de productos ni un producto de sumas, así que no se comprueban sus términos. La suma de productos mínima: %1.</translation>
    </message>
    <message>
        <source>yours: %1; the minimum: %2</source>
        <translation>la tuya: %1; el mínimo: %2</translation>
    </message>
    <message>
        <source>Equal to the table on every 0 and 1 row (the don&apos;t-care rows are free).</source>
        <translation>Igual a la tabla en todas las filas de 0 y 1 (las filas indiferentes son libres).</translation>
    </message>
    <message>
        <source>Not equal to the table: 1 row differs. A click on it selects it in the table.</source>
        <translation>No es igual a la tabla: difiere 1 fila. Un clic en ella la selecciona en la tabla.</translation>
    </message>
    <message>
        <source>Not equal to the table: %1 rows differ. A click on one selects it in the table.</source>
        <translation>No es igual a la tabla: difieren %1 filas. Un clic en una la selecciona en la tabla.</translation>
    </message>
    <message>
        <source>Names read as letters: %1.</source>
        <translation>Nombres leídos como letras: %1.</translation>
    </message>
    <message>
        <source>%1: yours gives %2, the table says %3</source>
        <translation>%1: la tuya da %2, la tabla dice %3</translation>
    </message>
    <message>
        <source>never 0</source>
        <translation>nunca es 0</translation>
    </message>
    <message>
        <source>never 1</source>
        <translation>nunca es 1</translation>
    </message>
    <message>
        <source>not an implicate: it is 0 at %1, where the table says 1</source>
        <translation>no es un implicado: vale 0 en la %1, donde la tabla dice 1</translation>
    </message>
    <message>
        <source>not an implicant: it covers %1, where the table says 0</source>
        <translation>no es un implicante: cubre la %1, donde la tabla dice 0</translation>
    </message>
    <message>
        <source>not prime: it grows into %1</source>
        <translation>no es primo: crece hasta %1</translation>
    </message>
    <message>
        <source>redundant: the other terms give all the 0s it gives</source>
        <translation>redundante: los demás términos dan todos los 0 que da</translation>
    </message>
    <message>
        <source>redundant: the other terms cover all the 1s it covers</source>
        <translation>redundante: los demás términos cubren todos los 1 que cubre</translation>
    </message>
    <message>
        <source>term %1, %2: %3</source>
        <translation>término %1, %2: %3</translation>
    </message>
    <message>
        <source>Every sum is a prime implicate and none is redundant.</source>
        <translation>Cada suma es un implicado primo y ninguna es redundante.</translation>
    </message>
    <message>
        <source>Every term is a prime implicant and none is redundant.</source>
        <translation>Cada término es un implicante primo y ninguno es redundante.</translation>
    </message>
</context>
<context>
    <name>windows::FileDialogs</name>
    <message>
        <source>Tables (*.txt *.csv *.pla)</source>
        <translation>Tablas (*.txt *.csv *.pla)</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Texto (*.txt)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tabla CSV (*.csv)</translation>
    </message>
    <message>
        <source>PLA file (*.pla)</source>
        <translation>Archivo PLA (*.pla)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Open a table</source>
        <translation>Abrir una tabla</translation>
    </message>
    <message>
        <source>Save the table</source>
        <translation>Guardar la tabla</translation>
    </message>
    <message>
        <source>table</source>
        <translation>tabla</translation>
    </message>
    <message>
        <source>Choose an output</source>
        <translation>Elegir una salida</translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n outputs. The table holds one: which should it show?</source>
        <translation>
            <numerusform>%1 tiene %n salida. La tabla muestra una: ¿cuál debe mostrar?</numerusform>
            <numerusform>%1 tiene %n salidas. La tabla muestra una: ¿cuál debe mostrar?</numerusform>
        </translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Salidas</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>windows::FunctionEntryDialog</name>
    <message>
        <source>An output column</source>
        <translation>Una columna de salidas</translation>
    </message>
    <message>
        <source>Rows of a table</source>
        <translation>Filas de una tabla</translation>
    </message>
    <message>
        <source>An index list</source>
        <translation>Una lista de índices</translation>
    </message>
    <message>
        <source>An expression</source>
        <translation>Una expresión</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Función</translation>
    </message>
    <message>
        <source>Type or paste a function: an output column (01010111), rows (101 1, one a line), an index list (m(1,3,5) + d(7)) or an expression (a&apos;b + c, f(x,y,z) = x&apos;y + z).</source>
        <translation>Escribe o pega una función: una columna de salidas (01010111), filas (101 1, una por línea), una lista de índices (m(1,3,5) + d(7)) o una expresión (a&apos;b + c, f(x,y,z) = x&apos;y + z).</translation>
    </message>
    <message>
        <source>Up and Down bring back the functions set before</source>
        <translation>Arriba y Abajo recuperan las funciones fijadas antes</translation>
    </message>
    <message>
        <source>What was read</source>
        <translation>Lo que se ha leído</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Set the table to this function, as one step that Undo takes back</source>
        <translation>Fijar la tabla a esta función, como un solo paso que Deshacer revierte</translation>
    </message>
    <message>
        <source>Nothing typed yet.</source>
        <translation>Aún no se ha escrito nada.</translation>
    </message>
    <message>
        <source>%1 of N = %2, the letter %3.</source>
        <translation>%1 de N = %2, la letra %3.</translation>
    </message>
    <message>
        <source>%1 of N = %2, the letters %3.</source>
        <translation>%1 de N = %2, las letras %3.</translation>
    </message>
    <message>
        <source>Names read as letters: %1.</source>
        <translation>Nombres leídos como letras: %1.</translation>
    </message>
    <message>
        <source>%1, %2 and %3.</source>
        <translation>%1, %2 y %3.</translation>
    </message>
    <message>
        <source>1 one</source>
        <translation>1 uno</translation>
    </message>
    <message>
        <source>%1 ones</source>
        <translation>%1 unos</translation>
    </message>
    <message>
        <source>1 don&apos;t-care</source>
        <translation>1 indiferente</translation>
    </message>
    <message>
        <source>%1 don&apos;t-cares</source>
        <translation>%1 indiferentes</translation>
    </message>
    <message>
        <source>1 zero</source>
        <translation>1 cero</translation>
    </message>
    <message>
        <source>%1 zeros</source>
        <translation>%1 ceros</translation>
    </message>
    <message>
        <source>OK sets N to %1 (it is %2 now).</source>
        <translation>Aceptar pone N a %1 (ahora es %2).</translation>
    </message>
</context>
<context>
    <name>windows::HelpWindow</name>
    <message>
        <source>Boolean Simplifier help</source>
        <translation>Ayuda de Boolean Simplifier</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Boolean Simplifier</source>
        <translation>Boolean Simplifier</translation>
    </message>
    <message>
        <source>Set the number of variables, give each row of the truth table its output, 0, 1 or a don&apos;t-care, and ask for a simplified expression: a sum of products, or a product of sums.</source>
        <translation>Fije el número de variables, dé a cada fila de la tabla de verdad su salida, 0, 1 o indiferente, y pida una expresión simplificada: una suma de productos o un producto de sumas.</translation>
    </message>
    <message>
        <source>What each button gives</source>
        <translation>Qué da cada botón</translation>
    </message>
    <message>
        <source>The arrows</source>
        <translation>Las flechas</translation>
    </message>
    <message>
        <source>one variable more or fewer, from 1 to 8; every row keeps its output, and rows hidden by fewer variables come back with more.</source>
        <translation>una variable más o menos, de 1 a 8; cada fila conserva su salida, y las filas que ocultan menos variables vuelven con más.</translation>
    </message>
    <message>
        <source>a sum of products, found fast: every prime implicant, then the redundant ones dropped one by one. It can have more terms than the minimum; %1 gives the minimal sum of products.</source>
        <translation>una suma de productos hallada rápido: todos los implicantes primos, y luego se quitan uno a uno los redundantes. Puede tener más términos que el mínimo; %1 da la suma de productos mínima.</translation>
    </message>
    <message>
        <source>a product of sums, found the same fast way, with the same caveat; %1 gives the minimal product of sums.</source>
        <translation>un producto de sumas hallado de la misma forma rápida, con la misma salvedad; %1 da el producto de sumas mínimo.</translation>
    </message>
    <message>
        <source>swaps 0 and 1 in every row; don&apos;t-cares stay.</source>
        <translation>cambia 0 por 1 y 1 por 0 en cada fila; las indiferentes se quedan.</translation>
    </message>
    <message>
        <source>sets every row to 0.</source>
        <translation>pone todas las filas a 0.</translation>
    </message>
    <message>
        <source>The table</source>
        <translation>La tabla</translation>
    </message>
    <message>
        <source>a left click on a row toggles its output between 0 and 1; a right click steps it through 0, 1 and ?.</source>
        <translation>un clic izquierdo en una fila alterna su salida entre 0 y 1; un clic derecho la pasa por 0, 1 y ?.</translation>
    </message>
    <message>
        <source>The result box</source>
        <translation>El cuadro del resultado</translation>
    </message>
    <message>
        <source>shows the last result, a / before a complemented variable. When the table changes it keeps its text, and its tooltip says that it is the result of an earlier table; undoing back to that table makes it current again. Its menu copies the result as plain text, Unicode, LaTeX, C or Python, or as a Verilog module or a VHDL entity.</source>
        <translation>muestra el último resultado, con / delante de una variable complementada. Cuando la tabla cambia conserva su texto, y su ayuda emergente dice que es el resultado de una tabla anterior; al deshacer hasta esa tabla vuelve a ser actual. Su menú copia el resultado como texto plano, Unicode, LaTeX, C o Python, o como un módulo de Verilog o una entidad de VHDL.</translation>
    </message>
    <message>
        <source>Commands and their keys</source>
        <translation>Órdenes y sus teclas</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>or</source>
        <translation>o</translation>
    </message>
    <message>
        <source>Copy the outputs as one line</source>
        <translation>Copiar las salidas en una línea</translation>
    </message>
    <message>
        <source>Copy the table, for a spreadsheet</source>
        <translation>Copiar la tabla, para una hoja de cálculo</translation>
    </message>
    <message>
        <source>Paste a table</source>
        <translation>Pegar una tabla</translation>
    </message>
    <message>
        <source>Minimal sum of products</source>
        <translation>Suma de productos mínima</translation>
    </message>
    <message>
        <source>Minimal product of sums</source>
        <translation>Producto de sumas mínimo</translation>
    </message>
    <message>
        <source>Karnaugh map</source>
        <translation>Mapa de Karnaugh</translation>
    </message>
    <message>
        <source>This help</source>
        <translation>Esta ayuda</translation>
    </message>
    <message>
        <source>Set the selected row&apos;s output and go to the next row</source>
        <translation>Fijar la salida de la fila seleccionada y pasar a la siguiente</translation>
    </message>
    <message>
        <source>Step the selected row&apos;s output through 0, 1 and ?</source>
        <translation>Pasar la salida de la fila seleccionada por 0, 1 y ?</translation>
    </message>
    <message>
        <source>Open the menu</source>
        <translation>Abrir el menú</translation>
    </message>
    <message>
        <source>a right click beside the controls, or on the result box</source>
        <translation>un clic derecho junto a los controles o en el cuadro del resultado</translation>
    </message>
    <message>
        <source>In the Karnaugh map window the arrow keys move the focused cell, across sub-maps too, and the same keys set it; a click on a cell does what a click on its row does. Undo, redo and paste work there as in the main window, and %1 closes it.</source>
        <translation>En la ventana del mapa de Karnaugh las flechas mueven la celda activa, también de un submapa a otro, y las mismas teclas la fijan; un clic en una celda hace lo que un clic en su fila. Deshacer, rehacer y pegar funcionan allí como en la ventana principal, y %1 la cierra.</translation>
    </message>
    <message>
        <source>What &quot;minimal&quot; means</source>
        <translation>Qué significa «mínimo»</translation>
    </message>
    <message>
        <source>A minimal result has the fewest terms, and among those the fewest literals, of all the sums of prime implicants (or products of sums) that give the table&apos;s outputs. The program proves it by a search that runs beside the window: while it runs the result box says how far it got, and when it ends its tooltip tells the cost and how many minimal solutions there are. A search that runs out of steps shows its best cover as not proven, with the fewest terms it proved necessary; an edit of the table stops it.</source>
        <translation>Un resultado mínimo tiene el menor número de términos y, entre ellos, el menor número de literales, de todas las sumas de implicantes primos (o productos de sumas) que dan las salidas de la tabla. El programa lo demuestra con una búsqueda que corre junto a la ventana: mientras corre, el cuadro del resultado dice hasta dónde ha llegado, y cuando termina su ayuda emergente da el coste y cuántas soluciones mínimas hay. Una búsqueda que agota sus pasos muestra su mejor cobertura como no demostrada, con el mínimo de términos que demostró necesarios; una edición de la tabla la detiene.</translation>
    </message>
    <message>
        <source>Don&apos;t-cares</source>
        <translation>Indiferentes</translation>
    </message>
    <message>
        <source>A don&apos;t-care, shown as ?, is a row whose output does not matter: a result may give it 0 or 1, whichever makes the expression shorter. Type ?, x, X or - on a row, or step it there with a right click or Space; a pasted table may use the same marks.</source>
        <translation>Una indiferente, mostrada como ?, es una fila cuya salida no importa: un resultado puede darle 0 o 1, lo que acorte la expresión. Escriba ?, x, X o - en una fila, o llévela allí con un clic derecho o Espacio; una tabla pegada puede usar las mismas marcas.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Set the table from a function typed or pasted in any form</source>
        <translation>Fijar la tabla con una función escrita o pegada en cualquier forma</translation>
    </message>
    <message>
        <source>Check an answer against the table</source>
        <translation>Comprobar una respuesta frente a la tabla</translation>
    </message>
    <message>
        <source>Steps: how the result is found</source>
        <translation>Pasos: cómo se halla el resultado</translation>
    </message>
    <message>
        <source>Next minimal solution, in the Steps window</source>
        <translation>Solución mínima siguiente, en la ventana de pasos</translation>
    </message>
    <message>
        <source>Previous minimal solution, in the Steps window</source>
        <translation>Solución mínima anterior, en la ventana de pasos</translation>
    </message>
    <message>
        <source>The Steps window shows how the result is found, section by section: the cells to cover, the prime implicants and (up to 6 variables) the combination table they come from, the prime chart with its essential primes, then the greedy pass or, for a minimal result, the reductions, the cyclic core and every minimal solution. Choosing a solution shows it in the result box and on the map; %1 and %2 show the next and the previous one. It can save or copy the working as a report, in English, as plain text, Markdown, LaTeX or HTML.</source>
        <translation>La ventana de pasos muestra cómo se halla el resultado, sección a sección: las celdas que cubrir, los implicantes primos y (hasta 6 variables) la tabla de combinaciones de la que salen, la tabla de primos con sus primos esenciales, y después la pasada voraz o, para un resultado mínimo, las reducciones, el núcleo cíclico y todas las soluciones mínimas. Al elegir una solución se muestra en el cuadro del resultado y en el mapa; %1 y %2 muestran la siguiente y la anterior. Puede guardar o copiar el desarrollo como un informe, en inglés, en texto plano, Markdown, LaTeX o HTML.</translation>
    </message>
    <message>
        <source>Open a table from a file (.txt, .csv, .pla), or drop the file on the window</source>
        <translation>Abrir una tabla de un archivo (.txt, .csv, .pla), o soltar el archivo en la ventana</translation>
    </message>
    <message>
        <source>Save the table to its file</source>
        <translation>Guardar la tabla en su archivo</translation>
    </message>
    <message>
        <source>Save the table under another name</source>
        <translation>Guardar la tabla con otro nombre</translation>
    </message>
</context>
<context>
    <name>windows::MapWindow</name>
    <message>
        <source>Karnaugh map</source>
        <translation>Mapa de Karnaugh</translation>
    </message>
    <message>
        <source>Sum of products: loops of 1s</source>
        <translation>Suma de productos: lazos de unos</translation>
    </message>
    <message>
        <source>Product of sums: loops of 0s</source>
        <translation>Producto de sumas: lazos de ceros</translation>
    </message>
    <message>
        <source>Form of the result</source>
        <translation>Forma del resultado</translation>
    </message>
    <message>
        <source>As the buttons give it</source>
        <translation>Como lo dan los botones</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Which result</source>
        <translation>Qué resultado</translation>
    </message>
    <message>
        <source>The buttons&apos; fast result, which can have more terms than the minimum, or the proven minimum: the fewest terms, then the fewest literals</source>
        <translation>El resultado rápido de los botones, que puede tener más términos que el mínimo, o el mínimo demostrado: el menor número de términos y luego de literales</translation>
    </message>
    <message>
        <source>Row numbers</source>
        <translation>Números de fila</translation>
    </message>
    <message>
        <source>The truth table as a map. A left click on a cell toggles it between 0 and 1, a right click steps it through 0, 1 and ?; the arrow keys move the focused cell, 0, 1, ?, x or - set it, Space steps it.</source>
        <translation>La tabla de verdad como mapa. Un clic izquierdo en una celda la alterna entre 0 y 1, un clic derecho la pasa por 0, 1 y ?; las flechas mueven la celda activa, 0, 1, ?, x o - la fijan y Espacio la cambia.</translation>
    </message>
    <message>
        <source>Expression of the loops</source>
        <translation>Expresión de los lazos</translation>
    </message>
    <message>
        <source>Cost of both results</source>
        <translation>Coste de ambos resultados</translation>
    </message>
    <message>
        <source>Terms of the result</source>
        <translation>Términos del resultado</translation>
    </message>
    <message>
        <source>Each term with its loop&apos;s number and colour; select or point at one to show its loop.</source>
        <translation>Cada término con el número y el color de su lazo; seleccione uno o señálelo para mostrar su lazo.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy the map with its expression to the clipboard as an image</source>
        <translation>Copiar el mapa con su expresión al portapapeles como imagen</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Guardar...</translation>
    </message>
    <message>
        <source>Save the map with its expression as an SVG picture or a PNG image</source>
        <translation>Guardar el mapa con su expresión como dibujo SVG o imagen PNG</translation>
    </message>
    <message>
        <source>as the buttons: </source>
        <translation>como los botones: </translation>
    </message>
    <message>
        <source>%1 terms</source>
        <translation>%1 términos</translation>
    </message>
    <message>
        <source>%1 literals</source>
        <translation>%1 literales</translation>
    </message>
    <message>
        <source> so far</source>
        <translation> por ahora</translation>
    </message>
    <message>
        <source>minimal: </source>
        <translation>mínimo: </translation>
    </message>
    <message>
        <source>1 term</source>
        <translation>1 término</translation>
    </message>
    <message>
        <source>1 literal</source>
        <translation>1 literal</translation>
    </message>
    <message>
        <source>searching...</source>
        <translation>buscando...</translation>
    </message>
    <message>
        <source>, not proven</source>
        <translation>, no demostrado</translation>
    </message>
    <message>
        <source>Searching for the minimum...</source>
        <translation>Buscando el mínimo...</translation>
    </message>
    <message>
        <source>Searching for the minimum: the map shows the best cover so far, no fewer than %1.</source>
        <translation>Buscando el mínimo: el mapa muestra la mejor cobertura hasta ahora, de no menos de %1.</translation>
    </message>
    <message>
        <source>Not proven minimal: the search stopped at its step limit.</source>
        <translation>No se ha demostrado que sea mínimo: la búsqueda se detuvo en su límite de pasos.</translation>
    </message>
    <message>
        <source>Minimal product of sums</source>
        <translation>Producto de sumas mínimo</translation>
    </message>
    <message>
        <source>Minimal sum of products</source>
        <translation>Suma de productos mínima</translation>
    </message>
    <message>
        <source>, the best found so far</source>
        <translation>, el mejor hallado hasta ahora</translation>
    </message>
    <message>
        <source>Product of sums as the buttons give it</source>
        <translation>Producto de sumas como lo dan los botones</translation>
    </message>
    <message>
        <source>Sum of products as the buttons give it</source>
        <translation>Suma de productos como la dan los botones</translation>
    </message>
    <message>
        <source>No image of the map could be made: %1 x %2 pixels need more memory than there is.</source>
        <translation>No se pudo hacer una imagen del mapa: %1 x %2 píxeles necesitan más memoria de la que hay.</translation>
    </message>
    <message>
        <source>The map is on the clipboard as an image.</source>
        <translation>El mapa está en el portapapeles como imagen.</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>Save the map</source>
        <translation>Guardar el mapa</translation>
    </message>
    <message>
        <source>karnaugh-map</source>
        <translation>mapa-karnaugh</translation>
    </message>
    <message>
        <source>no image of %1 x %2 pixels could be made</source>
        <translation>no se pudo hacer una imagen de %1 x %2 píxeles</translation>
    </message>
    <message>
        <source>The map could not be saved to %1: %2.</source>
        <translation>No se pudo guardar el mapa en %1: %2.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Guardado en %1</translation>
    </message>
</context>
<context>
    <name>windows::PrimeChartModel</name>
    <message>
        <source>%1 (%2) does not cover row %3</source>
        <translation>%1 (%2) no cubre la fila %3</translation>
    </message>
    <message>
        <source>%1 (%2) is the only prime that covers row %3: it is essential</source>
        <translation>%1 (%2) es el único primo que cubre la fila %3: es esencial</translation>
    </message>
    <message>
        <source>%1 (%2) covers row %3</source>
        <translation>%1 (%2) cubre la fila %3</translation>
    </message>
    <message>
        <source>essential</source>
        <translation>esencial</translation>
    </message>
    <message>
        <source>Row %1 makes a prime essential: only one prime covers it</source>
        <translation>La fila %1 hace esencial a un primo: solo un primo la cubre</translation>
    </message>
</context>
<context>
    <name>windows::StepsWindow</name>
    <message>
        <source>Steps</source>
        <translation>Pasos</translation>
    </message>
    <message>
        <source>Sum of products: covers the 1 cells</source>
        <translation>Suma de productos: cubre las celdas a 1</translation>
    </message>
    <message>
        <source>Product of sums: covers the 0 cells</source>
        <translation>Producto de sumas: cubre las celdas a 0</translation>
    </message>
    <message>
        <source>Form of the result</source>
        <translation>Forma del resultado</translation>
    </message>
    <message>
        <source>As the buttons give it</source>
        <translation>Como lo dan los botones</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Which result</source>
        <translation>Qué resultado</translation>
    </message>
    <message>
        <source>The buttons&apos; fast result, every prime then the redundant ones dropped, or the proven minimum: the fewest terms, then the fewest literals</source>
        <translation>El resultado rápido de los botones, todos los primos y luego quitados los redundantes, o el mínimo demostrado: el menor número de términos y después de literales</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Expression of the result</source>
        <translation>Expresión del resultado</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Trabajando</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Celdas</translation>
    </message>
    <message>
        <source>Prime implicants</source>
        <translation>Implicantes primos</translation>
    </message>
    <message>
        <source>Combination table</source>
        <translation>Tabla de combinaciones</translation>
    </message>
    <message>
        <source>Prime chart</source>
        <translation>Tabla de primos</translation>
    </message>
    <message>
        <source>Greedy pass</source>
        <translation>Pasada voraz</translation>
    </message>
    <message>
        <source>Reductions</source>
        <translation>Reducciones</translation>
    </message>
    <message>
        <source>Cyclic core and search</source>
        <translation>Núcleo cíclico y búsqueda</translation>
    </message>
    <message>
        <source>Minimal solutions</source>
        <translation>Soluciones mínimas</translation>
    </message>
    <message>
        <source>Choose a solution to show it in the main window and on the map; %1 and %2 show the next and the previous one.</source>
        <translation>Elija una solución para mostrarla en la ventana principal y en el mapa; %1 y %2 muestran la siguiente y la anterior.</translation>
    </message>
    <message>
        <source>Previous solution</source>
        <translation>Solución anterior</translation>
    </message>
    <message>
        <source>Show the previous minimal solution in the main window (%1)</source>
        <translation>Mostrar la solución mínima anterior en la ventana principal (%1)</translation>
    </message>
    <message>
        <source>Next solution</source>
        <translation>Solución siguiente</translation>
    </message>
    <message>
        <source>Show the next minimal solution in the main window (%1)</source>
        <translation>Mostrar la solución mínima siguiente en la ventana principal (%1)</translation>
    </message>
    <message>
        <source>Sections of the working</source>
        <translation>Secciones del desarrollo</translation>
    </message>
    <message>
        <source>Save report...</source>
        <translation>Guardar informe...</translation>
    </message>
    <message>
        <source>Save the working as a report, in English: plain text, Markdown, LaTeX or HTML, by the file name&apos;s ending</source>
        <translation>Guardar el desarrollo como informe, en inglés: texto plano, Markdown, LaTeX o HTML, según la terminación del nombre del archivo</translation>
    </message>
    <message>
        <source>Copy report</source>
        <translation>Copiar informe</translation>
    </message>
    <message>
        <source>Copy the working as a report, in English, in the format chosen</source>
        <translation>Copiar el desarrollo como informe, en inglés, en el formato elegido</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Texto simple</translation>
    </message>
    <message>
        <source>Markdown</source>
        <translation>Markdown</translation>
    </message>
    <message>
        <source>LaTeX</source>
        <translation>LaTeX</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Working it out for the table as it is now: searching for the minimum...</source>
        <translation>Desarrollando la tabla tal como está ahora: buscando el mínimo...</translation>
    </message>
    <message>
        <source>Working it out for the table as it is now...</source>
        <translation>Desarrollando la tabla tal como está ahora...</translation>
    </message>
    <message>
        <source>Minimal product of sums</source>
        <translation>Producto de sumas mínimo</translation>
    </message>
    <message>
        <source>Product of sums as the buttons give it</source>
        <translation>Producto de sumas como lo dan los botones</translation>
    </message>
    <message>
        <source>Minimal sum of products</source>
        <translation>Suma de productos mínima</translation>
    </message>
    <message>
        <source>Sum of products as the buttons give it</source>
        <translation>Suma de productos como la dan los botones</translation>
    </message>
    <message>
        <source>the constant %1</source>
        <translation>la constante %1</translation>
    </message>
    <message>
        <source>1 term</source>
        <translation>1 término</translation>
    </message>
    <message>
        <source>%1 terms</source>
        <translation>%1 términos</translation>
    </message>
    <message>
        <source>1 literal</source>
        <translation>1 literal</translation>
    </message>
    <message>
        <source>%1 literals</source>
        <translation>%1 literales</translation>
    </message>
    <message>
        <source>not proven</source>
        <translation>no demostrado</translation>
    </message>
    <message>
        <source>%1, %2 variables: %3</source>
        <translation>%1, %2 variables: %3</translation>
    </message>
    <message>
        <source>row %1: don&apos;t-care</source>
        <translation>fila %1: indiferente</translation>
    </message>
    <message>
        <source>row %1: a 0 to cover</source>
        <translation>fila %1: un 0 que cubrir</translation>
    </message>
    <message>
        <source>row %1: a 1 to cover</source>
        <translation>fila %1: un 1 que cubrir</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>1 zero to cover</source>
        <translation>1 cero que cubrir</translation>
    </message>
    <message>
        <source>%1 zeros to cover</source>
        <translation>%1 ceros que cubrir</translation>
    </message>
    <message>
        <source>1 one to cover</source>
        <translation>1 uno que cubrir</translation>
    </message>
    <message>
        <source>%1 ones to cover</source>
        <translation>%1 unos que cubrir</translation>
    </message>
    <message>
        <source>Cells: %1, %2</source>
        <translation>Celdas: %1, %2</translation>
    </message>
    <message>
        <source>1 don&apos;t-care</source>
        <translation>1 indiferente</translation>
    </message>
    <message>
        <source>%1 don&apos;t-cares</source>
        <translation>%1 indiferentes</translation>
    </message>
    <message>
        <source>for row %1</source>
        <translation>por la fila %1</translation>
    </message>
    <message>
        <source>essential: the only prime that covers row %1</source>
        <translation>esencial: el único primo que cubre la fila %1</translation>
    </message>
    <message>
        <source>%1, a term of the result</source>
        <translation>%1, un término del resultado</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Prime</source>
        <translation>Primo</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Término</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Patrón</translation>
    </message>
    <message>
        <source>Literals</source>
        <translation>Literales</translation>
    </message>
    <message>
        <source>Essential</source>
        <translation>Esencial</translation>
    </message>
    <message>
        <source>Rows covered</source>
        <translation>Filas cubiertas</translation>
    </message>
    <message>
        <source>Don&apos;t-cares used</source>
        <translation>Indiferentes usadas</translation>
    </message>
    <message>
        <source>Prime implicants: %1</source>
        <translation>Implicantes primos: %1</translation>
    </message>
    <message>
        <source>bold: the terms of the result</source>
        <translation>en negrita: los términos del resultado</translation>
    </message>
    <message>
        <source>The combination table is left out beyond %1 variables: at %2 variables it could hold thousands of implicants. The primes are found the same way.</source>
        <translation>La tabla de combinaciones se omite por encima de %1 variables: con %2 variables podría tener miles de implicantes. Los primos se hallan de la misma forma.</translation>
    </message>
    <message>
        <source>Combination table: left out beyond %1 variables</source>
        <translation>Tabla de combinaciones: omitida por encima de %1 variables</translation>
    </message>
    <message>
        <source>Column k holds the implicants with k variables left out, grouped by their count of ones. Entries that combine with another into the next column are greyed; the others are the prime implicants.</source>
        <translation>La columna k tiene los implicantes con k variables eliminadas, agrupados por su número de unos. Las entradas que se combinan con otra en la columna siguiente están en gris; las demás son los implicantes primos.</translation>
    </message>
    <message>
        <source>Implicant</source>
        <translation>Implicante</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Columna %1: %2</translation>
    </message>
    <message>
        <source>the cells</source>
        <translation>las celdas</translation>
    </message>
    <message>
        <source>1 variable left out</source>
        <translation>1 variable eliminada</translation>
    </message>
    <message>
        <source>%1 variables left out</source>
        <translation>%1 variables eliminadas</translation>
    </message>
    <message>
        <source>1 one</source>
        <translation>1 uno</translation>
    </message>
    <message>
        <source>%1 ones</source>
        <translation>%1 unos</translation>
    </message>
    <message>
        <source>combined: not prime</source>
        <translation>combinado: no es primo</translation>
    </message>
    <message>
        <source>prime %1</source>
        <translation>primo %1</translation>
    </message>
    <message>
        <source>Combination table: %1 implicants in %2 columns</source>
        <translation>Tabla de combinaciones: %1 implicantes en %2 columnas</translation>
    </message>
    <message>
        <source>No prime is essential: two primes or more cover every row.</source>
        <translation>Ningún primo es esencial: dos primos o más cubren cada fila.</translation>
    </message>
    <message>
        <source>Tinted: the columns of the %1 and the rows that make them essential (the primes&apos; list says which).</source>
        <translation>Coloreadas: las columnas de %1 y las filas que los hacen esenciales (la lista de primos dice cuáles).</translation>
    </message>
    <message>
        <source>1 essential prime</source>
        <translation>1 primo esencial</translation>
    </message>
    <message>
        <source>%1 essential primes</source>
        <translation>%1 primos esenciales</translation>
    </message>
    <message>
        <source>× the prime covers the row; ● it is the only one that does.</source>
        <translation>× el primo cubre la fila; ● es el único que la cubre.</translation>
    </message>
    <message>
        <source>Prime chart: %1 rows, %2 primes, %3 essential</source>
        <translation>Tabla de primos: %1 filas, %2 primos, %3 esenciales</translation>
    </message>
    <message>
        <source>only it covers row %1</source>
        <translation>solo él cubre la fila %1</translation>
    </message>
    <message>
        <source>row %1 by %2</source>
        <translation>la fila %1 por %2</translation>
    </message>
    <message>
        <source>it covers no row</source>
        <translation>no cubre ninguna fila</translation>
    </message>
    <message>
        <source>its rows are covered by the others: %1</source>
        <translation>los demás cubren sus filas: %1</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>se queda</translation>
    </message>
    <message>
        <source>dropped</source>
        <translation>se quita</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Decisión</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Por qué</translation>
    </message>
    <message>
        <source>Greedy pass, from the last prime found to the first: %1 kept, %2 dropped</source>
        <translation>Pasada voraz, del último primo hallado al primero: %1 se quedan, %2 se quitan</translation>
    </message>
    <message>
        <source>essential prime</source>
        <translation>primo esencial</translation>
    </message>
    <message>
        <source>%1 is the only prime left that covers row %2: every cover takes it</source>
        <translation>%1 es el único primo que queda que cubre la fila %2: toda cobertura lo toma</translation>
    </message>
    <message>
        <source>row dropped</source>
        <translation>fila quitada</translation>
    </message>
    <message>
        <source>row %1 is dropped: every prime left that covers row %2 covers it too</source>
        <translation>se quita la fila %1: todo primo que queda que cubre la fila %2 la cubre también</translation>
    </message>
    <message>
        <source>prime dropped</source>
        <translation>primo quitado</translation>
    </message>
    <message>
        <source>%1 is dropped: %2 covers every row left that it covers, with fewer literals</source>
        <translation>se quita %1: %2 cubre todas las filas que quedan que él cubre, con menos literales</translation>
    </message>
    <message>
        <source>%1 is dropped: it covers no row left</source>
        <translation>se quita %1: no cubre ninguna fila de las que quedan</translation>
    </message>
    <message>
        <source>Reduction</source>
        <translation>Reducción</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Qué hace</translation>
    </message>
    <message>
        <source>Reductions of the chart, in order: %1</source>
        <translation>Reducciones de la tabla, en orden: %1</translation>
    </message>
    <message>
        <source>Taken by the reductions: %1.</source>
        <translation>Tomados por las reducciones: %1.</translation>
    </message>
    <message>
        <source>No cyclic core: the reductions leave no row to cover, so no search is needed.</source>
        <translation>Sin núcleo cíclico: las reducciones no dejan ninguna fila que cubrir, así que no hace falta buscar.</translation>
    </message>
    <message>
        <source>The cyclic core: %1 (%2), by %3 (%4).</source>
        <translation>El núcleo cíclico: %1 (%2), con %3 (%4).</translation>
    </message>
    <message>
        <source>1 row left to cover</source>
        <translation>1 fila por cubrir</translation>
    </message>
    <message>
        <source>%1 rows left to cover</source>
        <translation>%1 filas por cubrir</translation>
    </message>
    <message>
        <source>1 prime</source>
        <translation>1 primo</translation>
    </message>
    <message>
        <source>%1 primes</source>
        <translation>%1 primos</translation>
    </message>
    <message>
        <source>The bound before any branching: the core needs at least %1.</source>
        <translation>La cota antes de ramificar: el núcleo necesita al menos %1.</translation>
    </message>
    <message>
        <source>Covers compared: a branch and bound search of %1.</source>
        <translation>Coberturas comparadas: una búsqueda de ramificación y poda de %1.</translation>
    </message>
    <message>
        <source>1 step</source>
        <translation>1 paso</translation>
    </message>
    <message>
        <source>%1 steps</source>
        <translation>%1 pasos</translation>
    </message>
    <message>
        <source>Proven: no cover has fewer than %1, and none of as many terms has fewer literals.</source>
        <translation>Demostrado: ninguna cobertura tiene menos de %1, y ninguna con tantos términos tiene menos literales.</translation>
    </message>
    <message>
        <source>Not proven: the search stopped at its step limit with its best cover; no cover has fewer than %1.</source>
        <translation>No demostrado: la búsqueda se detuvo en su límite de pasos con su mejor cobertura; ninguna cobertura tiene menos de %1.</translation>
    </message>
    <message>
        <source>Cyclic core: none</source>
        <translation>Núcleo cíclico: ninguno</translation>
    </message>
    <message>
        <source>Cyclic core: %1 rows, %2 primes, at least %3 terms</source>
        <translation>Núcleo cíclico: %1 filas, %2 primos, al menos %3 términos</translation>
    </message>
    <message>
        <source>%1: the result Ctrl+M gives</source>
        <translation>%1: el resultado que da Ctrl+M</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solución</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expresión</translation>
    </message>
    <message>
        <source>Primes</source>
        <translation>Primos</translation>
    </message>
    <message>
        <source>more than %1, the first %2 listed</source>
        <translation>más de %1, listadas las %2 primeras</translation>
    </message>
    <message>
        <source>Minimal solutions: the function is a constant</source>
        <translation>Soluciones mínimas: la función es una constante</translation>
    </message>
    <message>
        <source>Minimal solutions: %1, each of %2 and %3</source>
        <translation>Soluciones mínimas: %1, cada una de %2 y %3</translation>
    </message>
    <message>
        <source>The report is on the clipboard.</source>
        <translation>El informe está en el portapapeles.</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>Texto plano (*.txt)</translation>
    </message>
    <message>
        <source>Markdown (*.md)</source>
        <translation>Markdown (*.md)</translation>
    </message>
    <message>
        <source>LaTeX document (*.tex)</source>
        <translation>Documento LaTeX (*.tex)</translation>
    </message>
    <message>
        <source>HTML page (*.html)</source>
        <translation>Página HTML (*.html)</translation>
    </message>
    <message>
        <source>Save the report</source>
        <translation>Guardar el informe</translation>
    </message>
    <message>
        <source>working</source>
        <translation>desarrollo</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2.</source>
        <translation>No se pudo guardar el informe en %1: %2.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Guardado en %1</translation>
    </message>
    <message>
        <source>%1, the first %2 listed</source>
        <translation>%1, listadas las %2 primeras</translation>
    </message>
</context>
<context>
    <name>windows::TermListModel</name>
    <message>
        <source>1 literal</source>
        <translation>1 literal</translation>
    </message>
    <message>
        <source>%1 literals</source>
        <translation>%1 literales</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two items of a list: &quot;4, 5 and 12&quot;.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>every row</source>
        <translation>todas las filas</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>la fila %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>de la %1 a la %2</translation>
    </message>
    <message>
        <source>%1 rows from %2 to %3</source>
        <translation>%1 filas, de la %2 a la %3</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>las filas %1</translation>
    </message>
    <message>
        <source>term %1 of %2: %3, %4, covers %5</source>
        <extracomment>&quot;term 3 of 12: a/bc, 3 literals, covers rows 4 and 5&quot;</extracomment>
        <translation>término %1 de %2: %3, %4, cubre %5</translation>
    </message>
    <message>
        <source>%1
term %2: %3, covers %4</source>
        <extracomment>A term&apos;s tooltip: the whole term, then what it has and covers.</extracomment>
        <translation>%1
término %2: %3, cubre %4</translation>
    </message>
</context>
</TS>
