<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Compression Level:</source>
        <translation>Niveau de compression :</translation>
    </message>
    <message>
        <source>Server URL:</source>
        <translation>URL du serveur :</translation>
    </message>
    <message>
        <source>Optional bearer token</source>
        <translation>Jeton bearer facultatif</translation>
    </message>
    <message>
        <source>Auth Token:</source>
        <translation>Jeton d’authentification :</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Destination :</translation>
    </message>
</context>
<context>
    <name>VideoCompressorApp</name>
    <message>
        <source>Vantor Video Compressor &amp; Uploader</source>
        <translation>Vantor Compresseur vidéo &amp; envoi</translation>
    </message>
    <message>
        <source>Vantor Video Compressor</source>
        <translation>Vantor Compresseur vidéo</translation>
    </message>
    <message>
        <source>Extreme compression: 10-20x smaller files (quality will be reduced)</source>
        <translation>Compression extrême : fichiers 10 à 20 fois plus petits (la qualité sera réduite)</translation>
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
        <source>No file selected</source>
        <translation>Aucun fichier sélectionné</translation>
    </message>
    <message>
        <source>⚙️ Settings (Change Compression Level)</source>
        <translation>⚙️ Paramètres (changer le niveau de compression)</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Compression Progress:</source>
        <translation>Progression de la compression :</translation>
    </message>
    <message>
        <source>Upload Progress:</source>
        <translation>Progression de l’envoi :</translation>
    </message>
    <message>
        <source>🔥 COMPRESS (10x+)</source>
        <translation>🔥 COMPRESSER (10x+)</translation>
    </message>
    <message>
        <source>☁️ Upload to Server</source>
        <translation>☁️ Envoyer au serveur</translation>
    </message>
    <message>
        <source>Activity Log:</source>
        <translation>Journal d’activité :</translation>
    </message>
</context>
</TS>
