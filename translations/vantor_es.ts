<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AppSession</name>
    <message>
        <source>⚠️ The token could not be moved out of the settings file: %1</source>
        <translation>⚠️ No se pudo sacar el token del archivo de ajustes: %1</translation>
    </message>
    <message>
        <source>⚠️ The upload history could not be saved: %1</source>
        <translation>⚠️ No se pudo guardar el historial de subidas: %1</translation>
    </message>
    <message>
        <source>❌ Error saving settings: %1</source>
        <translation>❌ Error al guardar los ajustes: %1</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 left</source>
        <translation>quedan %1</translation>
    </message>
    <message>
        <source>--%1 needs --headless</source>
        <translation>--%1 necesita --headless</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 se indica más de una vez</translation>
    </message>
    <message>
        <source>Unknown level &apos;%1&apos;: choose extreme, ultra_fast, fast or balanced</source>
        <translation>Nivel desconocido «%1»: elija extreme, ultra_fast, fast o balanced</translation>
    </message>
    <message>
        <source>--fit-under takes a size in MB from 0.1 to 100000, not &apos;%1&apos;</source>
        <translation>--fit-under espera un tamaño en MB de 0.1 a 100000, no «%1»</translation>
    </message>
    <message>
        <source>--keep takes FROM-TO as m:ss.s-m:ss.s, not &apos;%1&apos;</source>
        <translation>--keep espera FROM-TO como m:ss.s-m:ss.s, no «%1»</translation>
    </message>
    <message>
        <source>--keep: the end (%1) must come after the start (%2)</source>
        <translation>--keep: el final (%1) debe ir después del inicio (%2)</translation>
    </message>
    <message>
        <source>--destination needs --upload</source>
        <translation>--destination necesita --upload</translation>
    </message>
    <message>
        <source>--destination needs a destination&apos;s name</source>
        <translation>--destination necesita el nombre de un destino</translation>
    </message>
    <message>
        <source>--output-dir needs a folder</source>
        <translation>--output-dir necesita una carpeta</translation>
    </message>
    <message>
        <source>No video given: name at least one FILE or FOLDER</source>
        <translation>No se indicó ningún vídeo: nombre al menos un FILE o FOLDER</translation>
    </message>
    <message>
        <source>Usage: vantor-video-compressor [FILE|FOLDER...]
       vantor-video-compressor --headless [OPTION...] FILE|FOLDER...

Without --headless, opens the window; each FILE is taken in as a drop would be.
With --headless, compresses (and uploads) without a window, one video at a time,
with the saved level, server and destination unless an option says otherwise.

  --level LEVEL        extreme, ultra_fast, fast or balanced
  --fit-under MB       make each result fit under MB (1 MB = 1,000,000 bytes)
  --keep FROM-TO       keep only this part, as m:ss.s-m:ss.s (FROM- keeps to the end)
  --upload             upload each result when it is compressed
  --destination NAME   upload there instead of the current destination
  --output-dir DIR     write the results into DIR instead of beside each input
  --json               print one JSON object per video instead of a line
  --add-to-window      hand the files to a running window&apos;s queue instead
  --help               show this text
  --version            show the version

Standard output gets one line per video: the output path, then a tab and the link
when it was uploaded. Progress and errors go to standard error.
Exit status: 0 when every video succeeded, 1 when any failed, 2 for a usage error,
130 when interrupted.
</source>
        <translation>Uso: vantor-video-compressor [FILE|FOLDER...]
     vantor-video-compressor --headless [OPTION...] FILE|FOLDER...

Sin --headless, abre la ventana; cada FILE se recibe como si se soltara en ella.
Con --headless, comprime (y sube) sin ventana, un vídeo cada vez,
con el nivel, el servidor y el destino guardados, salvo que una opción diga otra cosa.

  --level LEVEL        extreme, ultra_fast, fast o balanced
  --fit-under MB       hacer que cada resultado quepa en MB (1 MB = 1.000.000 bytes)
  --keep FROM-TO       conservar solo esta parte, como m:ss.s-m:ss.s (FROM- conserva hasta el final)
  --upload             subir cada resultado cuando esté comprimido
  --destination NAME   subir allí en lugar de al destino actual
  --output-dir DIR     escribir los resultados en DIR en lugar de junto a cada entrada
  --json               imprimir un objeto JSON por vídeo en lugar de una línea
  --add-to-window      pasar los archivos a la cola de una ventana abierta en su lugar
  --help               mostrar este texto
  --version            mostrar la versión

La salida estándar recibe una línea por vídeo: la ruta de salida y, si se subió,
un tabulador y el enlace. El progreso y los errores van a la salida de error estándar.
Estado de salida: 0 si todos los vídeos salieron bien, 1 si alguno falló, 2 por un error de uso,
130 si se interrumpió.
</translation>
    </message>
    <message>
        <source>❌ No destination is named %1</source>
        <translation>❌ Ningún destino se llama %1</translation>
    </message>
    <message>
        <source>❌ The output folder %1 does not exist</source>
        <translation>❌ La carpeta de salida %1 no existe</translation>
    </message>
    <message>
        <source>⚠️ Skipped 1 file that is not a video</source>
        <translation>⚠️ Se omitió 1 archivo que no es un vídeo</translation>
    </message>
    <message>
        <source>⚠️ Skipped %1 files that are not videos</source>
        <translation>⚠️ Se omitieron %1 archivos que no son vídeos</translation>
    </message>
    <message>
        <source>❌ No videos to compress</source>
        <translation>❌ No hay vídeos que comprimir</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>❌ No window is running to take the files</source>
        <translation>❌ No hay ninguna ventana abierta que reciba los archivos</translation>
    </message>
    <message>
        <source>❌ The running window did not take the files: %1</source>
        <translation>❌ La ventana abierta no recibió los archivos: %1</translation>
    </message>
    <message>
        <source>Handed the files to the running window</source>
        <translation>Los archivos se entregaron a la ventana abierta</translation>
    </message>
    <message>
        <source>❌ The window or another headless run owns the queue: --add-to-window hands the files to the window</source>
        <translation>❌ La ventana u otra ejecución con --headless tiene la cola: --add-to-window entrega los archivos a la ventana</translation>
    </message>
    <message>
        <source>--%1 cannot go with --add-to-window</source>
        <translation>--%1 no se puede usar con --add-to-window</translation>
    </message>
    <message>
        <source>❌ A headless run owns the queue and takes no files: run this again when it has finished</source>
        <translation>❌ Una ejecución sin ventana tiene la cola y no acepta archivos: vuelva a ejecutar esto cuando termine</translation>
    </message>
</context>
<context>
    <name>CompressionPanel</name>
    <message>
        <source>Compression Progress:</source>
        <translation>Progreso de la compresión:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>🔥 COMPRESS (10x+)</source>
        <translation>🔥 COMPRIMIR (10x+)</translation>
    </message>
    <message>
        <source>👁 Preview</source>
        <translation>👁 Vista previa</translation>
    </message>
</context>
<context>
    <name>CompressionReport</name>
    <message>
        <source>📁 Saved in %1</source>
        <translation>📁 Guardado en %1</translation>
    </message>
    <message>
        <source>🎉 EXCELLENT! Achieved %1x compression!</source>
        <translation>🎉 ¡EXCELENTE! ¡Compresión de %1x conseguida!</translation>
    </message>
    <message>
        <source>👍 GOOD! Achieved %1x compression!</source>
        <translation>👍 ¡BIEN! ¡Compresión de %1x conseguida!</translation>
    </message>
    <message>
        <source>⚠️ Only %1x compression. Try &apos;Extreme&apos; mode for more!</source>
        <translation>⚠️ Solo %1x de compresión. ¡Prueba el modo «Extreme» para obtener más!</translation>
    </message>
    <message>
        <source>✅ Complete! %1 MB → %2 MB (%3x smaller, %4% reduction)</source>
        <translation>✅ ¡Completado! %1 MB → %2 MB (%3x más pequeño, %4% de reducción)</translation>
    </message>
    <message>
        <source>✅ Compression complete: %1 MB (%2x compression)</source>
        <translation>✅ Compresión completada: %1 MB (%2x de compresión)</translation>
    </message>
    <message>
        <source>%1

Original: %2 MB
Compressed: %3 MB
Compression: %4x smaller (%5% reduction)

Saved to: %6

Note: Quality has been reduced for maximum compression.</source>
        <translation>%1

Original: %2 MB
Comprimido: %3 MB
Compresión: %4x más pequeño (%5% de reducción)

Guardado en: %6

Nota: la calidad se ha reducido para lograr la máxima compresión.</translation>
    </message>
    <message>
        <source>⚠️ The result is larger than the original (%1 MB → %2 MB); the original is the better file to share</source>
        <translation>⚠️ El resultado es mayor que el original (%1 MB → %2 MB); es mejor compartir el original</translation>
    </message>
</context>
<context>
    <name>CompressionWorker</name>
    <message>
        <source>Compression cancelled</source>
        <translation>Compresión cancelada</translation>
    </message>
    <message>
        <source>Could not determine video duration</source>
        <translation>No se pudo determinar la duración del vídeo</translation>
    </message>
    <message>
        <source>Compression error: %1</source>
        <translation>Error de compresión: %1</translation>
    </message>
    <message>
        <source>Compression error: unknown failure</source>
        <translation>Error de compresión: fallo desconocido</translation>
    </message>
    <message>
        <source>Starting EXTREME compression (%1 mode)...</source>
        <translation>Iniciando compresión EXTREMA (modo %1)...</translation>
    </message>
    <message>
        <source>Compressing...</source>
        <translation>Comprimiendo...</translation>
    </message>
    <message>
        <source>Pass 1 of 2: analysing...</source>
        <translation>Pasada 1 de 2: analizando...</translation>
    </message>
    <message>
        <source>Pass 2 of 2: encoding...</source>
        <translation>Pasada 2 de 2: codificando...</translation>
    </message>
    <message>
        <source>Pass 2 again, at a lower bitrate...</source>
        <translation>Pasada 2 de nuevo, con una tasa de bits menor...</translation>
    </message>
    <message>
        <source>Compression error: FFmpeg crashed (%1)</source>
        <translation>Error de compresión: FFmpeg se cerró inesperadamente (%1)</translation>
    </message>
    <message>
        <source>FFmpeg error (code %1)</source>
        <translation>Error de FFmpeg (código %1)</translation>
    </message>
    <message>
        <source>🎨 HDR source (%1): converted to SDR</source>
        <translation>🎨 Fuente HDR (%1): convertida a SDR</translation>
    </message>
    <message>
        <source>🎨 HDR source (%1): this FFmpeg cannot tone-map (no zscale or tonemap filter), so it is encoded as SDR with flat colours</source>
        <translation>🎨 Fuente HDR (%1): este FFmpeg no puede hacer mapeo de tonos (sin filtro zscale ni tonemap), así que se codifica como SDR con colores apagados</translation>
    </message>
    <message>
        <source>Copying the streams...</source>
        <translation>Copiando las pistas...</translation>
    </message>
    <message>
        <source>Pass 2 again, to use the room...</source>
        <translation>Pasada 2 otra vez, para aprovechar el espacio...</translation>
    </message>
    <message>
        <source>📊 Redone at %1 kbit/s to use the room</source>
        <translation>📊 Rehecho a %1 kbit/s para aprovechar el espacio</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar enlace</translation>
    </message>
</context>
<context>
    <name>DestinationCatalog</name>
    <message>
        <source>A credential of %1 is kept for this session only: %2</source>
        <translation>Una credencial de %1 se guarda solo durante esta sesión: %2</translation>
    </message>
    <message>
        <source>A credential could not be removed: %1</source>
        <translation>No se pudo eliminar una credencial: %1</translation>
    </message>
    <message>
        <source>The destination is no longer there</source>
        <translation>El destino ya no existe</translation>
    </message>
    <message>
        <source>The credential store holds no value for %1</source>
        <translation>El almacén de credenciales no tiene ningún valor para %1</translation>
    </message>
    <message>
        <source>The credential store did not give %1: %2</source>
        <translation>El almacén de credenciales no devolvió %1: %2</translation>
    </message>
    <message>
        <source>not a valid destination</source>
        <translation>no es un destino válido</translation>
    </message>
    <message>
        <source>no destination named</source>
        <translation>no nombra ningún destino</translation>
    </message>
    <message>
        <source>it is damaged or from a newer version</source>
        <translation>está dañado o es de una versión más reciente</translation>
    </message>
    <message>
        <source>its file is missing</source>
        <translation>falta su archivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>Destination %1 could not be read: %2</source>
        <translation>No se pudo leer el destino %1: %2</translation>
    </message>
    <message>
        <source>The credential store did not answer within %1 s</source>
        <translation>El almacén de credenciales no respondió en %1 s</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
</context>
<context>
    <name>DestinationChooser</name>
    <message>
        <source>Import…</source>
        <translation>Importar…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Your server (address and token below)</source>
        <translation>Tu servidor (dirección y token abajo)</translation>
    </message>
    <message>
        <source>Import Custom Uploader</source>
        <translation>Importar destino de subida personalizado</translation>
    </message>
    <message>
        <source>Custom uploader (*.sxcu);;All Files (*)</source>
        <translation>Destino de subida personalizado (*.sxcu);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Destination Not Added</source>
        <translation>Destino no añadido</translation>
    </message>
    <message>
        <source>%1 was not added: %2</source>
        <translation>No se añadió %1: %2</translation>
    </message>
    <message>
        <source>%1 (cannot be read)</source>
        <translation>%1 (no se puede leer)</translation>
    </message>
    <message>
        <source>%1 sends these values with every upload: %2. Keep them in the credential store, or as they are in the destination file?</source>
        <translation>%1 envía estos valores en cada subida: %2. ¿Guardarlos en el almacén de credenciales o tal cual en el archivo de destino?</translation>
    </message>
    <message>
        <source>Values named like keys, tokens or passwords go to the credential store either way.</source>
        <translation>Los valores con nombres de claves, tokens o contraseñas van al almacén de credenciales en cualquier caso.</translation>
    </message>
    <message>
        <source>Credential Store</source>
        <translation>Almacén de credenciales</translation>
    </message>
    <message>
        <source>Destination File</source>
        <translation>Archivo de destino</translation>
    </message>
</context>
<context>
    <name>DestinationQuestion</name>
    <message>
        <source>Upload to %1 (%2) from now on?</source>
        <translation>¿Subir a %1 (%2) a partir de ahora?</translation>
    </message>
    <message>
        <source>New Destination</source>
        <translation>Nuevo destino</translation>
    </message>
    <message>
        <source>Upload There</source>
        <translation>Subir allí</translation>
    </message>
    <message>
        <source>Keep the Current One</source>
        <translation>Mantener el actual</translation>
    </message>
</context>
<context>
    <name>FileEstimate</name>
    <message>
        <source>Selected: %1
Size: %2 MB → Estimated: ~%3 MB (%4x compression)</source>
        <translation>Seleccionado: %1
Tamaño: %2 MB → Estimado: ~%3 MB (%4x de compresión)</translation>
    </message>
    <message>
        <source>📁 Loaded: %1 (%2 MB)</source>
        <translation>📁 Cargado: %1 (%2 MB)</translation>
    </message>
    <message>
        <source>📊 Target: ~%1 MB (%2x compression)</source>
        <translation>📊 Objetivo: ~%1 MB (%2x de compresión)</translation>
    </message>
    <message>
        <source>📊 Target: under %1 MB (1 MB = 1,000,000 bytes)</source>
        <translation>📊 Objetivo: menos de %1 MB (1 MB = 1&#xa0;000&#xa0;000 bytes)</translation>
    </message>
    <message>
        <source>Selected: %1
Size: %2 MB → Target: under %3 MB</source>
        <translation>Seleccionado: %1
Tamaño: %2 MB → Objetivo: menos de %3 MB</translation>
    </message>
    <message>
        <source>Selected: %1
Size: %2 MB → %3</source>
        <translation>Seleccionado: %1
Tamaño: %2 MB → %3</translation>
    </message>
</context>
<context>
    <name>FitPresets</name>
    <message>
        <source>no list of presets</source>
        <translation>sin lista de ajustes</translation>
    </message>
</context>
<context>
    <name>FitReport</name>
    <message>
        <source>%1-second</source>
        <extracomment>The video&apos;s length, shown in &quot;A %1 video cannot fit under …&quot;.</extracomment>
        <translation>de %1 s</translation>
    </message>
    <message>
        <source>%1-minute</source>
        <extracomment>The video&apos;s length, shown in &quot;A %1 video cannot fit under …&quot;.</extracomment>
        <translation>de %1 min</translation>
    </message>
    <message>
        <source>A %1 video cannot fit under %2 MB; it needs at least %3 MB</source>
        <translation>Un vídeo %1 no cabe en menos de %2 MB; necesita al menos %3 MB</translation>
    </message>
    <message>
        <source>Could not fit under %1 MB: the closest result was %2 MB</source>
        <translation>No se pudo bajar de %1 MB: el resultado más cercano fue de %2 MB</translation>
    </message>
    <message>
        <source>%1 MB, under the %2 MB limit</source>
        <translation>%1 MB, por debajo del límite de %2 MB</translation>
    </message>
    <message>
        <source>%1 bytes, under the limit of %2</source>
        <translation>%1 bytes, por debajo del límite de %2</translation>
    </message>
    <message>
        <source>✅ Fits under %1 MB</source>
        <translation>✅ Cabe en menos de %1 MB</translation>
    </message>
    <message>
        <source>The part to keep is empty: its end must come after its start</source>
        <translation>La parte a conservar está vacía: su final debe ir después de su inicio</translation>
    </message>
    <message>
        <source>The part to keep lies outside the video, which is %1 long</source>
        <translation>La parte a conservar queda fuera del vídeo, que dura %1</translation>
    </message>
    <message>
        <source>…or keep the first %1 — Keep that part?</source>
        <translation>…o conservar los primeros %1 — ¿Conservar esa parte?</translation>
    </message>
    <message>
        <source>Cannot fit under %1 MB (needs at least %2 MB)</source>
        <translation>No cabe en menos de %1 MB (necesita al menos %2 MB)</translation>
    </message>
</context>
<context>
    <name>FitUnderRow</name>
    <message>
        <source>Fit under</source>
        <translation>Limitar a</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>The compressed file will be smaller than this. 1 MB here is 1,000,000 bytes, the smaller reading, so a result under the limit fits it however the limit is meant.</source>
        <translation>El archivo comprimido será más pequeño que este valor. Aquí 1 MB son 1&#xa0;000&#xa0;000 bytes, la interpretación más pequeña, de modo que un resultado por debajo del límite lo cumple se entienda como se entienda el límite.</translation>
    </message>
    <message>
        <source>Sets the limit of a place you send video to</source>
        <translation>Fija el límite de un sitio al que envías vídeo</translation>
    </message>
    <message>
        <source>For…</source>
        <translation>Para…</translation>
    </message>
    <message>
        <source>%1 (%2 MB)</source>
        <translation>%1 (%2 MB)</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>Upload History</source>
        <translation>Historial de subidas</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation>Abrir en el navegador</translation>
    </message>
    <message>
        <source>Delete from Server…</source>
        <translation>Eliminar del servidor…</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Borrar historial</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>(no link)</source>
        <translation>(sin enlace)</translation>
    </message>
    <message>
        <source>Delete from Server</source>
        <translation>Eliminar del servidor</translation>
    </message>
    <message>
        <source>Open the deletion link of %1 on %2? The server may delete the file at once.</source>
        <translation>¿Abrir el enlace de eliminación de %1 en %2? El servidor puede eliminar el archivo de inmediato.</translation>
    </message>
    <message>
        <source>Open Deletion Link</source>
        <translation>Abrir enlace de eliminación</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Remove every upload from the history? The uploaded files stay on the servers.</source>
        <translation>¿Quitar todas las subidas del historial? Los archivos subidos permanecen en los servidores.</translation>
    </message>
    <message>
        <source>The history could not be cleared: %1</source>
        <translation>No se pudo borrar el historial: %1</translation>
    </message>
    <message>
        <source>Deletion Link</source>
        <translation>Enlace de borrado</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
</context>
<context>
    <name>IntakePanel</name>
    <message>
        <source>Vantor Video Compressor</source>
        <translation>Vantor Compresor de vídeo</translation>
    </message>
    <message>
        <source>Extreme compression: 10-20x smaller files (quality will be reduced)</source>
        <translation>Compresión extrema: archivos de 10 a 20 veces más pequeños (la calidad se reducirá)</translation>
    </message>
    <message>
        <source>📹 Drag &amp; Drop Video Here
or</source>
        <translation>📹 Arrastra y suelta un vídeo aquí
o</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>Seleccionar archivo de vídeo</translation>
    </message>
    <message>
        <source>Video Files (%1)</source>
        <translation>Archivos de vídeo (%1)</translation>
    </message>
    <message>
        <source>All Files (%1)</source>
        <translation>Todos los archivos (%1)</translation>
    </message>
    <message>
        <source>⚠️ Destination not added (%1): %2</source>
        <translation>⚠️ Destino no añadido (%1): %2</translation>
    </message>
    <message>
        <source>🔌 Destination added: %1</source>
        <translation>🔌 Destino añadido: %1</translation>
    </message>
</context>
<context>
    <name>JobRunner</name>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Choose Another Folder…</source>
        <translation>Elegir otra carpeta…</translation>
    </message>
    <message>
        <source>it failed</source>
        <translation>falló</translation>
    </message>
    <message>
        <source>Nothing was sent: the token could not be read from the credential store (%1). Enter it again in Settings, or confirm Settings with the field empty to send none.</source>
        <translation>No se envió nada: no se pudo leer el token del almacén de credenciales (%1). Vuelve a introducirlo en Ajustes, o acepta Ajustes con el campo vacío para no enviar ninguno.</translation>
    </message>
    <message>
        <source>Cannot Write the Output</source>
        <translation>No se puede escribir el resultado</translation>
    </message>
    <message>
        <source>FFmpeg Not Found</source>
        <translation>FFmpeg no encontrado</translation>
    </message>
    <message>
        <source>FFmpeg binary not found. Please ensure ffmpeg is in the same directory as this app or in your system PATH.

Download FFmpeg from: https://ffmpeg.org/download.html</source>
        <translation>No se encontró el ejecutable de FFmpeg. Asegúrate de que ffmpeg está en la misma carpeta que esta aplicación o en el PATH del sistema.

Descarga FFmpeg desde: https://ffmpeg.org/download.html</translation>
    </message>
    <message>
        <source>No Server URL</source>
        <translation>Sin URL del servidor</translation>
    </message>
    <message>
        <source>Please configure the server URL in Settings before uploading.</source>
        <translation>Configura la URL del servidor en Ajustes antes de subir.</translation>
    </message>
    <message>
        <source>🔥 Compressing %1 (%2 of %3)</source>
        <translation>🔥 Comprimiendo %1 (%2 de %3)</translation>
    </message>
    <message>
        <source>🔥 Starting EXTREME compression - %1 mode...</source>
        <translation>🔥 Iniciando compresión EXTREMA - modo %1...</translation>
    </message>
    <message>
        <source>⚠️ This will significantly reduce quality for maximum compression!</source>
        <translation>⚠️ ¡Esto reducirá mucho la calidad para lograr la máxima compresión!</translation>
    </message>
    <message>
        <source>📊 Target: under %1 MB, in two passes</source>
        <translation>📊 Objetivo: menos de %1 MB, en dos pasadas</translation>
    </message>
    <message>
        <source>✅ %1 already fits under %2 MB; the %3 level&apos;s result is kept only if it fits too</source>
        <translation>✅ %1 ya cabe en menos de %2 MB; el resultado del nivel %3 solo se conserva si también cabe</translation>
    </message>
    <message>
        <source>✅ Compression complete: %1 → %2 MB (%3x compression)</source>
        <translation>✅ Compresión completada: %1 → %2 MB (%3x de compresión)</translation>
    </message>
    <message>
        <source>Compression Complete!</source>
        <translation>¡Compresión completada!</translation>
    </message>
    <message>
        <source>❌ Error: %1</source>
        <translation>❌ Error: %1</translation>
    </message>
    <message>
        <source>❌ Compression error: %1</source>
        <translation>❌ Error de compresión: %1</translation>
    </message>
    <message>
        <source>❌ Compression error: %1: %2</source>
        <translation>❌ Error de compresión: %1: %2</translation>
    </message>
    <message>
        <source>Compression Error</source>
        <translation>Error de compresión</translation>
    </message>
    <message>
        <source>❌ FFmpeg: %1</source>
        <translation>❌ FFmpeg: %1</translation>
    </message>
    <message>
        <source>Compression cancelled</source>
        <translation>Compresión cancelada</translation>
    </message>
    <message>
        <source>⚠️ Compression cancelled</source>
        <translation>⚠️ Compresión cancelada</translation>
    </message>
    <message>
        <source>⚠️ Compression cancelled: %1</source>
        <translation>⚠️ Compresión cancelada: %1</translation>
    </message>
    <message>
        <source>Waiting for the credential store…</source>
        <translation>Esperando al almacén de credenciales…</translation>
    </message>
    <message>
        <source>Upload error: %1</source>
        <translation>Error de subida: %1</translation>
    </message>
    <message>
        <source>📤 Sending: %1 (%2 MB)</source>
        <translation>📤 Enviando: %1 (%2 MB)</translation>
    </message>
    <message>
        <source>📤 Sending: %1 (%2 MB) (from %3)</source>
        <translation>📤 Enviando: %1 (%2 MB) (desde %3)</translation>
    </message>
    <message>
        <source>⚠️ The token is sent unencrypted: use an https:// address</source>
        <translation>⚠️ El token se envía sin cifrar: usa una dirección https://</translation>
    </message>
    <message>
        <source>☁️ Uploading %1 to %2...</source>
        <translation>☁️ Subiendo %1 a %2...</translation>
    </message>
    <message>
        <source>☁️ Starting upload to %1 (%2)...</source>
        <translation>☁️ Iniciando la subida a %1 (%2)...</translation>
    </message>
    <message>
        <source>☁️ Starting upload to %1...</source>
        <translation>☁️ Iniciando la subida a %1...</translation>
    </message>
    <message>
        <source>Upload Complete! 🎉</source>
        <translation>¡Subida completada! 🎉</translation>
    </message>
    <message>
        <source>✅ %1: %2</source>
        <translation>✅ %1: %2</translation>
    </message>
    <message>
        <source>🔗 Link: %1</source>
        <translation>🔗 Enlace: %1</translation>
    </message>
    <message>
        <source>Link copied: %1</source>
        <translation>Enlace copiado: %1</translation>
    </message>
    <message>
        <source>❌ Upload error: %1</source>
        <translation>❌ Error de subida: %1</translation>
    </message>
    <message>
        <source>❌ Upload error: %1: %2</source>
        <translation>❌ Error de subida: %1: %2</translation>
    </message>
    <message>
        <source>Upload Error</source>
        <translation>Error de subida</translation>
    </message>
    <message>
        <source>Upload cancelled</source>
        <translation>Subida cancelada</translation>
    </message>
    <message>
        <source>⚠️ Upload cancelled</source>
        <translation>⚠️ Subida cancelada</translation>
    </message>
    <message>
        <source>⚠️ Upload cancelled: %1</source>
        <translation>⚠️ Subida cancelada: %1</translation>
    </message>
    <message>
        <source>Keep That Part</source>
        <translation>Conservar esa parte</translation>
    </message>
    <message>
        <source>Use %1 MB</source>
        <translation>Usar %1 MB</translation>
    </message>
    <message>
        <source>⚠️ %1 was not made from %2 and is kept: the new one is saved as %3</source>
        <translation>⚠️ %1 no se creó a partir de %2 y se conserva: el nuevo se guarda como %3</translation>
    </message>
    <message>
        <source>⚠️ The credentials of %1 are sent unencrypted: use an https:// address</source>
        <translation>⚠️ Las credenciales de %1 se envían sin cifrar: use una dirección https://</translation>
    </message>
    <message>
        <source>Uploading to %1…</source>
        <translation>Subiendo a %1…</translation>
    </message>
    <message>
        <source>Sent: %1</source>
        <translation>Enviado: %1</translation>
    </message>
    <message>
        <source>Sent: %1 (from %2)</source>
        <translation>Enviado: %1 (de %2)</translation>
    </message>
</context>
<context>
    <name>KeepRow</name>
    <message>
        <source>Keep</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>Compress only this part of the video, from a start to an end (m:ss.s)</source>
        <translation>Comprimir solo esta parte del vídeo, de un inicio a un final (m:ss.s)</translation>
    </message>
    <message>
        <source>Start, m:ss.s</source>
        <translation>Inicio, m:ss.s</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>Placeholder of the end field: left empty, the part runs to the video&apos;s end.</extracomment>
        <translation>final</translation>
    </message>
    <message>
        <source>End, m:ss.s; empty for the end of the video</source>
        <translation>Final, m:ss.s; vacío para el final del vídeo</translation>
    </message>
</context>
<context>
    <name>LogPanel</name>
    <message>
        <source>Activity Log:</source>
        <translation>Registro de actividad:</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Open Settings</source>
        <translation>Abrir ajustes</translation>
    </message>
    <message>
        <source>No Server URL</source>
        <translation>Sin URL del servidor</translation>
    </message>
    <message>
        <source>Please configure the server URL in Settings before uploading.</source>
        <translation>Configura la URL del servidor en Ajustes antes de subir.</translation>
    </message>
</context>
<context>
    <name>OutputFolderCheck</name>
    <message>
        <source>The folder %1 is read-only</source>
        <translation>La carpeta %1 es de solo lectura</translation>
    </message>
    <message>
        <source>Not enough space in %1: %2 MB free, about %3 MB needed</source>
        <translation>No hay espacio suficiente en %1: %2 MB libres, se necesitan unos %3 MB</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Expected size: %1 MB (±%2 %)</source>
        <translation>Tamaño esperado: %1 MB (±%2 %)</translation>
    </message>
    <message>
        <source>Quality: SSIM %1 — %2</source>
        <translation>Calidad: SSIM %1 — %2</translation>
    </message>
    <message>
        <source>The whole video takes about %1 to compress</source>
        <translation>Comprimir el vídeo entero tarda unos %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>🔥 Compress</source>
        <translation>🔥 Comprimir</translation>
    </message>
    <message>
        <source>Frame %1 of %2 (← → to step)</source>
        <translation>Fotograma %1 de %2 (← → para avanzar)</translation>
    </message>
</context>
<context>
    <name>PreviewLauncher</name>
    <message>
        <source>Encoding a sample...</source>
        <translation>Codificando una muestra...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>Falló la vista previa</translation>
    </message>
</context>
<context>
    <name>PreviewPlan</name>
    <message>
        <source>nearly identical</source>
        <translation>casi idéntica</translation>
    </message>
    <message>
        <source>good</source>
        <translation>buena</translation>
    </message>
    <message>
        <source>visibly softer</source>
        <translation>visiblemente más suave</translation>
    </message>
    <message>
        <source>heavily degraded</source>
        <translation>muy degradada</translation>
    </message>
</context>
<context>
    <name>PreviewWorker</name>
    <message>
        <source>Preview cancelled</source>
        <translation>Vista previa cancelada</translation>
    </message>
    <message>
        <source>Preview error: %1</source>
        <translation>Error de vista previa: %1</translation>
    </message>
    <message>
        <source>FFmpeg error (code %1)</source>
        <translation>Error de FFmpeg (código %1)</translation>
    </message>
    <message>
        <source>Could not determine video duration</source>
        <translation>No se pudo determinar la duración del vídeo</translation>
    </message>
    <message>
        <source>Encoding a sample...</source>
        <translation>Codificando una muestra...</translation>
    </message>
    <message>
        <source>Preview error: the sample has no picture</source>
        <translation>Error de vista previa: la muestra no tiene imagen</translation>
    </message>
    <message>
        <source>Comparing with the original...</source>
        <translation>Comparando con el original...</translation>
    </message>
    <message>
        <source>Preview error: the sample could not be compared</source>
        <translation>Error de vista previa: no se pudo comparar la muestra</translation>
    </message>
    <message>
        <source>Preview error: unknown failure</source>
        <translation>Error de vista previa: fallo desconocido</translation>
    </message>
</context>
<context>
    <name>QualityWorker</name>
    <message>
        <source>🎯 Quality: SSIM %1 (%2), PSNR %3 dB</source>
        <translation>🎯 Calidad: SSIM %1 (%2), PSNR %3 dB</translation>
    </message>
    <message>
        <source>The result could not be read</source>
        <translation>No se pudo leer el resultado</translation>
    </message>
    <message>
        <source>The source has no keyframes to compare</source>
        <translation>La fuente no tiene fotogramas clave para comparar</translation>
    </message>
    <message>
        <source>FFmpeg error (code %1)</source>
        <translation>Error de FFmpeg (código %1)</translation>
    </message>
    <message>
        <source>FFmpeg gave no quality figures</source>
        <translation>FFmpeg no dio cifras de calidad</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>fallo desconocido</translation>
    </message>
</context>
<context>
    <name>QueueController</name>
    <message>
        <source>❌ Error saving the queue&apos;s options: %1</source>
        <translation>❌ Error al guardar las opciones de la cola: %1</translation>
    </message>
    <message>
        <source>⚠️ Skipped 1 file that is not a video</source>
        <translation>⚠️ Se omitió 1 archivo que no es un vídeo</translation>
    </message>
    <message>
        <source>⚠️ Skipped %1 files that are not videos</source>
        <translation>⚠️ Se omitieron %1 archivos que no son vídeos</translation>
    </message>
    <message>
        <source>⚠️ %1 shares its name with another video: it is saved as %2</source>
        <translation>⚠️ %1 tiene el mismo nombre que otro vídeo: se guarda como %2</translation>
    </message>
    <message>
        <source>⚠️ Skipped 1 video already in the queue</source>
        <translation>⚠️ Se omitió 1 vídeo que ya estaba en la cola</translation>
    </message>
    <message>
        <source>⚠️ Skipped %1 videos already in the queue</source>
        <translation>⚠️ Se omitieron %1 vídeos que ya estaban en la cola</translation>
    </message>
    <message>
        <source>📁 Queued 1 video (%1 MB)</source>
        <translation>📁 Añadido 1 vídeo a la cola (%1 MB)</translation>
    </message>
    <message>
        <source>📁 Queued %1 videos (%2 MB)</source>
        <translation>📁 Añadidos %1 vídeos a la cola (%2 MB)</translation>
    </message>
    <message>
        <source>⚠️ The saved queue could not be read (%1); it was set aside as %2.bad</source>
        <translation>⚠️ No se pudo leer la cola guardada (%1); se ha apartado como %2.bad</translation>
    </message>
    <message>
        <source>Resume the 1 video left from last time?</source>
        <translation>¿Reanudar el vídeo pendiente de la última vez?</translation>
    </message>
    <message>
        <source>Resume the %1 videos left from last time?</source>
        <translation>¿Reanudar los %1 vídeos pendientes de la última vez?</translation>
    </message>
    <message>
        <source>Resume Queue</source>
        <translation>Reanudar cola</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>📁 Resuming 1 video left from last time</source>
        <translation>📁 Reanudando 1 vídeo pendiente de la última vez</translation>
    </message>
    <message>
        <source>📁 Resuming %1 videos left from last time</source>
        <translation>📁 Reanudando %1 vídeos pendientes de la última vez</translation>
    </message>
    <message>
        <source>🔥 Starting EXTREME compression - %1 mode...</source>
        <translation>🔥 Iniciando compresión EXTREMA - modo %1...</translation>
    </message>
    <message>
        <source>⚠️ This will significantly reduce quality for maximum compression!</source>
        <translation>⚠️ ¡Esto reducirá mucho la calidad para lograr la máxima compresión!</translation>
    </message>
    <message>
        <source>✅ Queue finished: %1</source>
        <translation>✅ Cola terminada: %1</translation>
    </message>
    <message>
        <source>Queue Finished</source>
        <translation>Cola terminada</translation>
    </message>
    <message>
        <source>❌ Error saving the queue: %1</source>
        <translation>❌ Error al guardar la cola: %1</translation>
    </message>
    <message>
        <source>⚠️ No videos in %1</source>
        <translation>⚠️ No hay vídeos en %1</translation>
    </message>
    <message>
        <source>⚠️ %1 was not made from %2 and is kept: the new one is saved as %3</source>
        <translation>⚠️ %1 no se creó a partir de %2 y se conserva: el nuevo se guarda como %3</translation>
    </message>
    <message>
        <source>⚠️ Upload of %1 %2</source>
        <translation>⚠️ Subida de %1 %2</translation>
    </message>
    <message>
        <source>📁 The finished queue of 1 video was replaced by the new one</source>
        <translation>📁 La cola terminada (1 vídeo) se ha sustituido por la nueva</translation>
    </message>
    <message>
        <source>📁 The finished queue of %1 videos was replaced by the new one</source>
        <translation>📁 La cola terminada (%1 vídeos) se ha sustituido por la nueva</translation>
    </message>
    <message>
        <source>📋 Link copied: %1</source>
        <translation>📋 Enlace copiado: %1</translation>
    </message>
    <message>
        <source>⚠️ Queue finished: %1</source>
        <translation>⚠️ Cola terminada: %1</translation>
    </message>
</context>
<context>
    <name>QueueFile</name>
    <message>
        <source>an item is not an object</source>
        <translation>un elemento no es un objeto</translation>
    </message>
    <message>
        <source>an item lacks its input or output path</source>
        <translation>a un elemento le falta la ruta de entrada o de salida</translation>
    </message>
    <message>
        <source>an item has an unknown state</source>
        <translation>un elemento tiene un estado desconocido</translation>
    </message>
    <message>
        <source>an item has an invalid size or ratio</source>
        <translation>un elemento tiene un tamaño o una proporción no válidos</translation>
    </message>
    <message>
        <source>no item list</source>
        <translation>no hay lista de elementos</translation>
    </message>
    <message>
        <source>%1; the earlier queue file was removed, so finished videos are not offered again</source>
        <translation>%1; se eliminó el archivo de cola anterior para que los vídeos terminados no se vuelvan a ofrecer</translation>
    </message>
    <message>
        <source>%1; it could not be moved to %2</source>
        <translation>%1; no se pudo mover a %2</translation>
    </message>
</context>
<context>
    <name>QueueItem</name>
    <message>
        <source>waiting</source>
        <translation>en espera</translation>
    </message>
    <message>
        <source>compressing %1 %</source>
        <translation>comprimiendo %1 %</translation>
    </message>
    <message>
        <source>compressed → %1x</source>
        <translation>comprimido → %1x</translation>
    </message>
    <message>
        <source>compressed → %1x · uploading %2 %</source>
        <translation>comprimido → %1x · subiendo %2 %</translation>
    </message>
    <message>
        <source>compressed → %1x · uploaded</source>
        <translation>comprimido → %1x · subido</translation>
    </message>
    <message>
        <source>compressed → %1x · uploaded: %2</source>
        <translation>comprimido → %1x · subido: %2</translation>
    </message>
    <message>
        <source>compressed → %1x · upload failed: %2</source>
        <translation>comprimido → %1x · error de subida: %2</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>falló: %1</translation>
    </message>
    <message>
        <source>compressed → %1x · upload cancelled</source>
        <translation>comprimido → %1x · subida cancelada</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>%1 · %2 MB · %3</source>
        <translation>%1 · %2 MB · %3</translation>
    </message>
    <message>
        <source>interrupted — it may already be on the server</source>
        <translation>interrumpida: puede que ya esté en el servidor</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
</context>
<context>
    <name>QueuePanel</name>
    <message>
        <source>Upload each when compressed</source>
        <translation>Subir cada uno al comprimirlo</translation>
    </message>
</context>
<context>
    <name>QueueProgress</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1 of %2 · %3 left</source>
        <translation>%1 de %2 · quedan %3</translation>
    </message>
    <message>
        <source>%1 compressed, %2 uploaded, %3 failed, %4 cancelled</source>
        <translation>%1 comprimidos, %2 subidos, %3 con error, %4 cancelados</translation>
    </message>
    <message>
        <source>%1 compressed, %2 uploaded, %3 failed</source>
        <translation>%1 comprimidos, %2 subidos, %3 con error</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 y %2 más</translation>
    </message>
</context>
<context>
    <name>QueueView</name>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Mover arriba</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Mover abajo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>Quitar terminados</translation>
    </message>
    <message>
        <source>Columns of the queue</source>
        <translation>Columnas de la cola</translation>
    </message>
</context>
<context>
    <name>QuitGuard</name>
    <message>
        <source>A compression is still running. Stop it and quit?</source>
        <translation>Todavía hay una compresión en curso. ¿Detenerla y salir?</translation>
    </message>
    <message>
        <source>An upload is still running. Stop it and quit?</source>
        <translation>Todavía hay una subida en curso. ¿Detenerla y salir?</translation>
    </message>
    <message>
        <source>The queue is still running, with 1 video left. Stop it and quit?</source>
        <translation>La cola sigue en marcha y queda 1 vídeo. ¿Detenerla y salir?</translation>
    </message>
    <message>
        <source>The queue is still running, with %1 videos left. Stop it and quit?</source>
        <translation>La cola sigue en marcha y quedan %1 vídeos. ¿Detenerla y salir?</translation>
    </message>
    <message>
        <source>Job Running</source>
        <translation>Tarea en curso</translation>
    </message>
    <message>
        <source>Stop and Quit</source>
        <translation>Detener y salir</translation>
    </message>
    <message>
        <source>Keep Working</source>
        <translation>Seguir trabajando</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Compression Level:</source>
        <translation>Nivel de compresión:</translation>
    </message>
    <message>
        <source>Server URL:</source>
        <translation>URL del servidor:</translation>
    </message>
    <message>
        <source>Optional bearer token</source>
        <translation>Token bearer opcional</translation>
    </message>
    <message>
        <source>Auth Token:</source>
        <translation>Token de autenticación:</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Destino:</translation>
    </message>
    <message>
        <source>🔥 EXTREME: 240p, 15fps, mono audio - Maximum compression (15-20x)
⚡ Ultra Fast: 270p, 20fps - Very high compression (10-15x)
🚀 Fast: 360p, 24fps - High compression (8-12x)
⚖️ Balanced: 480p, 25fps - Good compression (6-10x)

Note: Lower quality = smaller file size</source>
        <translation>🔥 EXTREME: 240p, 15fps, audio mono - Compresión máxima (15-20x)
⚡ Ultra Fast: 270p, 20fps - Compresión muy alta (10-15x)
🚀 Fast: 360p, 24fps - Compresión alta (8-12x)
⚖️ Balanced: 480p, 25fps - Buena compresión (6-10x)

Nota: menor calidad = archivo más pequeño</translation>
    </message>
    <message>
        <source>Token not loaded: the credential store could not be read</source>
        <translation>Token no cargado: no se pudo leer el almacén de credenciales</translation>
    </message>
    <message>
        <source>Token not loaded yet: waiting for the credential store…</source>
        <translation>Token aún no cargado: esperando al almacén de credenciales…</translation>
    </message>
    <message>
        <source>Uploads go to %1. The address and token below are kept for when you choose your server again.</source>
        <translation>Las subidas van a %1. La dirección y el token de abajo se conservan para cuando vuelva a elegir su servidor.</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>URL del servidor</translation>
    </message>
    <message>
        <source>Use http://%1?</source>
        <translation>¿Usar http://%1?</translation>
    </message>
    <message>
        <source>Use http://</source>
        <translation>Usar http://</translation>
    </message>
    <message>
        <source>Edit Address</source>
        <translation>Editar dirección</translation>
    </message>
</context>
<context>
    <name>SettingsFlow</name>
    <message>
        <source>🔌 Destination added: %1</source>
        <translation>🔌 Destino añadido: %1</translation>
    </message>
</context>
<context>
    <name>SettingsJson</name>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>La carpeta %1 no existe</translation>
    </message>
</context>
<context>
    <name>ShowInFolder</name>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>No file manager could be opened. %1 is in this folder:
%2</source>
        <translation>No se pudo abrir ningún gestor de archivos. %1 está en esta carpeta:
%2</translation>
    </message>
</context>
<context>
    <name>SingleVideoFlow</name>
    <message>
        <source>❌ Error: File does not exist</source>
        <translation>❌ Error: el archivo no existe</translation>
    </message>
    <message>
        <source>Job Running</source>
        <translation>Tarea en curso</translation>
    </message>
    <message>
        <source>A job is still running. Please wait until it has finished.</source>
        <translation>Todavía hay una tarea en curso. Espera a que termine.</translation>
    </message>
    <message>
        <source>Compression Running</source>
        <translation>Compresión en curso</translation>
    </message>
    <message>
        <source>A compression is already running. Please wait until it has finished.</source>
        <translation>Ya hay una compresión en curso. Espera a que termine.</translation>
    </message>
    <message>
        <source>Upload Running</source>
        <translation>Subida en curso</translation>
    </message>
    <message>
        <source>This video&apos;s compressed file is being uploaded. Please wait until the upload has finished.</source>
        <translation>Se está subiendo el archivo comprimido de este vídeo. Espera a que termine la subida.</translation>
    </message>
    <message>
        <source>No File</source>
        <translation>Ningún archivo</translation>
    </message>
    <message>
        <source>Please compress a video first.</source>
        <translation>Primero comprime un vídeo.</translation>
    </message>
    <message>
        <source>An upload is already running. Please wait until it has finished.</source>
        <translation>Ya hay una subida en curso. Espera a que termine.</translation>
    </message>
    <message>
        <source>Choose a Folder for the Output</source>
        <translation>Elegir una carpeta para el resultado</translation>
    </message>
    <message>
        <source>📁 Output folder for %1: %2</source>
        <translation>📁 Carpeta de salida para %1: %2</translation>
    </message>
    <message>
        <source>1 video, %1 MB</source>
        <translation>1 vídeo, %1 MB</translation>
    </message>
    <message>
        <source>%1 videos, %2 MB</source>
        <translation>%1 vídeos, %2 MB</translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>Ningún archivo seleccionado</translation>
    </message>
    <message>
        <source>📊 Reading %1 before the encode…</source>
        <translation>📊 Leyendo %1 antes de codificar…</translation>
    </message>
    <message>
        <source>❌ Compression error: %1</source>
        <translation>❌ Error de compresión: %1</translation>
    </message>
    <message>
        <source>%1 has not been compressed. Upload %2 (made from %3) instead?</source>
        <translation>%1 no se ha comprimido. ¿Subir %2 (hecho a partir de %3) en su lugar?</translation>
    </message>
    <message>
        <source>Upload Another Video?</source>
        <translation>¿Subir otro vídeo?</translation>
    </message>
    <message>
        <source>Upload It</source>
        <translation>Subirlo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>StateFile</name>
    <message>
        <source>larger than %1 MiB</source>
        <translation>mayor de %1 MiB</translation>
    </message>
    <message>
        <source>larger than %1 KiB</source>
        <translation>mayor de %1 KiB</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 could not be read (%2), and could not be moved to %3</source>
        <translation>No se pudo leer %1 (%2) ni moverlo a %3</translation>
    </message>
    <message>
        <source>%1 could not be read (%2); it was set aside as %3</source>
        <translation>No se pudo leer %1 (%2); se apartó como %3</translation>
    </message>
    <message>
        <source>not JSON (%1)</source>
        <translation>no es JSON (%1)</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>no es un objeto JSON</translation>
    </message>
    <message>
        <source>its version is not a whole number</source>
        <translation>su versión no es un número entero</translation>
    </message>
    <message>
        <source>version %1 is newer than this app reads</source>
        <translation>la versión %1 es más reciente de lo que esta aplicación lee</translation>
    </message>
</context>
<context>
    <name>SxcuReader</name>
    <message>
        <source>The value of %1 is not a text</source>
        <translation>El valor de %1 no es un texto</translation>
    </message>
    <message>
        <source>The dynamic value %1 in %2 is not supported</source>
        <translation>El valor dinámico %1 en %2 no es compatible</translation>
    </message>
    <message>
        <source>%1 (in %2)</source>
        <extracomment>A problem with an expression, then the key or field that holds it.</extracomment>
        <translation>%1 (en %2)</translation>
    </message>
    <message>
        <source>%1 reads the response, which does not exist yet when the request is sent</source>
        <translation>%1 lee la respuesta, que aún no existe cuando se envía la petición</translation>
    </message>
    <message>
        <source>%1 holds a line break or another control character</source>
        <translation>%1 contiene un salto de línea u otro carácter de control</translation>
    </message>
    <message>
        <source>The value of %1 is not an object of names and values</source>
        <translation>El valor de %1 no es un objeto de nombres y valores</translation>
    </message>
    <message>
        <source>%1 is not a valid header name</source>
        <translation>%1 no es un nombre de cabecera válido</translation>
    </message>
    <message>
        <source>%1 has an empty name</source>
        <translation>%1 tiene un nombre vacío</translation>
    </message>
    <message>
        <source>The file is too large for a custom uploader</source>
        <translation>El archivo es demasiado grande para un destino de subida personalizado</translation>
    </message>
    <message>
        <source>The file does not hold a JSON object</source>
        <translation>El archivo no contiene un objeto JSON</translation>
    </message>
    <message>
        <source>The key %1 is not supported</source>
        <translation>La clave %1 no es compatible</translation>
    </message>
    <message>
        <source>The file names no RequestURL</source>
        <translation>El archivo no indica ninguna RequestURL</translation>
    </message>
    <message>
        <source>The RequestURL is not an http:// or https:// address</source>
        <translation>La RequestURL no es una dirección http:// o https://</translation>
    </message>
    <message>
        <source>A MultipartFormData body needs a FileFormName</source>
        <translation>Un cuerpo MultipartFormData necesita un FileFormName</translation>
    </message>
    <message>
        <source>A Binary body cannot carry Arguments</source>
        <translation>Un cuerpo Binary no puede llevar Arguments</translation>
    </message>
    <message>
        <source>A %1 body cannot carry a file</source>
        <translation>Un cuerpo %1 no puede llevar un archivo</translation>
    </message>
    <message>
        <source>The file sends no body, so it cannot carry a file</source>
        <translation>El archivo no envía ningún cuerpo, así que no puede llevar un archivo</translation>
    </message>
    <message>
        <source>The Body %1 is not supported</source>
        <translation>El Body %1 no es compatible</translation>
    </message>
    <message>
        <source>The key Data is not supported with a %1 body</source>
        <translation>La clave Data no es compatible con un cuerpo %1</translation>
    </message>
    <message>
        <source>The ResponseType %1 is not supported</source>
        <translation>El ResponseType %1 no es compatible</translation>
    </message>
    <message>
        <source>The value of RegexList is not a list of texts</source>
        <translation>El valor de RegexList no es una lista de textos</translation>
    </message>
    <message>
        <source>The RegexList entry %1 is not a usable regex</source>
        <translation>La entrada %1 de RegexList no es una expresión regular utilizable</translation>
    </message>
    <message>
        <source>%1 uses RegexList entry %2, which the file does not have</source>
        <translation>%1 usa la entrada %2 de RegexList, que el archivo no tiene</translation>
    </message>
    <message>
        <source>Custom uploader</source>
        <translation>Destino de subida personalizado</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>línea %1, columna %2</translation>
    </message>
    <message>
        <source>The file is not valid JSON: %1 at %2</source>
        <extracomment>The parser&apos;s description, then where it is (&quot;line 3, column 7&quot;).</extracomment>
        <translation>El archivo no es JSON válido: %1 en %2</translation>
    </message>
    <message>
        <source>The request method %1 cannot carry a file (allowed: POST, PUT, PATCH)</source>
        <translation>El método de solicitud %1 no puede llevar un archivo (permitidos: POST, PUT, PATCH)</translation>
    </message>
    <message>
        <source>The header %1 is set by the upload itself and cannot be set by the file</source>
        <translation>La cabecera %1 la fija la propia subida y el archivo no puede fijarla</translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message>
        <source>%1% · %2 left</source>
        <translation>%1% · quedan %2</translation>
    </message>
    <message>
        <source>%1% · %2 MB/s · %3 left</source>
        <translation>%1% · %2 MB/s · quedan %3</translation>
    </message>
    <message>
        <source>Retrying in %1 s…</source>
        <translation>Reintentando en %1 s…</translation>
    </message>
</context>
<context>
    <name>TokenWait</name>
    <message>
        <source>it did not answer within %1 s</source>
        <extracomment>Why the credential store gave no token; shown in brackets after &quot;could not be read from the credential store&quot;.</extracomment>
        <translation>no respondió en %1 s</translation>
    </message>
</context>
<context>
    <name>UploadDestination</name>
    <message>
        <source>Your server</source>
        <translation>Tu servidor</translation>
    </message>
</context>
<context>
    <name>UploadHistory</name>
    <message>
        <source>no list of uploads</source>
        <translation>no hay lista de subidas</translation>
    </message>
    <message>
        <source>the history is in use by another process</source>
        <translation>otro proceso está usando el historial</translation>
    </message>
</context>
<context>
    <name>UploadPanel</name>
    <message>
        <source>Upload Progress:</source>
        <translation>Progreso de la subida:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>☁️ Upload to Server</source>
        <translation>☁️ Subir al servidor</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
</context>
<context>
    <name>UploadTexts</name>
    <message>
        <source>🔑 Check the token in Settings</source>
        <translation>🔑 Revisa el token en Ajustes</translation>
    </message>
    <message>
        <source>📦 The server refuses files this large</source>
        <translation>📦 El servidor rechaza archivos tan grandes</translation>
    </message>
    <message>
        <source>🌐 Check the server address and that the server is running</source>
        <translation>🌐 Revisa la dirección del servidor y que el servidor esté en marcha</translation>
    </message>
    <message>
        <source>⚠️ The address must start with https:// or http://: the upload is sent over HTTP, and an address without one is refused</source>
        <translation>⚠️ La dirección debe empezar por https:// o http://: la subida se envía por HTTP y se rechaza una dirección sin ninguno de los dos</translation>
    </message>
</context>
<context>
    <name>UploadWorker</name>
    <message>
        <source>The file became shorter while it was being sent</source>
        <translation>El archivo se acortó mientras se enviaba</translation>
    </message>
    <message>
        <source>Uploading... %1%</source>
        <translation>Subiendo... %1%</translation>
    </message>
    <message>
        <source>Waiting for the server&apos;s answer…</source>
        <translation>Esperando la respuesta del servidor…</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <extracomment>Follows &quot;Upload error: &quot;.</extracomment>
        <translation>fallo desconocido</translation>
    </message>
    <message>
        <source>Upload error: %1</source>
        <translation>Error de subida: %1</translation>
    </message>
    <message>
        <source>No such file: %1</source>
        <translation>No existe el archivo: %1</translation>
    </message>
    <message>
        <source>The auth token contains a line break or another control character</source>
        <translation>El token de autenticación contiene un salto de línea u otro carácter de control</translation>
    </message>
    <message>
        <source>The header %1 would hold a line break or another control character</source>
        <translation>La cabecera %1 contendría un salto de línea u otro carácter de control</translation>
    </message>
    <message>
        <source>Uploading to server...</source>
        <translation>Subiendo al servidor...</translation>
    </message>
    <message>
        <source>🔁 Upload attempt %1 of %2 failed (%3); retrying in %4 s</source>
        <translation>🔁 Falló el intento de subida %1 de %2 (%3); se reintentará en %4 s</translation>
    </message>
    <message>
        <source>Retrying in %1 s (attempt %2 of %3)…</source>
        <translation>Reintentando en %1 s (intento %2 de %3)…</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria agotada</translation>
    </message>
    <message>
        <source>Invalid server URL: %1</source>
        <translation>URL del servidor no válida: %1</translation>
    </message>
    <message>
        <source>Protocol &quot;%1&quot; is unknown; the address must start with http:// or https://</source>
        <translation>El protocolo «%1» es desconocido; la dirección debe empezar por http:// o https://</translation>
    </message>
    <message>
        <source>The query parameter %1 cannot be sent</source>
        <translation>No se puede enviar el parámetro de consulta %1</translation>
    </message>
    <message>
        <source>The file is empty; there is nothing to upload</source>
        <translation>El archivo está vacío; no hay nada que subir</translation>
    </message>
    <message>
        <source>libcurl could not set up the transfer</source>
        <translation>libcurl no pudo preparar la transferencia</translation>
    </message>
    <message>
        <source>The server answered %1 before the whole file was sent (%2 of %3 bytes)</source>
        <translation>El servidor respondió %1 antes de que se enviara todo el archivo (%2 de %3 bytes)</translation>
    </message>
    <message>
        <source>Upload completed successfully!</source>
        <translation>¡Subida completada correctamente!</translation>
    </message>
    <message>
        <source>Upload failed: %1 - %2</source>
        <translation>Error en la subida: %1 - %2</translation>
    </message>
    <message>
        <source>Timed out: %1</source>
        <translation>Tiempo de espera agotado: %1</translation>
    </message>
    <message>
        <source>The server sent no final answer</source>
        <translation>El servidor no envió ninguna respuesta final</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>⏱️ Not tried again: the upload has used the %1 it may take in all</source>
        <translation>⏱️ No se vuelve a intentar: la subida ha agotado los %1 que puede durar en total</translation>
    </message>
    <message>
        <source>Stopped after %1, the most an upload may take in all</source>
        <translation>Detenida tras %1, lo máximo que puede durar una subida en total</translation>
    </message>
    <message>
        <source>Timed out: nothing could be sent for %1</source>
        <translation>Tiempo agotado: no se pudo enviar nada durante %1</translation>
    </message>
    <message>
        <source>Timed out: no complete answer within %1 of sending the file</source>
        <translation>Tiempo agotado: ninguna respuesta completa en %1 tras enviar el archivo</translation>
    </message>
    <message>
        <source>the connection closed before the headers ended</source>
        <translation>la conexión se cerró antes de terminar las cabeceras</translation>
    </message>
    <message>
        <source>The server answered %1, but its reply was cut short or malformed: %2</source>
        <translation>El servidor respondió %1, pero su respuesta llegó cortada o mal formada: %2</translation>
    </message>
</context>
<context>
    <name>UploaderTemplate</name>
    <message>
        <source>The expression %1 takes no argument</source>
        <translation>La expresión %1 no admite argumentos</translation>
    </message>
    <message>
        <source>The expression %1 names no header</source>
        <translation>La expresión %1 no indica ninguna cabecera</translation>
    </message>
    <message>
        <source>The expression %1 lists no choices</source>
        <translation>La expresión %1 no enumera ninguna opción</translation>
    </message>
    <message>
        <source>The expression %1 reads JSON from another source, which is not supported</source>
        <translation>La expresión %1 lee JSON de otra fuente, lo cual no es compatible</translation>
    </message>
    <message>
        <source>The JSON path of %1 is not understood</source>
        <translation>No se entiende la ruta JSON de %1</translation>
    </message>
    <message>
        <source>The expression %1 names no RegexList entry</source>
        <translation>La expresión %1 no indica ninguna entrada de RegexList</translation>
    </message>
    <message>
        <source>The expression %1 sets regex engine options, which is not supported</source>
        <translation>La expresión %1 establece opciones del motor de expresiones regulares, lo cual no es compatible</translation>
    </message>
    <message>
        <source>The regex of %1 is not valid: %2</source>
        <translation>La expresión regular de %1 no es válida: %2</translation>
    </message>
    <message>
        <source>The expression %1 is not supported</source>
        <translation>La expresión %1 no es compatible</translation>
    </message>
    <message>
        <source>The expression {%1: is never closed</source>
        <translation>La expresión {%1: nunca se cierra</translation>
    </message>
    <message>
        <source>The expression %1 has no text to encode</source>
        <translation>La expresión %1 no tiene texto que codificar</translation>
    </message>
    <message>
        <source>The text holds more than %1 expressions</source>
        <translation>El texto contiene más de %1 expresiones</translation>
    </message>
</context>
<context>
    <name>VideoCompressorApp</name>
    <message>
        <source>Vantor Video Compressor &amp; Uploader</source>
        <translation>Vantor Compresor de vídeo y subida</translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>Ningún archivo seleccionado</translation>
    </message>
    <message>
        <source>⚙️ Settings (Change Compression Level)</source>
        <translation>⚙️ Ajustes (cambiar el nivel de compresión)</translation>
    </message>
    <message>
        <source>✅ VANTOR Compressor started - TRUE 10x+ compression mode!</source>
        <translation>✅ Compresor VANTOR iniciado - ¡modo de compresión 10x+ REAL!</translation>
    </message>
    <message>
        <source>⚙️ Current level: %1</source>
        <translation>⚙️ Nivel actual: %1</translation>
    </message>
    <message>
        <source>⚠️ WARNING: Quality will be significantly reduced for maximum compression</source>
        <translation>⚠️ AVISO: la calidad se reducirá notablemente para lograr la máxima compresión</translation>
    </message>
    <message>
        <source>⚙️ Settings updated - Level: %1</source>
        <translation>⚙️ Ajustes actualizados - Nivel: %1</translation>
    </message>
</context>
<context>
    <name>WindowAccess</name>
    <message>
        <source>Drop zone for a video file</source>
        <translation>Zona para soltar un archivo de vídeo</translation>
    </message>
    <message>
        <source>Drop a video file here, or use Select Video File</source>
        <translation>Suelta aquí un archivo de vídeo o usa Seleccionar archivo de vídeo</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>Seleccionar archivo de vídeo</translation>
    </message>
    <message>
        <source>Opens a file dialog (Ctrl+O)</source>
        <translation>Abre un diálogo de archivos (Ctrl+O)</translation>
    </message>
    <message>
        <source>Selected file</source>
        <translation>Archivo seleccionado</translation>
    </message>
    <message>
        <source>Compression level</source>
        <translation>Nivel de compresión</translation>
    </message>
    <message>
        <source>Fit under a size</source>
        <translation>Limitar a un tamaño</translation>
    </message>
    <message>
        <source>Size limit in MB</source>
        <translation>Límite de tamaño en MB</translation>
    </message>
    <message>
        <source>Compression progress</source>
        <translation>Progreso de la compresión</translation>
    </message>
    <message>
        <source>Cancel compression</source>
        <translation>Cancelar la compresión</translation>
    </message>
    <message>
        <source>Stops the running compression (Esc)</source>
        <translation>Detiene la compresión en curso (Esc)</translation>
    </message>
    <message>
        <source>Compression status</source>
        <translation>Estado de la compresión</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation>Progreso de la subida</translation>
    </message>
    <message>
        <source>Cancel upload</source>
        <translation>Cancelar la subida</translation>
    </message>
    <message>
        <source>Stops the running upload (Esc)</source>
        <translation>Detiene la subida en curso (Esc)</translation>
    </message>
    <message>
        <source>Upload status</source>
        <translation>Estado de la subida</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Comprimir</translation>
    </message>
    <message>
        <source>Compresses the selected video (Ctrl+Return)</source>
        <translation>Comprime el vídeo seleccionado (Ctrl+Return)</translation>
    </message>
    <message>
        <source>Upload to server</source>
        <translation>Subir al servidor</translation>
    </message>
    <message>
        <source>Sends the compressed video to the server set in Settings (Ctrl+U)</source>
        <translation>Envía el vídeo comprimido al servidor configurado en Ajustes (Ctrl+U)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Compression level, server address and token (Ctrl+,)</source>
        <translation>Nivel de compresión, dirección del servidor y token (Ctrl+,)</translation>
    </message>
    <message>
        <source>Upload history</source>
        <translation>Historial de subidas</translation>
    </message>
    <message>
        <source>Upload each result</source>
        <translation>Subir cada resultado</translation>
    </message>
    <message>
        <source>Queue of videos</source>
        <translation>Cola de vídeos</translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Registro de actividad</translation>
    </message>
    <message>
        <source>What the compressor and the upload have done, newest line last</source>
        <translation>Lo que han hecho el compresor y la subida, con la línea más reciente al final</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Encodes a few seconds and shows them beside the original</source>
        <translation>Codifica unos segundos y los muestra junto al original</translation>
    </message>
    <message>
        <source>Size limit presets</source>
        <translation>Ajustes de límite de tamaño</translation>
    </message>
    <message>
        <source>Keep only a part</source>
        <translation>Conservar solo una parte</translation>
    </message>
    <message>
        <source>Start of the part to keep</source>
        <translation>Inicio de la parte a conservar</translation>
    </message>
    <message>
        <source>End of the part to keep</source>
        <translation>Final de la parte a conservar</translation>
    </message>
</context>
<context>
    <name>WindowMain</name>
    <message>
        <source>A headless run is compressing videos and owns the queue. Open the window again when it has finished.</source>
        <translation>Una ejecución sin ventana está comprimiendo vídeos y tiene la cola. Vuelva a abrir la ventana cuando termine.</translation>
    </message>
</context>
<context>
    <name>WindowState</name>
    <message>
        <source>⚙️ Compression Level: %1 (next job)</source>
        <translation>⚙️ Nivel de compresión: %1 (próxima tarea)</translation>
    </message>
    <message>
        <source>⚙️ Compression Level: %1</source>
        <translation>⚙️ Nivel de compresión: %1</translation>
    </message>
    <message>
        <source>Sends %1</source>
        <translation>Envía %1</translation>
    </message>
    <message>
        <source>Sends %1 (from %2)</source>
        <translation>Envía %1 (desde %2)</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>Destino: %1</translation>
    </message>
</context>
</TS>
