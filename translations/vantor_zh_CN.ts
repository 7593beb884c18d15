<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot create the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompressionReport</name>
    <message>
        <source>🎉 EXCELLENT! Achieved %1x compression!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>👍 GOOD! Achieved %1x compression!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ Only %1x compression. Try &apos;Extreme&apos; mode for more!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✅ Complete! %1 MB → %2 MB (%3x smaller, %4% reduction)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✅ Compression complete: %1 MB (%2x compression)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

Original: %2 MB
Compressed: %3 MB
Compression: %4x smaller (%5% reduction)

Saved to: %6

Note: Quality has been reduced for maximum compression.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ The result is larger than the original (%1 MB → %2 MB); the original is the better file to share</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompressionWorker</name>
    <message>
        <source>Compression cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not determine video duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compression error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compression error: unknown failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting EXTREME compression (%1 mode)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass 1 of 2: analysing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass 2 of 2: encoding...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass 2 again, at a lower bitrate...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compression error: FFmpeg crashed (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FFmpeg error (code %1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DestinationCatalog</name>
    <message>
        <source>A credential of %1 is kept for this session only: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A credential could not be removed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The destination is no longer there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The credential store holds no value for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The credential store did not give %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DestinationChooser</name>
    <message>
        <source>Import…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your server (address and token below)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Custom Uploader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom uploader (*.sxcu);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination Not Added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not added: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileEstimate</name>
    <message>
        <source>Selected: %1
Size: %2 MB → Estimated: ~%3 MB (%4x compression)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📁 Loaded: %1 (%2 MB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📊 Target: ~%1 MB (%2x compression)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected: %1
Size: %2 MB → Fits under %3 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📊 Target: under %1 MB (1 MB = 1,000,000 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FitReport</name>
    <message>
        <source>%1-second</source>
        <extracomment>The video&apos;s length, shown in &quot;A %1 video cannot fit under …&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-minute</source>
        <extracomment>The video&apos;s length, shown in &quot;A %1 video cannot fit under …&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A %1 video cannot fit under %2 MB; it needs at least %3 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not fit under %1 MB: the closest result was %2 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB, under the %2 MB limit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FitUnderRow</name>
    <message>
        <source>Fit under</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The compressed file will be smaller than this. 1 MB here is 1,000,000 bytes, the smaller reading, so a result under the limit fits it however the limit is meant.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>Upload History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete from Server…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no link)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete from Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the deletion link of %1 on %2? The server may delete the file at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Deletion Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>Remove every upload from the history? The uploaded files stay on the servers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history could not be cleared: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputFolderCheck</name>
    <message>
        <source>The folder %1 is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough space in %1: %2 MB free, about %3 MB needed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueueController</name>
    <message>
        <source>Upload each when compressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ Error saving the queue&apos;s options: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ Skipped 1 file that is not a video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ Skipped %1 files that are not videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ %1 shares its name with another video: it is saved as %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ Skipped 1 video already in the queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ Skipped %1 videos already in the queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📁 Queued 1 video (%1 MB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📁 Queued %1 videos (%2 MB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ The saved queue could not be read (%1); it was set aside as %2.bad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume the 1 video left from last time?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume the %1 videos left from last time?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📁 Resuming 1 video left from last time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📁 Resuming %1 videos left from last time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Server URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please configure the server URL in Settings before uploading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FFmpeg Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FFmpeg binary not found. Please ensure ffmpeg is in the same directory as this app or in your system PATH.

Download FFmpeg from: https://ffmpeg.org/download.html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🔥 Starting EXTREME compression - %1 mode...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ This will significantly reduce quality for maximum compression!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🔥 Compressing %1 (%2 of %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✅ Compression complete: %1 → %2 MB (%3x compression)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compression cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ Compression cancelled: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ Compression error: %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ FFmpeg: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it did not answer within %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the credential store…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ Upload error: %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ The token is sent unencrypted: use an https:// address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>☁️ Uploading %1 to %2...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✅ %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🔗 Link: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ Upload cancelled: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✅ Queue finished: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queue Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ Error saving the queue: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueueFile</name>
    <message>
        <source>an item is not an object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an item lacks its input or output path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an item has an unknown state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an item has an invalid size or ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not JSON (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no item list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>larger than %1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; it could not be moved to %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueueItem</name>
    <message>
        <source>waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>compressing %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>compressed → %1x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>compressed → %1x · uploading %2 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>compressed → %1x · uploaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>compressed → %1x · uploaded: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>compressed → %1x · upload failed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>compressed → %1x · upload cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2 MB · %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueueProgress</name>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 · %3 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 compressed, %2 uploaded, %3 failed, %4 cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 compressed, %2 uploaded, %3 failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueueView</name>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
</context>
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
    <message>
        <source>🔥 EXTREME: 240p, 15fps, mono audio - Maximum compression (15-20x)
⚡ Ultra Fast: 270p, 20fps - Very high compression (10-15x)
🚀 Fast: 360p, 24fps - High compression (8-12x)
⚖️ Balanced: 480p, 25fps - Good compression (6-10x)

Note: Lower quality = smaller file size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Token not loaded: the credential store could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Token not loaded yet: waiting for the credential store…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsJson</name>
    <message>
        <source>The folder %1 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SxcuReader</name>
    <message>
        <source>The value of %1 is not a text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dynamic value %1 in %2 is not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (in %2)</source>
        <extracomment>A problem with an expression, then the key or field that holds it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 reads the response, which does not exist yet when the request is sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds a line break or another control character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value of %1 is not an object of names and values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a valid header name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has an empty name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is too large for a custom uploader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not valid JSON: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file does not hold a JSON object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key %1 is not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The request method %1 cannot carry a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file names no RequestURL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The RequestURL is not an http:// or https:// address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A MultipartFormData body needs a FileFormName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Binary body cannot carry Arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A %1 body cannot carry a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file sends no body, so it cannot carry a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Body %1 is not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key Data is not supported with a %1 body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ResponseType %1 is not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value of RegexList is not a list of texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The RegexList entry %1 is not a usable regex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 uses RegexList entry %2, which the file does not have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom uploader</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message>
        <source>%1% · %2 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% · %2 MB/s · %3 left</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TokenWait</name>
    <message>
        <source>it did not answer within %1 s</source>
        <extracomment>Why the credential store gave no token; shown in brackets after &quot;could not be read from the credential store&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UploadDestination</name>
    <message>
        <source>Your server</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UploadTexts</name>
    <message>
        <source>🔑 Check the token in Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📦 The server refuses files this large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🌐 Check the server address and that the server is running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ The address must start with https:// or http://: the upload is sent over HTTP, and an address without one is refused</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UploadWorker</name>
    <message>
        <source>The file became shorter while it was being sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading... %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the server&apos;s answer…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown failure</source>
        <extracomment>Follows &quot;Upload error: &quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No such file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The auth token contains a line break or another control character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The header %1 would hold a line break or another control character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading to server...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🔁 Upload attempt %1 of %2 failed (%3); retrying in %4 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrying in %1 s (attempt %2 of %3)…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid server URL: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol &quot;%1&quot; is unknown; the address must start with http:// or https://</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The query parameter %1 cannot be sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is empty; there is nothing to upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>libcurl could not set up the transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server answered %1 before the whole file was sent (%2 of %3 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload completed successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload failed: %1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timed out: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server sent no final answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UploaderTemplate</name>
    <message>
        <source>The expression %1 takes no argument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The expression %1 names no header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The expression %1 lists no choices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The expression %1 reads JSON from another source, which is not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The JSON path of %1 is not understood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The expression %1 names no RegexList entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The expression %1 sets regex engine options, which is not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The regex of %1 is not valid: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The expression %1 is not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The expression {%1: is never closed</source>
        <translation type="unfinished"></translation>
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
    <message>
        <source>Show in Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Another Folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✅ VANTOR Compressor started - TRUE 10x+ compression mode!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚙️ Current level: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ WARNING: Quality will be significantly reduced for maximum compression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Files (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ Error: File does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A job is still running. Please wait until it has finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compression Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A compression is already running. Please wait until it has finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This video&apos;s compressed file is being uploaded. Please wait until the upload has finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot Write the Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FFmpeg Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FFmpeg binary not found. Please ensure ffmpeg is in the same directory as this app or in your system PATH.

Download FFmpeg from: https://ffmpeg.org/download.html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🔥 Starting EXTREME compression - %1 mode...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ This will significantly reduce quality for maximum compression!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📊 Target: under %1 MB, in two passes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✅ %1 already fits under %2 MB; the %3 level&apos;s result is kept only if it fits too</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compression Complete!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ Compression error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compression Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ FFmpeg: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compression cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ Compression cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please compress a video first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An upload is already running. Please wait until it has finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>☁️ Starting upload to %1 (%2)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the credential store…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Server URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please configure the server URL in Settings before uploading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ The token is sent unencrypted: use an https:// address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>☁️ Starting upload to %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📤 Sending: %1 (%2 MB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📤 Sending: %1 (%2 MB) (from %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was sent: the token could not be read from the credential store (%1). Enter it again in Settings, or confirm Settings with the field empty to send none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Complete! 🎉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🔗 Link: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link copied: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ The upload history could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ Upload error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ Destination not added (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🔌 Destination added: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ Upload cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a Folder for the Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📁 Output folder for %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚙️ Settings updated - Level: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ The token could not be moved out of the settings file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ Error saving settings: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A compression is still running. Stop it and quit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An upload is still running. Stop it and quit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The queue is still running, with 1 video left. Stop it and quit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The queue is still running, with %1 videos left. Stop it and quit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop and Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Working</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowAccess</name>
    <message>
        <source>Drop zone for a video file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop a video file here, or use Select Video File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation type="unfinished">选择视频文件</translation>
    </message>
    <message>
        <source>Opens a file dialog (Ctrl+O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compression level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit under a size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size limit in MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compression progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel compression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stops the running compression (Esc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compression status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stops the running upload (Esc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compresses the selected video (Ctrl+Return)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload to server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sends the compressed video to the server set in Settings (Ctrl+U)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished">设置</translation>
    </message>
    <message>
        <source>Compression level, server address and token (Ctrl+,)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload each result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queue of videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the compressor and the upload have done, newest line last</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowState</name>
    <message>
        <source>⚙️ Compression Level: %1 (next job)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚙️ Compression Level: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sends %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sends %1 (from %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
