<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
</context>
</TS>
