<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Compression Level:</source>
        <translation>Уровень сжатия:</translation>
    </message>
    <message>
        <source>Server URL:</source>
        <translation>URL сервера:</translation>
    </message>
    <message>
        <source>Optional bearer token</source>
        <translation>Необязательный bearer-токен</translation>
    </message>
    <message>
        <source>Auth Token:</source>
        <translation>Токен доступа:</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Назначение:</translation>
    </message>
</context>
<context>
    <name>VideoCompressorApp</name>
    <message>
        <source>Vantor Video Compressor &amp; Uploader</source>
        <translation>Vantor: сжатие и отправка видео</translation>
    </message>
    <message>
        <source>Vantor Video Compressor</source>
        <translation>Vantor: сжатие видео</translation>
    </message>
    <message>
        <source>Extreme compression: 10-20x smaller files (quality will be reduced)</source>
        <translation>Экстремальное сжатие: файлы в 10–20 раз меньше (качество снизится)</translation>
    </message>
    <message>
        <source>📹 Drag &amp; Drop Video Here
or</source>
        <translation>📹 Перетащите видео сюда
или</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>Выбрать видеофайл</translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>Файл не выбран</translation>
    </message>
    <message>
        <source>⚙️ Settings (Change Compression Level)</source>
        <translation>⚙️ Настройки (изменить уровень сжатия)</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Compression Progress:</source>
        <translation>Ход сжатия:</translation>
    </message>
    <message>
        <source>Upload Progress:</source>
        <translation>Ход отправки:</translation>
    </message>
    <message>
        <source>🔥 COMPRESS (10x+)</source>
        <translation>🔥 СЖАТЬ (10x+)</translation>
    </message>
    <message>
        <source>☁️ Upload to Server</source>
        <translation>☁️ Отправить на сервер</translation>
    </message>
    <message>
        <source>Activity Log:</source>
        <translation>Журнал действий:</translation>
    </message>
</context>
</TS>
