<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AppSession</name>
    <message>
        <source>⚠️ The token could not be moved out of the settings file: %1</source>
        <translation>⚠️ Das Token konnte nicht aus der Einstellungsdatei verschoben werden: %1</translation>
    </message>
    <message>
        <source>⚠️ The upload history could not be saved: %1</source>
        <translation>⚠️ Der Upload-Verlauf konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>❌ Error saving settings: %1</source>
        <translation>❌ Fehler beim Speichern der Einstellungen: %1</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Der Ordner %1 kann nicht erstellt werden</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 left</source>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>--%1 needs --headless</source>
        <translation>--%1 braucht --headless</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 ist mehr als einmal angegeben</translation>
    </message>
    <message>
        <source>Unknown level &apos;%1&apos;: choose extreme, ultra_fast, fast or balanced</source>
        <translation>Unbekannte Stufe „%1“: wählen Sie extreme, ultra_fast, fast oder balanced</translation>
    </message>
    <message>
        <source>--fit-under takes a size in MB from 0.1 to 100000, not &apos;%1&apos;</source>
        <translation>--fit-under erwartet eine Größe in MB von 0.1 bis 100000, nicht „%1“</translation>
    </message>
    <message>
        <source>--keep takes FROM-TO as m:ss.s-m:ss.s, not &apos;%1&apos;</source>
        <translation>--keep erwartet FROM-TO als m:ss.s-m:ss.s, nicht „%1“</translation>
    </message>
    <message>
        <source>--keep: the end (%1) must come after the start (%2)</source>
        <translation>--keep: das Ende (%1) muss nach dem Anfang (%2) liegen</translation>
    </message>
    <message>
        <source>--destination needs --upload</source>
        <translation>--destination braucht --upload</translation>
    </message>
    <message>
        <source>--destination needs a destination&apos;s name</source>
        <translation>--destination braucht den Namen eines Ziels</translation>
    </message>
    <message>
        <source>--output-dir needs a folder</source>
        <translation>--output-dir braucht einen Ordner</translation>
    </message>
    <message>
        <source>No video given: name at least one FILE or FOLDER</source>
        <translation>Kein Video angegeben: nennen Sie mindestens eine FILE oder einen FOLDER</translation>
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
        <translation>Aufruf: vantor-video-compressor [FILE|FOLDER...]
        vantor-video-compressor --headless [OPTION...] FILE|FOLDER...

Ohne --headless öffnet sich das Fenster; jede FILE wird wie beim Ablegen übernommen.
Mit --headless wird ohne Fenster komprimiert (und hochgeladen), ein Video nach dem anderen,
mit der gespeicherten Stufe, dem gespeicherten Server und Ziel, sofern keine Option anderes sagt.

  --level LEVEL        extreme, ultra_fast, fast oder balanced
  --fit-under MB       jedes Ergebnis unter MB bringen (1 MB = 1.000.000 Bytes)
  --keep FROM-TO       nur diesen Teil behalten, als m:ss.s-m:ss.s (FROM- behält bis zum Ende)
  --upload             jedes Ergebnis nach dem Komprimieren hochladen
  --destination NAME   dorthin hochladen statt zum aktuellen Ziel
  --output-dir DIR     die Ergebnisse nach DIR schreiben statt neben jede Eingabe
  --json               ein JSON-Objekt pro Video statt einer Zeile ausgeben
  --add-to-window      die Dateien stattdessen der Warteschlange eines laufenden Fensters übergeben
  --help               diesen Text anzeigen
  --version            die Version anzeigen

Die Standardausgabe erhält eine Zeile pro Video: den Ausgabepfad, dann einen Tabulator und den Link,
wenn es hochgeladen wurde. Fortschritt und Fehler gehen auf die Standardfehlerausgabe.
Exit-Status: 0, wenn jedes Video gelang, 1, wenn eines fehlschlug, 2 bei einem Aufruffehler,
130 bei einer Unterbrechung.
</translation>
    </message>
    <message>
        <source>❌ No destination is named %1</source>
        <translation>❌ Kein Ziel heißt %1</translation>
    </message>
    <message>
        <source>❌ The output folder %1 does not exist</source>
        <translation>❌ Der Ausgabeordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>⚠️ Skipped 1 file that is not a video</source>
        <translation>⚠️ 1 Datei übersprungen, die kein Video ist</translation>
    </message>
    <message>
        <source>⚠️ Skipped %1 files that are not videos</source>
        <translation>⚠️ %1 Dateien übersprungen, die keine Videos sind</translation>
    </message>
    <message>
        <source>❌ No videos to compress</source>
        <translation>❌ Keine Videos zum Komprimieren</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>❌ No window is running to take the files</source>
        <translation>❌ Kein Fenster läuft, das die Dateien übernehmen könnte</translation>
    </message>
    <message>
        <source>❌ The running window did not take the files: %1</source>
        <translation>❌ Das laufende Fenster hat die Dateien nicht übernommen: %1</translation>
    </message>
    <message>
        <source>Handed the files to the running window</source>
        <translation>Die Dateien wurden dem laufenden Fenster übergeben</translation>
    </message>
    <message>
        <source>❌ The window or another headless run owns the queue: --add-to-window hands the files to the window</source>
        <translation>❌ Das Fenster oder ein anderer Lauf mit --headless besitzt die Warteschlange: --add-to-window übergibt die Dateien dem Fenster</translation>
    </message>
    <message>
        <source>--%1 cannot go with --add-to-window</source>
        <translation>--%1 lässt sich nicht mit --add-to-window verbinden</translation>
    </message>
    <message>
        <source>❌ A headless run owns the queue and takes no files: run this again when it has finished</source>
        <translation>❌ Ein Lauf ohne Fenster besitzt die Warteschlange und nimmt keine Dateien an: rufen Sie dies erneut auf, wenn er fertig ist</translation>
    </message>
</context>
<context>
    <name>CompressionPanel</name>
    <message>
        <source>Compression Progress:</source>
        <translation>Fortschritt der Komprimierung:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>🔥 COMPRESS (10x+)</source>
        <translation>🔥 KOMPRIMIEREN (10x+)</translation>
    </message>
    <message>
        <source>👁 Preview</source>
        <translation>👁 Vorschau</translation>
    </message>
</context>
<context>
    <name>CompressionReport</name>
    <message>
        <source>📁 Saved in %1</source>
        <translation>📁 Gespeichert in %1</translation>
    </message>
    <message>
        <source>🎉 EXCELLENT! Achieved %1x compression!</source>
        <translation>🎉 AUSGEZEICHNET! %1x Komprimierung erreicht!</translation>
    </message>
    <message>
        <source>👍 GOOD! Achieved %1x compression!</source>
        <translation>👍 GUT! %1x Komprimierung erreicht!</translation>
    </message>
    <message>
        <source>⚠️ Only %1x compression. Try &apos;Extreme&apos; mode for more!</source>
        <translation>⚠️ Nur %1x Komprimierung. Für mehr den Modus „Extreme“ versuchen!</translation>
    </message>
    <message>
        <source>✅ Complete! %1 MB → %2 MB (%3x smaller, %4% reduction)</source>
        <translation>✅ Fertig! %1 MB → %2 MB (%3x kleiner, %4% Reduktion)</translation>
    </message>
    <message>
        <source>✅ Compression complete: %1 MB (%2x compression)</source>
        <translation>✅ Komprimierung abgeschlossen: %1 MB (%2x Komprimierung)</translation>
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
Komprimiert: %3 MB
Komprimierung: %4x kleiner (%5% Reduktion)

Gespeichert unter: %6

Hinweis: Die Qualität wurde für maximale Komprimierung verringert.</translation>
    </message>
    <message>
        <source>⚠️ The result is larger than the original (%1 MB → %2 MB); the original is the better file to share</source>
        <translation>⚠️ Das Ergebnis ist größer als das Original (%1 MB → %2 MB); zum Teilen ist das Original die bessere Datei</translation>
    </message>
</context>
<context>
    <name>CompressionWorker</name>
    <message>
        <source>Compression cancelled</source>
        <translation>Komprimierung abgebrochen</translation>
    </message>
    <message>
        <source>Could not determine video duration</source>
        <translation>Die Videodauer konnte nicht ermittelt werden</translation>
    </message>
    <message>
        <source>Compression error: %1</source>
        <translation>Komprimierungsfehler: %1</translation>
    </message>
    <message>
        <source>Compression error: unknown failure</source>
        <translation>Komprimierungsfehler: unbekannter Fehler</translation>
    </message>
    <message>
        <source>Starting EXTREME compression (%1 mode)...</source>
        <translation>EXTREME-Komprimierung wird gestartet (Modus %1)...</translation>
    </message>
    <message>
        <source>Compressing...</source>
        <translation>Komprimierung läuft...</translation>
    </message>
    <message>
        <source>Pass 1 of 2: analysing...</source>
        <translation>Durchgang 1 von 2: Analyse...</translation>
    </message>
    <message>
        <source>Pass 2 of 2: encoding...</source>
        <translation>Durchgang 2 von 2: Kodierung...</translation>
    </message>
    <message>
        <source>Pass 2 again, at a lower bitrate...</source>
        <translation>Durchgang 2 erneut, mit niedrigerer Bitrate...</translation>
    </message>
    <message>
        <source>Compression error: FFmpeg crashed (%1)</source>
        <translation>Komprimierungsfehler: FFmpeg ist abgestürzt (%1)</translation>
    </message>
    <message>
        <source>FFmpeg error (code %1)</source>
        <translation>FFmpeg-Fehler (Code %1)</translation>
    </message>
    <message>
        <source>🎨 HDR source (%1): converted to SDR</source>
        <translation>🎨 HDR-Quelle (%1): in SDR umgewandelt</translation>
    </message>
    <message>
        <source>🎨 HDR source (%1): this FFmpeg cannot tone-map (no zscale or tonemap filter), so it is encoded as SDR with flat colours</source>
        <translation>🎨 HDR-Quelle (%1): dieses FFmpeg kann kein Tone-Mapping (kein zscale- oder tonemap-Filter), daher wird sie mit flauen Farben als SDR kodiert</translation>
    </message>
    <message>
        <source>Copying the streams...</source>
        <translation>Streams werden kopiert...</translation>
    </message>
    <message>
        <source>Pass 2 again, to use the room...</source>
        <translation>Durchgang 2 erneut, um den Platz zu nutzen...</translation>
    </message>
    <message>
        <source>📊 Redone at %1 kbit/s to use the room</source>
        <translation>📊 Mit %1 kbit/s neu erstellt, um den Platz zu nutzen</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopieren</translation>
    </message>
</context>
<context>
    <name>DestinationCatalog</name>
    <message>
        <source>A credential of %1 is kept for this session only: %2</source>
        <translation>Zugangsdaten von %1 werden nur für diese Sitzung behalten: %2</translation>
    </message>
    <message>
        <source>A credential could not be removed: %1</source>
        <translation>Zugangsdaten konnten nicht entfernt werden: %1</translation>
    </message>
    <message>
        <source>The destination is no longer there</source>
        <translation>Das Ziel ist nicht mehr vorhanden</translation>
    </message>
    <message>
        <source>The credential store holds no value for %1</source>
        <translation>Der Anmeldedatenspeicher enthält keinen Wert für %1</translation>
    </message>
    <message>
        <source>The credential store did not give %1: %2</source>
        <translation>Der Anmeldedatenspeicher hat %1 nicht herausgegeben: %2</translation>
    </message>
    <message>
        <source>not a valid destination</source>
        <translation>kein gültiges Ziel</translation>
    </message>
    <message>
        <source>no destination named</source>
        <translation>kein Ziel genannt</translation>
    </message>
    <message>
        <source>it is damaged or from a newer version</source>
        <translation>sie ist beschädigt oder stammt von einer neueren Version</translation>
    </message>
    <message>
        <source>its file is missing</source>
        <translation>seine Datei fehlt</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine normale Datei</translation>
    </message>
    <message>
        <source>Destination %1 could not be read: %2</source>
        <translation>Das Ziel %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The credential store did not answer within %1 s</source>
        <translation>Der Anmeldedatenspeicher hat nicht innerhalb von %1 s geantwortet</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
</context>
<context>
    <name>DestinationChooser</name>
    <message>
        <source>Import…</source>
        <translation>Importieren…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Your server (address and token below)</source>
        <translation>Eigener Server (Adresse und Token unten)</translation>
    </message>
    <message>
        <source>Import Custom Uploader</source>
        <translation>Benutzerdefinierten Uploader importieren</translation>
    </message>
    <message>
        <source>Custom uploader (*.sxcu);;All Files (*)</source>
        <translation>Benutzerdefinierter Uploader (*.sxcu);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Destination Not Added</source>
        <translation>Ziel nicht hinzugefügt</translation>
    </message>
    <message>
        <source>%1 was not added: %2</source>
        <translation>%1 wurde nicht hinzugefügt: %2</translation>
    </message>
    <message>
        <source>%1 (cannot be read)</source>
        <translation>%1 (nicht lesbar)</translation>
    </message>
    <message>
        <source>%1 sends these values with every upload: %2. Keep them in the credential store, or as they are in the destination file?</source>
        <translation>%1 sendet diese Werte bei jedem Upload: %2. Sollen sie im Anmeldedatenspeicher bleiben oder unverändert in der Zieldatei?</translation>
    </message>
    <message>
        <source>Values named like keys, tokens or passwords go to the credential store either way.</source>
        <translation>Werte, deren Namen nach Schlüsseln, Tokens oder Passwörtern klingen, kommen in jedem Fall in den Anmeldedatenspeicher.</translation>
    </message>
    <message>
        <source>Credential Store</source>
        <translation>Anmeldedatenspeicher</translation>
    </message>
    <message>
        <source>Destination File</source>
        <translation>Zieldatei</translation>
    </message>
</context>
<context>
    <name>DestinationQuestion</name>
    <message>
        <source>Upload to %1 (%2) from now on?</source>
        <translation>Ab jetzt zu %1 (%2) hochladen?</translation>
    </message>
    <message>
        <source>New Destination</source>
        <translation>Neues Ziel</translation>
    </message>
    <message>
        <source>Upload There</source>
        <translation>Dorthin hochladen</translation>
    </message>
    <message>
        <source>Keep the Current One</source>
        <translation>Aktuelles behalten</translation>
    </message>
</context>
<context>
    <name>FileEstimate</name>
    <message>
        <source>Selected: %1
Size: %2 MB → Estimated: ~%3 MB (%4x compression)</source>
        <translation>Ausgewählt: %1
Größe: %2 MB → Geschätzt: ~%3 MB (%4x Komprimierung)</translation>
    </message>
    <message>
        <source>📁 Loaded: %1 (%2 MB)</source>
        <translation>📁 Geladen: %1 (%2 MB)</translation>
    </message>
    <message>
        <source>📊 Target: ~%1 MB (%2x compression)</source>
        <translation>📊 Zielgröße: ~%1 MB (%2x Komprimierung)</translation>
    </message>
    <message>
        <source>📊 Target: under %1 MB (1 MB = 1,000,000 bytes)</source>
        <translation>📊 Zielgröße: unter %1 MB (1 MB = 1&#xa0;000&#xa0;000 Byte)</translation>
    </message>
    <message>
        <source>Selected: %1
Size: %2 MB → Target: under %3 MB</source>
        <translation>Ausgewählt: %1
Größe: %2 MB → Ziel: unter %3 MB</translation>
    </message>
    <message>
        <source>Selected: %1
Size: %2 MB → %3</source>
        <translation>Ausgewählt: %1
Größe: %2 MB → %3</translation>
    </message>
</context>
<context>
    <name>FitPresets</name>
    <message>
        <source>no list of presets</source>
        <translation>keine Liste von Vorgaben</translation>
    </message>
</context>
<context>
    <name>FitReport</name>
    <message>
        <source>%1-second</source>
        <extracomment>The video&apos;s length, shown in &quot;A %1 video cannot fit under …&quot;.</extracomment>
        <translation>%1-Sekunden</translation>
    </message>
    <message>
        <source>%1-minute</source>
        <extracomment>The video&apos;s length, shown in &quot;A %1 video cannot fit under …&quot;.</extracomment>
        <translation>%1-Minuten</translation>
    </message>
    <message>
        <source>A %1 video cannot fit under %2 MB; it needs at least %3 MB</source>
        <translation>Ein %1-Video passt nicht unter %2 MB; es braucht mindestens %3 MB</translation>
    </message>
    <message>
        <source>Could not fit under %1 MB: the closest result was %2 MB</source>
        <translation>Passt nicht unter %1 MB: Das knappste Ergebnis war %2 MB</translation>
    </message>
    <message>
        <source>%1 MB, under the %2 MB limit</source>
        <translation>%1 MB, unter der Grenze von %2 MB</translation>
    </message>
    <message>
        <source>%1 bytes, under the limit of %2</source>
        <translation>%1 Bytes, unter der Grenze von %2</translation>
    </message>
    <message>
        <source>✅ Fits under %1 MB</source>
        <translation>✅ Passt unter %1 MB</translation>
    </message>
    <message>
        <source>The part to keep is empty: its end must come after its start</source>
        <translation>Der zu behaltende Teil ist leer: sein Ende muss nach seinem Anfang liegen</translation>
    </message>
    <message>
        <source>The part to keep lies outside the video, which is %1 long</source>
        <translation>Der zu behaltende Teil liegt außerhalb des Videos, das %1 lang ist</translation>
    </message>
    <message>
        <source>…or keep the first %1 — Keep that part?</source>
        <translation>…oder die ersten %1 behalten — diesen Teil behalten?</translation>
    </message>
    <message>
        <source>Cannot fit under %1 MB (needs at least %2 MB)</source>
        <translation>Passt nicht unter %1 MB (braucht mindestens %2 MB)</translation>
    </message>
</context>
<context>
    <name>FitUnderRow</name>
    <message>
        <source>Fit under</source>
        <translation>Kleiner als</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>The compressed file will be smaller than this. 1 MB here is 1,000,000 bytes, the smaller reading, so a result under the limit fits it however the limit is meant.</source>
        <translation>Die komprimierte Datei wird kleiner als dieser Wert. 1 MB sind hier 1&#xa0;000&#xa0;000 Byte, die kleinere Lesart; ein Ergebnis unter der Grenze passt also, wie auch immer die Grenze gemeint ist.</translation>
    </message>
    <message>
        <source>Sets the limit of a place you send video to</source>
        <translation>Setzt die Grenze eines Ortes, an den Sie Videos senden</translation>
    </message>
    <message>
        <source>For…</source>
        <translation>Für…</translation>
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
        <translation>Upload-Verlauf</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation>Im Browser öffnen</translation>
    </message>
    <message>
        <source>Delete from Server…</source>
        <translation>Vom Server löschen…</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Verlauf leeren</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>(no link)</source>
        <translation>(kein Link)</translation>
    </message>
    <message>
        <source>Delete from Server</source>
        <translation>Vom Server löschen</translation>
    </message>
    <message>
        <source>Open the deletion link of %1 on %2? The server may delete the file at once.</source>
        <translation>Den Löschlink von %1 auf %2 öffnen? Der Server löscht die Datei womöglich sofort.</translation>
    </message>
    <message>
        <source>Open Deletion Link</source>
        <translation>Löschlink öffnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Remove every upload from the history? The uploaded files stay on the servers.</source>
        <translation>Alle Uploads aus dem Verlauf entfernen? Die hochgeladenen Dateien bleiben auf den Servern.</translation>
    </message>
    <message>
        <source>The history could not be cleared: %1</source>
        <translation>Der Verlauf konnte nicht geleert werden: %1</translation>
    </message>
    <message>
        <source>Deletion Link</source>
        <translation>Löschlink</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keiner)</translation>
    </message>
</context>
<context>
    <name>IntakePanel</name>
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
        <source>Video Files (%1)</source>
        <translation>Videodateien (%1)</translation>
    </message>
    <message>
        <source>All Files (%1)</source>
        <translation>Alle Dateien (%1)</translation>
    </message>
    <message>
        <source>⚠️ Destination not added (%1): %2</source>
        <translation>⚠️ Ziel nicht hinzugefügt (%1): %2</translation>
    </message>
    <message>
        <source>🔌 Destination added: %1</source>
        <translation>🔌 Ziel hinzugefügt: %1</translation>
    </message>
</context>
<context>
    <name>JobRunner</name>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>Choose Another Folder…</source>
        <translation>Anderen Ordner wählen…</translation>
    </message>
    <message>
        <source>it failed</source>
        <translation>er meldete einen Fehler</translation>
    </message>
    <message>
        <source>Nothing was sent: the token could not be read from the credential store (%1). Enter it again in Settings, or confirm Settings with the field empty to send none.</source>
        <translation>Es wurde nichts gesendet: Das Token konnte nicht aus dem Anmeldedatenspeicher gelesen werden (%1). Geben Sie es in den Einstellungen erneut ein, oder bestätigen Sie die Einstellungen mit leerem Feld, um keines zu senden.</translation>
    </message>
    <message>
        <source>Cannot Write the Output</source>
        <translation>Ausgabe kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>FFmpeg Not Found</source>
        <translation>FFmpeg nicht gefunden</translation>
    </message>
    <message>
        <source>FFmpeg binary not found. Please ensure ffmpeg is in the same directory as this app or in your system PATH.

Download FFmpeg from: https://ffmpeg.org/download.html</source>
        <translation>Das Programm FFmpeg wurde nicht gefunden. Bitte stellen Sie sicher, dass ffmpeg im selben Ordner wie diese Anwendung oder im System-PATH liegt.

FFmpeg herunterladen: https://ffmpeg.org/download.html</translation>
    </message>
    <message>
        <source>No Server URL</source>
        <translation>Keine Server-URL</translation>
    </message>
    <message>
        <source>Please configure the server URL in Settings before uploading.</source>
        <translation>Bitte legen Sie vor dem Hochladen die Server-URL in den Einstellungen fest.</translation>
    </message>
    <message>
        <source>🔥 Compressing %1 (%2 of %3)</source>
        <translation>🔥 %1 wird komprimiert (%2 von %3)</translation>
    </message>
    <message>
        <source>🔥 Starting EXTREME compression - %1 mode...</source>
        <translation>🔥 EXTREME-Komprimierung wird gestartet - Modus %1...</translation>
    </message>
    <message>
        <source>⚠️ This will significantly reduce quality for maximum compression!</source>
        <translation>⚠️ Für maximale Komprimierung wird die Qualität deutlich verringert!</translation>
    </message>
    <message>
        <source>📊 Target: under %1 MB, in two passes</source>
        <translation>📊 Zielgröße: unter %1 MB, in zwei Durchgängen</translation>
    </message>
    <message>
        <source>✅ %1 already fits under %2 MB; the %3 level&apos;s result is kept only if it fits too</source>
        <translation>✅ %1 ist bereits kleiner als %2 MB; das Ergebnis der Stufe %3 wird nur behalten, wenn es ebenfalls darunter bleibt</translation>
    </message>
    <message>
        <source>✅ Compression complete: %1 → %2 MB (%3x compression)</source>
        <translation>✅ Komprimierung abgeschlossen: %1 → %2 MB (%3x Komprimierung)</translation>
    </message>
    <message>
        <source>Compression Complete!</source>
        <translation>Komprimierung abgeschlossen!</translation>
    </message>
    <message>
        <source>❌ Error: %1</source>
        <translation>❌ Fehler: %1</translation>
    </message>
    <message>
        <source>❌ Compression error: %1</source>
        <translation>❌ Komprimierungsfehler: %1</translation>
    </message>
    <message>
        <source>❌ Compression error: %1: %2</source>
        <translation>❌ Komprimierungsfehler: %1: %2</translation>
    </message>
    <message>
        <source>Compression Error</source>
        <translation>Komprimierungsfehler</translation>
    </message>
    <message>
        <source>❌ FFmpeg: %1</source>
        <translation>❌ FFmpeg: %1</translation>
    </message>
    <message>
        <source>Compression cancelled</source>
        <translation>Komprimierung abgebrochen</translation>
    </message>
    <message>
        <source>⚠️ Compression cancelled</source>
        <translation>⚠️ Komprimierung abgebrochen</translation>
    </message>
    <message>
        <source>⚠️ Compression cancelled: %1</source>
        <translation>⚠️ Komprimierung abgebrochen: %1</translation>
    </message>
    <message>
        <source>Waiting for the credential store…</source>
        <translation>Warte auf den Anmeldedatenspeicher…</translation>
    </message>
    <message>
        <source>Upload error: %1</source>
        <translation>Upload-Fehler: %1</translation>
    </message>
    <message>
        <source>📤 Sending: %1 (%2 MB)</source>
        <translation>📤 Wird gesendet: %1 (%2 MB)</translation>
    </message>
    <message>
        <source>📤 Sending: %1 (%2 MB) (from %3)</source>
        <translation>📤 Wird gesendet: %1 (%2 MB) (aus %3)</translation>
    </message>
    <message>
        <source>⚠️ The token is sent unencrypted: use an https:// address</source>
        <translation>⚠️ Das Token wird unverschlüsselt gesendet: Verwenden Sie eine https://-Adresse</translation>
    </message>
    <message>
        <source>☁️ Uploading %1 to %2...</source>
        <translation>☁️ %1 wird auf %2 hochgeladen...</translation>
    </message>
    <message>
        <source>☁️ Starting upload to %1 (%2)...</source>
        <translation>☁️ Upload zu %1 wird gestartet (%2)...</translation>
    </message>
    <message>
        <source>☁️ Starting upload to %1...</source>
        <translation>☁️ Upload zu %1 wird gestartet...</translation>
    </message>
    <message>
        <source>Upload Complete! 🎉</source>
        <translation>Upload abgeschlossen! 🎉</translation>
    </message>
    <message>
        <source>✅ %1: %2</source>
        <translation>✅ %1: %2</translation>
    </message>
    <message>
        <source>🔗 Link: %1</source>
        <translation>🔗 Link: %1</translation>
    </message>
    <message>
        <source>Link copied: %1</source>
        <translation>Link kopiert: %1</translation>
    </message>
    <message>
        <source>❌ Upload error: %1</source>
        <translation>❌ Upload-Fehler: %1</translation>
    </message>
    <message>
        <source>❌ Upload error: %1: %2</source>
        <translation>❌ Upload-Fehler: %1: %2</translation>
    </message>
    <message>
        <source>Upload Error</source>
        <translation>Upload-Fehler</translation>
    </message>
    <message>
        <source>Upload cancelled</source>
        <translation>Upload abgebrochen</translation>
    </message>
    <message>
        <source>⚠️ Upload cancelled</source>
        <translation>⚠️ Upload abgebrochen</translation>
    </message>
    <message>
        <source>⚠️ Upload cancelled: %1</source>
        <translation>⚠️ Upload abgebrochen: %1</translation>
    </message>
    <message>
        <source>Keep That Part</source>
        <translation>Diesen Teil behalten</translation>
    </message>
    <message>
        <source>Use %1 MB</source>
        <translation>%1 MB verwenden</translation>
    </message>
    <message>
        <source>⚠️ %1 was not made from %2 and is kept: the new one is saved as %3</source>
        <translation>⚠️ %1 wurde nicht aus %2 erstellt und bleibt erhalten: die neue Datei wird als %3 gespeichert</translation>
    </message>
    <message>
        <source>⚠️ The credentials of %1 are sent unencrypted: use an https:// address</source>
        <translation>⚠️ Die Anmeldedaten von %1 werden unverschlüsselt gesendet: Verwenden Sie eine https://-Adresse</translation>
    </message>
    <message>
        <source>Uploading to %1…</source>
        <translation>Upload zu %1…</translation>
    </message>
    <message>
        <source>Sent: %1</source>
        <translation>Gesendet: %1</translation>
    </message>
    <message>
        <source>Sent: %1 (from %2)</source>
        <translation>Gesendet: %1 (aus %2)</translation>
    </message>
</context>
<context>
    <name>KeepRow</name>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Compress only this part of the video, from a start to an end (m:ss.s)</source>
        <translation>Nur diesen Teil des Videos komprimieren, von einem Anfang bis zu einem Ende (m:ss.s)</translation>
    </message>
    <message>
        <source>Start, m:ss.s</source>
        <translation>Anfang, m:ss.s</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>Placeholder of the end field: left empty, the part runs to the video&apos;s end.</extracomment>
        <translation>Ende</translation>
    </message>
    <message>
        <source>End, m:ss.s; empty for the end of the video</source>
        <translation>Ende, m:ss.s; leer für das Ende des Videos</translation>
    </message>
</context>
<context>
    <name>LogPanel</name>
    <message>
        <source>Activity Log:</source>
        <translation>Aktivitätsprotokoll:</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>No Server URL</source>
        <translation>Keine Server-URL</translation>
    </message>
    <message>
        <source>Please configure the server URL in Settings before uploading.</source>
        <translation>Bitte legen Sie vor dem Hochladen die Server-URL in den Einstellungen fest.</translation>
    </message>
</context>
<context>
    <name>OutputFolderCheck</name>
    <message>
        <source>The folder %1 is read-only</source>
        <translation>Der Ordner %1 ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Not enough space in %1: %2 MB free, about %3 MB needed</source>
        <translation>Nicht genug Platz in %1: %2 MB frei, etwa %3 MB benötigt</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Expected size: %1 MB (±%2 %)</source>
        <translation>Erwartete Größe: %1 MB (±%2 %)</translation>
    </message>
    <message>
        <source>Quality: SSIM %1 — %2</source>
        <translation>Qualität: SSIM %1 — %2</translation>
    </message>
    <message>
        <source>The whole video takes about %1 to compress</source>
        <translation>Das ganze Video braucht etwa %1 zum Komprimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>🔥 Compress</source>
        <translation>🔥 Komprimieren</translation>
    </message>
    <message>
        <source>Frame %1 of %2 (← → to step)</source>
        <translation>Bild %1 von %2 (← → zum Blättern)</translation>
    </message>
</context>
<context>
    <name>PreviewLauncher</name>
    <message>
        <source>Encoding a sample...</source>
        <translation>Probe wird kodiert...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>Vorschau fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>PreviewPlan</name>
    <message>
        <source>nearly identical</source>
        <translation>nahezu identisch</translation>
    </message>
    <message>
        <source>good</source>
        <translation>gut</translation>
    </message>
    <message>
        <source>visibly softer</source>
        <translation>sichtbar weicher</translation>
    </message>
    <message>
        <source>heavily degraded</source>
        <translation>stark verschlechtert</translation>
    </message>
</context>
<context>
    <name>PreviewWorker</name>
    <message>
        <source>Preview cancelled</source>
        <translation>Vorschau abgebrochen</translation>
    </message>
    <message>
        <source>Preview error: %1</source>
        <translation>Vorschaufehler: %1</translation>
    </message>
    <message>
        <source>FFmpeg error (code %1)</source>
        <translation>FFmpeg-Fehler (Code %1)</translation>
    </message>
    <message>
        <source>Could not determine video duration</source>
        <translation>Die Videodauer konnte nicht ermittelt werden</translation>
    </message>
    <message>
        <source>Encoding a sample...</source>
        <translation>Probe wird kodiert...</translation>
    </message>
    <message>
        <source>Preview error: the sample has no picture</source>
        <translation>Vorschaufehler: Die Probe hat kein Bild</translation>
    </message>
    <message>
        <source>Comparing with the original...</source>
        <translation>Vergleich mit dem Original...</translation>
    </message>
    <message>
        <source>Preview error: the sample could not be compared</source>
        <translation>Vorschaufehler: Die Probe ließ sich nicht vergleichen</translation>
    </message>
    <message>
        <source>Preview error: unknown failure</source>
        <translation>Vorschaufehler: unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>QualityWorker</name>
    <message>
        <source>🎯 Quality: SSIM %1 (%2), PSNR %3 dB</source>
        <translation>🎯 Qualität: SSIM %1 (%2), PSNR %3 dB</translation>
    </message>
    <message>
        <source>The result could not be read</source>
        <translation>Das Ergebnis ließ sich nicht lesen</translation>
    </message>
    <message>
        <source>The source has no keyframes to compare</source>
        <translation>Die Quelle hat keine Schlüsselbilder zum Vergleichen</translation>
    </message>
    <message>
        <source>FFmpeg error (code %1)</source>
        <translation>FFmpeg-Fehler (Code %1)</translation>
    </message>
    <message>
        <source>FFmpeg gave no quality figures</source>
        <translation>FFmpeg lieferte keine Qualitätswerte</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>QueueController</name>
    <message>
        <source>❌ Error saving the queue&apos;s options: %1</source>
        <translation>❌ Fehler beim Speichern der Optionen der Warteschlange: %1</translation>
    </message>
    <message>
        <source>⚠️ Skipped 1 file that is not a video</source>
        <translation>⚠️ 1 Datei übersprungen, die kein Video ist</translation>
    </message>
    <message>
        <source>⚠️ Skipped %1 files that are not videos</source>
        <translation>⚠️ %1 Dateien übersprungen, die keine Videos sind</translation>
    </message>
    <message>
        <source>⚠️ %1 shares its name with another video: it is saved as %2</source>
        <translation>⚠️ %1 hat denselben Namen wie ein anderes Video: Es wird als %2 gespeichert</translation>
    </message>
    <message>
        <source>⚠️ Skipped 1 video already in the queue</source>
        <translation>⚠️ 1 Video übersprungen, das schon in der Warteschlange ist</translation>
    </message>
    <message>
        <source>⚠️ Skipped %1 videos already in the queue</source>
        <translation>⚠️ %1 Videos übersprungen, die schon in der Warteschlange sind</translation>
    </message>
    <message>
        <source>📁 Queued 1 video (%1 MB)</source>
        <translation>📁 1 Video eingereiht (%1 MB)</translation>
    </message>
    <message>
        <source>📁 Queued %1 videos (%2 MB)</source>
        <translation>📁 %1 Videos eingereiht (%2 MB)</translation>
    </message>
    <message>
        <source>⚠️ The saved queue could not be read (%1); it was set aside as %2.bad</source>
        <translation>⚠️ Die gespeicherte Warteschlange konnte nicht gelesen werden (%1); sie wurde als %2.bad beiseitegelegt</translation>
    </message>
    <message>
        <source>Resume the 1 video left from last time?</source>
        <translation>Das vom letzten Mal übrige Video fortsetzen?</translation>
    </message>
    <message>
        <source>Resume the %1 videos left from last time?</source>
        <translation>Die %1 vom letzten Mal übrigen Videos fortsetzen?</translation>
    </message>
    <message>
        <source>Resume Queue</source>
        <translation>Warteschlange fortsetzen</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>📁 Resuming 1 video left from last time</source>
        <translation>📁 Das vom letzten Mal übrige Video wird fortgesetzt</translation>
    </message>
    <message>
        <source>📁 Resuming %1 videos left from last time</source>
        <translation>📁 %1 vom letzten Mal übrige Videos werden fortgesetzt</translation>
    </message>
    <message>
        <source>🔥 Starting EXTREME compression - %1 mode...</source>
        <translation>🔥 EXTREME-Komprimierung wird gestartet - Modus %1...</translation>
    </message>
    <message>
        <source>⚠️ This will significantly reduce quality for maximum compression!</source>
        <translation>⚠️ Für maximale Komprimierung wird die Qualität deutlich verringert!</translation>
    </message>
    <message>
        <source>✅ Queue finished: %1</source>
        <translation>✅ Warteschlange abgeschlossen: %1</translation>
    </message>
    <message>
        <source>Queue Finished</source>
        <translation>Warteschlange abgeschlossen</translation>
    </message>
    <message>
        <source>❌ Error saving the queue: %1</source>
        <translation>❌ Fehler beim Speichern der Warteschlange: %1</translation>
    </message>
    <message>
        <source>⚠️ No videos in %1</source>
        <translation>⚠️ Keine Videos in %1</translation>
    </message>
    <message>
        <source>⚠️ %1 was not made from %2 and is kept: the new one is saved as %3</source>
        <translation>⚠️ %1 wurde nicht aus %2 erstellt und bleibt erhalten: die neue Datei wird als %3 gespeichert</translation>
    </message>
    <message>
        <source>⚠️ Upload of %1 %2</source>
        <translation>⚠️ Upload von %1 %2</translation>
    </message>
    <message>
        <source>📁 The finished queue of 1 video was replaced by the new one</source>
        <translation>📁 Die abgeschlossene Warteschlange mit 1 Video wurde durch die neue ersetzt</translation>
    </message>
    <message>
        <source>📁 The finished queue of %1 videos was replaced by the new one</source>
        <translation>📁 Die abgeschlossene Warteschlange mit %1 Videos wurde durch die neue ersetzt</translation>
    </message>
    <message>
        <source>📋 Link copied: %1</source>
        <translation>📋 Link kopiert: %1</translation>
    </message>
    <message>
        <source>⚠️ Queue finished: %1</source>
        <translation>⚠️ Warteschlange beendet: %1</translation>
    </message>
</context>
<context>
    <name>QueueFile</name>
    <message>
        <source>an item is not an object</source>
        <translation>ein Eintrag ist kein Objekt</translation>
    </message>
    <message>
        <source>an item lacks its input or output path</source>
        <translation>einem Eintrag fehlt der Eingabe- oder Ausgabepfad</translation>
    </message>
    <message>
        <source>an item has an unknown state</source>
        <translation>ein Eintrag hat einen unbekannten Zustand</translation>
    </message>
    <message>
        <source>an item has an invalid size or ratio</source>
        <translation>ein Eintrag hat eine ungültige Größe oder Kompressionsrate</translation>
    </message>
    <message>
        <source>no item list</source>
        <translation>keine Eintragsliste</translation>
    </message>
    <message>
        <source>%1; the earlier queue file was removed, so finished videos are not offered again</source>
        <translation>%1; die frühere Warteschlangendatei wurde entfernt, damit fertige Videos nicht erneut angeboten werden</translation>
    </message>
    <message>
        <source>%1; it could not be moved to %2</source>
        <translation>%1; die Datei konnte nicht nach %2 verschoben werden</translation>
    </message>
</context>
<context>
    <name>QueueItem</name>
    <message>
        <source>waiting</source>
        <translation>wartet</translation>
    </message>
    <message>
        <source>compressing %1 %</source>
        <translation>wird komprimiert: %1 %</translation>
    </message>
    <message>
        <source>compressed → %1x</source>
        <translation>komprimiert → %1x</translation>
    </message>
    <message>
        <source>compressed → %1x · uploading %2 %</source>
        <translation>komprimiert → %1x · wird hochgeladen: %2 %</translation>
    </message>
    <message>
        <source>compressed → %1x · uploaded</source>
        <translation>komprimiert → %1x · hochgeladen</translation>
    </message>
    <message>
        <source>compressed → %1x · uploaded: %2</source>
        <translation>komprimiert → %1x · hochgeladen: %2</translation>
    </message>
    <message>
        <source>compressed → %1x · upload failed: %2</source>
        <translation>komprimiert → %1x · Upload fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>compressed → %1x · upload cancelled</source>
        <translation>komprimiert → %1x · Upload abgebrochen</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>%1 · %2 MB · %3</source>
        <translation>%1 · %2 MB · %3</translation>
    </message>
    <message>
        <source>interrupted — it may already be on the server</source>
        <translation>unterbrochen – die Datei ist vielleicht schon auf dem Server</translation>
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
        <translation>Jeweils nach dem Komprimieren hochladen</translation>
    </message>
</context>
<context>
    <name>QueueProgress</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1 of %2 · %3 left</source>
        <translation>%1 von %2 · noch %3</translation>
    </message>
    <message>
        <source>%1 compressed, %2 uploaded, %3 failed, %4 cancelled</source>
        <translation>%1 komprimiert, %2 hochgeladen, %3 fehlgeschlagen, %4 abgebrochen</translation>
    </message>
    <message>
        <source>%1 compressed, %2 uploaded, %3 failed</source>
        <translation>%1 komprimiert, %2 hochgeladen, %3 fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 und %2 weitere</translation>
    </message>
</context>
<context>
    <name>QueueView</name>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>Erledigte entfernen</translation>
    </message>
    <message>
        <source>Columns of the queue</source>
        <translation>Spalten der Warteschlange</translation>
    </message>
</context>
<context>
    <name>QuitGuard</name>
    <message>
        <source>A compression is still running. Stop it and quit?</source>
        <translation>Eine Komprimierung läuft noch. Anhalten und beenden?</translation>
    </message>
    <message>
        <source>An upload is still running. Stop it and quit?</source>
        <translation>Ein Upload läuft noch. Anhalten und beenden?</translation>
    </message>
    <message>
        <source>The queue is still running, with 1 video left. Stop it and quit?</source>
        <translation>Die Warteschlange läuft noch, ein Video ist übrig. Anhalten und beenden?</translation>
    </message>
    <message>
        <source>The queue is still running, with %1 videos left. Stop it and quit?</source>
        <translation>Die Warteschlange läuft noch, %1 Videos sind übrig. Anhalten und beenden?</translation>
    </message>
    <message>
        <source>Job Running</source>
        <translation>Auftrag läuft</translation>
    </message>
    <message>
        <source>Stop and Quit</source>
        <translation>Anhalten und beenden</translation>
    </message>
    <message>
        <source>Keep Working</source>
        <translation>Weiterarbeiten</translation>
    </message>
</context>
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
    <message>
        <source>🔥 EXTREME: 240p, 15fps, mono audio - Maximum compression (15-20x)
⚡ Ultra Fast: 270p, 20fps - Very high compression (10-15x)
🚀 Fast: 360p, 24fps - High compression (8-12x)
⚖️ Balanced: 480p, 25fps - Good compression (6-10x)

Note: Lower quality = smaller file size</source>
        <translation>🔥 EXTREME: 240p, 15fps, Mono-Ton - Maximale Komprimierung (15-20x)
⚡ Ultra Fast: 270p, 20fps - Sehr hohe Komprimierung (10-15x)
🚀 Fast: 360p, 24fps - Hohe Komprimierung (8-12x)
⚖️ Balanced: 480p, 25fps - Gute Komprimierung (6-10x)

Hinweis: Geringere Qualität = kleinere Datei</translation>
    </message>
    <message>
        <source>Token not loaded: the credential store could not be read</source>
        <translation>Token nicht geladen: Der Anmeldedatenspeicher konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Token not loaded yet: waiting for the credential store…</source>
        <translation>Token noch nicht geladen: Warte auf den Anmeldedatenspeicher…</translation>
    </message>
    <message>
        <source>Uploads go to %1. The address and token below are kept for when you choose your server again.</source>
        <translation>Uploads gehen an %1. Adresse und Token unten bleiben erhalten, falls Sie wieder Ihren Server wählen.</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>Server-URL</translation>
    </message>
    <message>
        <source>Use http://%1?</source>
        <translation>http://%1 verwenden?</translation>
    </message>
    <message>
        <source>Use http://</source>
        <translation>http:// verwenden</translation>
    </message>
    <message>
        <source>Edit Address</source>
        <translation>Adresse bearbeiten</translation>
    </message>
</context>
<context>
    <name>SettingsFlow</name>
    <message>
        <source>🔌 Destination added: %1</source>
        <translation>🔌 Ziel hinzugefügt: %1</translation>
    </message>
</context>
<context>
    <name>SettingsJson</name>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>Der Ordner %1 existiert nicht</translation>
    </message>
</context>
<context>
    <name>ShowInFolder</name>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>No file manager could be opened. %1 is in this folder:
%2</source>
        <translation>Es konnte kein Dateimanager geöffnet werden. %1 liegt in diesem Ordner:
%2</translation>
    </message>
</context>
<context>
    <name>SingleVideoFlow</name>
    <message>
        <source>❌ Error: File does not exist</source>
        <translation>❌ Fehler: Die Datei existiert nicht</translation>
    </message>
    <message>
        <source>Job Running</source>
        <translation>Auftrag läuft</translation>
    </message>
    <message>
        <source>A job is still running. Please wait until it has finished.</source>
        <translation>Ein Auftrag läuft noch. Bitte warten Sie, bis er abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Compression Running</source>
        <translation>Komprimierung läuft</translation>
    </message>
    <message>
        <source>A compression is already running. Please wait until it has finished.</source>
        <translation>Es läuft bereits eine Komprimierung. Bitte warten Sie, bis sie abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Upload Running</source>
        <translation>Upload läuft</translation>
    </message>
    <message>
        <source>This video&apos;s compressed file is being uploaded. Please wait until the upload has finished.</source>
        <translation>Die komprimierte Datei dieses Videos wird gerade hochgeladen. Bitte warten Sie, bis der Upload abgeschlossen ist.</translation>
    </message>
    <message>
        <source>No File</source>
        <translation>Keine Datei</translation>
    </message>
    <message>
        <source>Please compress a video first.</source>
        <translation>Bitte komprimieren Sie zuerst ein Video.</translation>
    </message>
    <message>
        <source>An upload is already running. Please wait until it has finished.</source>
        <translation>Es läuft bereits ein Upload. Bitte warten Sie, bis er abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Choose a Folder for the Output</source>
        <translation>Ordner für die Ausgabe wählen</translation>
    </message>
    <message>
        <source>📁 Output folder for %1: %2</source>
        <translation>📁 Ausgabeordner für %1: %2</translation>
    </message>
    <message>
        <source>1 video, %1 MB</source>
        <translation>1 Video, %1 MB</translation>
    </message>
    <message>
        <source>%1 videos, %2 MB</source>
        <translation>%1 Videos, %2 MB</translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>Keine Datei ausgewählt</translation>
    </message>
    <message>
        <source>📊 Reading %1 before the encode…</source>
        <translation>📊 %1 wird vor der Kodierung gelesen…</translation>
    </message>
    <message>
        <source>❌ Compression error: %1</source>
        <translation>❌ Komprimierungsfehler: %1</translation>
    </message>
    <message>
        <source>%1 has not been compressed. Upload %2 (made from %3) instead?</source>
        <translation>%1 wurde nicht komprimiert. Stattdessen %2 (aus %3 erstellt) hochladen?</translation>
    </message>
    <message>
        <source>Upload Another Video?</source>
        <translation>Ein anderes Video hochladen?</translation>
    </message>
    <message>
        <source>Upload It</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>StateFile</name>
    <message>
        <source>larger than %1 MiB</source>
        <translation>größer als %1 MiB</translation>
    </message>
    <message>
        <source>larger than %1 KiB</source>
        <translation>größer als %1 KiB</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 could not be read (%2), and could not be moved to %3</source>
        <translation>%1 konnte nicht gelesen werden (%2) und konnte nicht nach %3 verschoben werden</translation>
    </message>
    <message>
        <source>%1 could not be read (%2); it was set aside as %3</source>
        <translation>%1 konnte nicht gelesen werden (%2); die Datei wurde als %3 beiseitegelegt</translation>
    </message>
    <message>
        <source>not JSON (%1)</source>
        <translation>kein JSON (%1)</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>kein JSON-Objekt</translation>
    </message>
    <message>
        <source>its version is not a whole number</source>
        <translation>seine Version ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>version %1 is newer than this app reads</source>
        <translation>Version %1 ist neuer, als diese App lesen kann</translation>
    </message>
</context>
<context>
    <name>SxcuReader</name>
    <message>
        <source>The value of %1 is not a text</source>
        <translation>Der Wert von %1 ist kein Text</translation>
    </message>
    <message>
        <source>The dynamic value %1 in %2 is not supported</source>
        <translation>Der dynamische Wert %1 in %2 wird nicht unterstützt</translation>
    </message>
    <message>
        <source>%1 (in %2)</source>
        <extracomment>A problem with an expression, then the key or field that holds it.</extracomment>
        <translation>%1 (in %2)</translation>
    </message>
    <message>
        <source>%1 reads the response, which does not exist yet when the request is sent</source>
        <translation>%1 liest die Antwort, die beim Senden der Anfrage noch nicht existiert</translation>
    </message>
    <message>
        <source>%1 holds a line break or another control character</source>
        <translation>%1 enthält einen Zeilenumbruch oder ein anderes Steuerzeichen</translation>
    </message>
    <message>
        <source>The value of %1 is not an object of names and values</source>
        <translation>Der Wert von %1 ist kein Objekt aus Namen und Werten</translation>
    </message>
    <message>
        <source>%1 is not a valid header name</source>
        <translation>%1 ist kein gültiger Header-Name</translation>
    </message>
    <message>
        <source>%1 has an empty name</source>
        <translation>%1 hat einen leeren Namen</translation>
    </message>
    <message>
        <source>The file is too large for a custom uploader</source>
        <translation>Die Datei ist zu groß für einen benutzerdefinierten Uploader</translation>
    </message>
    <message>
        <source>The file does not hold a JSON object</source>
        <translation>Die Datei enthält kein JSON-Objekt</translation>
    </message>
    <message>
        <source>The key %1 is not supported</source>
        <translation>Der Schlüssel %1 wird nicht unterstützt</translation>
    </message>
    <message>
        <source>The file names no RequestURL</source>
        <translation>Die Datei nennt keine RequestURL</translation>
    </message>
    <message>
        <source>The RequestURL is not an http:// or https:// address</source>
        <translation>Die RequestURL ist keine http://- oder https://-Adresse</translation>
    </message>
    <message>
        <source>A MultipartFormData body needs a FileFormName</source>
        <translation>Ein MultipartFormData-Body braucht einen FileFormName</translation>
    </message>
    <message>
        <source>A Binary body cannot carry Arguments</source>
        <translation>Ein Binary-Body kann keine Arguments übertragen</translation>
    </message>
    <message>
        <source>A %1 body cannot carry a file</source>
        <translation>Ein %1-Body kann keine Datei übertragen</translation>
    </message>
    <message>
        <source>The file sends no body, so it cannot carry a file</source>
        <translation>Die Datei sendet keinen Body und kann daher keine Datei übertragen</translation>
    </message>
    <message>
        <source>The Body %1 is not supported</source>
        <translation>Der Body %1 wird nicht unterstützt</translation>
    </message>
    <message>
        <source>The key Data is not supported with a %1 body</source>
        <translation>Der Schlüssel Data wird bei einem %1-Body nicht unterstützt</translation>
    </message>
    <message>
        <source>The ResponseType %1 is not supported</source>
        <translation>Der ResponseType %1 wird nicht unterstützt</translation>
    </message>
    <message>
        <source>The value of RegexList is not a list of texts</source>
        <translation>Der Wert von RegexList ist keine Liste von Texten</translation>
    </message>
    <message>
        <source>The RegexList entry %1 is not a usable regex</source>
        <translation>Der RegexList-Eintrag %1 ist kein verwendbarer regulärer Ausdruck</translation>
    </message>
    <message>
        <source>%1 uses RegexList entry %2, which the file does not have</source>
        <translation>%1 verwendet den RegexList-Eintrag %2, den die Datei nicht enthält</translation>
    </message>
    <message>
        <source>Custom uploader</source>
        <translation>Benutzerdefinierter Uploader</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>The file is not valid JSON: %1 at %2</source>
        <extracomment>The parser&apos;s description, then where it is (&quot;line 3, column 7&quot;).</extracomment>
        <translation>Die Datei ist kein gültiges JSON: %1 bei %2</translation>
    </message>
    <message>
        <source>The request method %1 cannot carry a file (allowed: POST, PUT, PATCH)</source>
        <translation>Die Anfragemethode %1 kann keine Datei übertragen (erlaubt: POST, PUT, PATCH)</translation>
    </message>
    <message>
        <source>The header %1 is set by the upload itself and cannot be set by the file</source>
        <translation>Der Header %1 wird vom Upload selbst gesetzt und kann nicht von der Datei gesetzt werden</translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message>
        <source>%1% · %2 left</source>
        <translation>%1% · noch %2</translation>
    </message>
    <message>
        <source>%1% · %2 MB/s · %3 left</source>
        <translation>%1% · %2 MB/s · noch %3</translation>
    </message>
    <message>
        <source>Retrying in %1 s…</source>
        <translation>Neuer Versuch in %1 s…</translation>
    </message>
</context>
<context>
    <name>TokenWait</name>
    <message>
        <source>it did not answer within %1 s</source>
        <extracomment>Why the credential store gave no token; shown in brackets after &quot;could not be read from the credential store&quot;.</extracomment>
        <translation>er hat nicht innerhalb von %1 s geantwortet</translation>
    </message>
</context>
<context>
    <name>UploadDestination</name>
    <message>
        <source>Your server</source>
        <translation>Eigener Server</translation>
    </message>
</context>
<context>
    <name>UploadHistory</name>
    <message>
        <source>no list of uploads</source>
        <translation>keine Liste der Uploads</translation>
    </message>
    <message>
        <source>the history is in use by another process</source>
        <translation>der Verlauf wird von einem anderen Prozess verwendet</translation>
    </message>
</context>
<context>
    <name>UploadPanel</name>
    <message>
        <source>Upload Progress:</source>
        <translation>Fortschritt des Uploads:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>☁️ Upload to Server</source>
        <translation>☁️ Auf den Server hochladen</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
</context>
<context>
    <name>UploadTexts</name>
    <message>
        <source>🔑 Check the token in Settings</source>
        <translation>🔑 Prüfen Sie das Token in den Einstellungen</translation>
    </message>
    <message>
        <source>📦 The server refuses files this large</source>
        <translation>📦 Der Server lehnt so große Dateien ab</translation>
    </message>
    <message>
        <source>🌐 Check the server address and that the server is running</source>
        <translation>🌐 Prüfen Sie die Serveradresse und ob der Server läuft</translation>
    </message>
    <message>
        <source>⚠️ The address must start with https:// or http://: the upload is sent over HTTP, and an address without one is refused</source>
        <translation>⚠️ Die Adresse muss mit https:// oder http:// beginnen: Der Upload wird über HTTP gesendet, und eine Adresse ohne eines davon wird abgelehnt</translation>
    </message>
</context>
<context>
    <name>UploadWorker</name>
    <message>
        <source>The file became shorter while it was being sent</source>
        <translation>Die Datei wurde während des Sendens kürzer</translation>
    </message>
    <message>
        <source>Uploading... %1%</source>
        <translation>Wird hochgeladen... %1%</translation>
    </message>
    <message>
        <source>Waiting for the server&apos;s answer…</source>
        <translation>Warte auf die Antwort des Servers…</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <extracomment>Follows &quot;Upload error: &quot;.</extracomment>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>Upload error: %1</source>
        <translation>Upload-Fehler: %1</translation>
    </message>
    <message>
        <source>No such file: %1</source>
        <translation>Datei nicht vorhanden: %1</translation>
    </message>
    <message>
        <source>The auth token contains a line break or another control character</source>
        <translation>Das Auth-Token enthält einen Zeilenumbruch oder ein anderes Steuerzeichen</translation>
    </message>
    <message>
        <source>The header %1 would hold a line break or another control character</source>
        <translation>Der Header %1 würde einen Zeilenumbruch oder ein anderes Steuerzeichen enthalten</translation>
    </message>
    <message>
        <source>Uploading to server...</source>
        <translation>Wird auf den Server hochgeladen...</translation>
    </message>
    <message>
        <source>🔁 Upload attempt %1 of %2 failed (%3); retrying in %4 s</source>
        <translation>🔁 Upload-Versuch %1 von %2 fehlgeschlagen (%3); neuer Versuch in %4 s</translation>
    </message>
    <message>
        <source>Retrying in %1 s (attempt %2 of %3)…</source>
        <translation>Neuer Versuch in %1 s (Versuch %2 von %3)…</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Invalid server URL: %1</source>
        <translation>Ungültige Server-URL: %1</translation>
    </message>
    <message>
        <source>Protocol &quot;%1&quot; is unknown; the address must start with http:// or https://</source>
        <translation>Das Protokoll „%1“ ist unbekannt; die Adresse muss mit http:// oder https:// beginnen</translation>
    </message>
    <message>
        <source>The query parameter %1 cannot be sent</source>
        <translation>Der Abfrageparameter %1 kann nicht gesendet werden</translation>
    </message>
    <message>
        <source>The file is empty; there is nothing to upload</source>
        <translation>Die Datei ist leer; es gibt nichts hochzuladen</translation>
    </message>
    <message>
        <source>libcurl could not set up the transfer</source>
        <translation>libcurl konnte die Übertragung nicht einrichten</translation>
    </message>
    <message>
        <source>The server answered %1 before the whole file was sent (%2 of %3 bytes)</source>
        <translation>Der Server hat mit %1 geantwortet, bevor die ganze Datei gesendet war (%2 von %3 Byte)</translation>
    </message>
    <message>
        <source>Upload completed successfully!</source>
        <translation>Upload erfolgreich abgeschlossen!</translation>
    </message>
    <message>
        <source>Upload failed: %1 - %2</source>
        <translation>Upload fehlgeschlagen: %1 - %2</translation>
    </message>
    <message>
        <source>Timed out: %1</source>
        <translation>Zeitüberschreitung: %1</translation>
    </message>
    <message>
        <source>The server sent no final answer</source>
        <translation>Der Server hat keine abschließende Antwort gesendet</translation>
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
        <translation>⏱️ Kein weiterer Versuch: Der Upload hat die ihm insgesamt erlaubten %1 aufgebraucht</translation>
    </message>
    <message>
        <source>Stopped after %1, the most an upload may take in all</source>
        <translation>Nach %1 abgebrochen, der längsten Zeit, die ein Upload insgesamt dauern darf</translation>
    </message>
    <message>
        <source>Timed out: nothing could be sent for %1</source>
        <translation>Zeitüberschreitung: %1 lang konnte nichts gesendet werden</translation>
    </message>
    <message>
        <source>Timed out: no complete answer within %1 of sending the file</source>
        <translation>Zeitüberschreitung: keine vollständige Antwort innerhalb von %1 nach dem Senden der Datei</translation>
    </message>
    <message>
        <source>the connection closed before the headers ended</source>
        <translation>die Verbindung wurde vor dem Ende der Header geschlossen</translation>
    </message>
    <message>
        <source>The server answered %1, but its reply was cut short or malformed: %2</source>
        <translation>Der Server antwortete %1, aber seine Antwort war abgeschnitten oder fehlerhaft: %2</translation>
    </message>
</context>
<context>
    <name>UploaderTemplate</name>
    <message>
        <source>The expression %1 takes no argument</source>
        <translation>Der Ausdruck %1 nimmt kein Argument an</translation>
    </message>
    <message>
        <source>The expression %1 names no header</source>
        <translation>Der Ausdruck %1 nennt keinen Header</translation>
    </message>
    <message>
        <source>The expression %1 lists no choices</source>
        <translation>Der Ausdruck %1 nennt keine Auswahlmöglichkeiten</translation>
    </message>
    <message>
        <source>The expression %1 reads JSON from another source, which is not supported</source>
        <translation>Der Ausdruck %1 liest JSON aus einer anderen Quelle, was nicht unterstützt wird</translation>
    </message>
    <message>
        <source>The JSON path of %1 is not understood</source>
        <translation>Der JSON-Pfad von %1 wird nicht verstanden</translation>
    </message>
    <message>
        <source>The expression %1 names no RegexList entry</source>
        <translation>Der Ausdruck %1 nennt keinen RegexList-Eintrag</translation>
    </message>
    <message>
        <source>The expression %1 sets regex engine options, which is not supported</source>
        <translation>Der Ausdruck %1 setzt Optionen der Regex-Engine, was nicht unterstützt wird</translation>
    </message>
    <message>
        <source>The regex of %1 is not valid: %2</source>
        <translation>Der reguläre Ausdruck von %1 ist ungültig: %2</translation>
    </message>
    <message>
        <source>The expression %1 is not supported</source>
        <translation>Der Ausdruck %1 wird nicht unterstützt</translation>
    </message>
    <message>
        <source>The expression {%1: is never closed</source>
        <translation>Der Ausdruck {%1: wird nie geschlossen</translation>
    </message>
    <message>
        <source>The expression %1 has no text to encode</source>
        <translation>Der Ausdruck %1 hat keinen Text zum Kodieren</translation>
    </message>
    <message>
        <source>The text holds more than %1 expressions</source>
        <translation>Der Text enthält mehr als %1 Ausdrücke</translation>
    </message>
</context>
<context>
    <name>VideoCompressorApp</name>
    <message>
        <source>Vantor Video Compressor &amp; Uploader</source>
        <translation>Vantor Video-Kompressor &amp; Uploader</translation>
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
        <source>✅ VANTOR Compressor started - TRUE 10x+ compression mode!</source>
        <translation>✅ VANTOR Kompressor gestartet - ECHTE 10x+ Komprimierung!</translation>
    </message>
    <message>
        <source>⚙️ Current level: %1</source>
        <translation>⚙️ Aktuelle Stufe: %1</translation>
    </message>
    <message>
        <source>⚠️ WARNING: Quality will be significantly reduced for maximum compression</source>
        <translation>⚠️ WARNUNG: Für maximale Komprimierung wird die Qualität deutlich verringert</translation>
    </message>
    <message>
        <source>⚙️ Settings updated - Level: %1</source>
        <translation>⚙️ Einstellungen aktualisiert - Stufe: %1</translation>
    </message>
</context>
<context>
    <name>WindowAccess</name>
    <message>
        <source>Drop zone for a video file</source>
        <translation>Ablagebereich für eine Videodatei</translation>
    </message>
    <message>
        <source>Drop a video file here, or use Select Video File</source>
        <translation>Legen Sie hier eine Videodatei ab, oder verwenden Sie „Videodatei auswählen“</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>Videodatei auswählen</translation>
    </message>
    <message>
        <source>Opens a file dialog (Ctrl+O)</source>
        <translation>Öffnet einen Dateidialog (Strg+O)</translation>
    </message>
    <message>
        <source>Selected file</source>
        <translation>Ausgewählte Datei</translation>
    </message>
    <message>
        <source>Compression level</source>
        <translation>Komprimierungsstufe</translation>
    </message>
    <message>
        <source>Fit under a size</source>
        <translation>Unter einer Größengrenze bleiben</translation>
    </message>
    <message>
        <source>Size limit in MB</source>
        <translation>Größengrenze in MB</translation>
    </message>
    <message>
        <source>Compression progress</source>
        <translation>Fortschritt der Komprimierung</translation>
    </message>
    <message>
        <source>Cancel compression</source>
        <translation>Komprimierung abbrechen</translation>
    </message>
    <message>
        <source>Stops the running compression (Esc)</source>
        <translation>Bricht die laufende Komprimierung ab (Esc)</translation>
    </message>
    <message>
        <source>Compression status</source>
        <translation>Status der Komprimierung</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation>Fortschritt des Uploads</translation>
    </message>
    <message>
        <source>Cancel upload</source>
        <translation>Upload abbrechen</translation>
    </message>
    <message>
        <source>Stops the running upload (Esc)</source>
        <translation>Bricht den laufenden Upload ab (Esc)</translation>
    </message>
    <message>
        <source>Upload status</source>
        <translation>Status des Uploads</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Komprimieren</translation>
    </message>
    <message>
        <source>Compresses the selected video (Ctrl+Return)</source>
        <translation>Komprimiert das ausgewählte Video (Strg+Return)</translation>
    </message>
    <message>
        <source>Upload to server</source>
        <translation>Auf den Server hochladen</translation>
    </message>
    <message>
        <source>Sends the compressed video to the server set in Settings (Ctrl+U)</source>
        <translation>Sendet das komprimierte Video an den in den Einstellungen festgelegten Server (Strg+U)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Compression level, server address and token (Ctrl+,)</source>
        <translation>Komprimierungsstufe, Serveradresse und Token (Strg+,)</translation>
    </message>
    <message>
        <source>Upload history</source>
        <translation>Upload-Verlauf</translation>
    </message>
    <message>
        <source>Upload each result</source>
        <translation>Jedes Ergebnis hochladen</translation>
    </message>
    <message>
        <source>Queue of videos</source>
        <translation>Warteschlange der Videos</translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Aktivitätsprotokoll</translation>
    </message>
    <message>
        <source>What the compressor and the upload have done, newest line last</source>
        <translation>Was Komprimierung und Upload getan haben, neueste Zeile zuletzt</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Encodes a few seconds and shows them beside the original</source>
        <translation>Kodiert einige Sekunden und zeigt sie neben dem Original</translation>
    </message>
    <message>
        <source>Size limit presets</source>
        <translation>Vorgaben für die Größengrenze</translation>
    </message>
    <message>
        <source>Keep only a part</source>
        <translation>Nur einen Teil behalten</translation>
    </message>
    <message>
        <source>Start of the part to keep</source>
        <translation>Anfang des zu behaltenden Teils</translation>
    </message>
    <message>
        <source>End of the part to keep</source>
        <translation>Ende des zu behaltenden Teils</translation>
    </message>
</context>
<context>
    <name>WindowMain</name>
    <message>
        <source>A headless run is compressing videos and owns the queue. Open the window again when it has finished.</source>
        <translation>Ein Lauf ohne Fenster komprimiert gerade Videos und besitzt die Warteschlange. Öffnen Sie das Fenster erneut, wenn er fertig ist.</translation>
    </message>
</context>
<context>
    <name>WindowState</name>
    <message>
        <source>⚙️ Compression Level: %1 (next job)</source>
        <translation>⚙️ Komprimierungsstufe: %1 (nächster Auftrag)</translation>
    </message>
    <message>
        <source>⚙️ Compression Level: %1</source>
        <translation>⚙️ Komprimierungsstufe: %1</translation>
    </message>
    <message>
        <source>Sends %1</source>
        <translation>Sendet %1</translation>
    </message>
    <message>
        <source>Sends %1 (from %2)</source>
        <translation>Sendet %1 (aus %2)</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>Ziel: %1</translation>
    </message>
</context>
</TS>
