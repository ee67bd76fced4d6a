<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>kavra::app::AboutBox</name>
    <message>
        <source>About Qt</source>
        <translation>Acerca de Qt</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Icon of %1</source>
        <translation>Icono de %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Name and version</source>
        <translation>Nombre y versión</translation>
    </message>
    <message>
        <source>A desktop editor for the mod packs of KAVRA Native: teams, squads and grounds, checked as the game reads them, with stadium artwork compiled into the game&apos;s native formats and previewed pixel-exactly.</source>
        <translation>Un editor de escritorio para los paquetes de mods de KAVRA Native: equipos, plantillas y estadios, comprobados tal como los lee el juego, con gráficos de estadio compilados a los formatos nativos del juego y una vista previa exacta al píxel.</translation>
    </message>
    <message>
        <source>What it is</source>
        <translation>Qué es</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later). It comes with no warranty.</source>
        <translation>Software libre bajo la Licencia Pública General de GNU, versión 3 o posterior (GPL-3.0-or-later). Se distribuye sin ninguna garantía.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licencia</translation>
    </message>
    <message>
        <source>Close the About box</source>
        <translation>Cerrar la ventana «Acerca de»</translation>
    </message>
</context>
<context>
    <name>kavra::app::CommandLine</name>
    <message>
        <source>usage: kavra-mod-studio [PACK]
       kavra-mod-studio --selftest [REPORT [PACK [DUMP]]]
       kavra-mod-studio --help | --version

Edit, check and export mod packs for KAVRA Native: teams, squads and grounds,
and stadium artwork compiled into the game&apos;s native formats.

  PACK        the pack file to open (JSON; comments are allowed)

options:
  --selftest  check this build without a user and without a window: every
              pane of PACK, the knowledge snapshot, the pictures, the tile
              window and the checker, with a cartridge DUMP also the stadium
              workflow; the report goes to REPORT (default selftest.txt),
              the exit status is 0 when everything passed
  -h, --help  show this help message and exit
  --version   show the program&apos;s version number and licence and exit
</source>
        <translation>uso: kavra-mod-studio [PAQUETE]
     kavra-mod-studio --selftest [INFORME [PAQUETE [VOLCADO]]]
     kavra-mod-studio --help | --version

Edita, comprueba y exporta paquetes de mods para KAVRA Native: equipos,
plantillas y estadios, y gráficos de estadio compilados a los formatos nativos
del juego.

  PAQUETE     el archivo de paquete que abrir (JSON; se admiten comentarios)

opciones:
  --selftest  comprueba esta compilación sin usuario y sin ventana: cada
              panel de PAQUETE, la instantánea de conocimiento, las imágenes,
              la ventana de tiles y el comprobador; con un VOLCADO del
              cartucho, también el flujo de estadios; el informe va a INFORME
              (por omisión selftest.txt) y el estado de salida es 0 cuando
              todo ha pasado
  -h, --help  muestra este mensaje de ayuda y sale
  --version   muestra el número de versión y la licencia del programa y sale
</translation>
    </message>
</context>
<context>
    <name>kavra::app::CommandSearch</name>
    <message>
        <source>Nothing to undo</source>
        <translation>Nada que deshacer</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nada que rehacer</translation>
    </message>
    <message>
        <source>Select a team or a stadium first</source>
        <translation>Selecciona primero un equipo o un estadio</translation>
    </message>
    <message>
        <source>Select a team, a player or a stadium first</source>
        <translation>Selecciona primero un equipo, un jugador o un estadio</translation>
    </message>
    <message>
        <source>Select a stadium first</source>
        <translation>Selecciona primero un estadio</translation>
    </message>
    <message>
        <source>Correct the stadium&apos;s errors first</source>
        <translation>Corrige primero los errores del estadio</translation>
    </message>
    <message>
        <source>Create an independent profile first</source>
        <translation>Crea primero un perfil independiente</translation>
    </message>
    <message>
        <source>No test is running</source>
        <translation>No hay ninguna prueba en marcha</translation>
    </message>
    <message>
        <source>Not available now</source>
        <translation>No disponible ahora</translation>
    </message>
</context>
<context>
    <name>kavra::app::Commands</name>
    <message>
        <source>Select a stadium first</source>
        <translation>Selecciona primero un estadio</translation>
    </message>
    <message>
        <source>&amp;New pack</source>
        <translation>&amp;Nuevo paquete</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>&amp;Import from cartridge...</source>
        <translation>&amp;Importar del cartucho…</translation>
    </message>
    <message>
        <source>Import from cartridge</source>
        <translation>Importar del cartucho</translation>
    </message>
    <message>
        <source>Import from another &amp;pack...</source>
        <translation>Importar de otro &amp;paquete…</translation>
    </message>
    <message>
        <source>Pitch &amp;tiles...</source>
        <translation>&amp;Tiles del campo…</translation>
    </message>
    <message>
        <source>Pitch tiles</source>
        <translation>Tiles del campo</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Guardar &amp;como…</translation>
    </message>
    <message>
        <source>&amp;Export portable pack...</source>
        <translation>&amp;Exportar paquete portátil…</translation>
    </message>
    <message>
        <source>Export portable pack</source>
        <translation>Exportar paquete portátil</translation>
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
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>C&amp;opiar</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>Peg&amp;ar</translation>
    </message>
    <message>
        <source>Add &amp;team (new, nothing replaced)</source>
        <translation>Añadir &amp;equipo (nuevo, sin sustituir a ninguno)</translation>
    </message>
    <message>
        <source>Add team</source>
        <translation>Añadir equipo</translation>
    </message>
    <message>
        <source>Add team (re&amp;place an existing one)</source>
        <translation>Añadir equipo (&amp;sustituir uno existente)</translation>
    </message>
    <message>
        <source>Add &amp;stadium</source>
        <translation>Añadir es&amp;tadio</translation>
    </message>
    <message>
        <source>Add stadium</source>
        <translation>Añadir estadio</translation>
    </message>
    <message>
        <source>Dup&amp;licate selection</source>
        <translation>Dupli&amp;car selección</translation>
    </message>
    <message>
        <source>&amp;Delete selection</source>
        <translation>E&amp;liminar selección</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Check pack</source>
        <translation>Comprobar paquete</translation>
    </message>
    <message>
        <source>What the &amp;cartridge can and cannot do</source>
        <translation>Lo que el &amp;cartucho puede hacer y lo que no</translation>
    </message>
    <message>
        <source>&amp;Go to item...</source>
        <translation>&amp;Ir a un elemento…</translation>
    </message>
    <message>
        <source>&amp;Find a command...</source>
        <translation>&amp;Buscar un comando…</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historial</translation>
    </message>
    <message>
        <source>&amp;Next area</source>
        <translation>Área &amp;siguiente</translation>
    </message>
    <message>
        <source>&amp;Previous area</source>
        <translation>Área an&amp;terior</translation>
    </message>
    <message>
        <source>&amp;Test in game</source>
        <translation>&amp;Probar en el juego</translation>
    </message>
    <message>
        <source>Test in game</source>
        <translation>Probar en el juego</translation>
    </message>
    <message>
        <source>&amp;Stop test</source>
        <translation>&amp;Detener prueba</translation>
    </message>
    <message>
        <source>Stop test</source>
        <translation>Detener prueba</translation>
    </message>
    <message>
        <source>Create editable &amp;artwork</source>
        <translation>Crear &amp;gráficos editables</translation>
    </message>
    <message>
        <source>Create editable artwork</source>
        <translation>Crear gráficos editables</translation>
    </message>
    <message>
        <source>Recompile &amp;pitch maps</source>
        <translation>Recompilar los &amp;mapas del campo</translation>
    </message>
    <message>
        <source>Recompile pitch maps</source>
        <translation>Recompilar los mapas del campo</translation>
    </message>
    <message>
        <source>Attach artwork &amp;manifest…</source>
        <translation>Adjuntar mani&amp;fiesto de gráficos…</translation>
    </message>
    <message>
        <source>Attach artwork manifest…</source>
        <translation>Adjuntar manifiesto de gráficos…</translation>
    </message>
    <message>
        <source>&amp;Import tile atlas…</source>
        <translation>&amp;Importar atlas de tiles…</translation>
    </message>
    <message>
        <source>Import tile atlas…</source>
        <translation>Importar atlas de tiles…</translation>
    </message>
    <message>
        <source>Pre&amp;view compiled stadium</source>
        <translation>&amp;Vista previa del estadio compilado</translation>
    </message>
    <message>
        <source>Preview compiled stadium</source>
        <translation>Vista previa del estadio compilado</translation>
    </message>
    <message>
        <source>Choose the &amp;game...</source>
        <translation>Elegir el &amp;juego…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Stadium</source>
        <translation>E&amp;stadio</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Pruebas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
</context>
<context>
    <name>kavra::app::DiskWatch</name>
    <message>
        <source>%1 is open in another KAVRA Mod Studio window (process %2).</source>
        <translation>%1 está abierto en otra ventana de KAVRA Mod Studio (proceso %2).</translation>
    </message>
    <message>
        <source>%1 is open in another KAVRA Mod Studio window.</source>
        <translation>%1 está abierto en otra ventana de KAVRA Mod Studio.</translation>
    </message>
    <message>
        <source>Two windows saving one file overwrite each other&apos;s changes. Open it here read-only (Save then asks for another name), or switch to the window that has it?</source>
        <translation>Dos ventanas que guardan el mismo archivo sobrescriben los cambios de la otra. ¿Abrirlo aquí en solo lectura (Guardar pedirá entonces otro nombre) o cambiar a la ventana que lo tiene abierto?</translation>
    </message>
    <message>
        <source>Open &amp;read-only</source>
        <translation>Abrir en solo &amp;lectura</translation>
    </message>
    <message>
        <source>&amp;Switch to that window</source>
        <translation>&amp;Cambiar a esa ventana</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Asked the window that has %1 to come forward (if hidden, see the task bar).</source>
        <translation>Se ha pedido a la ventana que tiene %1 que pase al frente (si está oculta, mira la barra de tareas).</translation>
    </message>
    <message>
        <source>Cannot reach the window that has %1: %2</source>
        <translation>No se puede contactar con la ventana que tiene %1: %2</translation>
    </message>
    <message>
        <source>Another KAVRA Mod Studio window asked for %1: it is open here.</source>
        <translation>Otra ventana de KAVRA Mod Studio ha pedido %1: está abierto aquí.</translation>
    </message>
    <message>
        <source>%1 is back on disk as this window last saw it.</source>
        <translation>%1 vuelve a estar en el disco tal como esta ventana lo vio por última vez.</translation>
    </message>
    <message>
        <source>%1 is gone from disk; the pack stays open, unsaved. Save writes it again.</source>
        <translation>%1 ya no está en el disco; el paquete sigue abierto, sin guardar. Guardar lo vuelve a escribir.</translation>
    </message>
    <message>
        <source>Reloaded %1: it changed on disk.</source>
        <translation>%1 recargado: cambió en el disco.</translation>
    </message>
    <message>
        <source>%1 has changed on disk, and this window has unsaved changes too.

Reload it from disk (this window&apos;s changes are kept in the recovery folder and Undo brings them back), keep this window&apos;s version (Save then asks before it overwrites the file), or save this window&apos;s version under another name?</source>
        <translation>%1 ha cambiado en el disco y esta ventana también tiene cambios sin guardar.

¿Recargarlo del disco (los cambios de esta ventana se guardan en la carpeta de recuperación y Deshacer los recupera), conservar la versión de esta ventana (Guardar preguntará antes de sobrescribir el archivo) o guardar la versión de esta ventana con otro nombre?</translation>
    </message>
    <message>
        <source>&amp;Reload from disk</source>
        <translation>&amp;Recargar del disco</translation>
    </message>
    <message>
        <source>&amp;Keep this version</source>
        <translation>&amp;Conservar esta versión</translation>
    </message>
    <message>
        <source>Save this version &amp;as...</source>
        <translation>Guardar esta versión &amp;como…</translation>
    </message>
    <message>
        <source>Reloaded %1; your changes are in the recovery folder and in Undo.</source>
        <translation>%1 recargado; tus cambios están en la carpeta de recuperación y en Deshacer.</translation>
    </message>
    <message>
        <source>Kept this version of %1; Save asks before overwriting the file.</source>
        <translation>Se conserva esta versión de %1; Guardar preguntará antes de sobrescribir el archivo.</translation>
    </message>
    <message>
        <source>%1 changed on disk but cannot be read: %2</source>
        <translation>%1 cambió en el disco pero no se puede leer: %2</translation>
    </message>
    <message>
        <source>Reloaded %1: it changed on disk, and nothing here was unsaved.</source>
        <translation>%1 recargado: cambió en el disco y aquí no había nada sin guardar.</translation>
    </message>
    <message>
        <source>%1 has changed on disk since this window read it. Saving now overwrites those changes.</source>
        <translation>%1 ha cambiado en el disco desde que esta ventana lo leyó. Guardar ahora sobrescribe esos cambios.</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sobrescribir</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Guardar &amp;como…</translation>
    </message>
    <message>
        <source>%1 holds comments. The game&apos;s pack format has none, so saving drops them from the file.</source>
        <translation>%1 contiene comentarios. El formato de paquete del juego no los admite, así que al guardar se eliminan del archivo.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save a &amp;copy...</source>
        <translation>Guardar una &amp;copia…</translation>
    </message>
</context>
<context>
    <name>kavra::app::EntryClipboard</name>
    <message>
        <source>The pack has no free added team slot. Which team is %1 to replace?</source>
        <translation>El paquete no tiene ningún hueco libre para equipos añadidos. ¿Qué equipo debe sustituir %1?</translation>
    </message>
    <message>
        <source>Select a team, a player or a stadium to copy.</source>
        <translation>Selecciona un equipo, un jugador o un estadio para copiarlo.</translation>
    </message>
    <message>
        <source>Copied to the clipboard.</source>
        <translation>Copiado al portapapeles.</translation>
    </message>
    <message>
        <source>The clipboard holds no team, player or stadium.</source>
        <translation>El portapapeles no contiene ningún equipo, jugador ni estadio.</translation>
    </message>
    <message>
        <source>Select the squad slot the player is to take.</source>
        <translation>Selecciona el puesto de la plantilla que debe ocupar el jugador.</translation>
    </message>
    <message>
        <source>Paste player %1</source>
        <translation>Pegar el jugador %1</translation>
    </message>
    <message>
        <source>Paste team %1</source>
        <translation>Pegar el equipo %1</translation>
    </message>
    <message>
        <source>Paste stadium %1</source>
        <translation>Pegar el estadio %1</translation>
    </message>
    <message>
        <source>Pasted %1.</source>
        <translation>%1 pegado.</translation>
    </message>
    <message>
        <source>Import from another pack</source>
        <translation>Importar de otro paquete</translation>
    </message>
    <message>
        <source>Mod pack (*.json)</source>
        <translation>Paquete de mod (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Cannot read that pack:

%1</source>
        <translation>No se puede leer ese paquete:

%1</translation>
    </message>
    <message>
        <source>Team: %1</source>
        <translation>Equipo: %1</translation>
    </message>
    <message>
        <source>Stadium: %1</source>
        <translation>Estadio: %1</translation>
    </message>
    <message>
        <source>That pack has no teams or stadiums.</source>
        <translation>Ese paquete no tiene equipos ni estadios.</translation>
    </message>
    <message>
        <source>Which teams and stadiums of %1 are to join this pack?</source>
        <translation>¿Qué equipos y estadios de %1 deben unirse a este paquete?</translation>
    </message>
    <message numerus="yes">
        <source>Import %n entries from %1</source>
        <translation>
            <numerusform>Importar %n elemento de %1</numerusform>
            <numerusform>Importar %n elementos de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>These could not be brought in:

%1</source>
        <translation>Estos no se pudieron traer:

%1</translation>
    </message>
</context>
<context>
    <name>kavra::app::HelpMenu</name>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>Open the &amp;example pack</source>
        <translation>Abrir el &amp;paquete de ejemplo</translation>
    </message>
    <message>
        <source>&amp;About KAVRA Mod Studio</source>
        <translation>&amp;Acerca de KAVRA Mod Studio</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Acerca de &amp;Qt</translation>
    </message>
</context>
<context>
    <name>kavra::app::HistoryView</name>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Edit steps</source>
        <translation>Pasos de edición</translation>
    </message>
    <message>
        <source>Older steps dropped</source>
        <translation>Pasos anteriores descartados</translation>
    </message>
    <message>
        <source>Pack as opened</source>
        <translation>Paquete tal como se abrió</translation>
    </message>
    <message>
        <source>  — saved</source>
        <translation>  — guardado</translation>
    </message>
    <message>
        <source>The pack is here</source>
        <translation>Estado actual del paquete</translation>
    </message>
    <message>
        <source>Click to undo or redo to here</source>
        <translation>Haz clic para deshacer o rehacer hasta aquí</translation>
    </message>
    <message numerus="yes">
        <source>%n older step(s) were dropped to keep the history within its memory budget.</source>
        <translation>
            <numerusform>Se descartó %n paso anterior para mantener el historial dentro de su presupuesto de memoria.</numerusform>
            <numerusform>Se descartaron %n pasos anteriores para mantener el historial dentro de su presupuesto de memoria.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavra::app::ImportDialog</name>
    <message>
        <source>Import from cartridge</source>
        <translation>Importar del cartucho</translation>
    </message>
    <message>
        <source>Ticking a team brings its twenty players across with their positions, appearance and ratings, plus its shape and its colours.</source>
        <translation>Al marcar un equipo se traen sus veinte jugadores con sus posiciones, aspecto y valoraciones, además de su formación y sus colores.</translation>
    </message>
    <message>
        <source>%1 %2 x %3 yards</source>
        <translation>%1 %2 × %3 yardas</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Equipos</translation>
    </message>
    <message>
        <source>Stadiums</source>
        <translation>Estadios</translation>
    </message>
    <message>
        <source>Select all teams</source>
        <translation>Seleccionar todos los equipos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Imported %1 team(s) and %2 stadium(s).</source>
        <translation>Se han importado %1 equipo(s) y %2 estadio(s).</translation>
    </message>
</context>
<context>
    <name>kavra::app::LiveCheck</name>
    <message>
        <source>Below: %1.</source>
        <translation>Debajo: %1.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Aviso: %1</translation>
    </message>
    <message>
        <source>Open the check window</source>
        <translation>Abrir la ventana de comprobación</translation>
    </message>
</context>
<context>
    <name>kavra::app::Locator</name>
    <message>
        <source>Locator</source>
        <translation>Localizador</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Coincidencias</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Sin coincidencias</translation>
    </message>
    <message>
        <source>Go to item</source>
        <translation>Ir a un elemento</translation>
    </message>
    <message>
        <source>Find a command</source>
        <translation>Buscar un comando</translation>
    </message>
    <message>
        <source>Name, id (t12, s9), team and shirt number, or ! for the findings</source>
        <translation>Nombre, id (t12, s9), equipo y dorsal, o ! para los hallazgos</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Stadiums</source>
        <translation>Estadios</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Equipos</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>aviso</translation>
    </message>
</context>
<context>
    <name>kavra::app::ManualWindow</name>
    <message>
        <source>The manual is not installed: there is none in %1.</source>
        <translation>El manual no está instalado: no hay ninguno en %1.</translation>
    </message>
    <message>
        <source>Cannot read the manual:

%1</source>
        <translation>No se puede leer el manual:

%1</translation>
    </message>
    <message>
        <source>The example pack is not installed: %1 is missing.</source>
        <translation>El paquete de ejemplo no está instalado: falta %1.</translation>
    </message>
    <message>
        <source>%1 manual</source>
        <translation>Manual de %1</translation>
    </message>
    <message>
        <source>Manual text</source>
        <translation>Texto del manual</translation>
    </message>
    <message>
        <source>Close the manual</source>
        <translation>Cerrar el manual</translation>
    </message>
</context>
<context>
    <name>kavra::app::PaneTexts</name>
    <message>
        <source>Pack</source>
        <translation>Paquete</translation>
    </message>
    <message>
        <source>Edit %1 › %2</source>
        <translation>Editar %1 › %2</translation>
    </message>
    <message>
        <source>What that dialog was for is gone from the pack; nothing was changed.</source>
        <translation>Aquello para lo que servía ese diálogo ya no está en el paquete; no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>What the Mods page shows, and what the saved list remembers. Changing the name loses the tick next to it.</source>
        <translation>Lo que muestra la página Mods y lo que recuerda la lista guardada. Si cambias el nombre, se pierde la marca que tiene al lado.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Untitled Pack</source>
        <translation>Paquete sin título</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Stadium slots</source>
        <translation>Plazas de estadio</translation>
    </message>
    <message>
        <source>The cartridge ships 8. Raise this and its tables are relocated so more will fit - up to %1.</source>
        <translation>El cartucho trae 8. Si subes este valor, sus tablas se reubican para que quepan más, hasta %1.</translation>
    </message>
    <message>
        <source>stadium_count</source>
        <translation>stadium_count</translation>
    </message>
    <message>
        <source>0 leaves the cartridge&apos;s eight</source>
        <translation>0 deja los ocho del cartucho</translation>
    </message>
    <message>
        <source>Show the seventh group even if this pack adds no teams</source>
        <translation>Mostrar el séptimo grupo aunque este paquete no añada equipos</translation>
    </message>
    <message>
        <source>This pack adds %1 team(s) and replaces %2.</source>
        <translation>Este paquete añade %1 equipo(s) y sustituye %2.</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Equipos</translation>
    </message>
    <message>
        <source>A pack can replace any of the 36 squads, and add up to %1 more. An added team takes one of the seventh group&apos;s cells and nothing is replaced.</source>
        <translation>Un paquete puede sustituir cualquiera de las 36 plantillas y añadir hasta %1 más. Un equipo añadido ocupa una de las casillas del séptimo grupo y no sustituye a ninguno.</translation>
    </message>
    <message>
        <source>Add a new team</source>
        <translation>Añadir un equipo nuevo</translation>
    </message>
    <message>
        <source>Replace an existing team</source>
        <translation>Sustituir un equipo existente</translation>
    </message>
    <message>
        <source>Stadiums</source>
        <translation>Estadios</translation>
    </message>
    <message>
        <source>Replace any of the eight, or raise stadium_count on the Pack page and add more. A ground you name gets a plate the game draws for it.</source>
        <translation>Sustituye cualquiera de los ocho, o sube stadium_count en la página Paquete y añade más. Un estadio con nombre recibe un rótulo que el juego dibuja para él.</translation>
    </message>
    <message>
        <source>Add a stadium</source>
        <translation>Añadir un estadio</translation>
    </message>
    <message>
        <source>the goalkeeper</source>
        <translation>el portero</translation>
    </message>
    <message>
        <source>the reserve keeper</source>
        <translation>el portero suplente</translation>
    </message>
    <message>
        <source>one of the starting eleven</source>
        <translation>uno de los once titulares</translation>
    </message>
    <message>
        <source>a substitute</source>
        <translation>un suplente</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Aceleración</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Disparo</translation>
    </message>
    <message>
        <source>Technique</source>
        <translation>Técnica</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Equilibrio</translation>
    </message>
    <message>
        <source>Intelligence</source>
        <translation>Inteligencia</translation>
    </message>
    <message>
        <source>Dribbling</source>
        <translation>Regate</translation>
    </message>
    <message>
        <source>Jumping</source>
        <translation>Salto</translation>
    </message>
    <message>
        <source>Stamina</source>
        <translation>Resistencia</translation>
    </message>
    <message>
        <source>Goalkeeping</source>
        <translation>Dotes de portero</translation>
    </message>
    <message>
        <source>stored as %1   (%2-%3)</source>
        <translation>se guarda como %1   (%2-%3)</translation>
    </message>
    <message>
        <source>not written to the cartridge</source>
        <translation>no se escribe en el cartucho</translation>
    </message>
    <message>
        <source>%1 *</source>
        <translation>%1 *</translation>
    </message>
    <message>
        <source>%1 scale</source>
        <translation>Control de %1</translation>
    </message>
    <message>
        <source>%1 bar</source>
        <translation>Barra de %1</translation>
    </message>
    <message>
        <source>%1 %2, stored as %3 (%4–%5)</source>
        <translation>%1 %2, se guarda como %3 (%4–%5)</translation>
    </message>
    <message>
        <source>%1 %2, not written to the cartridge</source>
        <translation>%1 %2, no se escribe en el cartucho</translation>
    </message>
    <message>
        <source>Slot %1 - %2</source>
        <translation>Plaza %1 - %2</translation>
    </message>
    <message>
        <source>unnamed</source>
        <translation>sin nombre</translation>
    </message>
    <message>
        <source>Position in the squad decides who this is: slot %1 is %2. The shirt number is only a label.</source>
        <translation>La plaza en la plantilla decide quién es: la plaza %1 es %2. El dorsal es solo una etiqueta.</translation>
    </message>
    <message>
        <source>cannot be shown: %1</source>
        <translation>no se puede mostrar: %1</translation>
    </message>
    <message>
        <source>%1 characters, letters and spaces</source>
        <translation>%1 caracteres, letras y espacios</translation>
    </message>
    <message>
        <source>Shirt number</source>
        <translation>Dorsal</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspecto</translation>
    </message>
    <message>
        <source>One byte, and it is not what its name says. The top half picks the palette the sprite is drawn with - dark hair or fair, and nothing else the strip survives. The bottom half changes nothing in a match, though the cartridge varies it from 0 to 13. Measured by setting it and looking; the pictures are that player with that value.</source>
        <translation>Un byte, y no es lo que dice su nombre. La mitad superior elige la paleta con la que se dibuja el sprite: pelo oscuro o claro, y nada más de lo que deja ver la equipación. La mitad inferior no cambia nada en un partido, aunque el cartucho la varía de 0 a 13. Medido poniéndolo y mirando; las imágenes son ese jugador con ese valor.</translation>
    </message>
    <message>
        <source>Appearance picture</source>
        <translation>Imagen del aspecto</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>The player&apos;s sprite with appearance %1: %2</source>
        <translation>El sprite del jugador con aspecto %1: %2</translation>
    </message>
    <message>
        <source>Hair colour</source>
        <translation>Color de pelo</translation>
    </message>
    <message>
        <source>0 dark, 1 fair; 2 and 3 break the sprite</source>
        <translation>0 oscuro, 1 claro; 2 y 3 estropean el sprite</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Sin uso</translation>
    </message>
    <message>
        <source>kept so a squad round-trips; nothing reads it</source>
        <translation>se conserva para que la plantilla vuelva intacta; nada lo lee</translation>
    </message>
    <message>
        <source>Ratings</source>
        <translation>Valoraciones</translation>
    </message>
    <message>
        <source>A rating is 0-99 in the pack and four bits in the cartridge, and only 2-9 of those are used. The pale band behind each bar is the range that stores as the same value - two players inside one band play identically.</source>
        <translation>Una valoración va de 0 a 99 en el paquete y ocupa cuatro bits en el cartucho, de los que solo se usan del 2 al 9. La franja clara detrás de cada barra es el intervalo que se guarda como el mismo valor: dos jugadores dentro de una franja juegan igual.</translation>
    </message>
    <message>
        <source>ratings</source>
        <translation>valoraciones</translation>
    </message>
    <message>
        <source>Stadium - %1</source>
        <translation>Estadio - %1</translation>
    </message>
    <message>
        <source>Replaces %1 (%2 x %3 yards).</source>
        <translation>Sustituye a %1 (%2 × %3 yardas).</translation>
    </message>
    <message>
        <source>An added slot. Raise stadium_count on the Pack page to at least %1 or this ground is refused.</source>
        <translation>Una plaza añadida. Sube stadium_count en la página Paquete hasta al menos %1 o este estadio se rechazará.</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Plaza</translation>
    </message>
    <message>
        <source>what the pre-match screen prints (%1 characters)</source>
        <translation>lo que muestra la pantalla previa al partido (%1 caracteres)</translation>
    </message>
    <message>
        <source>Plate name</source>
        <translation>Nombre del rótulo</translation>
    </message>
    <message>
        <source>what the select screen&apos;s plate reads (%1)</source>
        <translation>lo que pone el rótulo de la pantalla de selección (%1)</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Display yards shown on the game screens. Use the independent geometry controls below to change the playable pitch in engine units.</source>
        <translation>Yardas mostradas en las pantallas del juego. Para cambiar el campo jugable en unidades del motor, usa los controles de geometría independientes de abajo.</translation>
    </message>
    <message>
        <source>The pitch drawn %1 yards long and %2 wide</source>
        <translation>El campo dibujado con %1 yardas de largo y %2 de ancho</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Largo</translation>
    </message>
    <message>
        <source>%1-%2 yards; 0 keeps the cartridge&apos;s</source>
        <translation>%1-%2 yardas; 0 mantiene las del cartucho</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Stadium pages</source>
        <translation>Páginas del estadio</translation>
    </message>
    <message>
        <source>Native y</source>
        <translation>y nativa</translation>
    </message>
    <message>
        <source>This is an all-star side: it picks its players from its group when the match loads, so a squad here is refused. Use &apos;Add as a new team&apos; instead.</source>
        <translation>Es una selección de estrellas: elige a sus jugadores de su grupo cuando se carga el partido, así que aquí se rechaza una plantilla. Usa «Añadir como equipo nuevo».</translation>
    </message>
    <message>
        <source>This team shares its strip with others, so recolouring it recolours them too.</source>
        <translation>Este equipo comparte la equipación con otros, así que al cambiarle los colores también cambian los suyos.</translation>
    </message>
    <message>
        <source>Shirt colour</source>
        <translation>Color de la camiseta</translation>
    </message>
    <message>
        <source>Shirt colour sample</source>
        <translation>Muestra del color de la camiseta</translation>
    </message>
    <message>
        <source>Pick the shirt colour</source>
        <translation>Elegir el color de la camiseta</translation>
    </message>
    <message>
        <source>Shorts colour</source>
        <translation>Color del pantalón</translation>
    </message>
    <message>
        <source>Shorts colour sample</source>
        <translation>Muestra del color del pantalón</translation>
    </message>
    <message>
        <source>Pick the shorts colour</source>
        <translation>Elegir el color del pantalón</translation>
    </message>
    <message>
        <source>Socks colour</source>
        <translation>Color de las medias</translation>
    </message>
    <message>
        <source>Socks colour sample</source>
        <translation>Muestra del color de las medias</translation>
    </message>
    <message>
        <source>Pick the socks colour</source>
        <translation>Elegir el color de las medias</translation>
    </message>
    <message>
        <source>Pick...</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Shows %1</source>
        <translation>Muestra %1</translation>
    </message>
    <message>
        <source>Shows white: the field holds no colour</source>
        <translation>Muestra blanco: el campo no contiene ningún color</translation>
    </message>
    <message>
        <source>%1 lies outside the pack&apos;s folder, where the game cannot load it. Copy it into the pack&apos;s folder as %2?</source>
        <translation>%1 está fuera de la carpeta del paquete, donde el juego no puede cargarlo. ¿Copiarlo a la carpeta del paquete como %2?</translation>
    </message>
    <message>
        <source>The pack&apos;s folder already holds another %1; rename the picture and choose it again.</source>
        <translation>La carpeta del paquete ya contiene otro %1; cambia el nombre de la imagen y vuelve a elegirla.</translation>
    </message>
    <message>
        <source>Squad photograph</source>
        <translation>Foto del equipo</translation>
    </message>
    <message>
        <source>A 32-bit .bmp beside the pack. Any size; it is sampled into the 96x72 the frame leaves.</source>
        <translation>Un .bmp de 32 bits junto al paquete. De cualquier tamaño; se muestrea a los 96×72 que deja el marco.</translation>
    </message>
    <message>
        <source>Team photograph</source>
        <translation>Foto del equipo</translation>
    </message>
    <message>
        <source>(none - the cartridge&apos;s own photograph stands)</source>
        <translation>(ninguna: se mantiene la foto del cartucho)</translation>
    </message>
    <message>
        <source>(not found beside the pack yet)</source>
        <translation>(aún no está junto al paquete)</translation>
    </message>
    <message>
        <source>cannot read it: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>%1 (%2 x %3) as the game will show it</source>
        <translation>%1 (%2 x %3) tal como lo mostrará el juego</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <source>32-bit bitmap (*.bmp)</source>
        <translation>Mapa de bits de 32 bits (*.bmp)</translation>
    </message>
    <message>
        <source>Team - %1</source>
        <translation>Equipo - %1</translation>
    </message>
    <message>
        <source>Add as a new team - replaces nobody</source>
        <translation>Añadir como equipo nuevo: no sustituye a nadie</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>modo</translation>
    </message>
    <message>
        <source>Which team</source>
        <translation>Qué equipo</translation>
    </message>
    <message>
        <source>Load this team from the cartridge</source>
        <translation>Cargar este equipo del cartucho</translation>
    </message>
    <message>
        <source>Load %1 from the cartridge</source>
        <translation>Cargar %1 desde el cartucho</translation>
    </message>
    <message>
        <source>Loaded this team from the cartridge.</source>
        <translation>Se ha cargado este equipo del cartucho.</translation>
    </message>
    <message>
        <source>for the log and this editor</source>
        <translation>para el registro y este editor</translation>
    </message>
    <message>
        <source>what the select screen&apos;s plate reads (%1 max)</source>
        <translation>lo que pone el rótulo de la pantalla de selección (máx. %1)</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Disposición</translation>
    </message>
    <message>
        <source>Formation picture</source>
        <translation>Imagen de la formación</translation>
    </message>
    <message>
        <source>The %1 formation playing %2 on the pitch of %3, one number per player</source>
        <translation>La formación %1 jugando %2 en el campo de %3, un número por jugador</translation>
    </message>
    <message>
        <source>%1   printed on screen as %2</source>
        <translation>%1   en pantalla aparece como %2</translation>
    </message>
    <message>
        <source>Formation</source>
        <translation>Formación</translation>
    </message>
    <message>
        <source>Tactics</source>
        <translation>Táctica</translation>
    </message>
    <message>
        <source>shifts every line by six</source>
        <translation>desplaza cada línea en seis</translation>
    </message>
    <message>
        <source>Pitch: %1</source>
        <translation>Campo: %1</translation>
    </message>
    <message>
        <source>preview pitch</source>
        <translation>campo de la vista previa</translation>
    </message>
    <message>
        <source>Strip</source>
        <translation>Equipación</translation>
    </message>
    <message>
        <source>One colour per part - the cartridge derives the other two shades. It cannot draw stripes or hoops; those are in the sprite graphics.</source>
        <translation>Un color por prenda: el cartucho deriva los otros dos tonos. No puede dibujar rayas ni aros; están en los gráficos del sprite.</translation>
    </message>
    <message>
        <source>Strip picture</source>
        <translation>Imagen de la equipación</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>A player in shirt %1, shorts %2 and socks %3</source>
        <translation>Un jugador con camiseta %1, pantalón %2 y medias %3</translation>
    </message>
    <message>
        <source>Shirt</source>
        <translation>Camiseta</translation>
    </message>
    <message>
        <source>Shorts</source>
        <translation>Pantalón</translation>
    </message>
    <message>
        <source>Socks</source>
        <translation>Medias</translation>
    </message>
    <message>
        <source>kit_record</source>
        <translation>kit_record</translation>
    </message>
    <message>
        <source>-1 uses the measured table; only needed for a team it does not cover</source>
        <translation>-1 usa la tabla medida; solo hace falta para un equipo que no cubre</translation>
    </message>
    <message>
        <source>beyond the squad&apos;s columns</source>
        <translation>más allá de las columnas de la plantilla</translation>
    </message>
    <message>
        <source>the slot is the row&apos;s place in the squad; it cannot be typed over</source>
        <translation>el puesto es el lugar de la fila en la plantilla; no se puede sobrescribir</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a position: GK, DF, MF or FW</source>
        <translation>«%1» no es una posición: GK, DF, MF o FW</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>«%1» no es un número</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>This squad has no player in slot %1.</source>
        <translation>Esta plantilla no tiene jugador en el puesto %1.</translation>
    </message>
    <message>
        <source>Slot %1 is %2.</source>
        <translation>El puesto %1 es %2.</translation>
    </message>
    <message>
        <source>%1. Click to sort this view by it: sorting changes only the view, the slot decides who plays.</source>
        <translation>%1. Haz clic para ordenar esta vista por ello: ordenar solo cambia la vista, el puesto decide quién juega.</translation>
    </message>
    <message>
        <source>beyond the squad</source>
        <translation>más allá de la plantilla</translation>
    </message>
    <message>
        <source>this squad has no player in slot %1</source>
        <translation>esta plantilla no tiene jugador en el puesto %1</translation>
    </message>
    <message>
        <source>Slot %1, %2: %3</source>
        <translation>Puesto %1, %2: %3</translation>
    </message>
    <message>
        <source>Squad</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <source>One row per squad slot; the slot decides who plays.</source>
        <translation>Una fila por puesto de la plantilla; el puesto decide quién juega.</translation>
    </message>
    <message>
        <source>No cell could take what was given:

%1</source>
        <translation>Ninguna celda pudo aceptar lo indicado:

%1</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) cannot take what was given:

%1

Set the other cells?</source>
        <translation>
            <numerusform>%n celda no puede aceptar lo indicado:

%1

¿Rellenar las demás celdas?</numerusform>
            <numerusform>%n celdas no pueden aceptar lo indicado:

%1

¿Rellenar las demás celdas?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Set %1 of %n players of %2</source>
        <translation>
            <numerusform>Fijar %1 de %n jugador de %2</numerusform>
            <numerusform>Fijar %1 de %n jugadores de %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Set %n cells of the squad of %1</source>
        <translation>
            <numerusform>Fijar %n celda de la plantilla de %1</numerusform>
            <numerusform>Fijar %n celdas de la plantilla de %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear %n cells of the squad of %1</source>
        <translation>
            <numerusform>Vaciar %n celda de la plantilla de %1</numerusform>
            <numerusform>Vaciar %n celdas de la plantilla de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>línea %1, columna %2: %3</translation>
    </message>
    <message>
        <source>This is no table to paste:

%1</source>
        <translation>Esto no es una tabla que se pueda pegar:

%1</translation>
    </message>
    <message numerus="yes">
        <source>Paste %n cells into the squad of %1</source>
        <translation>
            <numerusform>Pegar %n celda en la plantilla de %1</numerusform>
            <numerusform>Pegar %n celdas en la plantilla de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>One row per squad slot; the slot decides who plays, so sorting changes only this view. Type to replace a cell, F2 to edit it, Enter or Tab to move on, Delete to clear it to a new player&apos;s value; several cells take one value at once. Ctrl+C and Ctrl+V copy and paste with spreadsheets; double-click a row to open its player; Ctrl+Tab leaves the table.</source>
        <translation>Una fila por puesto de la plantilla; el puesto decide quién juega, así que ordenar solo cambia esta vista. Escribe para sustituir una celda, F2 para editarla, Intro o Tab para avanzar, Supr para devolverla al valor de un jugador nuevo; varias celdas toman un valor a la vez. Ctrl+C y Ctrl+V copian y pegan con hojas de cálculo; doble clic en una fila abre su jugador; Ctrl+Tab sale de la tabla.</translation>
    </message>
</context>
<context>
    <name>kavra::app::Panes</name>
    <message>
        <source>Pitch size</source>
        <translation>Tamaño del campo</translation>
    </message>
</context>
<context>
    <name>kavra::app::QtDialogs</name>
    <message>
        <source>Recover</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Discard the copy</source>
        <translation>Descartar la copia</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>Decidir más tarde</translation>
    </message>
</context>
<context>
    <name>kavra::app::RecentAndDrop</name>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Vaciar</translation>
    </message>
</context>
<context>
    <name>kavra::app::ReportWindow</name>
    <message>
        <source>Check findings</source>
        <translation>Hallazgos de la comprobación</translation>
    </message>
    <message>
        <source>The pack as it was when checked.</source>
        <translation>El paquete tal como estaba al comprobarlo.</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Actualizar</translation>
    </message>
    <message>
        <source>Check the pack again</source>
        <translation>Comprobar el paquete de nuevo</translation>
    </message>
    <message>
        <source>Check the pack as it is now</source>
        <translation>Comprobar el paquete tal como está ahora</translation>
    </message>
    <message>
        <source>Looks good. Nothing here will be silently dropped when the game loads it.</source>
        <translation>Todo bien. Nada de esto se descartará sin avisar cuando lo cargue el juego.</translation>
    </message>
    <message>
        <source>ERROR    </source>
        <translation>ERROR    </translation>
    </message>
    <message>
        <source>warning  </source>
        <translation>aviso    </translation>
    </message>
</context>
<context>
    <name>kavra::app::StadiumCanvas</name>
    <message>
        <source>Length handle</source>
        <translation>Tirador de la longitud</translation>
    </message>
    <message>
        <source>Width handle</source>
        <translation>Tirador de la anchura</translation>
    </message>
    <message>
        <source>The right goal line. Left and Right change the length by 32 units.</source>
        <translation>La línea de gol derecha. Izquierda y Derecha cambian la longitud en 32 unidades.</translation>
    </message>
    <message>
        <source>The lower touchline. Up and Down change the width by 32 units.</source>
        <translation>La línea de banda inferior. Arriba y Abajo cambian la anchura en 32 unidades.</translation>
    </message>
    <message>
        <source>Pitch outline</source>
        <translation>Contorno del campo</translation>
    </message>
    <message>
        <source>The playable pitch with its camera window. Drag the yellow handles, or press Left and Right to change the length and Up and Down to change the width by 32 units.</source>
        <translation>El campo jugable con su ventana de cámara. Arrastra los tiradores amarillos, o pulsa Izquierda y Derecha para cambiar el largo y Arriba y Abajo para cambiar el ancho en 32 unidades.</translation>
    </message>
    <message>
        <source>Length %1 · the only length this layout takes</source>
        <translation>Longitud %1 · la única longitud que admite este trazado</translation>
    </message>
    <message>
        <source>Width %1 · the only width this layout takes</source>
        <translation>Anchura %1 · la única anchura que admite este trazado</translation>
    </message>
    <message>
        <source>Length %1 · %2 to %3 in steps of 32</source>
        <translation>Longitud %1 · de %2 a %3 en pasos de 32</translation>
    </message>
    <message>
        <source>Width %1 · %2 to %3 in steps of 32</source>
        <translation>Anchura %1 · de %2 a %3 en pasos de 32</translation>
    </message>
</context>
<context>
    <name>kavra::app::StadiumWorkspace</name>
    <message>
        <source>Length units</source>
        <translation>Largo en unidades</translation>
    </message>
    <message>
        <source>Width units</source>
        <translation>Ancho en unidades</translation>
    </message>
    <message>
        <source>Min y</source>
        <translation>y mín.</translation>
    </message>
    <message>
        <source>Max y</source>
        <translation>y máx.</translation>
    </message>
    <message>
        <source>Left shear anchor</source>
        <translation>Anclaje de cizalla izquierdo</translation>
    </message>
    <message>
        <source>Max x cap</source>
        <translation>Tope de x máx.</translation>
    </message>
    <message>
        <source>Right shear anchor</source>
        <translation>Anclaje de cizalla derecho</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Largo</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometría</translation>
    </message>
    <message>
        <source>Artwork</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Original layout</source>
        <translation>Trazado original</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Create independent profile</source>
        <translation>Crear perfil independiente</translation>
    </message>
    <message>
        <source>Reset geometry</source>
        <translation>Restablecer geometría</translation>
    </message>
    <message>
        <source>Geometry overlay · drag an edge · 32 engine units per step · dashed box: initial native camera</source>
        <translation>Superposición de geometría · arrastra un borde · 32 unidades del motor por paso · recuadro discontinuo: cámara nativa inicial</translation>
    </message>
    <message>
        <source>No compiled scene shown yet.</source>
        <translation>Todavía no se muestra ninguna escena compilada.</translation>
    </message>
    <message>
        <source>Preview needs updating after edits. Private day/fine backgrounds; test animations in the game.</source>
        <translation>La vista previa hay que actualizarla tras editar. Fondos propios de día/buen tiempo; prueba las animaciones en el juego.</translation>
    </message>
    <message>
        <source>Geometry values validated</source>
        <translation>Valores de geometría validados</translation>
    </message>
    <message>
        <source>Uses the original gameplay layout. Display yards are separate.</source>
        <translation>Usa el trazado de juego original. Las yardas mostradas van aparte.</translation>
    </message>
    <message>
        <source>Artwork: %1</source>
        <translation>Gráficos: %1</translation>
    </message>
    <message>
        <source>template graphics with compiled pitch markings</source>
        <translation>gráficos de la plantilla con las líneas del campo compiladas</translation>
    </message>
    <message>
        <source>This stadium already has a profile. Reset geometry preserves its artwork.</source>
        <translation>Este estadio ya tiene un perfil. «Restablecer geometría» conserva sus gráficos.</translation>
    </message>
    <message>
        <source>Upload slot</source>
        <translation>Plaza de carga</translation>
    </message>
    <message>
        <source>Palette bank</source>
        <translation>Banco de paletas</translation>
    </message>
    <message>
        <source>Image scale</source>
        <translation>Escala de la imagen</translation>
    </message>
    <message>
        <source>Place imported image</source>
        <translation>Colocar la imagen importada</translation>
    </message>
    <message>
        <source>Layer of the placed image</source>
        <translation>Capa de la imagen colocada</translation>
    </message>
    <message>
        <source>Native x</source>
        <translation>x nativa</translation>
    </message>
    <message>
        <source>Native y</source>
        <translation>y nativa</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>Upload atlas</source>
        <translation>Atlas de carga</translation>
    </message>
    <message>
        <source>The decoded tiles the artwork uploads into the cartridge&apos;s slots.</source>
        <translation>Los tiles decodificados que los gráficos cargan en las plazas del cartucho.</translation>
    </message>
    <message>
        <source>Preview layer</source>
        <translation>Capa de la vista previa</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Combinada</translation>
    </message>
    <message>
        <source>Preview region</source>
        <translation>Zona de la vista previa</translation>
    </message>
    <message>
        <source>Whole stadium</source>
        <translation>Estadio completo</translation>
    </message>
    <message>
        <source>Initial native camera</source>
        <translation>Cámara nativa inicial</translation>
    </message>
    <message>
        <source>Left goal</source>
        <translation>Portería izquierda</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right goal</source>
        <translation>Portería derecha</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Preview zoom</source>
        <translation>Zoom de la vista previa</translation>
    </message>
    <message>
        <source>Ctrl+wheel over the picture zooms; Ctrl+0 fits it</source>
        <translation>Ctrl+rueda sobre la imagen hace zoom; Ctrl+0 la ajusta</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Scene preview area</source>
        <translation>Área de la vista previa de la escena</translation>
    </message>
    <message>
        <source>Scene preview</source>
        <translation>Vista previa de la escena</translation>
    </message>
    <message>
        <source>Fit the scene preview</source>
        <translation>Ajustar la vista previa de la escena</translation>
    </message>
    <message>
        <source>Save the pack and create an independent profile first</source>
        <translation>Guarda antes el paquete y crea un perfil independiente</translation>
    </message>
    <message>
        <source>Attach an authored artwork manifest first</source>
        <translation>Adjunta antes un manifiesto de gráficos propio</translation>
    </message>
    <message>
        <source>Save the pack and create an independent profile first.</source>
        <translation>Guarda antes el paquete y crea un perfil independiente.</translation>
    </message>
    <message>
        <source>This stadium already has artwork. Import an atlas to edit it.</source>
        <translation>Este estadio ya tiene gráficos. Importa un atlas para editarlos.</translation>
    </message>
    <message>
        <source>Choose your cartridge to initialize template map references.</source>
        <translation>Elige tu cartucho para inicializar las referencias de mapa de la plantilla.</translation>
    </message>
    <message>
        <source>Choose authored manifest inside the pack folder</source>
        <translation>Elegir un manifiesto propio dentro de la carpeta del paquete</translation>
    </message>
    <message>
        <source>Artwork manifest (*.json)</source>
        <translation>Manifiesto de gráficos (*.json)</translation>
    </message>
    <message>
        <source>Choose a manifest inside the pack folder: %1 lies outside %2</source>
        <translation>Elige un manifiesto dentro de la carpeta del paquete: %1 está fuera de %2</translation>
    </message>
    <message>
        <source>Import an 8px tile atlas</source>
        <translation>Importar un atlas de tiles de 8 px</translation>
    </message>
    <message>
        <source>Images (*.png *.bmp *.jpg *.jpeg *.webp)</source>
        <translation>Imágenes (*.png *.bmp *.jpg *.jpeg *.webp)</translation>
    </message>
    <message>
        <source>Enter whole native-pixel coordinates for image placement.</source>
        <translation>Introduce coordenadas enteras en píxeles nativos para colocar la imagen.</translation>
    </message>
    <message>
        <source>Correct artwork resource errors to preview it</source>
        <translation>Corrige los errores de recursos gráficos para ver la vista previa</translation>
    </message>
    <message>
        <source>slot%1: %2 tiles / %3</source>
        <translation>plaza %1: %2 tiles / %3</translation>
    </message>
    <message>
        <source>no tiles written yet</source>
        <translation>aún no se ha escrito ningún tile</translation>
    </message>
    <message>
        <source>Decoded native upload atlas · %1 · %2 local HD tiles</source>
        <translation>Atlas de carga nativo decodificado · %1 · %2 tiles HD locales</translation>
    </message>
    <message>
        <source>Correct the stadium diagnostics before previewing.</source>
        <translation>Corrige los hallazgos del estadio antes de la vista previa.</translation>
    </message>
    <message>
        <source>Choose your cartridge to preview template graphics.</source>
        <translation>Elige tu cartucho para ver los gráficos de la plantilla.</translation>
    </message>
    <message>
        <source>Compiled %1 · %2 · %3×%4 native pixels. Day/fine static backgrounds.</source>
        <translation>Compilado %1 · %2 · %3×%4 píxeles nativos. Fondos estáticos de día/buen tiempo.</translation>
    </message>
    <message>
        <source>%1, fitted</source>
        <translation>%1, ajustado</translation>
    </message>
    <message>
        <source>The compiled %1 scene of %2, %3×%4 native pixels, shown at %5. A click picks the artwork position.</source>
        <translation>La escena compilada %1 de %2, %3×%4 píxeles nativos, mostrada a %5. Un clic elige la posición de los gráficos.</translation>
    </message>
</context>
<context>
    <name>kavra::app::StatusLine</name>
    <message>
        <source>Ready.</source>
        <translation>Listo.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>kavra::app::Studio</name>
    <message>
        <source>Check - %1</source>
        <translation>Comprobación - %1</translation>
    </message>
    <message>
        <source>pack</source>
        <translation>paquete</translation>
    </message>
    <message>
        <source>%1 error(s), %2 warning(s).</source>
        <translation>%1 error(es), %2 aviso(s).</translation>
    </message>
    <message>
        <source>What a pack can do:

  - replace any of the 36 squads, completely
  - add up to %1 teams, replacing nobody
  - up to %2 stadiums
  - kit colours, name plates and squad photographs

What it cannot:

  - more than 20 players in a squad
  - names longer than %3 characters, or with digits or accents
  - a squad for one of the all-star sides: they pick their players from their group when the match loads
  - striped or hooped shirts - a kit is one colour per part
  - per-player hair colour: the cartridge has no such field
  - the team name in the match HUD, or the flag beside it</source>
        <translation>Lo que puede hacer un paquete:

  - sustituir por completo cualquiera de las 36 plantillas
  - añadir hasta %1 equipos sin sustituir a ninguno
  - hasta %2 estadios
  - colores de equipación, rótulos de nombre y fotos de equipo

Lo que no puede:

  - más de 20 jugadores en una plantilla
  - nombres de más de %3 caracteres, o con cifras o tildes
  - una plantilla para una de las selecciones de estrellas: eligen a sus jugadores de su grupo cuando se carga el partido
  - camisetas a rayas o a aros: una equipación es un color por prenda
  - un color de pelo por jugador: el cartucho no tiene ese campo
  - el nombre del equipo en el marcador del partido, ni la bandera que lo acompaña</translation>
    </message>
    <message>
        <source>Mod pack (*.json)</source>
        <translation>Paquete de mod (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>These files the pack names were not copied beside %1, so the pack there does not find them (only files inside the pack&apos;s folder come along):</source>
        <translation>Estos archivos que nombra el paquete no se copiaron junto a %1, así que el paquete allí no los encuentra (solo vienen los archivos de la carpeta del paquete):</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>%1 is already beside the new file, and it is not the file this pack uses.

Replace it with the pack&apos;s own? No keeps the file that is there.</source>
        <translation>%1 ya está junto al nuevo archivo y no es el archivo que usa este paquete.

¿Sustituirlo por el del paquete? No conserva el archivo que hay.</translation>
    </message>
    <message>
        <source>Cannot copy the files the pack names beside the new file:

%1</source>
        <translation>No se pueden copiar junto al nuevo archivo los archivos que nombra el paquete:

%1</translation>
    </message>
    <message>
        <source>New pack.</source>
        <translation>Paquete nuevo.</translation>
    </message>
    <message>
        <source>Open a mod pack</source>
        <translation>Abrir un paquete de mod</translation>
    </message>
    <message>
        <source>Cannot read that pack:

%1</source>
        <translation>No se puede leer ese paquete:

%1</translation>
    </message>
    <message>
        <source>Opened %1 read-only: another window has it open.</source>
        <translation>%1 abierto en solo lectura: otra ventana lo tiene abierto.</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>Abierto %1</translation>
    </message>
    <message>
        <source>%1 is open read-only here: save it under another name.</source>
        <translation>%1 está abierto aquí en solo lectura: guárdalo con otro nombre.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Guardado %1</translation>
    </message>
    <message>
        <source>Cannot write it:

%1</source>
        <translation>No se puede escribir:

%1</translation>
    </message>
    <message>
        <source>Save the pack</source>
        <translation>Guardar el paquete</translation>
    </message>
    <message>
        <source>Saved %1; 1 file came along</source>
        <translation>Guardado %1; se copió 1 archivo</translation>
    </message>
    <message>
        <source>Saved %1; %2 files came along</source>
        <translation>Guardado %1; se copiaron %2 archivos</translation>
    </message>
    <message>
        <source>; %1 not copied (see the message)</source>
        <translation>; %1 sin copiar (mira el mensaje)</translation>
    </message>
    <message>
        <source>Save the changes to this pack first?</source>
        <translation>¿Guardar antes los cambios de este paquete?</translation>
    </message>
    <message>
        <source>Add team %1</source>
        <translation>Añadir el equipo %1</translation>
    </message>
    <message>
        <source>Add stadium %1</source>
        <translation>Añadir el estadio %1</translation>
    </message>
    <message>
        <source>Duplicate team %1</source>
        <translation>Duplicar el equipo %1</translation>
    </message>
    <message>
        <source>Duplicate stadium %1</source>
        <translation>Duplicar el estadio %1</translation>
    </message>
    <message>
        <source>Remove %1 from the pack?</source>
        <translation>¿Quitar %1 del paquete?</translation>
    </message>
    <message>
        <source>Delete team %1</source>
        <translation>Eliminar el equipo %1</translation>
    </message>
    <message>
        <source>Deleted team %1</source>
        <translation>Equipo %1 eliminado</translation>
    </message>
    <message>
        <source>Delete stadium %1</source>
        <translation>Eliminar el estadio %1</translation>
    </message>
    <message>
        <source>Deleted stadium %1</source>
        <translation>Estadio %1 eliminado</translation>
    </message>
    <message>
        <source>A squad needs at least one player.</source>
        <translation>Una plantilla necesita al menos un jugador.</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Eliminar %1</translation>
    </message>
    <message>
        <source>Deleted %1</source>
        <translation>%1 eliminado</translation>
    </message>
    <message>
        <source>Your Goalvane (USA) dump</source>
        <translation>Tu volcado de Goalvane (USA)</translation>
    </message>
    <message>
        <source>SNES cartridge (*.sfc *.smc)</source>
        <translation>Cartucho de SNES (*.sfc *.smc)</translation>
    </message>
    <message>
        <source>Cartridge: %1</source>
        <translation>Cartucho: %1</translation>
    </message>
    <message>
        <source>The cartridge has no team %1.</source>
        <translation>El cartucho no tiene el equipo %1.</translation>
    </message>
    <message>
        <source>Opening %1…</source>
        <translation>Abriendo %1…</translation>
    </message>
    <message>
        <source>Pack contents</source>
        <translation>Contenido del paquete</translation>
    </message>
    <message>
        <source>Editing pane</source>
        <translation>Panel de edición</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>sin título</translation>
    </message>
    <message>
        <source> (read-only)</source>
        <translation> (solo lectura)</translation>
    </message>
    <message>
        <source>Untitled Pack</source>
        <translation>Paquete sin título</translation>
    </message>
    <message>
        <source>Teams (%1)</source>
        <translation>Equipos (%1)</translation>
    </message>
    <message>
        <source>Stadiums (%1)</source>
        <translation>Estadios (%1)</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>More commands</source>
        <translation>Más comandos</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Correct the invalid stadium values before exporting or testing.</source>
        <translation>Corrige los valores de estadio no válidos antes de exportar o probar.</translation>
    </message>
    <message>
        <source>Choose parent folder for portable pack</source>
        <translation>Elegir la carpeta donde crear el paquete portátil</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>Error al exportar: %1</translation>
    </message>
    <message>
        <source>Portable pack exported: %1</source>
        <translation>Paquete portátil exportado: %1</translation>
    </message>
    <message>
        <source>Stop the current test before launching another.</source>
        <translation>Detén la prueba en curso antes de lanzar otra.</translation>
    </message>
    <message>
        <source>Choose KAVRA Native executable</source>
        <translation>Elegir el ejecutable de KAVRA Native</translation>
    </message>
    <message>
        <source>Choose your cartridge dump</source>
        <translation>Elegir el volcado de tu cartucho</translation>
    </message>
    <message>
        <source>Test preparation failed: %1</source>
        <translation>Error al preparar la prueba: %1</translation>
    </message>
    <message>
        <source>Preparing isolated test…</source>
        <translation>Preparando una prueba aislada…</translation>
    </message>
    <message>
        <source>Select a stadium to test it in the game.</source>
        <translation>Selecciona un estadio para probarlo en el juego.</translation>
    </message>
    <message>
        <source>Test runs start %1</source>
        <translation>Las pruebas inician %1</translation>
    </message>
</context>
<context>
    <name>kavra::app::StudioRecovery</name>
    <message>
        <source>No recovery copy</source>
        <translation>Sin copia de recuperación</translation>
    </message>
    <message>
        <source>Recovery copy status</source>
        <translation>Estado de la copia de recuperación</translation>
    </message>
    <message>
        <source>A recovery copy of the unsaved changes is kept again.</source>
        <translation>Vuelve a guardarse una copia de recuperación de los cambios sin guardar.</translation>
    </message>
    <message>
        <source>Cannot keep a recovery copy: </source>
        <translation>No se puede mantener una copia de recuperación: </translation>
    </message>
    <message>
        <source>The unsaved changes have no recovery copy: %1
Save the pack to keep them; a copy is tried again at the next change.</source>
        <translation>Los cambios sin guardar no tienen copia de recuperación: %1
Guarda el paquete para conservarlos; con el próximo cambio se volverá a intentar una copia.</translation>
    </message>
    <message>
        <source>Cannot look for recovery copies: </source>
        <translation>No se pueden buscar copias de recuperación: </translation>
    </message>
    <message>
        <source>A recovery copy cannot be read:</source>
        <translation>No se puede leer una copia de recuperación:</translation>
    </message>
    <message>
        <source>%1 recovery copies cannot be read:</source>
        <translation>No se pueden leer %1 copias de recuperación:</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>Remove it? No keeps it where it is until next time.</source>
        <translation>¿Quitarla? «No» la deja donde está hasta la próxima vez.</translation>
    </message>
    <message>
        <source>Remove them? No keeps them where they are until next time.</source>
        <translation>¿Quitarlas? «No» las deja donde están hasta la próxima vez.</translation>
    </message>
    <message>
        <source>Removed the damaged recovery copies.</source>
        <translation>Se han quitado las copias de recuperación dañadas.</translation>
    </message>
    <message>
        <source>Cannot remove %1 of the damaged recovery copies.</source>
        <translation>No se pueden quitar %1 de las copias de recuperación dañadas.</translation>
    </message>
    <message>
        <source>Recover unsaved changes from %1?</source>
        <translation>¿Recuperar los cambios sin guardar de %1?</translation>
    </message>
    <message>
        <source>The pack &quot;%1&quot; was never saved.</source>
        <translation>El paquete «%1» nunca se guardó.</translation>
    </message>
    <message>
        <source>Untitled Pack</source>
        <translation>Paquete sin título</translation>
    </message>
    <message>
        <source>The pack file cannot be read; this copy may be its only good version. Recovering it lets you save it over the file.</source>
        <translation>No se puede leer el archivo del paquete; puede que esta copia sea su única versión buena. Si la recuperas, podrás guardarla sobre el archivo.</translation>
    </message>
    <message>
        <source>The file on disk has changed since this copy was made.</source>
        <translation>El archivo del disco ha cambiado desde que se hizo esta copia.</translation>
    </message>
    <message>
        <source>%1 more recovery copies are kept for later.</source>
        <translation>Se guardan %1 copias de recuperación más para después.</translation>
    </message>
    <message>
        <source>Cannot remove the recovery copy </source>
        <translation>No se puede quitar la copia de recuperación </translation>
    </message>
    <message>
        <source>Recover unsaved changes</source>
        <translation>Recuperar los cambios sin guardar</translation>
    </message>
    <message>
        <source>The recovery copy held no unsaved changes.</source>
        <translation>La copia de recuperación no contenía cambios sin guardar.</translation>
    </message>
    <message>
        <source>Recovered unsaved changes from %1%2.</source>
        <translation>Se han recuperado los cambios sin guardar de %1%2.</translation>
    </message>
    <message>
        <source>; the file on disk is unchanged until you save</source>
        <translation>; el archivo del disco no cambia hasta que guardes</translation>
    </message>
</context>
<context>
    <name>kavra::app::TestRunController</name>
    <message>
        <source> · Log: %1</source>
        <translation> · Registro: %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Cannot start a thread for the test preparation</source>
        <translation>No se puede iniciar un hilo para preparar la prueba</translation>
    </message>
    <message>
        <source>Test preparation failed: %1</source>
        <translation>Error al preparar la prueba: %1</translation>
    </message>
</context>
<context>
    <name>kavra::app::TileCanvas</name>
    <message>
        <source>Tiles</source>
        <translation>Tiles</translation>
    </message>
    <message>
        <source>The pitch tiles of the dump, sixteen to a row. Click a tile or move with the arrow keys to select it; replaced tiles are outlined in green.</source>
        <translation>Los tiles del campo del volcado, dieciséis por fila. Haz clic en un tile o muévete con las flechas para seleccionarlo; los tiles sustituidos se marcan en verde.</translation>
    </message>
    <message>
        <source>grass %1%</source>
        <translation>césped %1 %</translation>
    </message>
    <message>
        <source>%1, replaced by the pack</source>
        <translation>%1, sustituido por el paquete</translation>
    </message>
</context>
<context>
    <name>kavra::app::TileDialog</name>
    <message>
        <source>Run the game with --dump-tiles &lt;folder&gt; to collect the tiles of whatever it drew, then replace the ones you want. A replacement can be any size the game will take: square, a multiple of 8, up to 512. Four times is the usual choice.</source>
        <translation>Ejecuta el juego con --dump-tiles &lt;carpeta&gt; para reunir los tiles de todo lo que dibuje y luego sustituye los que quieras. Un sustituto puede tener cualquier tamaño que admita el juego: cuadrado, múltiplo de 8, hasta 512. Lo habitual es cuatro veces.</translation>
    </message>
    <message>
        <source>Pitch tiles</source>
        <translation>Tiles del campo</translation>
    </message>
    <message>
        <source>Open tile dump...</source>
        <translation>Abrir volcado de tiles…</translation>
    </message>
    <message>
        <source>Pack folder...</source>
        <translation>Carpeta del paquete…</translation>
    </message>
    <message>
        <source>Pitch tiles only</source>
        <translation>Solo tiles del campo</translation>
    </message>
    <message>
        <source>Enlarge 4x into pack</source>
        <translation>Ampliar 4× en el paquete</translation>
    </message>
    <message>
        <source>Replace with image...</source>
        <translation>Sustituir por una imagen…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>no dump</source>
        <translation>sin volcado</translation>
    </message>
    <message>
        <source>no pack</source>
        <translation>sin paquete</translation>
    </message>
    <message>
        <source>The --dump-tiles folder</source>
        <translation>La carpeta de --dump-tiles</translation>
    </message>
    <message>
        <source>No tiles in that folder.</source>
        <translation>No hay tiles en esa carpeta.</translation>
    </message>
    <message>
        <source>Where the pack goes - a folder under mods/</source>
        <translation>Dónde va el paquete: una carpeta dentro de mods/</translation>
    </message>
    <message>
        <source>Pick a tile first.</source>
        <translation>Elige antes un tile.</translation>
    </message>
    <message>
        <source>The picture to use</source>
        <translation>La imagen que usar</translation>
    </message>
    <message>
        <source>Images (*.png *.bmp *.gif *.jpg *.jpeg)</source>
        <translation>Imágenes (*.png *.bmp *.gif *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Tile %1 replaced.</source>
        <translation>Tile %1 sustituido.</translation>
    </message>
    <message>
        <source>Tile %1 enlarged into the pack.</source>
        <translation>Tile %1 ampliado en el paquete.</translation>
    </message>
</context>
<context>
    <name>kavra::app::TreeFilter</name>
    <message>
        <source>Filter the tree</source>
        <translation>Filtrar el árbol</translation>
    </message>
    <message>
        <source>Filter (Ctrl+K to go to an item)</source>
        <translation>Filtro (Ctrl+K para ir a un elemento)</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Sin coincidencias</translation>
    </message>
</context>
<context>
    <name>kavra::app::WholeSpinBox</name>
    <message>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>Introduce un número entero de %1 a %2.</translation>
    </message>
    <message>
        <source>The pack holds %1.</source>
        <translation>El paquete guarda %1.</translation>
    </message>
</context>
</TS>
