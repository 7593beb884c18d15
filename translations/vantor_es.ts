<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
</context>
<context>
    <name>VideoCompressorApp</name>
    <message>
        <source>Vantor Video Compressor &amp; Uploader</source>
        <translation>Vantor Compresor de vídeo y subida</translation>
    </message>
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
        <source>No file selected</source>
        <translation>Ningún archivo seleccionado</translation>
    </message>
    <message>
        <source>⚙️ Settings (Change Compression Level)</source>
        <translation>⚙️ Ajustes (cambiar el nivel de compresión)</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Compression Progress:</source>
        <translation>Progreso de la compresión:</translation>
    </message>
    <message>
        <source>Upload Progress:</source>
        <translation>Progreso de la subida:</translation>
    </message>
    <message>
        <source>🔥 COMPRESS (10x+)</source>
        <translation>🔥 COMPRIMIR (10x+)</translation>
    </message>
    <message>
        <source>☁️ Upload to Server</source>
        <translation>☁️ Subir al servidor</translation>
    </message>
    <message>
        <source>Activity Log:</source>
        <translation>Registro de actividad:</translation>
    </message>
</context>
</TS>
