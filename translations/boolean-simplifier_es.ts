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
</context>
<context>
    <name>TFrmKarnaugh</name>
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
        <source>As the buttons give it</source>
        <translation>Como lo dan los botones</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Row numbers</source>
        <translation>Números de fila</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Guardar...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Save the map</source>
        <translation>Guardar el mapa</translation>
    </message>
    <message>
        <source>SVG picture (*.svg);;PNG image (*.png)</source>
        <translation>Imagen SVG (*.svg);;Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>karnaugh-map.svg</source>
        <translation>mapa-de-karnaugh.svg</translation>
    </message>
    <message>
        <source>Could not write </source>
        <translation>No se pudo escribir </translation>
    </message>
    <message>
        <source>Saved </source>
        <translation>Guardado </translation>
    </message>
    <message>
        <source>The map is on the clipboard as an image.</source>
        <translation>El mapa está en el portapapeles como imagen.</translation>
    </message>
    <message>
        <source>as the buttons: </source>
        <translation>como los botones: </translation>
    </message>
    <message>
        <source>minimal: </source>
        <translation>mínimo: </translation>
    </message>
    <message>
        <source> so far</source>
        <translation> por ahora</translation>
    </message>
    <message>
        <source> (not proven: the search stopped at its step limit)</source>
        <translation> (sin demostrar: la búsqueda se detuvo en su límite de pasos)</translation>
    </message>
    <message>
        <source>Searching for the minimum...</source>
        <translation>Buscando el mínimo...</translation>
    </message>
    <message>
        <source>Searching for the minimum: the map shows the best cover so far, </source>
        <translation>Buscando el mínimo: el mapa muestra la mejor cobertura hasta ahora, </translation>
    </message>
    <message>
        <source>no fewer than </source>
        <translation>no menos de </translation>
    </message>
    <message>
        <source>The truth table as a map. A left click on a cell toggles it between 0 and 1, a right click steps it through 0, 1 and ?; the arrow keys move the focused cell, 0, 1, ?, x or - set it, Space steps it.</source>
        <translation>La tabla de verdad como mapa. Un clic izquierdo en una celda la alterna entre 0 y 1, un clic derecho la pasa por 0, 1 y ?; las flechas mueven la celda activa, 0, 1, ?, x o - la fijan y Espacio la cambia.</translation>
    </message>
    <message>
        <source>Terms of the result</source>
        <translation>Términos del resultado</translation>
    </message>
    <message>
        <source>Each term with its loop&apos;s number and colour; hover or focus one to show its loop.</source>
        <translation>Cada término con el número y el color de su lazo; señale uno o póngale el foco para ver su lazo.</translation>
    </message>
    <message>
        <source>term</source>
        <translation>término</translation>
    </message>
    <message>
        <source>terms</source>
        <translation>términos</translation>
    </message>
    <message>
        <source>literal</source>
        <translation>literal</translation>
    </message>
    <message>
        <source>literals</source>
        <translation>literales</translation>
    </message>
    <message>
        <source>Form of the result</source>
        <translation>Forma del resultado</translation>
    </message>
    <message>
        <source>Which result</source>
        <translation>Qué resultado</translation>
    </message>
    <message>
        <source>Save the map as an SVG picture or a PNG image</source>
        <translation>Guardar el mapa como imagen SVG o PNG</translation>
    </message>
    <message>
        <source>Copy the map to the clipboard as an image</source>
        <translation>Copiar el mapa al portapapeles como imagen</translation>
    </message>
    <message>
        <source>Expression of the loops</source>
        <translation>Expresión de los lazos</translation>
    </message>
    <message>
        <source>Cost of both results</source>
        <translation>Coste de ambos resultados</translation>
    </message>
</context>
</TS>
