<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Compression Level:</source>
        <translation>圧縮レベル:</translation>
    </message>
    <message>
        <source>Server URL:</source>
        <translation>サーバーURL:</translation>
    </message>
    <message>
        <source>Optional bearer token</source>
        <translation>任意のBearerトークン</translation>
    </message>
    <message>
        <source>Auth Token:</source>
        <translation>認証トークン:</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>送信先:</translation>
    </message>
</context>
<context>
    <name>VideoCompressorApp</name>
    <message>
        <source>Vantor Video Compressor &amp; Uploader</source>
        <translation>Vantor 動画圧縮＆アップロード</translation>
    </message>
    <message>
        <source>Vantor Video Compressor</source>
        <translation>Vantor 動画圧縮</translation>
    </message>
    <message>
        <source>Extreme compression: 10-20x smaller files (quality will be reduced)</source>
        <translation>極限圧縮: ファイルが10～20分の1に（画質は下がります）</translation>
    </message>
    <message>
        <source>📹 Drag &amp; Drop Video Here
or</source>
        <translation>📹 ここに動画をドラッグ＆ドロップ
または</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>動画ファイルを選択</translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>ファイルが選択されていません</translation>
    </message>
    <message>
        <source>⚙️ Settings (Change Compression Level)</source>
        <translation>⚙️ 設定（圧縮レベルの変更）</translation>
    </message>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Compression Progress:</source>
        <translation>圧縮の進行状況:</translation>
    </message>
    <message>
        <source>Upload Progress:</source>
        <translation>アップロードの進行状況:</translation>
    </message>
    <message>
        <source>🔥 COMPRESS (10x+)</source>
        <translation>🔥 圧縮 (10x+)</translation>
    </message>
    <message>
        <source>☁️ Upload to Server</source>
        <translation>☁️ サーバーへアップロード</translation>
    </message>
    <message>
        <source>Activity Log:</source>
        <translation>アクティビティログ:</translation>
    </message>
</context>
</TS>
