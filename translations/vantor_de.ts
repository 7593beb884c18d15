<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Compression Level:</source>
        <translation>Komprimierungsstufe:</translation>
    </message>
    <message>
        <source>Server URL:</source>
        <translation>Server-URL:</translation>
    </message>
    <message>
        <source>Optional bearer token</source>
        <translation>Optionales Bearer-Token</translation>
    </message>
    <message>
        <source>Auth Token:</source>
        <translation>Auth-Token:</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Ziel:</translation>
    </message>
</context>
<context>
    <name>VideoCompressorApp</name>
    <message>
        <source>Vantor Video Compressor &amp; Uploader</source>
        <translation>Vantor Video-Kompressor &amp; Uploader</translation>
    </message>
    <message>
        <source>Vantor Video Compressor</source>
        <translation>Vantor Video-Kompressor</translation>
    </message>
    <message>
        <source>Extreme compression: 10-20x smaller files (quality will be reduced)</source>
        <translation>Extreme Komprimierung: 10- bis 20-mal kleinere Dateien (die Qualität sinkt)</translation>
    </message>
    <message>
        <source>📹 Drag &amp; Drop Video Here
or</source>
        <translation>📹 Video hierher ziehen und ablegen
oder</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>Videodatei auswählen</translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>Keine Datei ausgewählt</translation>
    </message>
    <message>
        <source>⚙️ Settings (Change Compression Level)</source>
        <translation>⚙️ Einstellungen (Komprimierungsstufe ändern)</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Compression Progress:</source>
        <translation>Fortschritt der Komprimierung:</translation>
    </message>
    <message>
        <source>Upload Progress:</source>
        <translation>Fortschritt des Uploads:</translation>
    </message>
    <message>
        <source>🔥 COMPRESS (10x+)</source>
        <translation>🔥 KOMPRIMIEREN (10x+)</translation>
    </message>
    <message>
        <source>☁️ Upload to Server</source>
        <translation>☁️ Auf den Server hochladen</translation>
    </message>
    <message>
        <source>Activity Log:</source>
        <translation>Aktivitätsprotokoll:</translation>
    </message>
</context>
</TS>
