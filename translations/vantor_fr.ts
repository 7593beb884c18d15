<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AppSession</name>
    <message>
        <source>⚠️ The token could not be moved out of the settings file: %1</source>
        <translation>⚠️ Impossible de retirer le jeton du fichier de paramètres&#xa0;: %1</translation>
    </message>
    <message>
        <source>⚠️ The upload history could not be saved: %1</source>
        <translation>⚠️ Impossible d’enregistrer l’historique des envois&#xa0;: %1</translation>
    </message>
    <message>
        <source>❌ Error saving settings: %1</source>
        <translation>❌ Erreur lors de l’enregistrement des paramètres&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 left</source>
        <translation>reste %1</translation>
    </message>
    <message>
        <source>--%1 needs --headless</source>
        <translation>--%1 demande --headless</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 est donné plus d’une fois</translation>
    </message>
    <message>
        <source>Unknown level &apos;%1&apos;: choose extreme, ultra_fast, fast or balanced</source>
        <translation>Niveau inconnu «&#xa0;%1&#xa0;»&#xa0;: choisissez extreme, ultra_fast, fast ou balanced</translation>
    </message>
    <message>
        <source>--fit-under takes a size in MB from 0.1 to 100000, not &apos;%1&apos;</source>
        <translation>--fit-under attend une taille en MB de 0.1 à 100000, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--keep takes FROM-TO as m:ss.s-m:ss.s, not &apos;%1&apos;</source>
        <translation>--keep attend FROM-TO sous la forme m:ss.s-m:ss.s, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--keep: the end (%1) must come after the start (%2)</source>
        <translation>--keep&#xa0;: la fin (%1) doit venir après le début (%2)</translation>
    </message>
    <message>
        <source>--destination needs --upload</source>
        <translation>--destination demande --upload</translation>
    </message>
    <message>
        <source>--destination needs a destination&apos;s name</source>
        <translation>--destination demande le nom d’une destination</translation>
    </message>
    <message>
        <source>--output-dir needs a folder</source>
        <translation>--output-dir demande un dossier</translation>
    </message>
    <message>
        <source>No video given: name at least one FILE or FOLDER</source>
        <translation>Aucune vidéo donnée&#xa0;: nommez au moins un FILE ou un FOLDER</translation>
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
        <translation>Usage&#xa0;: vantor-video-compressor [FILE|FOLDER...]
        vantor-video-compressor --headless [OPTION...] FILE|FOLDER...

Sans --headless, ouvre la fenêtre&#xa0;; chaque FILE est pris comme s’il y était déposé.
Avec --headless, compresse (et envoie) sans fenêtre, une vidéo à la fois,
avec le niveau, le serveur et la destination enregistrés, sauf si une option dit autre chose.

  --level LEVEL        extreme, ultra_fast, fast ou balanced
  --fit-under MB       faire tenir chaque résultat sous MB (1 MB = 1&#xa0;000&#xa0;000 octets)
  --keep FROM-TO       ne garder que cette partie, en m:ss.s-m:ss.s (FROM- garde jusqu’à la fin)
  --upload             envoyer chaque résultat une fois compressé
  --destination NAME   envoyer là plutôt qu’à la destination actuelle
  --output-dir DIR     écrire les résultats dans DIR plutôt qu’à côté de chaque entrée
  --json               afficher un objet JSON par vidéo plutôt qu’une ligne
  --add-to-window      confier plutôt les fichiers à la file d’attente d’une fenêtre ouverte
  --help               afficher ce texte
  --version            afficher la version

La sortie standard reçoit une ligne par vidéo&#xa0;: le chemin du résultat, puis une tabulation et le lien
si elle a été envoyée. La progression et les erreurs vont sur la sortie d’erreur standard.
Code de sortie&#xa0;: 0 si chaque vidéo a réussi, 1 si l’une a échoué, 2 pour une erreur d’usage,
130 en cas d’interruption.
</translation>
    </message>
    <message>
        <source>❌ No destination is named %1</source>
        <translation>❌ Aucune destination ne s’appelle %1</translation>
    </message>
    <message>
        <source>❌ The output folder %1 does not exist</source>
        <translation>❌ Le dossier de sortie %1 n’existe pas</translation>
    </message>
    <message>
        <source>⚠️ Skipped 1 file that is not a video</source>
        <translation>⚠️ 1 fichier ignoré&#xa0;: ce n’est pas une vidéo</translation>
    </message>
    <message>
        <source>⚠️ Skipped %1 files that are not videos</source>
        <translation>⚠️ %1 fichiers ignorés&#xa0;: ce ne sont pas des vidéos</translation>
    </message>
    <message>
        <source>❌ No videos to compress</source>
        <translation>❌ Aucune vidéo à compresser</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annulée</translation>
    </message>
    <message>
        <source>❌ No window is running to take the files</source>
        <translation>❌ Aucune fenêtre n’est ouverte pour recevoir les fichiers</translation>
    </message>
    <message>
        <source>❌ The running window did not take the files: %1</source>
        <translation>❌ La fenêtre ouverte n’a pas reçu les fichiers : %1</translation>
    </message>
    <message>
        <source>Handed the files to the running window</source>
        <translation>Fichiers remis à la fenêtre ouverte</translation>
    </message>
    <message>
        <source>❌ The window or another headless run owns the queue: --add-to-window hands the files to the window</source>
        <translation>❌ La fenêtre ou une autre exécution --headless détient la file : --add-to-window remet les fichiers à la fenêtre</translation>
    </message>
    <message>
        <source>--%1 cannot go with --add-to-window</source>
        <translation>--%1 ne peut pas aller avec --add-to-window</translation>
    </message>
    <message>
        <source>❌ A headless run owns the queue and takes no files: run this again when it has finished</source>
        <translation>❌ Une exécution sans fenêtre détient la file et n’accepte aucun fichier : relancez ceci quand elle sera terminée</translation>
    </message>
</context>
<context>
    <name>CompressionPanel</name>
    <message>
        <source>Compression Progress:</source>
        <translation>Progression de la compression&#xa0;:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>🔥 COMPRESS (10x+)</source>
        <translation>🔥 COMPRESSER (10x+)</translation>
    </message>
    <message>
        <source>👁 Preview</source>
        <translation>👁 Aperçu</translation>
    </message>
</context>
<context>
    <name>CompressionReport</name>
    <message>
        <source>📁 Saved in %1</source>
        <translation>📁 Enregistré dans %1</translation>
    </message>
    <message>
        <source>🎉 EXCELLENT! Achieved %1x compression!</source>
        <translation>🎉 EXCELLENT&#xa0;! Compression %1x atteinte&#xa0;!</translation>
    </message>
    <message>
        <source>👍 GOOD! Achieved %1x compression!</source>
        <translation>👍 BIEN&#xa0;! Compression %1x atteinte&#xa0;!</translation>
    </message>
    <message>
        <source>⚠️ Only %1x compression. Try &apos;Extreme&apos; mode for more!</source>
        <translation>⚠️ Compression de seulement %1x. Essayez le mode «&#xa0;Extreme&#xa0;» pour aller plus loin&#xa0;!</translation>
    </message>
    <message>
        <source>✅ Complete! %1 MB → %2 MB (%3x smaller, %4% reduction)</source>
        <translation>✅ Terminé&#xa0;! %1 MB → %2 MB (%3x plus petit, réduction de %4%)</translation>
    </message>
    <message>
        <source>✅ Compression complete: %1 MB (%2x compression)</source>
        <translation>✅ Compression terminée&#xa0;: %1 MB (compression %2x)</translation>
    </message>
    <message>
        <source>%1

Original: %2 MB
Compressed: %3 MB
Compression: %4x smaller (%5% reduction)

Saved to: %6

Note: Quality has been reduced for maximum compression.</source>
        <translation>%1

Original&#xa0;: %2 MB
Compressé&#xa0;: %3 MB
Compression&#xa0;: %4x plus petit (réduction de %5%)

Enregistré dans&#xa0;: %6

Remarque&#xa0;: la qualité a été réduite pour une compression maximale.</translation>
    </message>
    <message>
        <source>⚠️ The result is larger than the original (%1 MB → %2 MB); the original is the better file to share</source>
        <translation>⚠️ Le résultat est plus gros que l’original (%1 MB → %2 MB)&#xa0;; mieux vaut partager l’original</translation>
    </message>
</context>
<context>
    <name>CompressionWorker</name>
    <message>
        <source>Compression cancelled</source>
        <translation>Compression annulée</translation>
    </message>
    <message>
        <source>Could not determine video duration</source>
        <translation>Impossible de déterminer la durée de la vidéo</translation>
    </message>
    <message>
        <source>Compression error: %1</source>
        <translation>Erreur de compression&#xa0;: %1</translation>
    </message>
    <message>
        <source>Compression error: unknown failure</source>
        <translation>Erreur de compression&#xa0;: échec inconnu</translation>
    </message>
    <message>
        <source>Starting EXTREME compression (%1 mode)...</source>
        <translation>Démarrage de la compression EXTRÊME (mode %1)...</translation>
    </message>
    <message>
        <source>Compressing...</source>
        <translation>Compression en cours...</translation>
    </message>
    <message>
        <source>Pass 1 of 2: analysing...</source>
        <translation>Passe 1 sur 2&#xa0;: analyse...</translation>
    </message>
    <message>
        <source>Pass 2 of 2: encoding...</source>
        <translation>Passe 2 sur 2&#xa0;: encodage...</translation>
    </message>
    <message>
        <source>Pass 2 again, at a lower bitrate...</source>
        <translation>Nouvelle passe 2, à un débit plus bas...</translation>
    </message>
    <message>
        <source>Compression error: FFmpeg crashed (%1)</source>
        <translation>Erreur de compression&#xa0;: FFmpeg s’est arrêté brutalement (%1)</translation>
    </message>
    <message>
        <source>FFmpeg error (code %1)</source>
        <translation>Erreur FFmpeg (code %1)</translation>
    </message>
    <message>
        <source>🎨 HDR source (%1): converted to SDR</source>
        <translation>🎨 Source HDR (%1) : convertie en SDR</translation>
    </message>
    <message>
        <source>🎨 HDR source (%1): this FFmpeg cannot tone-map (no zscale or tonemap filter), so it is encoded as SDR with flat colours</source>
        <translation>🎨 Source HDR (%1) : ce FFmpeg ne sait pas faire le mappage des tons (pas de filtre zscale ni tonemap), elle est donc encodée en SDR aux couleurs ternes</translation>
    </message>
    <message>
        <source>Copying the streams...</source>
        <translation>Copie des flux...</translation>
    </message>
    <message>
        <source>Pass 2 again, to use the room...</source>
        <translation>Passe 2 à nouveau, pour utiliser la place...</translation>
    </message>
    <message>
        <source>📊 Redone at %1 kbit/s to use the room</source>
        <translation>📊 Refait à %1 kbit/s pour utiliser la place</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Show in Folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copier le lien</translation>
    </message>
</context>
<context>
    <name>DestinationCatalog</name>
    <message>
        <source>A credential of %1 is kept for this session only: %2</source>
        <translation>Un identifiant de %1 n’est conservé que pour cette session&#xa0;: %2</translation>
    </message>
    <message>
        <source>A credential could not be removed: %1</source>
        <translation>Impossible de supprimer un identifiant&#xa0;: %1</translation>
    </message>
    <message>
        <source>The destination is no longer there</source>
        <translation>La destination n’existe plus</translation>
    </message>
    <message>
        <source>The credential store holds no value for %1</source>
        <translation>Le gestionnaire d’identifiants ne contient aucune valeur pour %1</translation>
    </message>
    <message>
        <source>The credential store did not give %1: %2</source>
        <translation>Le gestionnaire d’identifiants n’a pas fourni %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>not a valid destination</source>
        <translation>pas une destination valide</translation>
    </message>
    <message>
        <source>no destination named</source>
        <translation>aucune destination indiquée</translation>
    </message>
    <message>
        <source>it is damaged or from a newer version</source>
        <translation>il est endommagé ou provient d’une version plus récente</translation>
    </message>
    <message>
        <source>its file is missing</source>
        <translation>son fichier est introuvable</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Destination %1 could not be read: %2</source>
        <translation>La destination %1 n’a pas pu être lue&#xa0;: %2</translation>
    </message>
    <message>
        <source>The credential store did not answer within %1 s</source>
        <translation>Le magasin d’identifiants n’a pas répondu en %1 s</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
</context>
<context>
    <name>DestinationChooser</name>
    <message>
        <source>Import…</source>
        <translation>Importer…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Your server (address and token below)</source>
        <translation>Votre serveur (adresse et jeton ci-dessous)</translation>
    </message>
    <message>
        <source>Import Custom Uploader</source>
        <translation>Importer un service d’envoi personnalisé</translation>
    </message>
    <message>
        <source>Custom uploader (*.sxcu);;All Files (*)</source>
        <translation>Service d’envoi personnalisé (*.sxcu);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Destination Not Added</source>
        <translation>Destination non ajoutée</translation>
    </message>
    <message>
        <source>%1 was not added: %2</source>
        <translation>Impossible d’ajouter %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 (cannot be read)</source>
        <translation>%1 (illisible)</translation>
    </message>
    <message>
        <source>%1 sends these values with every upload: %2. Keep them in the credential store, or as they are in the destination file?</source>
        <translation>%1 envoie ces valeurs à chaque envoi : %2. Les garder dans le trousseau d’identifiants, ou tels quels dans le fichier de destination ?</translation>
    </message>
    <message>
        <source>Values named like keys, tokens or passwords go to the credential store either way.</source>
        <translation>Les valeurs nommées comme des clés, des jetons ou des mots de passe vont dans le trousseau d’identifiants dans tous les cas.</translation>
    </message>
    <message>
        <source>Credential Store</source>
        <translation>Trousseau d’identifiants</translation>
    </message>
    <message>
        <source>Destination File</source>
        <translation>Fichier de destination</translation>
    </message>
</context>
<context>
    <name>DestinationQuestion</name>
    <message>
        <source>Upload to %1 (%2) from now on?</source>
        <translation>Envoyer vers %1 (%2) désormais&#xa0;?</translation>
    </message>
    <message>
        <source>New Destination</source>
        <translation>Nouvelle destination</translation>
    </message>
    <message>
        <source>Upload There</source>
        <translation>Y envoyer</translation>
    </message>
    <message>
        <source>Keep the Current One</source>
        <translation>Garder l’actuelle</translation>
    </message>
</context>
<context>
    <name>FileEstimate</name>
    <message>
        <source>Selected: %1
Size: %2 MB → Estimated: ~%3 MB (%4x compression)</source>
        <translation>Sélection&#xa0;: %1
Taille&#xa0;: %2 MB → Estimation&#xa0;: ~%3 MB (compression %4x)</translation>
    </message>
    <message>
        <source>📁 Loaded: %1 (%2 MB)</source>
        <translation>📁 Chargé&#xa0;: %1 (%2 MB)</translation>
    </message>
    <message>
        <source>📊 Target: ~%1 MB (%2x compression)</source>
        <translation>📊 Objectif&#xa0;: ~%1 MB (compression %2x)</translation>
    </message>
    <message>
        <source>📊 Target: under %1 MB (1 MB = 1,000,000 bytes)</source>
        <translation>📊 Objectif&#xa0;: moins de %1 MB (1 MB = un million d’octets)</translation>
    </message>
    <message>
        <source>Selected: %1
Size: %2 MB → Target: under %3 MB</source>
        <translation>Sélectionné : %1
Taille : %2 Mo → Cible : sous %3 Mo</translation>
    </message>
    <message>
        <source>Selected: %1
Size: %2 MB → %3</source>
        <translation>Sélectionné : %1
Taille : %2 Mo → %3</translation>
    </message>
</context>
<context>
    <name>FitPresets</name>
    <message>
        <source>no list of presets</source>
        <translation>aucune liste de préréglages</translation>
    </message>
</context>
<context>
    <name>FitReport</name>
    <message>
        <source>%1-second</source>
        <extracomment>The video&apos;s length, shown in &quot;A %1 video cannot fit under …&quot;.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1-minute</source>
        <extracomment>The video&apos;s length, shown in &quot;A %1 video cannot fit under …&quot;.</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>A %1 video cannot fit under %2 MB; it needs at least %3 MB</source>
        <translation>Une vidéo de %1 ne peut pas rester sous %2 MB&#xa0;; il lui faut au moins %3 MB</translation>
    </message>
    <message>
        <source>Could not fit under %1 MB: the closest result was %2 MB</source>
        <translation>Impossible de rester sous %1 MB&#xa0;: le résultat le plus proche faisait %2 MB</translation>
    </message>
    <message>
        <source>%1 MB, under the %2 MB limit</source>
        <translation>%1 MB, sous la limite de %2 MB</translation>
    </message>
    <message>
        <source>%1 bytes, under the limit of %2</source>
        <translation>%1 octets, sous la limite de %2</translation>
    </message>
    <message>
        <source>✅ Fits under %1 MB</source>
        <translation>✅ Tient sous %1 Mo</translation>
    </message>
    <message>
        <source>The part to keep is empty: its end must come after its start</source>
        <translation>La partie à garder est vide : sa fin doit venir après son début</translation>
    </message>
    <message>
        <source>The part to keep lies outside the video, which is %1 long</source>
        <translation>La partie à garder sort de la vidéo, qui dure %1</translation>
    </message>
    <message>
        <source>…or keep the first %1 — Keep that part?</source>
        <translation>…ou garder les %1 premières — Garder cette partie ?</translation>
    </message>
    <message>
        <source>Cannot fit under %1 MB (needs at least %2 MB)</source>
        <translation>Ne peut pas tenir sous %1 Mo (il faut au moins %2 Mo)</translation>
    </message>
</context>
<context>
    <name>FitUnderRow</name>
    <message>
        <source>Fit under</source>
        <translation>Rester sous</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>The compressed file will be smaller than this. 1 MB here is 1,000,000 bytes, the smaller reading, so a result under the limit fits it however the limit is meant.</source>
        <translation>Le fichier compressé sera plus petit que cette taille. Ici, 1 MB vaut un million d’octets, la lecture la plus petite&#xa0;: un résultat sous la limite la respecte, quel que soit le sens donné à la limite.</translation>
    </message>
    <message>
        <source>Sets the limit of a place you send video to</source>
        <translation>Règle la limite d’un endroit où vous envoyez des vidéos</translation>
    </message>
    <message>
        <source>For…</source>
        <translation>Pour…</translation>
    </message>
    <message>
        <source>%1 (%2 MB)</source>
        <translation>%1 (%2 Mo)</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>Upload History</source>
        <translation>Historique des envois</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation>Ouvrir dans le navigateur</translation>
    </message>
    <message>
        <source>Delete from Server…</source>
        <translation>Supprimer du serveur…</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Effacer l’historique</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>(no link)</source>
        <translation>(aucun lien)</translation>
    </message>
    <message>
        <source>Delete from Server</source>
        <translation>Supprimer du serveur</translation>
    </message>
    <message>
        <source>Open the deletion link of %1 on %2? The server may delete the file at once.</source>
        <translation>Ouvrir le lien de suppression de %1 sur %2&#xa0;? Le serveur risque de supprimer le fichier immédiatement.</translation>
    </message>
    <message>
        <source>Open Deletion Link</source>
        <translation>Ouvrir le lien de suppression</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Remove every upload from the history? The uploaded files stay on the servers.</source>
        <translation>Retirer tous les envois de l’historique&#xa0;? Les fichiers envoyés restent sur les serveurs.</translation>
    </message>
    <message>
        <source>The history could not be cleared: %1</source>
        <translation>Impossible d’effacer l’historique&#xa0;: %1</translation>
    </message>
    <message>
        <source>Deletion Link</source>
        <translation>Lien de suppression</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
</context>
<context>
    <name>IntakePanel</name>
    <message>
        <source>Vantor Video Compressor</source>
        <translation>Vantor Compresseur vidéo</translation>
    </message>
    <message>
        <source>Extreme compression: 10-20x smaller files (quality will be reduced)</source>
        <translation>Compression extrême&#xa0;: fichiers 10 à 20 fois plus petits (la qualité sera réduite)</translation>
    </message>
    <message>
        <source>📹 Drag &amp; Drop Video Here
or</source>
        <translation>📹 Glissez-déposez une vidéo ici
ou</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>Choisir un fichier vidéo</translation>
    </message>
    <message>
        <source>Video Files (%1)</source>
        <translation>Fichiers vidéo (%1)</translation>
    </message>
    <message>
        <source>All Files (%1)</source>
        <translation>Tous les fichiers (%1)</translation>
    </message>
    <message>
        <source>⚠️ Destination not added (%1): %2</source>
        <translation>⚠️ Destination non ajoutée (%1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>🔌 Destination added: %1</source>
        <translation>🔌 Destination ajoutée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>JobRunner</name>
    <message>
        <source>Show in Folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Choose Another Folder…</source>
        <translation>Choisir un autre dossier…</translation>
    </message>
    <message>
        <source>it failed</source>
        <translation>il a échoué</translation>
    </message>
    <message>
        <source>Nothing was sent: the token could not be read from the credential store (%1). Enter it again in Settings, or confirm Settings with the field empty to send none.</source>
        <translation>Rien n’a été envoyé&#xa0;: le jeton n’a pas pu être lu dans le gestionnaire d’identifiants (%1). Saisissez-le de nouveau dans les Paramètres, ou validez les Paramètres avec le champ vide pour n’en envoyer aucun.</translation>
    </message>
    <message>
        <source>Cannot Write the Output</source>
        <translation>Impossible d’écrire le fichier de sortie</translation>
    </message>
    <message>
        <source>FFmpeg Not Found</source>
        <translation>FFmpeg introuvable</translation>
    </message>
    <message>
        <source>FFmpeg binary not found. Please ensure ffmpeg is in the same directory as this app or in your system PATH.

Download FFmpeg from: https://ffmpeg.org/download.html</source>
        <translation>Exécutable FFmpeg introuvable. Vérifiez que ffmpeg se trouve dans le même dossier que cette application ou dans le PATH du système.

Télécharger FFmpeg&#xa0;: https://ffmpeg.org/download.html</translation>
    </message>
    <message>
        <source>No Server URL</source>
        <translation>Aucune URL de serveur</translation>
    </message>
    <message>
        <source>Please configure the server URL in Settings before uploading.</source>
        <translation>Veuillez configurer l’URL du serveur dans les Paramètres avant l’envoi.</translation>
    </message>
    <message>
        <source>🔥 Compressing %1 (%2 of %3)</source>
        <translation>🔥 Compression de %1 (%2 sur %3)</translation>
    </message>
    <message>
        <source>🔥 Starting EXTREME compression - %1 mode...</source>
        <translation>🔥 Démarrage de la compression EXTRÊME - mode %1...</translation>
    </message>
    <message>
        <source>⚠️ This will significantly reduce quality for maximum compression!</source>
        <translation>⚠️ La qualité sera fortement réduite pour une compression maximale&#xa0;!</translation>
    </message>
    <message>
        <source>📊 Target: under %1 MB, in two passes</source>
        <translation>📊 Objectif&#xa0;: moins de %1 MB, en deux passes</translation>
    </message>
    <message>
        <source>✅ %1 already fits under %2 MB; the %3 level&apos;s result is kept only if it fits too</source>
        <translation>✅ %1 fait déjà moins de %2 MB&#xa0;; le résultat du niveau %3 n’est conservé que s’il passe lui aussi sous la limite</translation>
    </message>
    <message>
        <source>✅ Compression complete: %1 → %2 MB (%3x compression)</source>
        <translation>✅ Compression terminée&#xa0;: %1 → %2 MB (compression %3x)</translation>
    </message>
    <message>
        <source>Compression Complete!</source>
        <translation>Compression terminée&#xa0;!</translation>
    </message>
    <message>
        <source>❌ Error: %1</source>
        <translation>❌ Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>❌ Compression error: %1</source>
        <translation>❌ Erreur de compression&#xa0;: %1</translation>
    </message>
    <message>
        <source>❌ Compression error: %1: %2</source>
        <translation>❌ Erreur de compression&#xa0;: %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Compression Error</source>
        <translation>Erreur de compression</translation>
    </message>
    <message>
        <source>❌ FFmpeg: %1</source>
        <translation>❌ FFmpeg&#xa0;: %1</translation>
    </message>
    <message>
        <source>Compression cancelled</source>
        <translation>Compression annulée</translation>
    </message>
    <message>
        <source>⚠️ Compression cancelled</source>
        <translation>⚠️ Compression annulée</translation>
    </message>
    <message>
        <source>⚠️ Compression cancelled: %1</source>
        <translation>⚠️ Compression annulée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Waiting for the credential store…</source>
        <translation>En attente du gestionnaire d’identifiants…</translation>
    </message>
    <message>
        <source>Upload error: %1</source>
        <translation>Erreur d’envoi&#xa0;: %1</translation>
    </message>
    <message>
        <source>📤 Sending: %1 (%2 MB)</source>
        <translation>📤 Envoi&#xa0;: %1 (%2 MB)</translation>
    </message>
    <message>
        <source>📤 Sending: %1 (%2 MB) (from %3)</source>
        <translation>📤 Envoi&#xa0;: %1 (%2 MB) (issu de %3)</translation>
    </message>
    <message>
        <source>⚠️ The token is sent unencrypted: use an https:// address</source>
        <translation>⚠️ Le jeton est envoyé sans chiffrement&#xa0;: utilisez une adresse https://</translation>
    </message>
    <message>
        <source>☁️ Uploading %1 to %2...</source>
        <translation>☁️ Envoi de %1 vers %2...</translation>
    </message>
    <message>
        <source>☁️ Starting upload to %1 (%2)...</source>
        <translation>☁️ Démarrage de l’envoi vers %1 (%2)...</translation>
    </message>
    <message>
        <source>☁️ Starting upload to %1...</source>
        <translation>☁️ Démarrage de l’envoi vers %1...</translation>
    </message>
    <message>
        <source>Upload Complete! 🎉</source>
        <translation>Envoi terminé&#xa0;! 🎉</translation>
    </message>
    <message>
        <source>✅ %1: %2</source>
        <translation>✅ %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>🔗 Link: %1</source>
        <translation>🔗 Lien&#xa0;: %1</translation>
    </message>
    <message>
        <source>Link copied: %1</source>
        <translation>Lien copié&#xa0;: %1</translation>
    </message>
    <message>
        <source>❌ Upload error: %1</source>
        <translation>❌ Erreur d’envoi&#xa0;: %1</translation>
    </message>
    <message>
        <source>❌ Upload error: %1: %2</source>
        <translation>❌ Erreur d’envoi&#xa0;: %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Upload Error</source>
        <translation>Erreur d’envoi</translation>
    </message>
    <message>
        <source>Upload cancelled</source>
        <translation>Envoi annulé</translation>
    </message>
    <message>
        <source>⚠️ Upload cancelled</source>
        <translation>⚠️ Envoi annulé</translation>
    </message>
    <message>
        <source>⚠️ Upload cancelled: %1</source>
        <translation>⚠️ Envoi annulé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Keep That Part</source>
        <translation>Garder cette partie</translation>
    </message>
    <message>
        <source>Use %1 MB</source>
        <translation>Utiliser %1 Mo</translation>
    </message>
    <message>
        <source>⚠️ %1 was not made from %2 and is kept: the new one is saved as %3</source>
        <translation>⚠️ %1 n’a pas été créé à partir de %2 et est conservé : le nouveau est enregistré sous %3</translation>
    </message>
    <message>
        <source>⚠️ The credentials of %1 are sent unencrypted: use an https:// address</source>
        <translation>⚠️ Les identifiants de %1 sont envoyés en clair&#xa0;: utilisez une adresse https://</translation>
    </message>
    <message>
        <source>Uploading to %1…</source>
        <translation>Envoi vers %1…</translation>
    </message>
    <message>
        <source>Sent: %1</source>
        <translation>Envoyé : %1</translation>
    </message>
    <message>
        <source>Sent: %1 (from %2)</source>
        <translation>Envoyé : %1 (issu de %2)</translation>
    </message>
</context>
<context>
    <name>KeepRow</name>
    <message>
        <source>Keep</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>Compress only this part of the video, from a start to an end (m:ss.s)</source>
        <translation>Compresser seulement cette partie de la vidéo, d’un début à une fin (m:ss.s)</translation>
    </message>
    <message>
        <source>Start, m:ss.s</source>
        <translation>Début, m:ss.s</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>Placeholder of the end field: left empty, the part runs to the video&apos;s end.</extracomment>
        <translation>fin</translation>
    </message>
    <message>
        <source>End, m:ss.s; empty for the end of the video</source>
        <translation>Fin, m:ss.s ; vide pour la fin de la vidéo</translation>
    </message>
</context>
<context>
    <name>LogPanel</name>
    <message>
        <source>Activity Log:</source>
        <translation>Journal d’activité&#xa0;:</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les paramètres</translation>
    </message>
    <message>
        <source>No Server URL</source>
        <translation>Aucune URL de serveur</translation>
    </message>
    <message>
        <source>Please configure the server URL in Settings before uploading.</source>
        <translation>Veuillez configurer l’URL du serveur dans les Paramètres avant l’envoi.</translation>
    </message>
</context>
<context>
    <name>OutputFolderCheck</name>
    <message>
        <source>The folder %1 is read-only</source>
        <translation>Le dossier %1 est en lecture seule</translation>
    </message>
    <message>
        <source>Not enough space in %1: %2 MB free, about %3 MB needed</source>
        <translation>Espace insuffisant dans %1&#xa0;: %2 MB libres, environ %3 MB nécessaires</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Expected size: %1 MB (±%2 %)</source>
        <translation>Taille attendue : %1 Mo (±%2 %)</translation>
    </message>
    <message>
        <source>Quality: SSIM %1 — %2</source>
        <translation>Qualité : SSIM %1 — %2</translation>
    </message>
    <message>
        <source>The whole video takes about %1 to compress</source>
        <translation>La vidéo entière prend environ %1 à compresser</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>🔥 Compress</source>
        <translation>🔥 Compresser</translation>
    </message>
    <message>
        <source>Frame %1 of %2 (← → to step)</source>
        <translation>Image %1 sur %2 (← → pour parcourir)</translation>
    </message>
</context>
<context>
    <name>PreviewLauncher</name>
    <message>
        <source>Encoding a sample...</source>
        <translation>Encodage d’un extrait...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>Échec de l’aperçu</translation>
    </message>
</context>
<context>
    <name>PreviewPlan</name>
    <message>
        <source>nearly identical</source>
        <translation>presque identique</translation>
    </message>
    <message>
        <source>good</source>
        <translation>bonne</translation>
    </message>
    <message>
        <source>visibly softer</source>
        <translation>visiblement plus floue</translation>
    </message>
    <message>
        <source>heavily degraded</source>
        <translation>fortement dégradée</translation>
    </message>
</context>
<context>
    <name>PreviewWorker</name>
    <message>
        <source>Preview cancelled</source>
        <translation>Aperçu annulé</translation>
    </message>
    <message>
        <source>Preview error: %1</source>
        <translation>Erreur d’aperçu : %1</translation>
    </message>
    <message>
        <source>FFmpeg error (code %1)</source>
        <translation>Erreur FFmpeg (code %1)</translation>
    </message>
    <message>
        <source>Could not determine video duration</source>
        <translation>Impossible de déterminer la durée de la vidéo</translation>
    </message>
    <message>
        <source>Encoding a sample...</source>
        <translation>Encodage d’un extrait...</translation>
    </message>
    <message>
        <source>Preview error: the sample has no picture</source>
        <translation>Erreur d’aperçu : l’extrait n’a pas d’image</translation>
    </message>
    <message>
        <source>Comparing with the original...</source>
        <translation>Comparaison avec l’original...</translation>
    </message>
    <message>
        <source>Preview error: the sample could not be compared</source>
        <translation>Erreur d’aperçu : l’extrait n’a pas pu être comparé</translation>
    </message>
    <message>
        <source>Preview error: unknown failure</source>
        <translation>Erreur d’aperçu : échec inconnu</translation>
    </message>
</context>
<context>
    <name>QualityWorker</name>
    <message>
        <source>🎯 Quality: SSIM %1 (%2), PSNR %3 dB</source>
        <translation>🎯 Qualité : SSIM %1 (%2), PSNR %3 dB</translation>
    </message>
    <message>
        <source>The result could not be read</source>
        <translation>Le résultat n’a pas pu être lu</translation>
    </message>
    <message>
        <source>The source has no keyframes to compare</source>
        <translation>La source n’a pas d’images clés à comparer</translation>
    </message>
    <message>
        <source>FFmpeg error (code %1)</source>
        <translation>Erreur FFmpeg (code %1)</translation>
    </message>
    <message>
        <source>FFmpeg gave no quality figures</source>
        <translation>FFmpeg n’a donné aucune mesure de qualité</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>échec inconnu</translation>
    </message>
</context>
<context>
    <name>QueueController</name>
    <message>
        <source>❌ Error saving the queue&apos;s options: %1</source>
        <translation>❌ Erreur lors de l’enregistrement des options de la file d’attente&#xa0;: %1</translation>
    </message>
    <message>
        <source>⚠️ Skipped 1 file that is not a video</source>
        <translation>⚠️ 1 fichier ignoré&#xa0;: ce n’est pas une vidéo</translation>
    </message>
    <message>
        <source>⚠️ Skipped %1 files that are not videos</source>
        <translation>⚠️ %1 fichiers ignorés&#xa0;: ce ne sont pas des vidéos</translation>
    </message>
    <message>
        <source>⚠️ %1 shares its name with another video: it is saved as %2</source>
        <translation>⚠️ %1 porte le même nom qu’une autre vidéo&#xa0;: enregistrement sous %2</translation>
    </message>
    <message>
        <source>⚠️ Skipped 1 video already in the queue</source>
        <translation>⚠️ 1 vidéo ignorée&#xa0;: déjà dans la file d’attente</translation>
    </message>
    <message>
        <source>⚠️ Skipped %1 videos already in the queue</source>
        <translation>⚠️ %1 vidéos ignorées&#xa0;: déjà dans la file d’attente</translation>
    </message>
    <message>
        <source>📁 Queued 1 video (%1 MB)</source>
        <translation>📁 1 vidéo ajoutée à la file d’attente (%1 MB)</translation>
    </message>
    <message>
        <source>📁 Queued %1 videos (%2 MB)</source>
        <translation>📁 %1 vidéos ajoutées à la file d’attente (%2 MB)</translation>
    </message>
    <message>
        <source>⚠️ The saved queue could not be read (%1); it was set aside as %2.bad</source>
        <translation>⚠️ Impossible de lire la file d’attente enregistrée (%1)&#xa0;; elle a été mise de côté sous %2.bad</translation>
    </message>
    <message>
        <source>Resume the 1 video left from last time?</source>
        <translation>Reprendre la vidéo laissée en attente la dernière fois&#xa0;?</translation>
    </message>
    <message>
        <source>Resume the %1 videos left from last time?</source>
        <translation>Reprendre les %1 vidéos laissées en attente la dernière fois&#xa0;?</translation>
    </message>
    <message>
        <source>Resume Queue</source>
        <translation>Reprendre la file d’attente</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>📁 Resuming 1 video left from last time</source>
        <translation>📁 Reprise de la vidéo laissée en attente la dernière fois</translation>
    </message>
    <message>
        <source>📁 Resuming %1 videos left from last time</source>
        <translation>📁 Reprise des %1 vidéos laissées en attente la dernière fois</translation>
    </message>
    <message>
        <source>🔥 Starting EXTREME compression - %1 mode...</source>
        <translation>🔥 Démarrage de la compression EXTRÊME - mode %1...</translation>
    </message>
    <message>
        <source>⚠️ This will significantly reduce quality for maximum compression!</source>
        <translation>⚠️ La qualité sera fortement réduite pour une compression maximale&#xa0;!</translation>
    </message>
    <message>
        <source>✅ Queue finished: %1</source>
        <translation>✅ File d’attente terminée (%1)</translation>
    </message>
    <message>
        <source>Queue Finished</source>
        <translation>File d’attente terminée</translation>
    </message>
    <message>
        <source>❌ Error saving the queue: %1</source>
        <translation>❌ Erreur lors de l’enregistrement de la file d’attente&#xa0;: %1</translation>
    </message>
    <message>
        <source>⚠️ No videos in %1</source>
        <translation>⚠️ Aucune vidéo dans %1</translation>
    </message>
    <message>
        <source>⚠️ %1 was not made from %2 and is kept: the new one is saved as %3</source>
        <translation>⚠️ %1 n’a pas été créé à partir de %2 et est conservé : le nouveau est enregistré sous %3</translation>
    </message>
    <message>
        <source>⚠️ Upload of %1 %2</source>
        <translation>⚠️ Envoi de %1 %2</translation>
    </message>
    <message>
        <source>📁 The finished queue of 1 video was replaced by the new one</source>
        <translation>📁 La file terminée (1 vidéo) a été remplacée par la nouvelle</translation>
    </message>
    <message>
        <source>📁 The finished queue of %1 videos was replaced by the new one</source>
        <translation>📁 La file terminée (%1 vidéos) a été remplacée par la nouvelle</translation>
    </message>
    <message>
        <source>📋 Link copied: %1</source>
        <translation>📋 Lien copié : %1</translation>
    </message>
    <message>
        <source>⚠️ Queue finished: %1</source>
        <translation>⚠️ File terminée : %1</translation>
    </message>
</context>
<context>
    <name>QueueFile</name>
    <message>
        <source>an item is not an object</source>
        <translation>un élément n’est pas un objet</translation>
    </message>
    <message>
        <source>an item lacks its input or output path</source>
        <translation>il manque à un élément son chemin d’entrée ou de sortie</translation>
    </message>
    <message>
        <source>an item has an unknown state</source>
        <translation>un élément a un état inconnu</translation>
    </message>
    <message>
        <source>an item has an invalid size or ratio</source>
        <translation>un élément a une taille ou un taux non valide</translation>
    </message>
    <message>
        <source>no item list</source>
        <translation>aucune liste d’éléments</translation>
    </message>
    <message>
        <source>%1; the earlier queue file was removed, so finished videos are not offered again</source>
        <translation>%1 ; l’ancien fichier de file d’attente a été supprimé, afin que les vidéos terminées ne soient plus proposées</translation>
    </message>
    <message>
        <source>%1; it could not be moved to %2</source>
        <translation>%1&#xa0;; impossible de déplacer le fichier vers %2</translation>
    </message>
</context>
<context>
    <name>QueueItem</name>
    <message>
        <source>waiting</source>
        <translation>en attente</translation>
    </message>
    <message>
        <source>compressing %1 %</source>
        <translation>compression %1 %</translation>
    </message>
    <message>
        <source>compressed → %1x</source>
        <translation>compressée → %1x</translation>
    </message>
    <message>
        <source>compressed → %1x · uploading %2 %</source>
        <translation>compressée → %1x · envoi %2 %</translation>
    </message>
    <message>
        <source>compressed → %1x · uploaded</source>
        <translation>compressée → %1x · envoyée</translation>
    </message>
    <message>
        <source>compressed → %1x · uploaded: %2</source>
        <translation>compressée → %1x · envoyée&#xa0;: %2</translation>
    </message>
    <message>
        <source>compressed → %1x · upload failed: %2</source>
        <translation>compressée → %1x · échec de l’envoi&#xa0;: %2</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>échec&#xa0;: %1</translation>
    </message>
    <message>
        <source>compressed → %1x · upload cancelled</source>
        <translation>compressée → %1x · envoi annulé</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annulée</translation>
    </message>
    <message>
        <source>%1 · %2 MB · %3</source>
        <translation>%1 · %2 MB · %3</translation>
    </message>
    <message>
        <source>interrupted — it may already be on the server</source>
        <translation>interrompu — il est peut-être déjà sur le serveur</translation>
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
        <translation>Envoyer chaque vidéo compressée</translation>
    </message>
</context>
<context>
    <name>QueueProgress</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1 of %2 · %3 left</source>
        <translation>%1 sur %2 · reste %3</translation>
    </message>
    <message>
        <source>%1 compressed, %2 uploaded, %3 failed, %4 cancelled</source>
        <translation>compressées&#xa0;: %1, envoyées&#xa0;: %2, en échec&#xa0;: %3, annulées&#xa0;: %4</translation>
    </message>
    <message>
        <source>%1 compressed, %2 uploaded, %3 failed</source>
        <translation>compressées&#xa0;: %1, envoyées&#xa0;: %2, en échec&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 et %2 de plus</translation>
    </message>
</context>
<context>
    <name>QueueView</name>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>Retirer les terminées</translation>
    </message>
    <message>
        <source>Columns of the queue</source>
        <translation>Colonnes de la file d’attente</translation>
    </message>
</context>
<context>
    <name>QuitGuard</name>
    <message>
        <source>A compression is still running. Stop it and quit?</source>
        <translation>Une compression est encore en cours. L’arrêter et quitter&#xa0;?</translation>
    </message>
    <message>
        <source>An upload is still running. Stop it and quit?</source>
        <translation>Un envoi est encore en cours. L’arrêter et quitter&#xa0;?</translation>
    </message>
    <message>
        <source>The queue is still running, with 1 video left. Stop it and quit?</source>
        <translation>La file d’attente est encore en cours, il reste 1 vidéo. L’arrêter et quitter&#xa0;?</translation>
    </message>
    <message>
        <source>The queue is still running, with %1 videos left. Stop it and quit?</source>
        <translation>La file d’attente est encore en cours, il reste %1 vidéos. L’arrêter et quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Job Running</source>
        <translation>Tâche en cours</translation>
    </message>
    <message>
        <source>Stop and Quit</source>
        <translation>Arrêter et quitter</translation>
    </message>
    <message>
        <source>Keep Working</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Compression Level:</source>
        <translation>Niveau de compression&#xa0;:</translation>
    </message>
    <message>
        <source>Server URL:</source>
        <translation>URL du serveur&#xa0;:</translation>
    </message>
    <message>
        <source>Optional bearer token</source>
        <translation>Jeton bearer facultatif</translation>
    </message>
    <message>
        <source>Auth Token:</source>
        <translation>Jeton d’authentification&#xa0;:</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Destination&#xa0;:</translation>
    </message>
    <message>
        <source>🔥 EXTREME: 240p, 15fps, mono audio - Maximum compression (15-20x)
⚡ Ultra Fast: 270p, 20fps - Very high compression (10-15x)
🚀 Fast: 360p, 24fps - High compression (8-12x)
⚖️ Balanced: 480p, 25fps - Good compression (6-10x)

Note: Lower quality = smaller file size</source>
        <translation>🔥 EXTREME&#xa0;: 240p, 15 ips, audio mono - Compression maximale (15-20x)
⚡ Ultra Fast&#xa0;: 270p, 20 ips - Compression très élevée (10-15x)
🚀 Fast&#xa0;: 360p, 24 ips - Compression élevée (8-12x)
⚖️ Balanced&#xa0;: 480p, 25 ips - Bonne compression (6-10x)

Remarque&#xa0;: qualité plus basse = fichier plus petit</translation>
    </message>
    <message>
        <source>Token not loaded: the credential store could not be read</source>
        <translation>Jeton non chargé&#xa0;: impossible de lire le gestionnaire d’identifiants</translation>
    </message>
    <message>
        <source>Token not loaded yet: waiting for the credential store…</source>
        <translation>Jeton pas encore chargé&#xa0;: en attente du gestionnaire d’identifiants…</translation>
    </message>
    <message>
        <source>Uploads go to %1. The address and token below are kept for when you choose your server again.</source>
        <translation>Les envois vont vers %1. L’adresse et le jeton ci-dessous sont conservés pour le jour où vous choisirez à nouveau votre serveur.</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>URL du serveur</translation>
    </message>
    <message>
        <source>Use http://%1?</source>
        <translation>Utiliser http://%1 ?</translation>
    </message>
    <message>
        <source>Use http://</source>
        <translation>Utiliser http://</translation>
    </message>
    <message>
        <source>Edit Address</source>
        <translation>Modifier l’adresse</translation>
    </message>
</context>
<context>
    <name>SettingsFlow</name>
    <message>
        <source>🔌 Destination added: %1</source>
        <translation>🔌 Destination ajoutée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SettingsJson</name>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>Le dossier %1 n’existe pas</translation>
    </message>
</context>
<context>
    <name>ShowInFolder</name>
    <message>
        <source>Show in Folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>No file manager could be opened. %1 is in this folder:
%2</source>
        <translation>Aucun gestionnaire de fichiers n’a pu être ouvert. %1 se trouve dans ce dossier :
%2</translation>
    </message>
</context>
<context>
    <name>SingleVideoFlow</name>
    <message>
        <source>❌ Error: File does not exist</source>
        <translation>❌ Erreur&#xa0;: le fichier n’existe pas</translation>
    </message>
    <message>
        <source>Job Running</source>
        <translation>Tâche en cours</translation>
    </message>
    <message>
        <source>A job is still running. Please wait until it has finished.</source>
        <translation>Une tâche est encore en cours. Veuillez attendre qu’elle soit terminée.</translation>
    </message>
    <message>
        <source>Compression Running</source>
        <translation>Compression en cours</translation>
    </message>
    <message>
        <source>A compression is already running. Please wait until it has finished.</source>
        <translation>Une compression est déjà en cours. Veuillez attendre qu’elle soit terminée.</translation>
    </message>
    <message>
        <source>Upload Running</source>
        <translation>Envoi en cours</translation>
    </message>
    <message>
        <source>This video&apos;s compressed file is being uploaded. Please wait until the upload has finished.</source>
        <translation>Le fichier compressé de cette vidéo est en cours d’envoi. Veuillez attendre la fin de l’envoi.</translation>
    </message>
    <message>
        <source>No File</source>
        <translation>Aucun fichier</translation>
    </message>
    <message>
        <source>Please compress a video first.</source>
        <translation>Veuillez d’abord compresser une vidéo.</translation>
    </message>
    <message>
        <source>An upload is already running. Please wait until it has finished.</source>
        <translation>Un envoi est déjà en cours. Veuillez attendre qu’il soit terminé.</translation>
    </message>
    <message>
        <source>Choose a Folder for the Output</source>
        <translation>Choisir un dossier de sortie</translation>
    </message>
    <message>
        <source>📁 Output folder for %1: %2</source>
        <translation>📁 Dossier de sortie pour %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>1 video, %1 MB</source>
        <translation>1 vidéo, %1 Mo</translation>
    </message>
    <message>
        <source>%1 videos, %2 MB</source>
        <translation>%1 vidéos, %2 Mo</translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>Aucun fichier sélectionné</translation>
    </message>
    <message>
        <source>📊 Reading %1 before the encode…</source>
        <translation>📊 Lecture de %1 avant l’encodage…</translation>
    </message>
    <message>
        <source>❌ Compression error: %1</source>
        <translation>❌ Erreur de compression&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 has not been compressed. Upload %2 (made from %3) instead?</source>
        <translation>%1 n’a pas été compressé. Envoyer plutôt %2 (issu de %3) ?</translation>
    </message>
    <message>
        <source>Upload Another Video?</source>
        <translation>Envoyer une autre vidéo ?</translation>
    </message>
    <message>
        <source>Upload It</source>
        <translation>L’envoyer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>StateFile</name>
    <message>
        <source>larger than %1 MiB</source>
        <translation>plus grand que %1 Mio</translation>
    </message>
    <message>
        <source>larger than %1 KiB</source>
        <translation>plus grand que %1 Kio</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 could not be read (%2), and could not be moved to %3</source>
        <translation>Impossible de lire %1 (%2) et de le déplacer vers %3</translation>
    </message>
    <message>
        <source>%1 could not be read (%2); it was set aside as %3</source>
        <translation>Impossible de lire %1 (%2) ; il a été mis de côté sous %3</translation>
    </message>
    <message>
        <source>not JSON (%1)</source>
        <translation>pas du JSON (%1)</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>pas un objet JSON</translation>
    </message>
    <message>
        <source>its version is not a whole number</source>
        <translation>sa version n’est pas un nombre entier</translation>
    </message>
    <message>
        <source>version %1 is newer than this app reads</source>
        <translation>la version %1 est plus récente que ce que cette application lit</translation>
    </message>
</context>
<context>
    <name>SxcuReader</name>
    <message>
        <source>The value of %1 is not a text</source>
        <translation>La valeur de %1 n’est pas un texte</translation>
    </message>
    <message>
        <source>The dynamic value %1 in %2 is not supported</source>
        <translation>La valeur dynamique %1 dans %2 n’est pas prise en charge</translation>
    </message>
    <message>
        <source>%1 (in %2)</source>
        <extracomment>A problem with an expression, then the key or field that holds it.</extracomment>
        <translation>%1 (dans %2)</translation>
    </message>
    <message>
        <source>%1 reads the response, which does not exist yet when the request is sent</source>
        <translation>%1 lit la réponse, qui n’existe pas encore quand la requête est envoyée</translation>
    </message>
    <message>
        <source>%1 holds a line break or another control character</source>
        <translation>%1 contient un saut de ligne ou un autre caractère de contrôle</translation>
    </message>
    <message>
        <source>The value of %1 is not an object of names and values</source>
        <translation>La valeur de %1 n’est pas un objet de noms et de valeurs</translation>
    </message>
    <message>
        <source>%1 is not a valid header name</source>
        <translation>%1 n’est pas un nom d’en-tête valide</translation>
    </message>
    <message>
        <source>%1 has an empty name</source>
        <translation>%1 a un nom vide</translation>
    </message>
    <message>
        <source>The file is too large for a custom uploader</source>
        <translation>Le fichier est trop volumineux pour un service d’envoi personnalisé</translation>
    </message>
    <message>
        <source>The file does not hold a JSON object</source>
        <translation>Le fichier ne contient pas d’objet JSON</translation>
    </message>
    <message>
        <source>The key %1 is not supported</source>
        <translation>La clé %1 n’est pas prise en charge</translation>
    </message>
    <message>
        <source>The file names no RequestURL</source>
        <translation>Le fichier n’indique aucune RequestURL</translation>
    </message>
    <message>
        <source>The RequestURL is not an http:// or https:// address</source>
        <translation>La RequestURL n’est pas une adresse http:// ou https://</translation>
    </message>
    <message>
        <source>A MultipartFormData body needs a FileFormName</source>
        <translation>Un corps MultipartFormData nécessite un FileFormName</translation>
    </message>
    <message>
        <source>A Binary body cannot carry Arguments</source>
        <translation>Un corps Binary n’accepte pas de clé Arguments</translation>
    </message>
    <message>
        <source>A %1 body cannot carry a file</source>
        <translation>Un corps %1 ne peut pas transporter de fichier</translation>
    </message>
    <message>
        <source>The file sends no body, so it cannot carry a file</source>
        <translation>Le fichier ne définit aucun corps de requête&#xa0;: il ne peut donc pas transporter de fichier</translation>
    </message>
    <message>
        <source>The Body %1 is not supported</source>
        <translation>Le Body %1 n’est pas pris en charge</translation>
    </message>
    <message>
        <source>The key Data is not supported with a %1 body</source>
        <translation>La clé Data n’est pas prise en charge avec un corps %1</translation>
    </message>
    <message>
        <source>The ResponseType %1 is not supported</source>
        <translation>Le ResponseType %1 n’est pas pris en charge</translation>
    </message>
    <message>
        <source>The value of RegexList is not a list of texts</source>
        <translation>La valeur de RegexList n’est pas une liste de textes</translation>
    </message>
    <message>
        <source>The RegexList entry %1 is not a usable regex</source>
        <translation>L’entrée %1 de RegexList n’est pas une regex utilisable</translation>
    </message>
    <message>
        <source>%1 uses RegexList entry %2, which the file does not have</source>
        <translation>%1 utilise l’entrée %2 de RegexList, absente du fichier</translation>
    </message>
    <message>
        <source>Custom uploader</source>
        <translation>Service d’envoi personnalisé</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>The file is not valid JSON: %1 at %2</source>
        <extracomment>The parser&apos;s description, then where it is (&quot;line 3, column 7&quot;).</extracomment>
        <translation>Le fichier n’est pas un JSON valide&#xa0;: %1 à %2</translation>
    </message>
    <message>
        <source>The request method %1 cannot carry a file (allowed: POST, PUT, PATCH)</source>
        <translation>La méthode de requête %1 ne peut pas transporter de fichier (autorisées&#xa0;: POST, PUT, PATCH)</translation>
    </message>
    <message>
        <source>The header %1 is set by the upload itself and cannot be set by the file</source>
        <translation>L’en-tête %1 est fixé par l’envoi lui-même et ne peut pas l’être par le fichier</translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message>
        <source>%1% · %2 left</source>
        <translation>%1% · reste %2</translation>
    </message>
    <message>
        <source>%1% · %2 MB/s · %3 left</source>
        <translation>%1% · %2 MB/s · reste %3</translation>
    </message>
    <message>
        <source>Retrying in %1 s…</source>
        <translation>Nouvel essai dans %1 s…</translation>
    </message>
</context>
<context>
    <name>TokenWait</name>
    <message>
        <source>it did not answer within %1 s</source>
        <extracomment>Why the credential store gave no token; shown in brackets after &quot;could not be read from the credential store&quot;.</extracomment>
        <translation>il n’a pas répondu dans les %1 s</translation>
    </message>
</context>
<context>
    <name>UploadDestination</name>
    <message>
        <source>Your server</source>
        <translation>Votre serveur</translation>
    </message>
</context>
<context>
    <name>UploadHistory</name>
    <message>
        <source>no list of uploads</source>
        <translation>aucune liste d’envois</translation>
    </message>
    <message>
        <source>the history is in use by another process</source>
        <translation>l’historique est utilisé par un autre processus</translation>
    </message>
</context>
<context>
    <name>UploadPanel</name>
    <message>
        <source>Upload Progress:</source>
        <translation>Progression de l’envoi&#xa0;:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>☁️ Upload to Server</source>
        <translation>☁️ Envoyer au serveur</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
</context>
<context>
    <name>UploadTexts</name>
    <message>
        <source>🔑 Check the token in Settings</source>
        <translation>🔑 Vérifiez le jeton dans les Paramètres</translation>
    </message>
    <message>
        <source>📦 The server refuses files this large</source>
        <translation>📦 Le serveur refuse les fichiers aussi volumineux</translation>
    </message>
    <message>
        <source>🌐 Check the server address and that the server is running</source>
        <translation>🌐 Vérifiez l’adresse du serveur et que celui-ci est en marche</translation>
    </message>
    <message>
        <source>⚠️ The address must start with https:// or http://: the upload is sent over HTTP, and an address without one is refused</source>
        <translation>⚠️ L’adresse doit commencer par https:// ou http://&#xa0;: l’envoi passe par HTTP, et une adresse sans l’un des deux est refusée</translation>
    </message>
</context>
<context>
    <name>UploadWorker</name>
    <message>
        <source>The file became shorter while it was being sent</source>
        <translation>Le fichier a raccourci pendant son envoi</translation>
    </message>
    <message>
        <source>Uploading... %1%</source>
        <translation>Envoi en cours... %1%</translation>
    </message>
    <message>
        <source>Waiting for the server&apos;s answer…</source>
        <translation>En attente de la réponse du serveur…</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <extracomment>Follows &quot;Upload error: &quot;.</extracomment>
        <translation>échec inconnu</translation>
    </message>
    <message>
        <source>Upload error: %1</source>
        <translation>Erreur d’envoi&#xa0;: %1</translation>
    </message>
    <message>
        <source>No such file: %1</source>
        <translation>Fichier introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>The auth token contains a line break or another control character</source>
        <translation>Le jeton d’authentification contient un saut de ligne ou un autre caractère de contrôle</translation>
    </message>
    <message>
        <source>The header %1 would hold a line break or another control character</source>
        <translation>L’en-tête %1 contiendrait un saut de ligne ou un autre caractère de contrôle</translation>
    </message>
    <message>
        <source>Uploading to server...</source>
        <translation>Envoi vers le serveur...</translation>
    </message>
    <message>
        <source>🔁 Upload attempt %1 of %2 failed (%3); retrying in %4 s</source>
        <translation>🔁 Échec de la tentative d’envoi %1 sur %2 (%3)&#xa0;; nouvel essai dans %4 s</translation>
    </message>
    <message>
        <source>Retrying in %1 s (attempt %2 of %3)…</source>
        <translation>Nouvel essai dans %1 s (tentative %2 sur %3)…</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Invalid server URL: %1</source>
        <translation>URL du serveur non valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>Protocol &quot;%1&quot; is unknown; the address must start with http:// or https://</source>
        <translation>Le protocole «&#xa0;%1&#xa0;» est inconnu&#xa0;; l’adresse doit commencer par http:// ou https://</translation>
    </message>
    <message>
        <source>The query parameter %1 cannot be sent</source>
        <translation>Le paramètre de requête %1 ne peut pas être envoyé</translation>
    </message>
    <message>
        <source>The file is empty; there is nothing to upload</source>
        <translation>Le fichier est vide&#xa0;; il n’y a rien à envoyer</translation>
    </message>
    <message>
        <source>libcurl could not set up the transfer</source>
        <translation>libcurl n’a pas pu préparer le transfert</translation>
    </message>
    <message>
        <source>The server answered %1 before the whole file was sent (%2 of %3 bytes)</source>
        <translation>Le serveur a répondu %1 avant l’envoi complet du fichier (%2 octets sur %3)</translation>
    </message>
    <message>
        <source>Upload completed successfully!</source>
        <translation>Envoi terminé avec succès&#xa0;!</translation>
    </message>
    <message>
        <source>Upload failed: %1 - %2</source>
        <translation>Échec de l’envoi&#xa0;: %1 - %2</translation>
    </message>
    <message>
        <source>Timed out: %1</source>
        <translation>Délai dépassé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The server sent no final answer</source>
        <translation>Le serveur n’a envoyé aucune réponse finale</translation>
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
        <translation>⏱️ Pas de nouvel essai&#xa0;: l’envoi a épuisé les %1 qui lui sont accordés au total</translation>
    </message>
    <message>
        <source>Stopped after %1, the most an upload may take in all</source>
        <translation>Arrêté après %1, la durée maximale d’un envoi au total</translation>
    </message>
    <message>
        <source>Timed out: nothing could be sent for %1</source>
        <translation>Délai dépassé&#xa0;: rien n’a pu être envoyé pendant %1</translation>
    </message>
    <message>
        <source>Timed out: no complete answer within %1 of sending the file</source>
        <translation>Délai dépassé&#xa0;: aucune réponse complète dans les %1 suivant l’envoi du fichier</translation>
    </message>
    <message>
        <source>the connection closed before the headers ended</source>
        <translation>la connexion a été fermée avant la fin des en-têtes</translation>
    </message>
    <message>
        <source>The server answered %1, but its reply was cut short or malformed: %2</source>
        <translation>Le serveur a répondu %1, mais sa réponse était tronquée ou mal formée&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>UploaderTemplate</name>
    <message>
        <source>The expression %1 takes no argument</source>
        <translation>L’expression %1 n’accepte pas d’argument</translation>
    </message>
    <message>
        <source>The expression %1 names no header</source>
        <translation>L’expression %1 ne nomme aucun en-tête</translation>
    </message>
    <message>
        <source>The expression %1 lists no choices</source>
        <translation>L’expression %1 ne propose aucun choix</translation>
    </message>
    <message>
        <source>The expression %1 reads JSON from another source, which is not supported</source>
        <translation>L’expression %1 lit du JSON depuis une autre source, ce qui n’est pas pris en charge</translation>
    </message>
    <message>
        <source>The JSON path of %1 is not understood</source>
        <translation>Le chemin JSON de %1 n’est pas compris</translation>
    </message>
    <message>
        <source>The expression %1 names no RegexList entry</source>
        <translation>L’expression %1 ne désigne aucune entrée de RegexList</translation>
    </message>
    <message>
        <source>The expression %1 sets regex engine options, which is not supported</source>
        <translation>L’expression %1 définit des options du moteur de regex, ce qui n’est pas pris en charge</translation>
    </message>
    <message>
        <source>The regex of %1 is not valid: %2</source>
        <translation>La regex de %1 n’est pas valide&#xa0;: %2</translation>
    </message>
    <message>
        <source>The expression %1 is not supported</source>
        <translation>L’expression %1 n’est pas prise en charge</translation>
    </message>
    <message>
        <source>The expression {%1: is never closed</source>
        <translation>L’expression {%1: n’est jamais fermée</translation>
    </message>
    <message>
        <source>The expression %1 has no text to encode</source>
        <translation>L’expression %1 n’a pas de texte à encoder</translation>
    </message>
    <message>
        <source>The text holds more than %1 expressions</source>
        <translation>Le texte contient plus de %1 expressions</translation>
    </message>
</context>
<context>
    <name>VideoCompressorApp</name>
    <message>
        <source>Vantor Video Compressor &amp; Uploader</source>
        <translation>Vantor Compresseur vidéo &amp; envoi</translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>Aucun fichier sélectionné</translation>
    </message>
    <message>
        <source>⚙️ Settings (Change Compression Level)</source>
        <translation>⚙️ Paramètres (changer le niveau de compression)</translation>
    </message>
    <message>
        <source>✅ VANTOR Compressor started - TRUE 10x+ compression mode!</source>
        <translation>✅ Compresseur VANTOR démarré - VRAI mode de compression 10x+&#xa0;!</translation>
    </message>
    <message>
        <source>⚙️ Current level: %1</source>
        <translation>⚙️ Niveau actuel&#xa0;: %1</translation>
    </message>
    <message>
        <source>⚠️ WARNING: Quality will be significantly reduced for maximum compression</source>
        <translation>⚠️ ATTENTION&#xa0;: la qualité sera fortement réduite pour une compression maximale</translation>
    </message>
    <message>
        <source>⚙️ Settings updated - Level: %1</source>
        <translation>⚙️ Paramètres mis à jour - Niveau&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>WindowAccess</name>
    <message>
        <source>Drop zone for a video file</source>
        <translation>Zone de dépôt pour un fichier vidéo</translation>
    </message>
    <message>
        <source>Drop a video file here, or use Select Video File</source>
        <translation>Déposez un fichier vidéo ici, ou utilisez «&#xa0;Choisir un fichier vidéo&#xa0;»</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>Choisir un fichier vidéo</translation>
    </message>
    <message>
        <source>Opens a file dialog (Ctrl+O)</source>
        <translation>Ouvre une boîte de dialogue de sélection de fichier (Ctrl+O)</translation>
    </message>
    <message>
        <source>Selected file</source>
        <translation>Fichier sélectionné</translation>
    </message>
    <message>
        <source>Compression level</source>
        <translation>Niveau de compression</translation>
    </message>
    <message>
        <source>Fit under a size</source>
        <translation>Rester sous une taille</translation>
    </message>
    <message>
        <source>Size limit in MB</source>
        <translation>Taille limite en MB</translation>
    </message>
    <message>
        <source>Compression progress</source>
        <translation>Progression de la compression</translation>
    </message>
    <message>
        <source>Cancel compression</source>
        <translation>Annuler la compression</translation>
    </message>
    <message>
        <source>Stops the running compression (Esc)</source>
        <translation>Arrête la compression en cours (Esc)</translation>
    </message>
    <message>
        <source>Compression status</source>
        <translation>État de la compression</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation>Progression de l’envoi</translation>
    </message>
    <message>
        <source>Cancel upload</source>
        <translation>Annuler l’envoi</translation>
    </message>
    <message>
        <source>Stops the running upload (Esc)</source>
        <translation>Arrête l’envoi en cours (Esc)</translation>
    </message>
    <message>
        <source>Upload status</source>
        <translation>État de l’envoi</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Compresser</translation>
    </message>
    <message>
        <source>Compresses the selected video (Ctrl+Return)</source>
        <translation>Compresse la vidéo sélectionnée (Ctrl+Return)</translation>
    </message>
    <message>
        <source>Upload to server</source>
        <translation>Envoyer au serveur</translation>
    </message>
    <message>
        <source>Sends the compressed video to the server set in Settings (Ctrl+U)</source>
        <translation>Envoie la vidéo compressée au serveur défini dans les Paramètres (Ctrl+U)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Compression level, server address and token (Ctrl+,)</source>
        <translation>Niveau de compression, adresse du serveur et jeton (Ctrl+,)</translation>
    </message>
    <message>
        <source>Upload history</source>
        <translation>Historique des envois</translation>
    </message>
    <message>
        <source>Upload each result</source>
        <translation>Envoyer chaque résultat</translation>
    </message>
    <message>
        <source>Queue of videos</source>
        <translation>File d’attente des vidéos</translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Journal d’activité</translation>
    </message>
    <message>
        <source>What the compressor and the upload have done, newest line last</source>
        <translation>Ce qu’ont fait la compression et l’envoi, la ligne la plus récente en dernier</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Encodes a few seconds and shows them beside the original</source>
        <translation>Encode quelques secondes et les montre à côté de l’original</translation>
    </message>
    <message>
        <source>Size limit presets</source>
        <translation>Préréglages de limite de taille</translation>
    </message>
    <message>
        <source>Keep only a part</source>
        <translation>Garder seulement une partie</translation>
    </message>
    <message>
        <source>Start of the part to keep</source>
        <translation>Début de la partie à garder</translation>
    </message>
    <message>
        <source>End of the part to keep</source>
        <translation>Fin de la partie à garder</translation>
    </message>
</context>
<context>
    <name>WindowMain</name>
    <message>
        <source>A headless run is compressing videos and owns the queue. Open the window again when it has finished.</source>
        <translation>Une exécution sans fenêtre compresse des vidéos et détient la file. Rouvrez la fenêtre quand elle sera terminée.</translation>
    </message>
</context>
<context>
    <name>WindowState</name>
    <message>
        <source>⚙️ Compression Level: %1 (next job)</source>
        <translation>⚙️ Niveau de compression&#xa0;: %1 (prochaine tâche)</translation>
    </message>
    <message>
        <source>⚙️ Compression Level: %1</source>
        <translation>⚙️ Niveau de compression&#xa0;: %1</translation>
    </message>
    <message>
        <source>Sends %1</source>
        <translation>Envoie %1</translation>
    </message>
    <message>
        <source>Sends %1 (from %2)</source>
        <translation>Envoie %1 (issu de %2)</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>Vers : %1</translation>
    </message>
</context>
</TS>
