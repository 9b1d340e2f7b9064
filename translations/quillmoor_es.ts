<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Quillmoor</name>
    <message>
        <source>ID %1 already has a record. Add another?</source>
        <translation>El ID %1 ya tiene un registro. ¿Añadir otro?</translation>
    </message>
    <message>
        <source>This file is in the program&apos;s work folder, which is emptied after each save. Copy it to another folder and open it from there.</source>
        <translation>Este archivo está en la carpeta de trabajo del programa, que se vacía después de cada guardado. Cópielo a otra carpeta y ábralo desde allí.</translation>
    </message>
    <message>
        <source>The work folder is missing, so nothing can be opened or saved:</source>
        <translation>Falta la carpeta de trabajo, así que no se puede abrir ni guardar nada:</translation>
    </message>
    <message>
        <source>The file could not be copied into the work folder:</source>
        <translation>No se pudo copiar el archivo a la carpeta de trabajo:</translation>
    </message>
    <message>
        <source>An old file in the work folder could not be deleted:</source>
        <translation>No se pudo borrar un archivo antiguo de la carpeta de trabajo:</translation>
    </message>
    <message>
        <source>The compression tool was not found:</source>
        <translation>No se encontró la herramienta de compresión:</translation>
    </message>
    <message>
        <source>The compression tool cannot be run:</source>
        <translation>No se puede ejecutar la herramienta de compresión:</translation>
    </message>
    <message>
        <source>The compression tool could not expand the file.</source>
        <translation>La herramienta de compresión no pudo descomprimir el archivo.</translation>
    </message>
    <message>
        <source>The compression tool could not compress the table.</source>
        <translation>La herramienta de compresión no pudo comprimir la tabla.</translation>
    </message>
    <message>
        <source>It ran too long and was stopped.</source>
        <translation>Tardó demasiado y el programa la detuvo.</translation>
    </message>
    <message>
        <source>It stopped abnormally.</source>
        <translation>Terminó de forma anómala.</translation>
    </message>
    <message>
        <source>The compression tool wrote no file:</source>
        <translation>La herramienta de compresión no escribió ningún archivo:</translation>
    </message>
    <message>
        <source>The file could not be opened as a relink table.</source>
        <translation>No se pudo abrir el archivo como tabla de relink.</translation>
    </message>
    <message>
        <source>The file holds no records.</source>
        <translation>El archivo no contiene registros.</translation>
    </message>
    <message>
        <source>Error Save</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>The compression tool&apos;s output did not expand back to the same table:</source>
        <translation>La salida de la herramienta de compresión no se descomprime en la misma tabla:</translation>
    </message>
    <message>
        <source>The file could not be replaced; it is as it was before this save:</source>
        <translation>No se pudo reemplazar el archivo; está como antes de este guardado:</translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n other names (hard links) on this disk. Saving gives this name the new table; the other names keep the old contents. Save anyway?</source>
        <translation>
            <numerusform>%1 tiene %n nombre más (vínculo físico) en este disco. Al guardar, este nombre recibe la nueva tabla; el otro nombre conserva el contenido anterior. ¿Guardar de todos modos?</numerusform>
            <numerusform>%1 tiene %n nombres más (vínculos físicos) en este disco. Al guardar, este nombre recibe la nueva tabla; los demás nombres conservan el contenido anterior. ¿Guardar de todos modos?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was opened. Overwrite it?</source>
        <translation>%1 ha cambiado en el disco desde que se abrió. ¿Sobrescribirlo?</translation>
    </message>
    <message>
        <source>This is no longer a plain file (it is now a folder, a device or a pipe), so it was not overwritten:</source>
        <translation>Ya no es un archivo normal (ahora es una carpeta, un dispositivo o una canalización), así que no se sobrescribió:</translation>
    </message>
    <message>
        <source>The file was not saved.</source>
        <translation>El archivo no se guardó.</translation>
    </message>
    <message>
        <source>%1 was not saved.</source>
        <translation>%1 no se guardó.</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>Nationals</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>First sound</source>
        <translation>Primer sonido</translation>
    </message>
    <message>
        <source>Second-name sound</source>
        <translation>Sonido del segundo nombre</translation>
    </message>
    <message>
        <source>Other-sounds ID</source>
        <translation>ID de los otros sonidos</translation>
    </message>
    <message>
        <source>Field 2</source>
        <translation>Campo 2</translation>
    </message>
    <message>
        <source>Field 3</source>
        <translation>Campo 3</translation>
    </message>
    <message>
        <source>Field 4</source>
        <translation>Campo 4</translation>
    </message>
    <message>
        <source>Field 5</source>
        <translation>Campo 5</translation>
    </message>
    <message>
        <source>Field 6</source>
        <translation>Campo 6</translation>
    </message>
    <message>
        <source>Field 7</source>
        <translation>Campo 7</translation>
    </message>
    <message>
        <source>Field 8</source>
        <translation>Campo 8</translation>
    </message>
    <message>
        <source>Field 9</source>
        <translation>Campo 9</translation>
    </message>
    <message>
        <source>Field 10</source>
        <translation>Campo 10</translation>
    </message>
    <message>
        <source>Field 11</source>
        <translation>Campo 11</translation>
    </message>
    <message>
        <source>Field 12</source>
        <translation>Campo 12</translation>
    </message>
    <message numerus="yes">
        <source>ID %1 has %n records.</source>
        <translation>
            <numerusform>El ID %1 tiene %n registro.</numerusform>
            <numerusform>El ID %1 tiene %n registros.</numerusform>
        </translation>
    </message>
    <message>
        <source>No team name gives ID %1.</source>
        <translation>Ningún nombre de equipo da el ID %1.</translation>
    </message>
    <message>
        <source>Sound %1 is also used by the record of ID %2.</source>
        <translation>El sonido %1 también lo usa el registro del ID %2.</translation>
    </message>
    <message>
        <source>Table - Quillmoor</source>
        <translation>Tabla - Quillmoor</translation>
    </message>
    <message>
        <source>Filter by team name or number</source>
        <translation>Filtrar por nombre de equipo o número</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln records shown</source>
        <translation>
            <numerusform>Mostrando %1 de %Ln registro</numerusform>
            <numerusform>Mostrando %1 de %Ln registros</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;CSV</source>
        <translation>&amp;CSV</translation>
    </message>
    <message>
        <source>&amp;Export the table...</source>
        <translation>&amp;Exportar la tabla...</translation>
    </message>
    <message>
        <source>Export the &amp;changes...</source>
        <translation>Exportar los &amp;cambios...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>C&amp;olumns</source>
        <translation>C&amp;olumnas</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>&amp;Filtrar</translation>
    </message>
    <message>
        <source>Nothing was pasted: &quot;%1&quot; is not a whole number from -32768 to 32767 (%2 of the record of ID %3).</source>
        <translation>No se pegó nada: «%1» no es un número entero de -32768 a 32767 (%2 del registro del ID %3).</translation>
    </message>
    <message>
        <source>Nothing was pasted: the block reaches the column &quot;%1&quot;, which cannot be changed here.</source>
        <translation>No se pegó nada: el bloque llega a la columna «%1», que aquí no se puede cambiar.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was pasted: the block is %1 wide, but only %n columns are shown from the current one on.</source>
        <translation>
            <numerusform>No se pegó nada: el bloque tiene %1 de ancho, pero desde la actual solo se muestra %n columna.</numerusform>
            <numerusform>No se pegó nada: el bloque tiene %1 de ancho, pero desde la actual solo se muestran %n columnas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing was pasted: the block is %1 high, but only %n rows are shown from the current one on.</source>
        <translation>
            <numerusform>No se pegó nada: el bloque tiene %1 de alto, pero desde la actual solo se muestra %n fila.</numerusform>
            <numerusform>No se pegó nada: el bloque tiene %1 de alto, pero desde la actual solo se muestran %n filas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n columns</source>
        <translation>
            <numerusform>%n columna</numerusform>
            <numerusform>%n columnas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n fila</numerusform>
            <numerusform>%n filas</numerusform>
        </translation>
    </message>
    <message>
        <source>Export the table as CSV</source>
        <translation>Exportar la tabla como CSV</translation>
    </message>
    <message>
        <source>Export the changes since the file was opened as CSV</source>
        <translation>Exportar como CSV los cambios desde que se abrió el archivo</translation>
    </message>
    <message>
        <source>Import a CSV file</source>
        <translation>Importar un archivo CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>No record differs from the file as opened, so nothing was exported.</source>
        <translation>Ningún registro difiere del archivo tal como se abrió, así que no se exportó nada.</translation>
    </message>
    <message>
        <source>The CSV file could not be written:</source>
        <translation>No se pudo escribir el archivo CSV:</translation>
    </message>
    <message>
        <source>The CSV file could not be read:</source>
        <translation>No se pudo leer el archivo CSV:</translation>
    </message>
    <message>
        <source>The file is larger than 64 MiB.</source>
        <translation>El archivo ocupa más de 64 MiB.</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>No se importó nada.</translation>
    </message>
    <message>
        <source>The CSV file changes nothing in the table:</source>
        <translation>El archivo CSV no cambia nada en la tabla:</translation>
    </message>
    <message>
        <source>The table changed while the preview was open, so nothing was imported. Import the file again to see what it would change now.</source>
        <translation>La tabla cambió mientras la vista previa estaba abierta, así que no se importó nada. Importe el archivo de nuevo para ver qué cambiaría ahora.</translation>
    </message>
    <message>
        <source>Import preview</source>
        <translation>Vista previa de la importación</translation>
    </message>
    <message numerus="yes">
        <source>%1 changes %Ln records and adds %2.</source>
        <translation>
            <numerusform>%1 cambia %Ln registro y añade %2.</numerusform>
            <numerusform>%1 cambia %Ln registros y añade %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>added</source>
        <translation>añadido</translation>
    </message>
    <message>
        <source>Restore Changes</source>
        <translation>Restaurar cambios</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>Descartar cambios</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Co&amp;mmentary folder…</source>
        <translation>Carpeta de co&amp;mentarios…</translation>
    </message>
    <message>
        <source>Commentary folder</source>
        <translation>Carpeta de comentarios</translation>
    </message>
    <message>
        <source>Commentary folder: %1</source>
        <translation>Carpeta de comentarios: %1</translation>
    </message>
    <message>
        <source>No commentary folder</source>
        <translation>Sin carpeta de comentarios</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>&amp;Sonidos</translation>
    </message>
    <message>
        <source>Sound Numbers</source>
        <translation>Números de sonido</translation>
    </message>
    <message>
        <source>Play &amp;First Sound</source>
        <translation>Reproducir el &amp;primer sonido</translation>
    </message>
    <message>
        <source>Play &amp;Second-Name Sound</source>
        <translation>Reproducir el sonido del &amp;segundo nombre</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>Reproducir %1</translation>
    </message>
    <message>
        <source>Play (no sound number)</source>
        <translation>Reproducir (sin número de sonido)</translation>
    </message>
    <message>
        <source>Use Next Free Number (%1)</source>
        <translation>Usar el siguiente número libre (%1)</translation>
    </message>
    <message>
        <source>There is no sound number to play.</source>
        <translation>No hay ningún número de sonido que reproducir.</translation>
    </message>
    <message>
        <source>The value %1 names no sound file.</source>
        <translation>El valor %1 no indica ningún archivo de sonido.</translation>
    </message>
    <message>
        <source>Map:</source>
        <translation>Mapa:</translation>
    </message>
    <message>
        <source>Working Files </source>
        <translation>Archivos de trabajo </translation>
    </message>
    <message>
        <source>Files of the Commentary </source>
        <translation>Archivos de los comentarios </translation>
    </message>
    <message>
        <source>Search..</source>
        <translation>Buscar..</translation>
    </message>
    <message>
        <source>The team list is missing or empty, so teams cannot be picked by name. Pick records in the ID list instead:</source>
        <translation>Falta la lista de equipos o está vacía, así que no se pueden elegir equipos por su nombre. Elija los registros en la lista de ID:</translation>
    </message>
    <message>
        <source>The team list is larger than 1 MiB and was not read:</source>
        <translation>La lista de equipos ocupa más de 1 MiB y no se leyó:</translation>
    </message>
    <message>
        <source>The team list has a line longer than 1,024 characters and was not read:</source>
        <translation>La lista de equipos tiene una línea de más de 1024 caracteres y no se leyó:</translation>
    </message>
    <message>
        <source>The value box &quot;%1&quot; holds no whole number. Type a number from -32768 to 32767, then save again.</source>
        <translation>La casilla de valor «%1» no contiene un número entero. Escriba un número de -32768 a 32767 y vuelva a guardar.</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <source>&amp;Export the table as CSV...</source>
        <translation>&amp;Exportar la tabla como CSV...</translation>
    </message>
    <message>
        <source>Export the &amp;changes as CSV...</source>
        <translation>Exportar los &amp;cambios como CSV...</translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation>&amp;Importar CSV...</translation>
    </message>
    <message>
        <source>Add Function Error</source>
        <translation>Error al añadir</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Relink Value</source>
        <translation>Valor de relink</translation>
    </message>
    <message>
        <source>Status Relink</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Relink Value For The first Sound Of Team:</source>
        <translation>Valor de relink del primer sonido del equipo:</translation>
    </message>
    <message>
        <source>Relink Value For Second Team Name :</source>
        <translation>Valor de relink del segundo nombre del equipo:</translation>
    </message>
    <message>
        <source>Relink Value For ID of Other Sounds Of The Team:</source>
        <translation>Valor de relink del ID de los otros sonidos:</translation>
    </message>
    <message>
        <source>Add New ID</source>
        <translation>Añadir nuevo ID</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>ADD NEW ID</source>
        <translation>AÑADIR ID</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Menú</translation>
    </message>
    <message>
        <source>&amp;Work File</source>
        <translation>&amp;Archivo de trabajo</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>&amp;Visit</source>
        <translation>&amp;Visitar</translation>
    </message>
    <message>
        <source>&amp;Copyright</source>
        <translation>&amp;Copyright</translation>
    </message>
    <message>
        <source>&amp;Community Site</source>
        <translation>Sitio de la &amp;comunidad</translation>
    </message>
    <message>
        <source>&amp;League Site</source>
        <translation>Sitio de la &amp;liga</translation>
    </message>
    <message>
        <source>&amp;Developed by the Quillmoor developers</source>
        <translation>&amp;Desarrollado por los desarrolladores de Quillmoor</translation>
    </message>
    <message>
        <source>Quillmoor. Copyright (C) 2026 the Quillmoor developers.</source>
        <translation>Quillmoor. Copyright (C) 2026 los desarrolladores de Quillmoor.</translation>
    </message>
    <message>
        <source>Quillmoor relink table editor</source>
        <translation>Quillmoor, editor de tablas de relink</translation>
    </message>
    <message>
        <source>With thanks to all who mapped the tables,</source>
        <translation>Gracias a todos los que mapearon las tablas,</translation>
    </message>
    <message>
        <source>to all who tried early versions and reported back,</source>
        <translation>a todos los que probaron las primeras versiones,</translation>
    </message>
    <message>
        <source>and to all who gathered the team names.</source>
        <translation>y a todos los que reunieron los nombres de equipos.</translation>
    </message>
    <message>
        <source>Otwórz plik buttów</source>
        <translation>Abrir el archivo de relink</translation>
    </message>
    <message>
        <source>File (*.bin)|*.bin| Wszystkie pliki (*.*)|*.*</source>
        <translation>Archivo (*.bin)|*.bin| Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>A file wasn&apos;t chosen  !!</source>
        <translation>¡No se eligió ningún archivo!</translation>
    </message>
    <message>
        <source>Mistake of loading the file </source>
        <translation>Error al cargar el archivo</translation>
    </message>
    <message>
        <source>A Mistake Appeared </source>
        <translation>Se produjo un error</translation>
    </message>
    <message>
        <source>%1 cannot be opened: there is no such file.</source>
        <translation>%1 no se puede abrir: no existe ese archivo.</translation>
    </message>
    <message numerus="yes">
        <source>Only %1 was opened: a window holds one table, so the other %n dropped files were not.</source>
        <translation>
            <numerusform>Solo se abrió %1: una ventana contiene una tabla, así que el otro archivo soltado no se abrió.</numerusform>
            <numerusform>Solo se abrió %1: una ventana contiene una tabla, así que los otros %n archivos soltados no se abrieron.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Re&amp;hacer</translation>
    </message>
    <message>
        <source>Recent &amp;files</source>
        <translation>Archivos &amp;recientes</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>&amp;Vaciar la lista</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Guardado.</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>¿Guardar los cambios en %1?</translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes, the last on %2 at %3). Restore them?</source>
        <translation>
            <numerusform>Quillmoor se cerró sin guardar el cambio en %1 (%n cambio, el %2 a las %3). ¿Restaurarlo?</numerusform>
            <numerusform>Quillmoor se cerró sin guardar los cambios en %1 (%n cambios, el último el %2 a las %3). ¿Restaurarlos?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes, the last on %2 at %3). The file has changed on disk since. Restore the changes onto the file as it is now?</source>
        <translation>
            <numerusform>Quillmoor se cerró sin guardar el cambio en %1 (%n cambio, el %2 a las %3). El archivo ha cambiado en el disco desde entonces. ¿Restaurar el cambio sobre el archivo tal como está ahora?</numerusform>
            <numerusform>Quillmoor se cerró sin guardar los cambios en %1 (%n cambios, el último el %2 a las %3). El archivo ha cambiado en el disco desde entonces. ¿Restaurar los cambios sobre el archivo tal como está ahora?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes, the last on %2 at %3), and the file is no longer there. Restore them into a new file?</source>
        <translation>
            <numerusform>Quillmoor se cerró sin guardar el cambio en %1 (%n cambio, el %2 a las %3), y el archivo ya no existe. ¿Restaurarlo en un archivo nuevo?</numerusform>
            <numerusform>Quillmoor se cerró sin guardar los cambios en %1 (%n cambios, el último el %2 a las %3), y el archivo ya no existe. ¿Restaurarlos en un archivo nuevo?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not the table those changes were made on: it has changed since. Restore them onto it as it is now?</source>
        <translation>%1 no es la tabla en la que se hicieron esos cambios: ha cambiado desde entonces. ¿Restaurarlos sobre ella tal como está ahora?</translation>
    </message>
    <message>
        <source>File (*.bin)</source>
        <translation>Archivo (*.bin)</translation>
    </message>
    <message>
        <source>Restore the changes into a new file</source>
        <translation>Restaurar los cambios en un archivo nuevo</translation>
    </message>
    <message>
        <source>The new file could not be written:</source>
        <translation>No se pudo escribir el archivo nuevo:</translation>
    </message>
    <message>
        <source>The changes to %1 were not restored; they are kept and offered again at the next start.</source>
        <translation>Los cambios en %1 no se restauraron; se conservan y se ofrecerán de nuevo en el próximo inicio.</translation>
    </message>
    <message>
        <source>These records of unsaved changes could not be read, and were kept aside:</source>
        <translation>Estos registros de cambios sin guardar no se pudieron leer y se apartaron:</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>Idi&amp;oma</translation>
    </message>
    <message>
        <source>&amp;The system&apos;s language</source>
        <translation>Idioma del &amp;sistema</translation>
    </message>
    <message>
        <source>The translation into %1 is missing, so Quillmoor is shown in English.</source>
        <translation>Falta la traducción al %1, así que Quillmoor se muestra en inglés.</translation>
    </message>
    <message>
        <source>
Exit code %1.</source>
        <translation>
Código de salida %1.</translation>
    </message>
    <message>
        <source>The expanded file was not found.</source>
        <translation>No se encontró el archivo descomprimido.</translation>
    </message>
    <message>
        <source>The expanded file could not be opened.</source>
        <translation>No se pudo abrir el archivo descomprimido.</translation>
    </message>
    <message>
        <source>This is not a relink table: its first signature is not 1.</source>
        <translation>No es una tabla de relink: su primera firma no es 1.</translation>
    </message>
    <message>
        <source>This is not a relink table: its second signature is not 8.</source>
        <translation>No es una tabla de relink: su segunda firma no es 8.</translation>
    </message>
    <message>
        <source>This is not a relink table: its data offset is not 32.</source>
        <translation>No es una tabla de relink: su desplazamiento de datos no es 32.</translation>
    </message>
    <message>
        <source>This is not a relink table: its third signature is not -16.</source>
        <translation>No es una tabla de relink: su tercera firma no es -16.</translation>
    </message>
    <message>
        <source>This is not a relink table: a reserved header field is not 0.</source>
        <translation>No es una tabla de relink: un campo reservado de la cabecera no es 0.</translation>
    </message>
    <message>
        <source>This is not a relink table: its record count is not positive.</source>
        <translation>No es una tabla de relink: su número de registros no es positivo.</translation>
    </message>
    <message>
        <source>This is not a relink table: its data size is not positive.</source>
        <translation>No es una tabla de relink: su tamaño de datos no es positivo.</translation>
    </message>
    <message>
        <source>The relink table holds no records.</source>
        <translation>La tabla de relink no contiene registros.</translation>
    </message>
    <message>
        <source>The relink table is incomplete: the file ends before its last record.</source>
        <translation>La tabla de relink está incompleta: el archivo termina antes de su último registro.</translation>
    </message>
    <message>
        <source>The relink table could not be read.</source>
        <translation>No se pudo leer la tabla de relink.</translation>
    </message>
    <message>
        <source>Add of ID %1</source>
        <translation>Añadir el ID %1</translation>
    </message>
    <message>
        <source>Edit of record %1</source>
        <translation>Edición del registro %1</translation>
    </message>
    <message numerus="yes">
        <source>Import of %1 changed and %n added records</source>
        <translation>
            <numerusform>Importación de registros: %1 cambiados, %n añadido</numerusform>
            <numerusform>Importación de registros: %1 cambiados, %n añadidos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be created.</source>
        <translation>No se puede crear %1.</translation>
    </message>
    <message>
        <source>%1 cannot be locked.</source>
        <translation>No se puede bloquear %1.</translation>
    </message>
    <message>
        <source>New ID</source>
        <translation>ID nuevo</translation>
    </message>
    <message>
        <source>Restored step</source>
        <translation>Paso restaurado</translation>
    </message>
    <message>
        <source>The table could not be compressed.</source>
        <translation>No se pudo comprimir la tabla.</translation>
    </message>
    <message>
        <source>Sounds cannot be played: the sound support is missing (%1).</source>
        <translation>No se pueden reproducir sonidos: falta el soporte de sonido (%1).</translation>
    </message>
    <message>
        <source>%1 is not this program&apos;s sound plugin</source>
        <translation>%1 no es el complemento de sonido de este programa</translation>
    </message>
    <message>
        <source>The commentary folder is not there any more: %1</source>
        <translation>La carpeta de comentarios ya no existe: %1</translation>
    </message>
    <message>
        <source>The commentary folder cannot be read: %1 (%2)</source>
        <translation>No se puede leer la carpeta de comentarios: %1 (%2)</translation>
    </message>
    <message>
        <source>There is no sound file %1 in the commentary folder.</source>
        <translation>No hay ningún archivo de sonido %1 en la carpeta de comentarios.</translation>
    </message>
    <message>
        <source>The sound file cannot be read: %1 (%2)</source>
        <translation>No se puede leer el archivo de sonido: %1 (%2)</translation>
    </message>
    <message>
        <source>The sound file is empty: %1</source>
        <translation>El archivo de sonido está vacío: %1</translation>
    </message>
    <message>
        <source>The sound file is too large to be a commentary sound: %1</source>
        <translation>El archivo de sonido es demasiado grande para ser un sonido de comentario: %1</translation>
    </message>
    <message>
        <source>The sound file is not ADX sound: %1</source>
        <translation>El archivo de sonido no es sonido ADX: %1</translation>
    </message>
    <message>
        <source>The sound file is damaged and cannot be played: %1</source>
        <translation>El archivo de sonido está dañado y no se puede reproducir: %1</translation>
    </message>
    <message>
        <source>The sound file is cut short and cannot be played: %1</source>
        <translation>El archivo de sonido está cortado y no se puede reproducir: %1</translation>
    </message>
    <message>
        <source>The sound file is too long to be a commentary sound: %1</source>
        <translation>El archivo de sonido es demasiado largo para ser un sonido de comentario: %1</translation>
    </message>
    <message>
        <source>The sound file holds no sound: %1</source>
        <translation>El archivo de sonido no contiene sonido: %1</translation>
    </message>
    <message>
        <source>The sound file could not be decoded: %1</source>
        <translation>No se pudo descodificar el archivo de sonido: %1</translation>
    </message>
    <message>
        <source>No sound output device was found, so %1 cannot be played.</source>
        <translation>No se encontró ningún dispositivo de salida de sonido, así que %1 no se puede reproducir.</translation>
    </message>
    <message>
        <source>The sound output could not play %1 (%2).</source>
        <translation>La salida de sonido no pudo reproducir %1 (%2).</translation>
    </message>
    <message>
        <source>no output device</source>
        <translation>no hay dispositivo de salida</translation>
    </message>
    <message numerus="yes">
        <source>the output device does not take %1 Hz, %n channels</source>
        <translation>
            <numerusform>el dispositivo de salida no acepta %1 Hz, %n canal</numerusform>
            <numerusform>el dispositivo de salida no acepta %1 Hz, %n canales</numerusform>
        </translation>
    </message>
    <message>
        <source>the output device refused the sound</source>
        <translation>el dispositivo de salida rechazó el sonido</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 1 MiB, so it was not read: Quillmoor starts with its defaults and keeps no settings of this run.</source>
        <translation>El archivo de configuración %1 ocupa más de 1 MiB, así que no se leyó: Quillmoor empieza con sus valores predeterminados y no guarda ninguna configuración de esta sesión.</translation>
    </message>
    <message>
        <source>Unnamed_1855 dt0f.img Portugal Brazilian Virson</source>
        <translation>Unnamed_1855 dt0f.img Portugués (Brasil)</translation>
    </message>
    <message>
        <source>dt00_b Portugal Brazilian Virson</source>
        <translation>dt00_b Portugués (Brasil)</translation>
    </message>
    <message>
        <source>Unnamed_1856 dt0f.img English Virson</source>
        <translation>Unnamed_1856 dt0f.img Inglés</translation>
    </message>
    <message>
        <source>dt00_e English Virson</source>
        <translation>dt00_e Inglés</translation>
    </message>
    <message>
        <source>Unnamed_1857 dt0f.img French Virson</source>
        <translation>Unnamed_1857 dt0f.img Francés</translation>
    </message>
    <message>
        <source>dt00_f French Virson</source>
        <translation>dt00_f Francés</translation>
    </message>
    <message>
        <source>Unnamed_1858 dt0f.img Germany Virson</source>
        <translation>Unnamed_1858 dt0f.img Alemán</translation>
    </message>
    <message>
        <source>dt00_g Germany Virson</source>
        <translation>dt00_g Alemán</translation>
    </message>
    <message>
        <source>Unnamed_1859 dt0f.img Greec Virson</source>
        <translation>Unnamed_1859 dt0f.img Griego</translation>
    </message>
    <message>
        <source>dt00_h Greec Virson</source>
        <translation>dt00_h Griego</translation>
    </message>
    <message>
        <source>Unnamed_1860 dt0f.img Italian Virson</source>
        <translation>Unnamed_1860 dt0f.img Italiano</translation>
    </message>
    <message>
        <source>dt00_i Italian Virson</source>
        <translation>dt00_i Italiano</translation>
    </message>
    <message>
        <source>Unnamed_1861 dt0f.img Japanese Virson</source>
        <translation>Unnamed_1861 dt0f.img Japonés</translation>
    </message>
    <message>
        <source>dt00_j Japanese Virson</source>
        <translation>dt00_j Japonés</translation>
    </message>
    <message>
        <source>Unnamed_1862 dt0f.img Spainsh Latin Virson</source>
        <translation>Unnamed_1862 dt0f.img Español (Latinoamérica)</translation>
    </message>
    <message>
        <source>dt00_m Spainsh Latin Virson</source>
        <translation>dt00_m Español (Latinoamérica)</translation>
    </message>
    <message>
        <source>Unnamed_1863 dt0f.img Portugal Virson</source>
        <translation>Unnamed_1863 dt0f.img Portugués</translation>
    </message>
    <message>
        <source>dt00_q Portugal Virson</source>
        <translation>dt00_q Portugués</translation>
    </message>
    <message>
        <source>Unnamed_1864 dt0f.img Spainsh Virson </source>
        <translation>Unnamed_1864 dt0f.img Español </translation>
    </message>
    <message>
        <source>dt00_s Spainsh Virson</source>
        <translation>dt00_s Español</translation>
    </message>
    <message>
        <source>Files no record uses</source>
        <translation>Archivos que ningún registro usa</translation>
    </message>
    <message>
        <source>Numbers with no file</source>
        <translation>Números sin archivo</translation>
    </message>
    <message>
        <source>Numbers two or more teams share</source>
        <translation>Números que comparten dos o más equipos</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>Archivo de sonido</translation>
    </message>
    <message>
        <source>Team IDs</source>
        <translation>ID de equipos</translation>
    </message>
    <message>
        <source>No commentary folder is chosen for this file.</source>
        <translation>No se ha elegido ninguna carpeta de comentarios para este archivo.</translation>
    </message>
    <message>
        <source>Listing %1…</source>
        <translation>Listando %1…</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n sound files</source>
        <translation>
            <numerusform>%1: %n archivo de sonido</numerusform>
            <numerusform>%1: %n archivos de sonido</numerusform>
        </translation>
    </message>
    <message>
        <source>Next free number: %1 (%2 is in the folder, no record uses it)</source>
        <translation>Siguiente número libre: %1 (%2 está en la carpeta, ningún registro lo usa)</translation>
    </message>
    <message>
        <source>Next free number: %1 (no record uses it; the folder has no %2)</source>
        <translation>Siguiente número libre: %1 (ningún registro lo usa; la carpeta no tiene %2)</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file.</source>
        <translation>Es una canalización con nombre, no un archivo.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>Es un dispositivo, no un archivo.</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>Es un socket, no un archivo.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>Another program has the file open.</source>
        <translation>Otro programa tiene el archivo abierto.</translation>
    </message>
    <message>
        <source>a quote inside a cell that does not start with one</source>
        <translation>unas comillas dentro de una celda que no empieza con ellas</translation>
    </message>
    <message>
        <source>a quoted cell is not closed</source>
        <translation>una celda entre comillas no está cerrada</translation>
    </message>
    <message>
        <source>text after the closing quote of a cell</source>
        <translation>texto después de las comillas de cierre de una celda</translation>
    </message>
    <message>
        <source>the header names no id column</source>
        <translation>la cabecera no nombra ninguna columna id</translation>
    </message>
    <message>
        <source>the row has no id</source>
        <translation>la fila no tiene id</translation>
    </message>
    <message>
        <source>the file is UTF-16 text that is cut or damaged; save it as UTF-8</source>
        <translation>el archivo es texto UTF-16 cortado o dañado; guárdelo como UTF-8</translation>
    </message>
    <message>
        <source>there is no header row</source>
        <translation>no hay fila de cabecera</translation>
    </message>
    <message>
        <source>The settings file %1 was not read: %2 Quillmoor starts with its defaults and keeps no settings of this run.</source>
        <translation>El archivo de configuración %1 no se leyó: %2 Quillmoor empieza con sus valores predeterminados y no guarda ninguna configuración de esta sesión.</translation>
    </message>
    <message>
        <source>The translation into %1 is damaged, so Quillmoor is shown in English.</source>
        <translation>La traducción al %1 está dañada, así que Quillmoor se muestra en inglés.</translation>
    </message>
    <message>
        <source>Nothing was pasted: the cell that starts &quot;%1…&quot; is too long to be a value (%2 of the record of ID %3).</source>
        <translation>No se pegó nada: la celda que empieza por «%1…» es demasiado larga para ser un valor (%2 del registro del ID %3).</translation>
    </message>
    <message>
        <source>Discard All</source>
        <translation>Descartar todo</translation>
    </message>
    <message>
        <source>Quillmoor closed without saving changes to several tables:
%1
Restore the changes to %2 into this window? The others are kept and offered again at the next start.</source>
        <translation>Quillmoor se cerró sin guardar los cambios en varias tablas:
%1
¿Restaurar los cambios en %2 en esta ventana? Los demás se conservan y se ofrecerán de nuevo en el próximo inicio.</translation>
    </message>
    <message>
        <source>%1 (last change on %2 at %3)</source>
        <translation>%1 (último cambio el %2 a las %3)</translation>
    </message>
    <message numerus="yes">
        <source>(%n more)</source>
        <translation>
            <numerusform>(%n más)</numerusform>
            <numerusform>(%n más)</numerusform>
        </translation>
    </message>
    <message>
        <source>The unsaved changes to these files are being restored in another window:</source>
        <translation>Los cambios sin guardar en estos archivos se están restaurando en otra ventana:</translation>
    </message>
    <message>
        <source>Unsaved changes are not protected against a crash: %1</source>
        <translation>Los cambios sin guardar no están protegidos frente a un cierre inesperado: %1</translation>
    </message>
    <message>
        <source>ID %1: record not in the table</source>
        <translation>ID %1: el registro no está en la tabla</translation>
    </message>
    <message>
        <source>add ID %1: the table already has a record of this ID</source>
        <translation>añadir el ID %1: la tabla ya tiene un registro de este ID</translation>
    </message>
    <message>
        <source>remove ID %1: the record is not the last in the table</source>
        <translation>quitar el ID %1: el registro no es el último de la tabla</translation>
    </message>
    <message>
        <source>Not listed here: %1</source>
        <translation>No se muestran aquí: %1</translation>
    </message>
    <message>
        <source>These changes to %1 do not fit the table as it is now:

%2

Restore the other changes without them?</source>
        <translation>Estos cambios en %1 no encajan con la tabla tal como está ahora:

%2

¿Restaurar los demás cambios sin ellos?</translation>
    </message>
    <message>
        <source>None of the changes to %1 fit the table as it is now:

%2</source>
        <translation>Ninguno de los cambios en %1 encaja con la tabla tal como está ahora:

%2</translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes). Restore them?</source>
        <translation>
            <numerusform>Quillmoor se cerró sin guardar el cambio en %1 (%n cambio). ¿Restaurarlo?</numerusform>
            <numerusform>Quillmoor se cerró sin guardar los cambios en %1 (%n cambios). ¿Restaurarlos?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes). The file has changed on disk since. Restore the changes onto the file as it is now?</source>
        <translation>
            <numerusform>Quillmoor se cerró sin guardar el cambio en %1 (%n cambio). El archivo ha cambiado en el disco desde entonces. ¿Restaurar el cambio sobre el archivo tal como está ahora?</numerusform>
            <numerusform>Quillmoor se cerró sin guardar los cambios en %1 (%n cambios). El archivo ha cambiado en el disco desde entonces. ¿Restaurar los cambios sobre el archivo tal como está ahora?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes), and the file is no longer there. Restore them into a new file?</source>
        <translation>
            <numerusform>Quillmoor se cerró sin guardar el cambio en %1 (%n cambio), y el archivo ya no existe. ¿Restaurarlo en un archivo nuevo?</numerusform>
            <numerusform>Quillmoor se cerró sin guardar los cambios en %1 (%n cambios), y el archivo ya no existe. ¿Restaurarlos en un archivo nuevo?</numerusform>
        </translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Equipos</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Search teams</source>
        <translation>Buscar equipos</translation>
    </message>
    <message>
        <source>Decorative picture</source>
        <translation>Imagen decorativa</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Changes to import</source>
        <translation>Cambios que se importarán</translation>
    </message>
    <message>
        <source>%1 opened.</source>
        <translation>%1 abierto.</translation>
    </message>
    <message>
        <source>Only a whole number from -32768 to 32767 fits here.</source>
        <translation>Aquí solo cabe un número entero de -32768 a 32767.</translation>
    </message>
    <message>
        <source>This file was not added to the merge:</source>
        <translation>Este archivo no se añadió a la combinación:</translation>
    </message>
    <message>
        <source>It could not be read as a relink table:</source>
        <translation>No se pudo leer como tabla de relink:</translation>
    </message>
    <message>
        <source>It is neither a relink table nor a CSV patch (as a patch, line %1: %2).</source>
        <translation>No es ni una tabla de relink ni un parche CSV (como parche, línea %1: %2).</translation>
    </message>
    <message>
        <source>Its records are %1 bytes long, not the 48 bytes of a relink table.</source>
        <translation>Sus registros tienen %1 bytes, no los 48 bytes de una tabla de relink.</translation>
    </message>
    <message>
        <source>Its header does not give records of 48 bytes (data size %1, record count %2).</source>
        <translation>Su cabecera no da registros de 48 bytes (tamaño de datos %1, número de registros %2).</translation>
    </message>
    <message>
        <source>The patch names columns of no field a merge takes: %1.</source>
        <translation>El parche nombra columnas que no son de ningún campo que combine: %1.</translation>
    </message>
    <message>
        <source>It is the open table&apos;s own file.</source>
        <translation>Es el propio archivo de la tabla abierta.</translation>
    </message>
    <message>
        <source>It is already in the merge, as %1.</source>
        <translation>Ya está en la combinación, como %1.</translation>
    </message>
    <message>
        <source>The merge holds as many mods as it can.</source>
        <translation>La combinación ya tiene tantos mods como admite.</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Presente</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Sin cambios</translation>
    </message>
    <message>
        <source>Taken from one mod</source>
        <translation>Tomado de un mod</translation>
    </message>
    <message>
        <source>Agreeing</source>
        <translation>Coincidente</translation>
    </message>
    <message>
        <source>Conflict</source>
        <translation>Conflicto</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Añadido</translation>
    </message>
    <message>
        <source>Dropped</source>
        <translation>Eliminado</translation>
    </message>
    <message>
        <source>Conflict, not settled yet</source>
        <translation>Conflicto, aún sin resolver</translation>
    </message>
    <message>
        <source>Conflict, settled by your choice</source>
        <translation>Conflicto, resuelto por su elección</translation>
    </message>
    <message>
        <source>Merge Mods...</source>
        <translation>Combinar mods...</translation>
    </message>
    <message>
        <source>Merge Mods - Quillmoor</source>
        <translation>Combinar mods - Quillmoor</translation>
    </message>
    <message>
        <source>Choose a mod to merge into the table</source>
        <translation>Elija un mod para combinarlo con la tabla</translation>
    </message>
    <message>
        <source>Relink tables and CSV patches (*.bin *.csv)</source>
        <translation>Tablas de relink y parches CSV (*.bin *.csv)</translation>
    </message>
    <message>
        <source>No mod was chosen, so nothing was merged.</source>
        <translation>No se eligió ningún mod, así que no se combinó nada.</translation>
    </message>
    <message>
        <source>Conflicts only</source>
        <translation>Solo conflictos</translation>
    </message>
    <message>
        <source>Enter takes the cell&apos;s value. Ctrl+1 to Ctrl+9 take that mod&apos;s records for the selected rows, Ctrl+0 the base&apos;s; Ctrl+Shift+1 to Ctrl+Shift+9 let that mod win everywhere. Ctrl+Z takes back a choice.</source>
        <translation>Intro toma el valor de la celda. Ctrl+1 a Ctrl+9 toman los registros de ese mod para las filas seleccionadas, Ctrl+0 los de la base; Ctrl+Mayús+1 a Ctrl+Mayús+9 hacen que ese mod gane en todas partes. Ctrl+Z deshace una elección.</translation>
    </message>
    <message>
        <source>%1 holds the table&apos;s records, so it changes nothing.</source>
        <translation>%1 contiene los registros de la tabla, así que no cambia nada.</translation>
    </message>
    <message>
        <source>Add Mod...</source>
        <translation>Añadir mod...</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Take Back the Last Choice</source>
        <translation>Deshacer la última elección</translation>
    </message>
    <message>
        <source>The merged table is the table as it is, so nothing was changed.</source>
        <translation>La tabla combinada es la tabla tal como está, así que no se cambió nada.</translation>
    </message>
    <message>
        <source>The table changed while the merge window was open, so nothing was applied. Merge the mods again to see them over the table as it is now.</source>
        <translation>La tabla cambió mientras la ventana de combinación estaba abierta, así que no se aplicó nada. Combine los mods de nuevo para verlos sobre la tabla tal como está ahora.</translation>
    </message>
    <message numerus="yes">
        <source>Merge of %n mod(s)</source>
        <translation>
            <numerusform>Combinación de %n mod</numerusform>
            <numerusform>Combinación de %n mods</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conflict(s) left</source>
        <translation>
            <numerusform>Queda %n conflicto</numerusform>
            <numerusform>Quedan %n conflictos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be added: the file is not there any more.</source>
        <translation>No se puede añadir %1: el archivo ya no existe.</translation>
    </message>
    <message>
        <source>%1 cannot be added: the file cannot be read (%2).</source>
        <translation>No se puede añadir %1: el archivo no se puede leer (%2).</translation>
    </message>
    <message>
        <source>%1 cannot be added: the file is too large for a commentary sound.</source>
        <translation>No se puede añadir %1: el archivo es demasiado grande para un sonido de comentario.</translation>
    </message>
    <message>
        <source>%1 cannot be added: it is not a WAV, FLAC, Ogg Vorbis or Opus, or MP3 sound.</source>
        <translation>No se puede añadir %1: no es un sonido WAV, FLAC, Ogg Vorbis u Opus, ni MP3.</translation>
    </message>
    <message>
        <source>%1 cannot be added: the sound in it is damaged.</source>
        <translation>No se puede añadir %1: el sonido que contiene está dañado.</translation>
    </message>
    <message>
        <source>%1 cannot be added: it lasts longer than a minute.</source>
        <translation>No se puede añadir %1: dura más de un minuto.</translation>
    </message>
    <message>
        <source>%1 cannot be added: it holds no sound, or silence only.</source>
        <translation>No se puede añadir %1: no contiene sonido, o solo silencio.</translation>
    </message>
    <message>
        <source>%1 cannot be added: the commentary folder is not there any more: %2</source>
        <translation>No se puede añadir %1: la carpeta de comentarios ya no existe: %2</translation>
    </message>
    <message>
        <source>%1 cannot be added: the commentary folder cannot be read (%2).</source>
        <translation>No se puede añadir %1: la carpeta de comentarios no se puede leer (%2).</translation>
    </message>
    <message>
        <source>%1 cannot be added: no sample rate was chosen for the folder.</source>
        <translation>No se puede añadir %1: no se eligió ninguna frecuencia de muestreo para la carpeta.</translation>
    </message>
    <message>
        <source>%1 cannot be added: commentary sounds take no such sample rate or channels.</source>
        <translation>No se puede añadir %1: los sonidos de comentario no admiten esa frecuencia de muestreo ni esos canales.</translation>
    </message>
    <message>
        <source>%1 cannot be added: the number is not a sound number.</source>
        <translation>No se puede añadir %1: el número no es un número de sonido.</translation>
    </message>
    <message>
        <source>%1 cannot be added: the folder already has %2.</source>
        <translation>No se puede añadir %1: la carpeta ya tiene %2.</translation>
    </message>
    <message>
        <source>%1 cannot be added: a record already names that number.</source>
        <translation>No se puede añadir %1: un registro ya usa ese número.</translation>
    </message>
    <message>
        <source>%1 cannot be added: every sound number is taken.</source>
        <translation>No se puede añadir %1: todos los números de sonido están ocupados.</translation>
    </message>
    <message>
        <source>%1 cannot be added: it could not be encoded as a commentary sound.</source>
        <translation>No se puede añadir %1: no se pudo codificar como sonido de comentario.</translation>
    </message>
    <message>
        <source>%1 cannot be added: the commentary folder is read-only: %2</source>
        <translation>No se puede añadir %1: la carpeta de comentarios es de solo lectura: %2</translation>
    </message>
    <message>
        <source>%1 cannot be added: the disk of the commentary folder is full: %2</source>
        <translation>No se puede añadir %1: el disco de la carpeta de comentarios está lleno: %2</translation>
    </message>
    <message>
        <source>%1 cannot be added: the new sound file could not be written (%2).</source>
        <translation>No se puede añadir %1: no se pudo escribir el nuevo archivo de sonido (%2).</translation>
    </message>
    <message>
        <source>%1 cannot be added: the sound support refused it.</source>
        <translation>No se puede añadir %1: el soporte de sonido lo rechazó.</translation>
    </message>
    <message>
        <source>Add Sound…</source>
        <translation>Añadir sonido…</translation>
    </message>
    <message>
        <source>Add Sound</source>
        <translation>Añadir sonido</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.flac *.ogg *.opus *.mp3)</source>
        <translation>Archivos de sonido (*.wav *.flac *.ogg *.opus *.mp3)</translation>
    </message>
    <message>
        <source>Sounds cannot be added: the sound support is missing (%1).</source>
        <translation>No se pueden añadir sonidos: falta el soporte de sonido (%1).</translation>
    </message>
    <message>
        <source>%1 is in the commentary folder now.</source>
        <translation>%1 ya está en la carpeta de comentarios.</translation>
    </message>
    <message>
        <source>Sound:</source>
        <translation>Sonido:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Número:</translation>
    </message>
    <message>
        <source>Written as:</source>
        <translation>Se escribirá como:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Estéreo</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>%1, %2, as the folder&apos;s sounds</source>
        <translation>%1, %2, como los sonidos de la carpeta</translation>
    </message>
    <message>
        <source>The folder has no sound to take the format from: choose one.</source>
        <translation>La carpeta no tiene ningún sonido del que tomar el formato: elija uno.</translation>
    </message>
    <message>
        <source>Trim the silence at the start and the end</source>
        <translation>Recortar el silencio al principio y al final</translation>
    </message>
    <message>
        <source>Match the loudness of the folder&apos;s sounds</source>
        <translation>Igualar la sonoridad a la de los sonidos de la carpeta</translation>
    </message>
    <message>
        <source>Fade in and out</source>
        <translation>Fundido de entrada y de salida</translation>
    </message>
    <message>
        <source>The folder already has %1.</source>
        <translation>La carpeta ya tiene %1.</translation>
    </message>
    <message>
        <source>A record already names %1, but the folder has no %2. Give this sound that number?</source>
        <translation>Un registro ya usa %1, pero la carpeta no tiene %2. ¿Dar ese número a este sonido?</translation>
    </message>
    <message>
        <source>Waveform of the sound</source>
        <translation>Forma de onda del sonido</translation>
    </message>
    <message>
        <source>Sound number</source>
        <translation>Número de sonido</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Frecuencia de muestreo</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>The input file is empty.</source>
        <translation>El archivo de entrada está vacío.</translation>
    </message>
    <message>
        <source>The input is neither a compressed relink table nor a zlib stream.</source>
        <translation>La entrada no es ni una tabla de relink comprimida ni un flujo zlib.</translation>
    </message>
    <message>
        <source>The input ends inside its 16-byte container header.</source>
        <translation>La entrada termina dentro de su cabecera de contenedor de 16 bytes.</translation>
    </message>
    <message>
        <source>The header claims an expanded size above the 64 MiB limit.</source>
        <translation>La cabecera indica un tamaño descomprimido superior al límite de 64 MiB.</translation>
    </message>
    <message>
        <source>The zlib stream is damaged.</source>
        <translation>El flujo zlib está dañado.</translation>
    </message>
    <message>
        <source>The zlib stream ends early.</source>
        <translation>El flujo zlib termina antes de tiempo.</translation>
    </message>
    <message>
        <source>The zlib stream is longer than the header says.</source>
        <translation>El flujo zlib es más largo de lo que indica la cabecera.</translation>
    </message>
    <message>
        <source>The expanded length differs from the header.</source>
        <translation>La longitud descomprimida no coincide con la cabecera.</translation>
    </message>
    <message>
        <source>The expanded data exceeds the 64 MiB limit.</source>
        <translation>Los datos descomprimidos superan el límite de 64 MiB.</translation>
    </message>
    <message>
        <source>The input file is too large.</source>
        <translation>El archivo de entrada es demasiado grande.</translation>
    </message>
    <message>
        <source>The input file cannot be read.</source>
        <translation>No se puede leer el archivo de entrada.</translation>
    </message>
    <message>
        <source>The old output file cannot be removed.</source>
        <translation>No se puede eliminar el archivo de salida anterior.</translation>
    </message>
    <message>
        <source>The output file cannot be written.</source>
        <translation>No se puede escribir el archivo de salida.</translation>
    </message>
    <message>
        <source>The compression failed.</source>
        <translation>La compresión falló.</translation>
    </message>
    <message>
        <source>The zlib inflater failed.</source>
        <translation>El descompresor zlib falló.</translation>
    </message>
    <message>
        <source>There was not enough memory.</source>
        <translation>No había memoria suficiente.</translation>
    </message>
    <message>
        <source>The tool failed unexpectedly.</source>
        <translation>La herramienta falló de forma inesperada.</translation>
    </message>
    <message>
        <source>Edits the commentary relink table of a compressed relink file.</source>
        <translation>Edita la tabla de relink de los comentarios de un archivo de relink comprimido.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version.</source>
        <translation>Muestra la versión del programa.</translation>
    </message>
    <message>
        <source>The relink file to open at start.</source>
        <translation>El archivo de relink que se abre al inicio.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[archivo]</translation>
    </message>
    <message>
        <source>the column %1 stands twice</source>
        <translation>la columna %1 aparece dos veces</translation>
    </message>
    <message>
        <source>status %1 is neither a 16-bit integer nor national, nationals or club</source>
        <translation>status %1 no es un entero de 16 bits ni national, nationals o club</translation>
    </message>
    <message>
        <source>%1 %2 is not a 16-bit integer</source>
        <translation>%1 %2 no es un entero de 16 bits</translation>
    </message>
    <message>
        <source>id %1 is not a whole number</source>
        <translation>id %1 no es un número entero</translation>
    </message>
    <message>
        <source>id %1 is outside 1..32767</source>
        <translation>id %1 está fuera de 1..32767</translation>
    </message>
    <message numerus="yes">
        <source>the row has %n cells, the header %1</source>
        <translation>
            <numerusform>la fila tiene %n celda, la cabecera %1</numerusform>
            <numerusform>la fila tiene %n celdas, la cabecera %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmoor-cli</name>
    <message>
        <source>%1 %2 is not a 16-bit integer</source>
        <translation>%1 %2 no es un entero de 16 bits</translation>
    </message>
    <message>
        <source>%1 (see quillmoor-cli --help)</source>
        <translation>%1 (consulte quillmoor-cli --help)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1 cannot be given together with %2</source>
        <translation>%1 no puede indicarse junto con %2</translation>
    </message>
    <message>
        <source>%1 cannot take the value %2</source>
        <translation>%1 no admite el valor %2</translation>
    </message>
    <message>
        <source>%1 is required</source>
        <translation>%1 es obligatorio</translation>
    </message>
    <message>
        <source>%1 needs %2 too</source>
        <translation>%1 necesita también %2</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 no admite ningún valor</translation>
    </message>
    <message>
        <source>%1 was given the wrong number of values</source>
        <translation>%1 recibió un número de valores incorrecto</translation>
    </message>
    <message>
        <source>%2 cannot take the value %1</source>
        <translation>%2 no admite el valor %1</translation>
    </message>
    <message>
        <source>--prefer %1 names none of the mods</source>
        <translation>--prefer %1 no nombra ninguno de los mods</translation>
    </message>
    <message>
        <source>Apply a CSV patch to each FILE: every file is read and every row checked before any file is replaced.</source>
        <translation>Aplicar un parche CSV a cada FILE: se lee cada archivo y se comprueba cada fila antes de reemplazar ningún archivo.</translation>
    </message>
    <message>
        <source>Display program version information and exit</source>
        <translation>Mostrar la versión del programa y salir</translation>
    </message>
    <message>
        <source>Excludes</source>
        <extracomment>In --help, before the options an option cannot be given with; a colon follows.</extracomment>
        <translation>Excluye</translation>
    </message>
    <message>
        <source>List the sound files of FOLDER that do not decode, with the reason; exit 0 when every one decodes, 1 when some do not.</source>
        <translation>Listar los archivos de sonido de FOLDER que no se decodifican, con el motivo; sale con 0 cuando todos se decodifican y con 1 cuando alguno no.</translation>
    </message>
    <message>
        <source>Make an audio file (WAV, FLAC, Ogg Vorbis or Opus, MP3) into a commentary sound of FOLDER, at the rate and channels of its sounds, and print the number it takes.</source>
        <translation>Convertir un archivo de audio (WAV, FLAC, Ogg Vorbis u Opus, MP3) en un sonido de comentario de FOLDER, con la frecuencia y los canales de sus sonidos, y mostrar el número que recibe.</translation>
    </message>
    <message>
        <source>Make commentary sounds and check a commentary folder.</source>
        <translation>Crear sonidos de comentario y comprobar una carpeta de comentarios.</translation>
    </message>
    <message>
        <source>Merge MODs (relink tables or CSV patches) over the BASE table, three-way and field by field; exit 3, writing nothing, when conflicts are left unsettled.</source>
        <translation>Combinar los MOD (tablas de relink o parches CSV) sobre la tabla BASE, a tres bandas y campo por campo; sale con 3, sin escribir nada, si quedan conflictos sin resolver.</translation>
    </message>
    <message>
        <source>Needs</source>
        <extracomment>In --help, before the options an option needs; a colon follows.</extracomment>
        <translation>Necesita</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <extracomment>In --help&apos;s usage line: where the options go.</extracomment>
        <translation>OPCIONES</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Positionals</source>
        <extracomment>A heading of --help, followed by a colon: the arguments named by their place.</extracomment>
        <translation>Argumentos</translation>
    </message>
    <message>
        <source>Print the records as an aligned table.</source>
        <translation>Mostrar los registros como una tabla alineada.</translation>
    </message>
    <message>
        <source>Print the records that differ, field by field; exit 0 when the tables are equal, 1 when they differ.</source>
        <translation>Mostrar los registros que difieren, campo por campo; código de salida 0 si las tablas son iguales, 1 si difieren.</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>Mostrar esta ayuda y salir</translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <extracomment>In --help, after an option that must be given.</extracomment>
        <translation>OBLIGATORIO</translation>
    </message>
    <message>
        <source>SUBCOMMAND</source>
        <extracomment>In --help&apos;s usage line: where the command goes.</extracomment>
        <translation>SUBCOMANDO</translation>
    </message>
    <message>
        <source>SUBCOMMANDS</source>
        <extracomment>In --help&apos;s usage line: where the commands go.</extracomment>
        <translation>SUBCOMANDOS</translation>
    </message>
    <message>
        <source>Set one ID&apos;s values in each FILE, as a one-row patch would.</source>
        <translation>Fijar los valores de un ID en cada FILE, como lo haría un parche de una fila.</translation>
    </message>
    <message>
        <source>Shows, exports, patches and compares relink tables: the game&apos;s compressed container, a bare zlib stream or an expanded table, each written back in the form it was read.</source>
        <translation>Muestra, exporta, parchea y compara tablas de relink: el contenedor comprimido del juego, un flujo zlib simple o una tabla descomprimida, cada una escrita de nuevo en la forma en que se leyó.</translation>
    </message>
    <message>
        <source>Subcommands</source>
        <translation>Subcomandos</translation>
    </message>
    <message>
        <source>TEXT</source>
        <extracomment>In --help, the kind of a value: any text, such as a file&apos;s name.</extracomment>
        <translation>TEXTO</translation>
    </message>
    <message>
        <source>The expanded file could not be opened.</source>
        <translation>No se pudo abrir el archivo descomprimido.</translation>
    </message>
    <message>
        <source>The expanded file was not found.</source>
        <translation>No se encontró el archivo descomprimido.</translation>
    </message>
    <message>
        <source>The relink table could not be read.</source>
        <translation>No se pudo leer la tabla de relink.</translation>
    </message>
    <message>
        <source>The relink table holds no records.</source>
        <translation>La tabla de relink no contiene registros.</translation>
    </message>
    <message>
        <source>The relink table is incomplete: the file ends before its last record.</source>
        <translation>La tabla de relink está incompleta: el archivo termina antes de su último registro.</translation>
    </message>
    <message>
        <source>This is not a relink table: a reserved header field is not 0.</source>
        <translation>No es una tabla de relink: un campo reservado de la cabecera no es 0.</translation>
    </message>
    <message>
        <source>This is not a relink table: its data offset is not 32.</source>
        <translation>No es una tabla de relink: su desplazamiento de datos no es 32.</translation>
    </message>
    <message>
        <source>This is not a relink table: its data size is not positive.</source>
        <translation>No es una tabla de relink: su tamaño de datos no es positivo.</translation>
    </message>
    <message>
        <source>This is not a relink table: its first signature is not 1.</source>
        <translation>No es una tabla de relink: su primera firma no es 1.</translation>
    </message>
    <message>
        <source>This is not a relink table: its record count is not positive.</source>
        <translation>No es una tabla de relink: su número de registros no es positivo.</translation>
    </message>
    <message>
        <source>This is not a relink table: its second signature is not 8.</source>
        <translation>No es una tabla de relink: su segunda firma no es 8.</translation>
    </message>
    <message>
        <source>This is not a relink table: its third signature is not -16.</source>
        <translation>No es una tabla de relink: su tercera firma no es -16.</translation>
    </message>
    <message>
        <source>Usage</source>
        <extracomment>A heading of --help, followed by a colon.</extracomment>
        <translation>Uso</translation>
    </message>
    <message>
        <source>Write the table as CSV, on standard output by default.</source>
        <translation>Escribir la tabla como CSV, en la salida estándar por defecto.</translation>
    </message>
    <message>
        <source>a command is required</source>
        <translation>se necesita un comando</translation>
    </message>
    <message>
        <source>a number, or national, nationals or club</source>
        <translation>un número, o national, nationals o club</translation>
    </message>
    <message>
        <source>a quote inside a cell that does not start with one</source>
        <translation>unas comillas dentro de una celda que no empieza con ellas</translation>
    </message>
    <message>
        <source>a quoted cell is not closed</source>
        <translation>una celda entre comillas no está cerrada</translation>
    </message>
    <message>
        <source>an argument was not expected: %1</source>
        <translation>no se esperaba un argumento: %1</translation>
    </message>
    <message>
        <source>another program has the file open</source>
        <translation>otro programa tiene el archivo abierto</translation>
    </message>
    <message>
        <source>arguments were not expected: %1</source>
        <translation>no se esperaban argumentos: %1</translation>
    </message>
    <message>
        <source>every number from 0 to 32767 is taken</source>
        <translation>todos los números de 0 a 32767 están ocupados</translation>
    </message>
    <message>
        <source>id %1 is not a whole number</source>
        <translation>id %1 no es un número entero</translation>
    </message>
    <message>
        <source>id %1 is outside 1..32767</source>
        <translation>id %1 está fuera de 1..32767</translation>
    </message>
    <message>
        <source>it holds the base&apos;s records, so it changes nothing</source>
        <translation>contiene los registros de la base, así que no cambia nada</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>it is a file this merge reads</source>
        <translation>es un archivo que esta combinación lee</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>es una canalización con nombre, no un archivo</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es un socket, no un archivo</translation>
    </message>
    <message>
        <source>it is a table this export reads</source>
        <translation>es una tabla que esta exportación lee</translation>
    </message>
    <message>
        <source>it is neither a relink table nor a CSV patch (as a patch, line %1: %2)</source>
        <translation>no es ni una tabla de relink ni un parche CSV (como parche, línea %1: %2)</translation>
    </message>
    <message>
        <source>it is no sound that can be read (WAV, FLAC, Ogg Vorbis or Opus, MP3)</source>
        <translation>no es un sonido que se pueda leer (WAV, FLAC, Ogg Vorbis u Opus, MP3)</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is the base this merge reads; --in-place writes over it</source>
        <translation>es la base que esta combinación lee; --in-place escribe sobre ella</translation>
    </message>
    <message>
        <source>it is the merged table&apos;s file</source>
        <translation>es el archivo de la tabla combinada</translation>
    </message>
    <message>
        <source>it is the same file as %1</source>
        <translation>es el mismo archivo que %1</translation>
    </message>
    <message>
        <source>its folder cannot be read: %1</source>
        <translation>no se puede leer su carpeta: %1</translation>
    </message>
    <message>
        <source>its folder cannot be written to: %1</source>
        <translation>no se puede escribir en su carpeta: %1</translation>
    </message>
    <message>
        <source>its header does not give 48-byte records (data size %1, record count %2)</source>
        <translation>su cabecera no da registros de 48 bytes (tamaño de datos %1, número de registros %2)</translation>
    </message>
    <message>
        <source>keep the silence before and after the sound</source>
        <translation>conservar el silencio antes y después del sonido</translation>
    </message>
    <message>
        <source>keep the sound&apos;s own loudness instead of matching the folder&apos;s</source>
        <translation>conservar la sonoridad propia del sonido en lugar de igualarla a la de la carpeta</translation>
    </message>
    <message>
        <source>merge needs -o FILE, --in-place or --dry-run</source>
        <translation>merge necesita -o FILE, --in-place o --dry-run</translation>
    </message>
    <message>
        <source>merge needs at least one mod</source>
        <translation>merge necesita al menos un mod</translation>
    </message>
    <message>
        <source>no file was changed</source>
        <translation>no se cambió ningún archivo</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>no hay memoria suficiente</translation>
    </message>
    <message>
        <source>number %1 is taken by a record</source>
        <translation>el número %1 lo ocupa un registro</translation>
    </message>
    <message>
        <source>number %1 is taken: the folder has %2</source>
        <translation>el número %1 está ocupado: la carpeta tiene %2</translation>
    </message>
    <message>
        <source>only the records that differ from ORIGINAL at the same position, and those beyond its count</source>
        <translation>solo los registros que difieren de ORIGINAL en la misma posición, y los que pasan de su número</translation>
    </message>
    <message>
        <source>print the changes and write nothing</source>
        <translation>mostrar los cambios sin escribir nada</translation>
    </message>
    <message>
        <source>print the conflicts and write nothing</source>
        <translation>mostrar los conflictos sin escribir nada</translation>
    </message>
    <message>
        <source>replace a file that has other names (hard links) too; the other names keep the old table</source>
        <translation>reemplazar también un archivo que tiene otros nombres (vínculos físicos); los demás nombres conservan la tabla anterior</translation>
    </message>
    <message>
        <source>replaced: %1; not replaced: %2</source>
        <translation>reemplazados: %1; no reemplazados: %2</translation>
    </message>
    <message>
        <source>settle each conflict MOD takes part in by its value; may be given again for the next preference</source>
        <translation>resolver cada conflicto en que participa MOD con su valor; puede repetirse para la siguiente preferencia</translation>
    </message>
    <message>
        <source>settle the other conflicts by the last mod that takes part in each</source>
        <translation>resolver los demás conflictos con el último mod que participa en cada uno</translation>
    </message>
    <message>
        <source>status %1 is neither a 16-bit integer nor national, nationals or club</source>
        <translation>status %1 no es un entero de 16 bits ni national, nationals o club</translation>
    </message>
    <message>
        <source>text after the closing quote of a cell</source>
        <translation>texto después de las comillas de cierre de una celda</translation>
    </message>
    <message>
        <source>the CSV patch</source>
        <translation>el parche CSV</translation>
    </message>
    <message>
        <source>the audio file</source>
        <translation>el archivo de audio</translation>
    </message>
    <message>
        <source>the column %1 stands twice</source>
        <translation>la columna %1 aparece dos veces</translation>
    </message>
    <message>
        <source>the commentary folder</source>
        <translation>la carpeta de comentarios</translation>
    </message>
    <message>
        <source>the decoding library failed on the sound</source>
        <translation>la biblioteca de decodificación falló con el sonido</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>no se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>the file is UTF-16 text that is cut or damaged; save it as UTF-8</source>
        <translation>el archivo es texto UTF-16 cortado o dañado; guárdelo como UTF-8</translation>
    </message>
    <message>
        <source>the file is mounted over its folder&apos;s disk, so a new file cannot be renamed over it</source>
        <translation>el archivo está montado sobre el disco de su carpeta, así que no se puede renombrar un archivo nuevo sobre él</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>the file is too large for a sound (more than 48 MiB)</source>
        <translation>el archivo es demasiado grande para un sonido (más de 48 MiB)</translation>
    </message>
    <message>
        <source>the first relink table file</source>
        <translation>el primer archivo de tabla de relink</translation>
    </message>
    <message>
        <source>the first sound&apos;s number</source>
        <translation>el número del primer sonido</translation>
    </message>
    <message>
        <source>the folder cannot be read: %1</source>
        <translation>no se puede leer la carpeta: %1</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <source>the folder has no ADX sound to take the rate and channels from</source>
        <translation>la carpeta no tiene ningún sonido ADX del que tomar la frecuencia y los canales</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>la carpeta es de solo lectura</translation>
    </message>
    <message>
        <source>the folder&apos;s sounds have a rate or channel count that ADX does not take</source>
        <translation>los sonidos de la carpeta tienen una frecuencia o un número de canales que ADX no admite</translation>
    </message>
    <message>
        <source>the header names no id column</source>
        <translation>la cabecera no nombra ninguna columna id</translation>
    </message>
    <message>
        <source>the link leads to no file: %1</source>
        <translation>el enlace no lleva a ningún archivo: %1</translation>
    </message>
    <message>
        <source>the mods: relink tables or CSV patches, in order</source>
        <translation>los mods: tablas de relink o parches CSV, en orden</translation>
    </message>
    <message>
        <source>the number must be 0 to 32767</source>
        <translation>el número debe estar entre 0 y 32767</translation>
    </message>
    <message>
        <source>the number to take, 0 to 32767; by default the smallest that no sound of the folder has</source>
        <translation>el número que tomar, de 0 a 32767; por defecto, el menor que no tiene ningún sonido de la carpeta</translation>
    </message>
    <message>
        <source>the patch names columns of no field a merge takes: %1</source>
        <translation>el parche nombra columnas que no son ningún campo de una combinación: %1</translation>
    </message>
    <message>
        <source>the relink table file</source>
        <translation>el archivo de la tabla de relink</translation>
    </message>
    <message>
        <source>the relink table files</source>
        <translation>los archivos de tablas de relink</translation>
    </message>
    <message>
        <source>the row has no id</source>
        <translation>la fila no tiene id</translation>
    </message>
    <message>
        <source>the second relink table file</source>
        <translation>el segundo archivo de tabla de relink</translation>
    </message>
    <message>
        <source>the second-name sound&apos;s number</source>
        <translation>el número del sonido del segundo nombre</translation>
    </message>
    <message>
        <source>the sound could not be encoded as ADX</source>
        <translation>no se pudo codificar el sonido como ADX</translation>
    </message>
    <message>
        <source>the sound could not be written: %1</source>
        <translation>no se pudo escribir el sonido: %1</translation>
    </message>
    <message>
        <source>the sound has no samples, or is silent throughout</source>
        <translation>el sonido no tiene muestras o es silencio de principio a fin</translation>
    </message>
    <message>
        <source>the sound is damaged: it does not decode</source>
        <translation>el sonido está dañado: no se decodifica</translation>
    </message>
    <message>
        <source>the sound is longer than 60 seconds</source>
        <translation>el sonido dura más de 60 segundos</translation>
    </message>
    <message>
        <source>the table the mods were made from</source>
        <translation>la tabla de la que se hicieron los mods</translation>
    </message>
    <message>
        <source>the team ID, 1 to 32767</source>
        <translation>el ID del equipo, de 1 a 32767</translation>
    </message>
    <message>
        <source>the value is empty</source>
        <translation>el valor está vacío</translation>
    </message>
    <message>
        <source>there is no header row</source>
        <translation>no hay fila de cabecera</translation>
    </message>
    <message>
        <source>there is not enough free space on its disk</source>
        <translation>no hay suficiente espacio libre en su disco</translation>
    </message>
    <message>
        <source>unexpected failure: %1</source>
        <translation>fallo inesperado: %1</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; did you mean &quot;%2&quot;?</source>
        <translation>comando desconocido «%1»; ¿quiso decir «%2»?</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; the commands are %2</source>
        <translation>comando desconocido «%1»; los comandos son %2</translation>
    </message>
    <message>
        <source>write every touched record and field as CSV into this file; - is standard output</source>
        <translation>escribir cada registro y campo tocado como CSV en este archivo; - es la salida estándar</translation>
    </message>
    <message>
        <source>write the CSV into this file instead; - is standard output</source>
        <translation>escribir el CSV en este archivo en su lugar; - es la salida estándar</translation>
    </message>
    <message>
        <source>write the merged table into this file</source>
        <translation>escribir la tabla combinada en este archivo</translation>
    </message>
    <message>
        <source>write the merged table over BASE</source>
        <translation>escribir la tabla combinada sobre BASE</translation>
    </message>
    <message numerus="yes">
        <source>%n conflicts are left unsettled; settle them with --prefer MOD or --order</source>
        <translation>
            <numerusform>queda %n conflicto sin resolver; resuélvalo con --prefer MOD o --order</numerusform>
            <numerusform>quedan %n conflictos sin resolver; resuélvalos con --prefer MOD o --order</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its records are %n bytes long, not the 48 of a relink table</source>
        <translation>
            <numerusform>sus registros miden %n byte, no los 48 de una tabla de relink</numerusform>
            <numerusform>sus registros miden %n bytes, no los 48 de una tabla de relink</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>merge takes at most %n mods</source>
        <translation>
            <numerusform>merge admite como máximo %n mod</numerusform>
            <numerusform>merge admite como máximo %n mods</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the file has %n other names (hard links), which would keep the old table; --break-hard-links replaces this name only</source>
        <translation>
            <numerusform>el archivo tiene %n nombre más (vínculo físico), que conservaría la tabla anterior; --break-hard-links reemplaza solo este nombre</numerusform>
            <numerusform>el archivo tiene %n nombres más (vínculos físicos), que conservarían la tabla anterior; --break-hard-links reemplaza solo este nombre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the row has %n cells, the header %1</source>
        <translation>
            <numerusform>la fila tiene %n celda, la cabecera %1</numerusform>
            <numerusform>la fila tiene %n celdas, la cabecera %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the input file is empty</source>
        <translation>el archivo de entrada está vacío</translation>
    </message>
    <message>
        <source>the input is neither a compressed container nor a zlib stream</source>
        <translation>la entrada no es ni un contenedor comprimido ni un flujo zlib</translation>
    </message>
    <message>
        <source>the input ends inside its 16-byte container header</source>
        <translation>la entrada termina dentro de su cabecera de contenedor de 16 bytes</translation>
    </message>
    <message>
        <source>the header claims an expanded size above the 64 MiB limit</source>
        <translation>la cabecera indica un tamaño descomprimido por encima del límite de 64 MiB</translation>
    </message>
    <message>
        <source>the zlib stream is damaged</source>
        <translation>el flujo zlib está dañado</translation>
    </message>
    <message>
        <source>the zlib stream ends early</source>
        <translation>el flujo zlib termina antes de tiempo</translation>
    </message>
    <message>
        <source>the zlib stream is longer than the header says</source>
        <translation>el flujo zlib es más largo de lo que indica la cabecera</translation>
    </message>
    <message>
        <source>the expanded length differs from the header</source>
        <translation>la longitud descomprimida difiere de la cabecera</translation>
    </message>
    <message>
        <source>the expanded data exceeds the 64 MiB limit</source>
        <translation>los datos descomprimidos superan el límite de 64 MiB</translation>
    </message>
    <message>
        <source>the input file is too large</source>
        <translation>el archivo de entrada es demasiado grande</translation>
    </message>
    <message>
        <source>cannot read the input file</source>
        <translation>no se puede leer el archivo de entrada</translation>
    </message>
    <message>
        <source>cannot remove the old output file</source>
        <translation>no se puede eliminar el archivo de salida anterior</translation>
    </message>
    <message>
        <source>cannot write the output file</source>
        <translation>no se puede escribir el archivo de salida</translation>
    </message>
    <message>
        <source>compression failed</source>
        <translation>la compresión falló</translation>
    </message>
    <message>
        <source>the zlib inflater failed</source>
        <translation>el descompresor zlib falló</translation>
    </message>
    <message>
        <source>unexpected failure</source>
        <translation>fallo inesperado</translation>
    </message>
    <message>
        <source>the sound commands cannot be loaded: %1</source>
        <translation>no se pueden cargar los comandos de sonido: %1</translation>
    </message>
</context>
</TS>
