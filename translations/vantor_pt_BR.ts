<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Compression Level:</source>
        <translation>Nível de compressão:</translation>
    </message>
    <message>
        <source>Server URL:</source>
        <translation>URL do servidor:</translation>
    </message>
    <message>
        <source>Optional bearer token</source>
        <translation>Token bearer opcional</translation>
    </message>
    <message>
        <source>Auth Token:</source>
        <translation>Token de autenticação:</translation>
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
        <translation>Vantor Compressor de vídeo e envio</translation>
    </message>
    <message>
        <source>Vantor Video Compressor</source>
        <translation>Vantor Compressor de vídeo</translation>
    </message>
    <message>
        <source>Extreme compression: 10-20x smaller files (quality will be reduced)</source>
        <translation>Compressão extrema: arquivos de 10 a 20 vezes menores (a qualidade será reduzida)</translation>
    </message>
    <message>
        <source>📹 Drag &amp; Drop Video Here
or</source>
        <translation>📹 Arraste e solte um vídeo aqui
ou</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>Selecionar arquivo de vídeo</translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>Nenhum arquivo selecionado</translation>
    </message>
    <message>
        <source>⚙️ Settings (Change Compression Level)</source>
        <translation>⚙️ Configurações (alterar o nível de compressão)</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Compression Progress:</source>
        <translation>Progresso da compressão:</translation>
    </message>
    <message>
        <source>Upload Progress:</source>
        <translation>Progresso do envio:</translation>
    </message>
    <message>
        <source>🔥 COMPRESS (10x+)</source>
        <translation>🔥 COMPRIMIR (10x+)</translation>
    </message>
    <message>
        <source>☁️ Upload to Server</source>
        <translation>☁️ Enviar ao servidor</translation>
    </message>
    <message>
        <source>Activity Log:</source>
        <translation>Registro de atividades:</translation>
    </message>
</context>
</TS>
