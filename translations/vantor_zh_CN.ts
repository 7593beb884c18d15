<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Compression Level:</source>
        <translation>压缩级别：</translation>
    </message>
    <message>
        <source>Server URL:</source>
        <translation>服务器地址：</translation>
    </message>
    <message>
        <source>Optional bearer token</source>
        <translation>可选的 Bearer 令牌</translation>
    </message>
    <message>
        <source>Auth Token:</source>
        <translation>认证令牌：</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>目标：</translation>
    </message>
</context>
<context>
    <name>VideoCompressorApp</name>
    <message>
        <source>Vantor Video Compressor &amp; Uploader</source>
        <translation>Vantor 视频压缩与上传</translation>
    </message>
    <message>
        <source>Vantor Video Compressor</source>
        <translation>Vantor 视频压缩</translation>
    </message>
    <message>
        <source>Extreme compression: 10-20x smaller files (quality will be reduced)</source>
        <translation>极限压缩：文件缩小 10-20 倍（画质会降低）</translation>
    </message>
    <message>
        <source>📹 Drag &amp; Drop Video Here
or</source>
        <translation>📹 将视频拖放到此处
或</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>选择视频文件</translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>未选择文件</translation>
    </message>
    <message>
        <source>⚙️ Settings (Change Compression Level)</source>
        <translation>⚙️ 设置（更改压缩级别）</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Compression Progress:</source>
        <translation>压缩进度：</translation>
    </message>
    <message>
        <source>Upload Progress:</source>
        <translation>上传进度：</translation>
    </message>
    <message>
        <source>🔥 COMPRESS (10x+)</source>
        <translation>🔥 压缩 (10x+)</translation>
    </message>
    <message>
        <source>☁️ Upload to Server</source>
        <translation>☁️ 上传到服务器</translation>
    </message>
    <message>
        <source>Activity Log:</source>
        <translation>活动日志：</translation>
    </message>
</context>
</TS>
