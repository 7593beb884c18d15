<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AppSession</name>
    <message>
        <source>⚠️ The token could not be moved out of the settings file: %1</source>
        <translation>⚠️ 无法将令牌移出设置文件：%1</translation>
    </message>
    <message>
        <source>⚠️ The upload history could not be saved: %1</source>
        <translation>⚠️ 无法保存上传历史记录：%1</translation>
    </message>
    <message>
        <source>❌ Error saving settings: %1</source>
        <translation>❌ 保存设置时出错：%1</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 left</source>
        <translation>剩余 %1</translation>
    </message>
    <message>
        <source>--%1 needs --headless</source>
        <translation>--%1 需要 --headless</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 被指定了不止一次</translation>
    </message>
    <message>
        <source>Unknown level &apos;%1&apos;: choose extreme, ultra_fast, fast or balanced</source>
        <translation>未知级别“%1”：请选择 extreme、ultra_fast、fast 或 balanced</translation>
    </message>
    <message>
        <source>--fit-under takes a size in MB from 0.1 to 100000, not &apos;%1&apos;</source>
        <translation>--fit-under 需要 0.1 到 100000 之间以 MB 为单位的大小，而不是“%1”</translation>
    </message>
    <message>
        <source>--keep takes FROM-TO as m:ss.s-m:ss.s, not &apos;%1&apos;</source>
        <translation>--keep 需要 m:ss.s-m:ss.s 格式的 FROM-TO，而不是“%1”</translation>
    </message>
    <message>
        <source>--keep: the end (%1) must come after the start (%2)</source>
        <translation>--keep：结束位置（%1）必须在开始位置（%2）之后</translation>
    </message>
    <message>
        <source>--destination needs --upload</source>
        <translation>--destination 需要 --upload</translation>
    </message>
    <message>
        <source>--destination needs a destination&apos;s name</source>
        <translation>--destination 需要一个目标的名称</translation>
    </message>
    <message>
        <source>--output-dir needs a folder</source>
        <translation>--output-dir 需要一个文件夹</translation>
    </message>
    <message>
        <source>No video given: name at least one FILE or FOLDER</source>
        <translation>未指定视频：请至少指定一个 FILE 或 FOLDER</translation>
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
        <translation>用法： vantor-video-compressor [FILE|FOLDER...]
    vantor-video-compressor --headless [OPTION...] FILE|FOLDER...

不带 --headless 时打开窗口；每个 FILE 都像拖放进来一样被接收。
带 --headless 时不打开窗口，逐个压缩（并上传）视频，
除非选项另有指定，否则使用已保存的级别、服务器和目标。

  --level LEVEL        extreme、ultra_fast、fast 或 balanced
  --fit-under MB       让每个结果小于 MB（1 MB = 1,000,000 字节）
  --keep FROM-TO       只保留这一段，格式为 m:ss.s-m:ss.s（FROM- 保留到结尾）
  --upload             每个结果压缩完成后即上传
  --destination NAME   上传到该目标而不是当前目标
  --output-dir DIR     将结果写入 DIR，而不是放在每个输入文件旁边
  --json               每个视频输出一个 JSON 对象而不是一行
  --add-to-window      改为将文件交给正在运行的窗口的队列
  --help               显示此文本
  --version            显示版本

标准输出中每个视频一行：输出路径；若已上传，再加一个制表符和链接。
进度和错误输出到标准错误。
退出状态：所有视频都成功为 0，有任何失败为 1，用法错误为 2，
被中断为 130。
</translation>
    </message>
    <message>
        <source>❌ No destination is named %1</source>
        <translation>❌ 没有名为 %1 的目标</translation>
    </message>
    <message>
        <source>❌ The output folder %1 does not exist</source>
        <translation>❌ 输出文件夹 %1 不存在</translation>
    </message>
    <message>
        <source>⚠️ Skipped 1 file that is not a video</source>
        <translation>⚠️ 已跳过 1 个非视频文件</translation>
    </message>
    <message>
        <source>⚠️ Skipped %1 files that are not videos</source>
        <translation>⚠️ 已跳过 %1 个非视频文件</translation>
    </message>
    <message>
        <source>❌ No videos to compress</source>
        <translation>❌ 没有要压缩的视频</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>❌ No window is running to take the files</source>
        <translation>❌ 没有正在运行的窗口来接收这些文件</translation>
    </message>
    <message>
        <source>❌ The running window did not take the files: %1</source>
        <translation>❌ 正在运行的窗口未接收这些文件：%1</translation>
    </message>
    <message>
        <source>Handed the files to the running window</source>
        <translation>已将文件交给正在运行的窗口</translation>
    </message>
    <message>
        <source>❌ The window or another headless run owns the queue: --add-to-window hands the files to the window</source>
        <translation>❌ 窗口或另一个 --headless 运行占用着队列：--add-to-window 会把文件交给窗口</translation>
    </message>
    <message>
        <source>--%1 cannot go with --add-to-window</source>
        <translation>--%1 不能与 --add-to-window 一起使用</translation>
    </message>
    <message>
        <source>❌ A headless run owns the queue and takes no files: run this again when it has finished</source>
        <translation>❌ 无窗口运行占用着队列，不接收文件：请在其结束后再运行此命令</translation>
    </message>
</context>
<context>
    <name>CompressionPanel</name>
    <message>
        <source>Compression Progress:</source>
        <translation>压缩进度：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>🔥 COMPRESS (10x+)</source>
        <translation>🔥 压缩 (10x+)</translation>
    </message>
    <message>
        <source>👁 Preview</source>
        <translation>👁 预览</translation>
    </message>
</context>
<context>
    <name>CompressionReport</name>
    <message>
        <source>📁 Saved in %1</source>
        <translation>📁 已保存到 %1</translation>
    </message>
    <message>
        <source>🎉 EXCELLENT! Achieved %1x compression!</source>
        <translation>🎉 太棒了！压缩比达到 %1x！</translation>
    </message>
    <message>
        <source>👍 GOOD! Achieved %1x compression!</source>
        <translation>👍 不错！压缩比达到 %1x！</translation>
    </message>
    <message>
        <source>⚠️ Only %1x compression. Try &apos;Extreme&apos; mode for more!</source>
        <translation>⚠️ 压缩比仅为 %1x。试试“Extreme”模式，压缩得更小！</translation>
    </message>
    <message>
        <source>✅ Complete! %1 MB → %2 MB (%3x smaller, %4% reduction)</source>
        <translation>✅ 完成！%1 MB → %2 MB (缩小 %3x，减少 %4%)</translation>
    </message>
    <message>
        <source>✅ Compression complete: %1 MB (%2x compression)</source>
        <translation>✅ 压缩完成：%1 MB (压缩比 %2x)</translation>
    </message>
    <message>
        <source>%1

Original: %2 MB
Compressed: %3 MB
Compression: %4x smaller (%5% reduction)

Saved to: %6

Note: Quality has been reduced for maximum compression.</source>
        <translation>%1

原始大小：%2 MB
压缩后：%3 MB
压缩比：缩小 %4x (减少 %5%)

保存位置：%6

注意：为实现最大压缩，画质已降低。</translation>
    </message>
    <message>
        <source>⚠️ The result is larger than the original (%1 MB → %2 MB); the original is the better file to share</source>
        <translation>⚠️ 结果比原文件更大 (%1 MB → %2 MB)；原文件更适合分享</translation>
    </message>
</context>
<context>
    <name>CompressionWorker</name>
    <message>
        <source>Compression cancelled</source>
        <translation>压缩已取消</translation>
    </message>
    <message>
        <source>Could not determine video duration</source>
        <translation>无法确定视频时长</translation>
    </message>
    <message>
        <source>Compression error: %1</source>
        <translation>压缩错误：%1</translation>
    </message>
    <message>
        <source>Compression error: unknown failure</source>
        <translation>压缩错误：未知错误</translation>
    </message>
    <message>
        <source>Starting EXTREME compression (%1 mode)...</source>
        <translation>开始极限压缩 (%1 模式)...</translation>
    </message>
    <message>
        <source>Compressing...</source>
        <translation>正在压缩...</translation>
    </message>
    <message>
        <source>Pass 1 of 2: analysing...</source>
        <translation>第 1 遍（共 2 遍）：正在分析...</translation>
    </message>
    <message>
        <source>Pass 2 of 2: encoding...</source>
        <translation>第 2 遍（共 2 遍）：正在编码...</translation>
    </message>
    <message>
        <source>Pass 2 again, at a lower bitrate...</source>
        <translation>以更低的码率重新进行第 2 遍...</translation>
    </message>
    <message>
        <source>Compression error: FFmpeg crashed (%1)</source>
        <translation>压缩错误：FFmpeg 崩溃 (%1)</translation>
    </message>
    <message>
        <source>FFmpeg error (code %1)</source>
        <translation>FFmpeg 错误 (代码 %1)</translation>
    </message>
    <message>
        <source>🎨 HDR source (%1): converted to SDR</source>
        <translation>🎨 HDR 源 (%1)：已转换为 SDR</translation>
    </message>
    <message>
        <source>🎨 HDR source (%1): this FFmpeg cannot tone-map (no zscale or tonemap filter), so it is encoded as SDR with flat colours</source>
        <translation>🎨 HDR 源 (%1)：此 FFmpeg 无法进行色调映射（缺少 zscale 或 tonemap 滤镜），因此按 SDR 编码，色彩会显得平淡</translation>
    </message>
    <message>
        <source>Copying the streams...</source>
        <translation>正在复制流...</translation>
    </message>
    <message>
        <source>Pass 2 again, to use the room...</source>
        <translation>再次进行第 2 遍，以用足空间...</translation>
    </message>
    <message>
        <source>📊 Redone at %1 kbit/s to use the room</source>
        <translation>📊 已按 %1 kbit/s 重做，以用足空间</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Show in Folder</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>复制链接</translation>
    </message>
</context>
<context>
    <name>DestinationCatalog</name>
    <message>
        <source>A credential of %1 is kept for this session only: %2</source>
        <translation>%1 的凭据仅在本次会话中保留：%2</translation>
    </message>
    <message>
        <source>A credential could not be removed: %1</source>
        <translation>无法删除凭据：%1</translation>
    </message>
    <message>
        <source>The destination is no longer there</source>
        <translation>该目标已不存在</translation>
    </message>
    <message>
        <source>The credential store holds no value for %1</source>
        <translation>凭据存储中没有 %1 的值</translation>
    </message>
    <message>
        <source>The credential store did not give %1: %2</source>
        <translation>凭据存储未提供 %1：%2</translation>
    </message>
    <message>
        <source>not a valid destination</source>
        <translation>不是有效的目标</translation>
    </message>
    <message>
        <source>no destination named</source>
        <translation>未指明目标</translation>
    </message>
    <message>
        <source>it is damaged or from a newer version</source>
        <translation>它已损坏或来自更新的版本</translation>
    </message>
    <message>
        <source>its file is missing</source>
        <translation>其文件缺失</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>Destination %1 could not be read: %2</source>
        <translation>无法读取目标 %1：%2</translation>
    </message>
    <message>
        <source>The credential store did not answer within %1 s</source>
        <translation>凭据存储未在 %1 秒内响应</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
</context>
<context>
    <name>DestinationChooser</name>
    <message>
        <source>Import…</source>
        <translation>导入…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Your server (address and token below)</source>
        <translation>您的服务器（地址和令牌见下方）</translation>
    </message>
    <message>
        <source>Import Custom Uploader</source>
        <translation>导入自定义上传器</translation>
    </message>
    <message>
        <source>Custom uploader (*.sxcu);;All Files (*)</source>
        <translation>自定义上传器 (*.sxcu);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Destination Not Added</source>
        <translation>未添加目标</translation>
    </message>
    <message>
        <source>%1 was not added: %2</source>
        <translation>未添加 %1：%2</translation>
    </message>
    <message>
        <source>%1 (cannot be read)</source>
        <translation>%1（无法读取）</translation>
    </message>
    <message>
        <source>%1 sends these values with every upload: %2. Keep them in the credential store, or as they are in the destination file?</source>
        <translation>%1 每次上传都会发送这些值：%2。要将它们保存在凭据存储中，还是原样保存在目标文件中？</translation>
    </message>
    <message>
        <source>Values named like keys, tokens or passwords go to the credential store either way.</source>
        <translation>名称类似密钥、令牌或密码的值无论如何都会保存到凭据存储中。</translation>
    </message>
    <message>
        <source>Credential Store</source>
        <translation>凭据存储</translation>
    </message>
    <message>
        <source>Destination File</source>
        <translation>目标文件</translation>
    </message>
</context>
<context>
    <name>DestinationQuestion</name>
    <message>
        <source>Upload to %1 (%2) from now on?</source>
        <translation>从现在起上传到 %1 (%2)？</translation>
    </message>
    <message>
        <source>New Destination</source>
        <translation>新目标</translation>
    </message>
    <message>
        <source>Upload There</source>
        <translation>上传到那里</translation>
    </message>
    <message>
        <source>Keep the Current One</source>
        <translation>保留当前目标</translation>
    </message>
</context>
<context>
    <name>FileEstimate</name>
    <message>
        <source>Selected: %1
Size: %2 MB → Estimated: ~%3 MB (%4x compression)</source>
        <translation>已选择：%1
大小：%2 MB → 预计：~%3 MB (压缩比 %4x)</translation>
    </message>
    <message>
        <source>📁 Loaded: %1 (%2 MB)</source>
        <translation>📁 已载入：%1 (%2 MB)</translation>
    </message>
    <message>
        <source>📊 Target: ~%1 MB (%2x compression)</source>
        <translation>📊 目标：~%1 MB (压缩比 %2x)</translation>
    </message>
    <message>
        <source>📊 Target: under %1 MB (1 MB = 1,000,000 bytes)</source>
        <translation>📊 目标：%1 MB 以下 (1 MB = 1,000,000 字节)</translation>
    </message>
    <message>
        <source>Selected: %1
Size: %2 MB → Target: under %3 MB</source>
        <translation>已选择：%1
大小：%2 MB → 目标：小于 %3 MB</translation>
    </message>
    <message>
        <source>Selected: %1
Size: %2 MB → %3</source>
        <translation>已选择：%1
大小：%2 MB → %3</translation>
    </message>
</context>
<context>
    <name>FitPresets</name>
    <message>
        <source>no list of presets</source>
        <translation>没有预设列表</translation>
    </message>
</context>
<context>
    <name>FitReport</name>
    <message>
        <source>%1-second</source>
        <extracomment>The video&apos;s length, shown in &quot;A %1 video cannot fit under …&quot;.</extracomment>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1-minute</source>
        <extracomment>The video&apos;s length, shown in &quot;A %1 video cannot fit under …&quot;.</extracomment>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>A %1 video cannot fit under %2 MB; it needs at least %3 MB</source>
        <translation>%1的视频无法压缩到 %2 MB 以下；至少需要 %3 MB</translation>
    </message>
    <message>
        <source>Could not fit under %1 MB: the closest result was %2 MB</source>
        <translation>无法压缩到 %1 MB 以下：最接近的结果为 %2 MB</translation>
    </message>
    <message>
        <source>%1 MB, under the %2 MB limit</source>
        <translation>%1 MB，低于 %2 MB 的上限</translation>
    </message>
    <message>
        <source>%1 bytes, under the limit of %2</source>
        <translation>%1 字节，低于上限 %2</translation>
    </message>
    <message>
        <source>✅ Fits under %1 MB</source>
        <translation>✅ 已小于 %1 MB</translation>
    </message>
    <message>
        <source>The part to keep is empty: its end must come after its start</source>
        <translation>要保留的部分为空：结束时间必须晚于开始时间</translation>
    </message>
    <message>
        <source>The part to keep lies outside the video, which is %1 long</source>
        <translation>要保留的部分超出了视频范围（视频长度为 %1）</translation>
    </message>
    <message>
        <source>…or keep the first %1 — Keep that part?</source>
        <translation>…或保留前 %1 — 保留这一部分？</translation>
    </message>
    <message>
        <source>Cannot fit under %1 MB (needs at least %2 MB)</source>
        <translation>无法压到 %1 MB 以下（至少需要 %2 MB）</translation>
    </message>
</context>
<context>
    <name>FitUnderRow</name>
    <message>
        <source>Fit under</source>
        <translation>不超过</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>The compressed file will be smaller than this. 1 MB here is 1,000,000 bytes, the smaller reading, so a result under the limit fits it however the limit is meant.</source>
        <translation>压缩后的文件将小于此值。这里的 1 MB 是 1,000,000 字节，即较小的那种算法，因此只要结果低于此上限，无论上限按哪种算法理解都能满足。</translation>
    </message>
    <message>
        <source>Sets the limit of a place you send video to</source>
        <translation>设置你发送视频的地方的大小上限</translation>
    </message>
    <message>
        <source>For…</source>
        <translation>用于…</translation>
    </message>
    <message>
        <source>%1 (%2 MB)</source>
        <translation>%1（%2 MB）</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>Upload History</source>
        <translation>上传历史记录</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>复制链接</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation>在浏览器中打开</translation>
    </message>
    <message>
        <source>Delete from Server…</source>
        <translation>从服务器删除…</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>清除历史记录</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>(no link)</source>
        <translation>（无链接）</translation>
    </message>
    <message>
        <source>Delete from Server</source>
        <translation>从服务器删除</translation>
    </message>
    <message>
        <source>Open the deletion link of %1 on %2? The server may delete the file at once.</source>
        <translation>要打开 %2 上 %1 的删除链接吗？服务器可能会立即删除该文件。</translation>
    </message>
    <message>
        <source>Open Deletion Link</source>
        <translation>打开删除链接</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Remove every upload from the history? The uploaded files stay on the servers.</source>
        <translation>要从历史记录中移除所有上传吗？已上传的文件仍保留在服务器上。</translation>
    </message>
    <message>
        <source>The history could not be cleared: %1</source>
        <translation>无法清除历史记录：%1</translation>
    </message>
    <message>
        <source>Deletion Link</source>
        <translation>删除链接</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(无)</translation>
    </message>
</context>
<context>
    <name>IntakePanel</name>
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
        <source>Video Files (%1)</source>
        <translation>视频文件 (%1)</translation>
    </message>
    <message>
        <source>All Files (%1)</source>
        <translation>所有文件 (%1)</translation>
    </message>
    <message>
        <source>⚠️ Destination not added (%1): %2</source>
        <translation>⚠️ 未添加目标 (%1)：%2</translation>
    </message>
    <message>
        <source>🔌 Destination added: %1</source>
        <translation>🔌 已添加目标：%1</translation>
    </message>
</context>
<context>
    <name>JobRunner</name>
    <message>
        <source>Show in Folder</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>Choose Another Folder…</source>
        <translation>选择其他文件夹…</translation>
    </message>
    <message>
        <source>it failed</source>
        <translation>读取失败</translation>
    </message>
    <message>
        <source>Nothing was sent: the token could not be read from the credential store (%1). Enter it again in Settings, or confirm Settings with the field empty to send none.</source>
        <translation>未发送任何内容：无法从凭据存储读取令牌 (%1)。请在“设置”中重新输入；若不想发送令牌，请将该字段留空并确认“设置”。</translation>
    </message>
    <message>
        <source>Cannot Write the Output</source>
        <translation>无法写入输出文件</translation>
    </message>
    <message>
        <source>FFmpeg Not Found</source>
        <translation>未找到 FFmpeg</translation>
    </message>
    <message>
        <source>FFmpeg binary not found. Please ensure ffmpeg is in the same directory as this app or in your system PATH.

Download FFmpeg from: https://ffmpeg.org/download.html</source>
        <translation>未找到 FFmpeg 可执行文件。请确保 ffmpeg 位于本应用所在的目录或系统 PATH 中。

下载 FFmpeg：https://ffmpeg.org/download.html</translation>
    </message>
    <message>
        <source>No Server URL</source>
        <translation>未设置服务器地址</translation>
    </message>
    <message>
        <source>Please configure the server URL in Settings before uploading.</source>
        <translation>上传前请先在“设置”中配置服务器地址。</translation>
    </message>
    <message>
        <source>🔥 Compressing %1 (%2 of %3)</source>
        <translation>🔥 正在压缩 %1 (第 %2 个，共 %3 个)</translation>
    </message>
    <message>
        <source>🔥 Starting EXTREME compression - %1 mode...</source>
        <translation>🔥 开始极限压缩 - %1 模式...</translation>
    </message>
    <message>
        <source>⚠️ This will significantly reduce quality for maximum compression!</source>
        <translation>⚠️ 为实现最大压缩，画质将明显降低！</translation>
    </message>
    <message>
        <source>📊 Target: under %1 MB, in two passes</source>
        <translation>📊 目标：%1 MB 以下，分两遍进行</translation>
    </message>
    <message>
        <source>✅ %1 already fits under %2 MB; the %3 level&apos;s result is kept only if it fits too</source>
        <translation>✅ %1 已小于 %2 MB；仅当 %3 级别的结果也小于该值时才会保留</translation>
    </message>
    <message>
        <source>✅ Compression complete: %1 → %2 MB (%3x compression)</source>
        <translation>✅ 压缩完成：%1 → %2 MB (压缩比 %3x)</translation>
    </message>
    <message>
        <source>Compression Complete!</source>
        <translation>压缩完成！</translation>
    </message>
    <message>
        <source>❌ Error: %1</source>
        <translation>❌ 错误：%1</translation>
    </message>
    <message>
        <source>❌ Compression error: %1</source>
        <translation>❌ 压缩错误：%1</translation>
    </message>
    <message>
        <source>❌ Compression error: %1: %2</source>
        <translation>❌ 压缩错误：%1：%2</translation>
    </message>
    <message>
        <source>Compression Error</source>
        <translation>压缩错误</translation>
    </message>
    <message>
        <source>❌ FFmpeg: %1</source>
        <translation>❌ FFmpeg：%1</translation>
    </message>
    <message>
        <source>Compression cancelled</source>
        <translation>压缩已取消</translation>
    </message>
    <message>
        <source>⚠️ Compression cancelled</source>
        <translation>⚠️ 压缩已取消</translation>
    </message>
    <message>
        <source>⚠️ Compression cancelled: %1</source>
        <translation>⚠️ 压缩已取消：%1</translation>
    </message>
    <message>
        <source>Waiting for the credential store…</source>
        <translation>正在等待凭据存储…</translation>
    </message>
    <message>
        <source>Upload error: %1</source>
        <translation>上传错误：%1</translation>
    </message>
    <message>
        <source>📤 Sending: %1 (%2 MB)</source>
        <translation>📤 正在发送：%1 (%2 MB)</translation>
    </message>
    <message>
        <source>📤 Sending: %1 (%2 MB) (from %3)</source>
        <translation>📤 正在发送：%1 (%2 MB)（来自 %3）</translation>
    </message>
    <message>
        <source>⚠️ The token is sent unencrypted: use an https:// address</source>
        <translation>⚠️ 令牌将以未加密方式发送：请使用 https:// 地址</translation>
    </message>
    <message>
        <source>☁️ Uploading %1 to %2...</source>
        <translation>☁️ 正在将 %1 上传到 %2...</translation>
    </message>
    <message>
        <source>☁️ Starting upload to %1 (%2)...</source>
        <translation>☁️ 开始上传到 %1 (%2)...</translation>
    </message>
    <message>
        <source>☁️ Starting upload to %1...</source>
        <translation>☁️ 开始上传到 %1...</translation>
    </message>
    <message>
        <source>Upload Complete! 🎉</source>
        <translation>上传完成！🎉</translation>
    </message>
    <message>
        <source>✅ %1: %2</source>
        <translation>✅ %1：%2</translation>
    </message>
    <message>
        <source>🔗 Link: %1</source>
        <translation>🔗 链接：%1</translation>
    </message>
    <message>
        <source>Link copied: %1</source>
        <translation>链接已复制：%1</translation>
    </message>
    <message>
        <source>❌ Upload error: %1</source>
        <translation>❌ 上传错误：%1</translation>
    </message>
    <message>
        <source>❌ Upload error: %1: %2</source>
        <translation>❌ 上传错误：%1：%2</translation>
    </message>
    <message>
        <source>Upload Error</source>
        <translation>上传错误</translation>
    </message>
    <message>
        <source>Upload cancelled</source>
        <translation>上传已取消</translation>
    </message>
    <message>
        <source>⚠️ Upload cancelled</source>
        <translation>⚠️ 上传已取消</translation>
    </message>
    <message>
        <source>⚠️ Upload cancelled: %1</source>
        <translation>⚠️ 上传已取消：%1</translation>
    </message>
    <message>
        <source>Keep That Part</source>
        <translation>保留这一部分</translation>
    </message>
    <message>
        <source>Use %1 MB</source>
        <translation>使用 %1 MB</translation>
    </message>
    <message>
        <source>⚠️ %1 was not made from %2 and is kept: the new one is saved as %3</source>
        <translation>⚠️ %1 不是由 %2 生成的，予以保留：新文件另存为 %3</translation>
    </message>
    <message>
        <source>⚠️ The credentials of %1 are sent unencrypted: use an https:// address</source>
        <translation>⚠️ %1 的凭据以未加密方式发送：请使用 https:// 地址</translation>
    </message>
    <message>
        <source>Uploading to %1…</source>
        <translation>正在上传到 %1…</translation>
    </message>
    <message>
        <source>Sent: %1</source>
        <translation>已发送：%1</translation>
    </message>
    <message>
        <source>Sent: %1 (from %2)</source>
        <translation>已发送：%1（由 %2 生成）</translation>
    </message>
</context>
<context>
    <name>KeepRow</name>
    <message>
        <source>Keep</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Compress only this part of the video, from a start to an end (m:ss.s)</source>
        <translation>只压缩视频的这一部分，从开始到结束（m:ss.s）</translation>
    </message>
    <message>
        <source>Start, m:ss.s</source>
        <translation>开始，m:ss.s</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>Placeholder of the end field: left empty, the part runs to the video&apos;s end.</extracomment>
        <translation>结尾</translation>
    </message>
    <message>
        <source>End, m:ss.s; empty for the end of the video</source>
        <translation>结束，m:ss.s；留空表示到视频结尾</translation>
    </message>
</context>
<context>
    <name>LogPanel</name>
    <message>
        <source>Activity Log:</source>
        <translation>活动日志：</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>No Server URL</source>
        <translation>未设置服务器地址</translation>
    </message>
    <message>
        <source>Please configure the server URL in Settings before uploading.</source>
        <translation>上传前请先在“设置”中配置服务器地址。</translation>
    </message>
</context>
<context>
    <name>OutputFolderCheck</name>
    <message>
        <source>The folder %1 is read-only</source>
        <translation>文件夹 %1 是只读的</translation>
    </message>
    <message>
        <source>Not enough space in %1: %2 MB free, about %3 MB needed</source>
        <translation>%1 空间不足：可用 %2 MB，约需 %3 MB</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原始</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Expected size: %1 MB (±%2 %)</source>
        <translation>预计大小：%1 MB（±%2 %）</translation>
    </message>
    <message>
        <source>Quality: SSIM %1 — %2</source>
        <translation>画质：SSIM %1 — %2</translation>
    </message>
    <message>
        <source>The whole video takes about %1 to compress</source>
        <translation>压缩整个视频大约需要 %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>🔥 Compress</source>
        <translation>🔥 压缩</translation>
    </message>
    <message>
        <source>Frame %1 of %2 (← → to step)</source>
        <translation>第 %1 帧，共 %2 帧（← → 切换）</translation>
    </message>
</context>
<context>
    <name>PreviewLauncher</name>
    <message>
        <source>Encoding a sample...</source>
        <translation>正在编码样本...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>预览失败</translation>
    </message>
</context>
<context>
    <name>PreviewPlan</name>
    <message>
        <source>nearly identical</source>
        <translation>几乎相同</translation>
    </message>
    <message>
        <source>good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>visibly softer</source>
        <translation>明显变软</translation>
    </message>
    <message>
        <source>heavily degraded</source>
        <translation>严重劣化</translation>
    </message>
</context>
<context>
    <name>PreviewWorker</name>
    <message>
        <source>Preview cancelled</source>
        <translation>预览已取消</translation>
    </message>
    <message>
        <source>Preview error: %1</source>
        <translation>预览错误：%1</translation>
    </message>
    <message>
        <source>FFmpeg error (code %1)</source>
        <translation>FFmpeg 错误 (代码 %1)</translation>
    </message>
    <message>
        <source>Could not determine video duration</source>
        <translation>无法确定视频时长</translation>
    </message>
    <message>
        <source>Encoding a sample...</source>
        <translation>正在编码样本...</translation>
    </message>
    <message>
        <source>Preview error: the sample has no picture</source>
        <translation>预览错误：样本没有画面</translation>
    </message>
    <message>
        <source>Comparing with the original...</source>
        <translation>正在与原始视频比较...</translation>
    </message>
    <message>
        <source>Preview error: the sample could not be compared</source>
        <translation>预览错误：无法比较样本</translation>
    </message>
    <message>
        <source>Preview error: unknown failure</source>
        <translation>预览错误：未知故障</translation>
    </message>
</context>
<context>
    <name>QualityWorker</name>
    <message>
        <source>🎯 Quality: SSIM %1 (%2), PSNR %3 dB</source>
        <translation>🎯 画质：SSIM %1（%2），PSNR %3 dB</translation>
    </message>
    <message>
        <source>The result could not be read</source>
        <translation>无法读取结果</translation>
    </message>
    <message>
        <source>The source has no keyframes to compare</source>
        <translation>源视频没有可比较的关键帧</translation>
    </message>
    <message>
        <source>FFmpeg error (code %1)</source>
        <translation>FFmpeg 错误 (代码 %1)</translation>
    </message>
    <message>
        <source>FFmpeg gave no quality figures</source>
        <translation>FFmpeg 没有给出画质数据</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>QueueController</name>
    <message>
        <source>❌ Error saving the queue&apos;s options: %1</source>
        <translation>❌ 保存队列选项时出错：%1</translation>
    </message>
    <message>
        <source>⚠️ Skipped 1 file that is not a video</source>
        <translation>⚠️ 已跳过 1 个非视频文件</translation>
    </message>
    <message>
        <source>⚠️ Skipped %1 files that are not videos</source>
        <translation>⚠️ 已跳过 %1 个非视频文件</translation>
    </message>
    <message>
        <source>⚠️ %1 shares its name with another video: it is saved as %2</source>
        <translation>⚠️ %1 与另一个视频同名：将另存为 %2</translation>
    </message>
    <message>
        <source>⚠️ Skipped 1 video already in the queue</source>
        <translation>⚠️ 已跳过 1 个已在队列中的视频</translation>
    </message>
    <message>
        <source>⚠️ Skipped %1 videos already in the queue</source>
        <translation>⚠️ 已跳过 %1 个已在队列中的视频</translation>
    </message>
    <message>
        <source>📁 Queued 1 video (%1 MB)</source>
        <translation>📁 已将 1 个视频加入队列 (%1 MB)</translation>
    </message>
    <message>
        <source>📁 Queued %1 videos (%2 MB)</source>
        <translation>📁 已将 %1 个视频加入队列 (%2 MB)</translation>
    </message>
    <message>
        <source>⚠️ The saved queue could not be read (%1); it was set aside as %2.bad</source>
        <translation>⚠️ 无法读取已保存的队列 (%1)；已将其另存为 %2.bad</translation>
    </message>
    <message>
        <source>Resume the 1 video left from last time?</source>
        <translation>要继续处理上次剩下的 1 个视频吗？</translation>
    </message>
    <message>
        <source>Resume the %1 videos left from last time?</source>
        <translation>要继续处理上次剩下的 %1 个视频吗？</translation>
    </message>
    <message>
        <source>Resume Queue</source>
        <translation>继续队列</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>丢弃</translation>
    </message>
    <message>
        <source>📁 Resuming 1 video left from last time</source>
        <translation>📁 正在继续处理上次剩下的 1 个视频</translation>
    </message>
    <message>
        <source>📁 Resuming %1 videos left from last time</source>
        <translation>📁 正在继续处理上次剩下的 %1 个视频</translation>
    </message>
    <message>
        <source>🔥 Starting EXTREME compression - %1 mode...</source>
        <translation>🔥 开始极限压缩 - %1 模式...</translation>
    </message>
    <message>
        <source>⚠️ This will significantly reduce quality for maximum compression!</source>
        <translation>⚠️ 为实现最大压缩，画质将明显降低！</translation>
    </message>
    <message>
        <source>✅ Queue finished: %1</source>
        <translation>✅ 队列已完成：%1</translation>
    </message>
    <message>
        <source>Queue Finished</source>
        <translation>队列已完成</translation>
    </message>
    <message>
        <source>❌ Error saving the queue: %1</source>
        <translation>❌ 保存队列时出错：%1</translation>
    </message>
    <message>
        <source>⚠️ No videos in %1</source>
        <translation>⚠️ %1 中没有视频</translation>
    </message>
    <message>
        <source>⚠️ %1 was not made from %2 and is kept: the new one is saved as %3</source>
        <translation>⚠️ %1 不是由 %2 生成的，予以保留：新文件另存为 %3</translation>
    </message>
    <message>
        <source>⚠️ Upload of %1 %2</source>
        <translation>⚠️ %1 的上传：%2</translation>
    </message>
    <message>
        <source>📁 The finished queue of 1 video was replaced by the new one</source>
        <translation>📁 已完成的队列（1 个视频）已被新队列替换</translation>
    </message>
    <message>
        <source>📁 The finished queue of %1 videos was replaced by the new one</source>
        <translation>📁 已完成的队列（%1 个视频）已被新队列替换</translation>
    </message>
    <message>
        <source>📋 Link copied: %1</source>
        <translation>📋 链接已复制：%1</translation>
    </message>
    <message>
        <source>⚠️ Queue finished: %1</source>
        <translation>⚠️ 队列已结束：%1</translation>
    </message>
</context>
<context>
    <name>QueueFile</name>
    <message>
        <source>an item is not an object</source>
        <translation>某个项目不是对象</translation>
    </message>
    <message>
        <source>an item lacks its input or output path</source>
        <translation>某个项目缺少输入或输出路径</translation>
    </message>
    <message>
        <source>an item has an unknown state</source>
        <translation>某个项目的状态未知</translation>
    </message>
    <message>
        <source>an item has an invalid size or ratio</source>
        <translation>某个项目的大小或压缩比无效</translation>
    </message>
    <message>
        <source>no item list</source>
        <translation>没有项目列表</translation>
    </message>
    <message>
        <source>%1; the earlier queue file was removed, so finished videos are not offered again</source>
        <translation>%1；已删除之前的队列文件，已完成的视频不会再次提供</translation>
    </message>
    <message>
        <source>%1; it could not be moved to %2</source>
        <translation>%1；无法将其移动到 %2</translation>
    </message>
</context>
<context>
    <name>QueueItem</name>
    <message>
        <source>waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>compressing %1 %</source>
        <translation>压缩中 %1 %</translation>
    </message>
    <message>
        <source>compressed → %1x</source>
        <translation>已压缩 → %1x</translation>
    </message>
    <message>
        <source>compressed → %1x · uploading %2 %</source>
        <translation>已压缩 → %1x · 上传中 %2 %</translation>
    </message>
    <message>
        <source>compressed → %1x · uploaded</source>
        <translation>已压缩 → %1x · 已上传</translation>
    </message>
    <message>
        <source>compressed → %1x · uploaded: %2</source>
        <translation>已压缩 → %1x · 已上传：%2</translation>
    </message>
    <message>
        <source>compressed → %1x · upload failed: %2</source>
        <translation>已压缩 → %1x · 上传失败：%2</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>compressed → %1x · upload cancelled</source>
        <translation>已压缩 → %1x · 上传已取消</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>%1 · %2 MB · %3</source>
        <translation>%1 · %2 MB · %3</translation>
    </message>
    <message>
        <source>interrupted — it may already be on the server</source>
        <translation>已中断 — 文件可能已在服务器上</translation>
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
        <translation>压缩完成后逐个上传</translation>
    </message>
</context>
<context>
    <name>QueueProgress</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>%1 of %2 · %3 left</source>
        <translation>%1/%2 · 剩余 %3</translation>
    </message>
    <message>
        <source>%1 compressed, %2 uploaded, %3 failed, %4 cancelled</source>
        <translation>已压缩 %1 个，已上传 %2 个，失败 %3 个，已取消 %4 个</translation>
    </message>
    <message>
        <source>%1 compressed, %2 uploaded, %3 failed</source>
        <translation>已压缩 %1 个，已上传 %2 个，失败 %3 个</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 等另外 %2 个</translation>
    </message>
</context>
<context>
    <name>QueueView</name>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>复制链接</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>清除已完成</translation>
    </message>
    <message>
        <source>Columns of the queue</source>
        <translation>队列的列</translation>
    </message>
</context>
<context>
    <name>QuitGuard</name>
    <message>
        <source>A compression is still running. Stop it and quit?</source>
        <translation>压缩仍在进行。要停止并退出吗？</translation>
    </message>
    <message>
        <source>An upload is still running. Stop it and quit?</source>
        <translation>上传仍在进行。要停止并退出吗？</translation>
    </message>
    <message>
        <source>The queue is still running, with 1 video left. Stop it and quit?</source>
        <translation>队列仍在运行，还剩 1 个视频。要停止并退出吗？</translation>
    </message>
    <message>
        <source>The queue is still running, with %1 videos left. Stop it and quit?</source>
        <translation>队列仍在运行，还剩 %1 个视频。要停止并退出吗？</translation>
    </message>
    <message>
        <source>Job Running</source>
        <translation>任务正在运行</translation>
    </message>
    <message>
        <source>Stop and Quit</source>
        <translation>停止并退出</translation>
    </message>
    <message>
        <source>Keep Working</source>
        <translation>继续工作</translation>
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
        <translation>🔥 EXTREME：240p，15fps，单声道音频 - 最大压缩 (15-20x)
⚡ Ultra Fast：270p，20fps - 很高压缩 (10-15x)
🚀 Fast：360p，24fps - 高压缩 (8-12x)
⚖️ Balanced：480p，25fps - 良好压缩 (6-10x)

注意：画质越低 = 文件越小</translation>
    </message>
    <message>
        <source>Token not loaded: the credential store could not be read</source>
        <translation>未载入令牌：无法读取凭据存储</translation>
    </message>
    <message>
        <source>Token not loaded yet: waiting for the credential store…</source>
        <translation>尚未载入令牌：正在等待凭据存储…</translation>
    </message>
    <message>
        <source>Uploads go to %1. The address and token below are kept for when you choose your server again.</source>
        <translation>上传将发送到 %1。下方的地址和令牌会保留，以便您再次选择自己的服务器时使用。</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>服务器 URL</translation>
    </message>
    <message>
        <source>Use http://%1?</source>
        <translation>使用 http://%1？</translation>
    </message>
    <message>
        <source>Use http://</source>
        <translation>使用 http://</translation>
    </message>
    <message>
        <source>Edit Address</source>
        <translation>编辑地址</translation>
    </message>
</context>
<context>
    <name>SettingsFlow</name>
    <message>
        <source>🔌 Destination added: %1</source>
        <translation>🔌 已添加目标：%1</translation>
    </message>
</context>
<context>
    <name>SettingsJson</name>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>文件夹 %1 不存在</translation>
    </message>
</context>
<context>
    <name>ShowInFolder</name>
    <message>
        <source>Show in Folder</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>No file manager could be opened. %1 is in this folder:
%2</source>
        <translation>无法打开文件管理器。%1 位于此文件夹：
%2</translation>
    </message>
</context>
<context>
    <name>SingleVideoFlow</name>
    <message>
        <source>❌ Error: File does not exist</source>
        <translation>❌ 错误：文件不存在</translation>
    </message>
    <message>
        <source>Job Running</source>
        <translation>任务正在运行</translation>
    </message>
    <message>
        <source>A job is still running. Please wait until it has finished.</source>
        <translation>仍有任务正在运行。请等待其完成。</translation>
    </message>
    <message>
        <source>Compression Running</source>
        <translation>正在压缩</translation>
    </message>
    <message>
        <source>A compression is already running. Please wait until it has finished.</source>
        <translation>已有压缩正在进行。请等待其完成。</translation>
    </message>
    <message>
        <source>Upload Running</source>
        <translation>正在上传</translation>
    </message>
    <message>
        <source>This video&apos;s compressed file is being uploaded. Please wait until the upload has finished.</source>
        <translation>此视频的压缩文件正在上传。请等待上传完成。</translation>
    </message>
    <message>
        <source>No File</source>
        <translation>没有文件</translation>
    </message>
    <message>
        <source>Please compress a video first.</source>
        <translation>请先压缩视频。</translation>
    </message>
    <message>
        <source>An upload is already running. Please wait until it has finished.</source>
        <translation>已有上传正在进行。请等待其完成。</translation>
    </message>
    <message>
        <source>Choose a Folder for the Output</source>
        <translation>选择输出文件夹</translation>
    </message>
    <message>
        <source>📁 Output folder for %1: %2</source>
        <translation>📁 %1 的输出文件夹：%2</translation>
    </message>
    <message>
        <source>1 video, %1 MB</source>
        <translation>1 个视频，%1 MB</translation>
    </message>
    <message>
        <source>%1 videos, %2 MB</source>
        <translation>%1 个视频，%2 MB</translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>未选择文件</translation>
    </message>
    <message>
        <source>📊 Reading %1 before the encode…</source>
        <translation>📊 编码前正在读取 %1…</translation>
    </message>
    <message>
        <source>❌ Compression error: %1</source>
        <translation>❌ 压缩错误：%1</translation>
    </message>
    <message>
        <source>%1 has not been compressed. Upload %2 (made from %3) instead?</source>
        <translation>%1 尚未压缩。改为上传 %2（由 %3 生成）吗？</translation>
    </message>
    <message>
        <source>Upload Another Video?</source>
        <translation>上传另一个视频？</translation>
    </message>
    <message>
        <source>Upload It</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>StateFile</name>
    <message>
        <source>larger than %1 MiB</source>
        <translation>大于 %1 MiB</translation>
    </message>
    <message>
        <source>larger than %1 KiB</source>
        <translation>大于 %1 KiB</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>%1 could not be read (%2), and could not be moved to %3</source>
        <translation>无法读取 %1（%2），也无法将其移动到 %3</translation>
    </message>
    <message>
        <source>%1 could not be read (%2); it was set aside as %3</source>
        <translation>无法读取 %1（%2）；已将其另存为 %3</translation>
    </message>
    <message>
        <source>not JSON (%1)</source>
        <translation>不是 JSON（%1）</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>不是 JSON 对象</translation>
    </message>
    <message>
        <source>its version is not a whole number</source>
        <translation>其版本不是整数</translation>
    </message>
    <message>
        <source>version %1 is newer than this app reads</source>
        <translation>版本 %1 比本应用能读取的更新</translation>
    </message>
</context>
<context>
    <name>SxcuReader</name>
    <message>
        <source>The value of %1 is not a text</source>
        <translation>%1 的值不是文本</translation>
    </message>
    <message>
        <source>The dynamic value %1 in %2 is not supported</source>
        <translation>不支持 %2 中的动态值 %1</translation>
    </message>
    <message>
        <source>%1 (in %2)</source>
        <extracomment>A problem with an expression, then the key or field that holds it.</extracomment>
        <translation>%1（位于 %2）</translation>
    </message>
    <message>
        <source>%1 reads the response, which does not exist yet when the request is sent</source>
        <translation>%1 读取的是响应，而发送请求时响应尚不存在</translation>
    </message>
    <message>
        <source>%1 holds a line break or another control character</source>
        <translation>%1 含有换行符或其他控制字符</translation>
    </message>
    <message>
        <source>The value of %1 is not an object of names and values</source>
        <translation>%1 的值不是由名称和值组成的对象</translation>
    </message>
    <message>
        <source>%1 is not a valid header name</source>
        <translation>%1 不是有效的标头名称</translation>
    </message>
    <message>
        <source>%1 has an empty name</source>
        <translation>%1 的名称为空</translation>
    </message>
    <message>
        <source>The file is too large for a custom uploader</source>
        <translation>该文件过大，不可能是自定义上传器</translation>
    </message>
    <message>
        <source>The file does not hold a JSON object</source>
        <translation>该文件不包含 JSON 对象</translation>
    </message>
    <message>
        <source>The key %1 is not supported</source>
        <translation>不支持键 %1</translation>
    </message>
    <message>
        <source>The file names no RequestURL</source>
        <translation>该文件未指定 RequestURL</translation>
    </message>
    <message>
        <source>The RequestURL is not an http:// or https:// address</source>
        <translation>RequestURL 不是 http:// 或 https:// 地址</translation>
    </message>
    <message>
        <source>A MultipartFormData body needs a FileFormName</source>
        <translation>MultipartFormData 请求体需要 FileFormName</translation>
    </message>
    <message>
        <source>A Binary body cannot carry Arguments</source>
        <translation>Binary 请求体不能携带 Arguments</translation>
    </message>
    <message>
        <source>A %1 body cannot carry a file</source>
        <translation>%1 请求体无法携带文件</translation>
    </message>
    <message>
        <source>The file sends no body, so it cannot carry a file</source>
        <translation>该文件不发送请求体，因此无法携带文件</translation>
    </message>
    <message>
        <source>The Body %1 is not supported</source>
        <translation>不支持 Body %1</translation>
    </message>
    <message>
        <source>The key Data is not supported with a %1 body</source>
        <translation>%1 请求体不支持键 Data</translation>
    </message>
    <message>
        <source>The ResponseType %1 is not supported</source>
        <translation>不支持 ResponseType %1</translation>
    </message>
    <message>
        <source>The value of RegexList is not a list of texts</source>
        <translation>RegexList 的值不是文本列表</translation>
    </message>
    <message>
        <source>The RegexList entry %1 is not a usable regex</source>
        <translation>RegexList 条目 %1 不是可用的正则表达式</translation>
    </message>
    <message>
        <source>%1 uses RegexList entry %2, which the file does not have</source>
        <translation>%1 使用了 RegexList 条目 %2，但文件中没有该条目</translation>
    </message>
    <message>
        <source>Custom uploader</source>
        <translation>自定义上传器</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>第 %1 行，第 %2 列</translation>
    </message>
    <message>
        <source>The file is not valid JSON: %1 at %2</source>
        <extracomment>The parser&apos;s description, then where it is (&quot;line 3, column 7&quot;).</extracomment>
        <translation>该文件不是有效的 JSON：%1，位于 %2</translation>
    </message>
    <message>
        <source>The request method %1 cannot carry a file (allowed: POST, PUT, PATCH)</source>
        <translation>请求方法 %1 无法携带文件（允许：POST、PUT、PATCH）</translation>
    </message>
    <message>
        <source>The header %1 is set by the upload itself and cannot be set by the file</source>
        <translation>标头 %1 由上传本身设置，文件不能设置它</translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message>
        <source>%1% · %2 left</source>
        <translation>%1% · 剩余 %2</translation>
    </message>
    <message>
        <source>%1% · %2 MB/s · %3 left</source>
        <translation>%1% · %2 MB/s · 剩余 %3</translation>
    </message>
    <message>
        <source>Retrying in %1 s…</source>
        <translation>%1 秒后重试…</translation>
    </message>
</context>
<context>
    <name>TokenWait</name>
    <message>
        <source>it did not answer within %1 s</source>
        <extracomment>Why the credential store gave no token; shown in brackets after &quot;could not be read from the credential store&quot;.</extracomment>
        <translation>未在 %1 秒内响应</translation>
    </message>
</context>
<context>
    <name>UploadDestination</name>
    <message>
        <source>Your server</source>
        <translation>您的服务器</translation>
    </message>
</context>
<context>
    <name>UploadHistory</name>
    <message>
        <source>no list of uploads</source>
        <translation>没有上传列表</translation>
    </message>
    <message>
        <source>the history is in use by another process</source>
        <translation>历史记录正被另一个进程使用</translation>
    </message>
</context>
<context>
    <name>UploadPanel</name>
    <message>
        <source>Upload Progress:</source>
        <translation>上传进度：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>☁️ Upload to Server</source>
        <translation>☁️ 上传到服务器</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
</context>
<context>
    <name>UploadTexts</name>
    <message>
        <source>🔑 Check the token in Settings</source>
        <translation>🔑 请检查“设置”中的令牌</translation>
    </message>
    <message>
        <source>📦 The server refuses files this large</source>
        <translation>📦 服务器拒绝接收这么大的文件</translation>
    </message>
    <message>
        <source>🌐 Check the server address and that the server is running</source>
        <translation>🌐 请检查服务器地址，并确认服务器正在运行</translation>
    </message>
    <message>
        <source>⚠️ The address must start with https:// or http://: the upload is sent over HTTP, and an address without one is refused</source>
        <translation>⚠️ 地址必须以 https:// 或 http:// 开头：上传通过 HTTP 发送，缺少协议前缀的地址会被拒绝</translation>
    </message>
</context>
<context>
    <name>UploadWorker</name>
    <message>
        <source>The file became shorter while it was being sent</source>
        <translation>文件在发送过程中变短了</translation>
    </message>
    <message>
        <source>Uploading... %1%</source>
        <translation>正在上传... %1%</translation>
    </message>
    <message>
        <source>Waiting for the server&apos;s answer…</source>
        <translation>正在等待服务器响应…</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <extracomment>Follows &quot;Upload error: &quot;.</extracomment>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Upload error: %1</source>
        <translation>上传错误：%1</translation>
    </message>
    <message>
        <source>No such file: %1</source>
        <translation>文件不存在：%1</translation>
    </message>
    <message>
        <source>The auth token contains a line break or another control character</source>
        <translation>认证令牌含有换行符或其他控制字符</translation>
    </message>
    <message>
        <source>The header %1 would hold a line break or another control character</source>
        <translation>标头 %1 将含有换行符或其他控制字符</translation>
    </message>
    <message>
        <source>Uploading to server...</source>
        <translation>正在上传到服务器...</translation>
    </message>
    <message>
        <source>🔁 Upload attempt %1 of %2 failed (%3); retrying in %4 s</source>
        <translation>🔁 上传尝试 %1/%2 失败 (%3)；%4 秒后重试</translation>
    </message>
    <message>
        <source>Retrying in %1 s (attempt %2 of %3)…</source>
        <translation>%1 秒后重试 (尝试 %2/%3)…</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>Invalid server URL: %1</source>
        <translation>服务器地址无效：%1</translation>
    </message>
    <message>
        <source>Protocol &quot;%1&quot; is unknown; the address must start with http:// or https://</source>
        <translation>未知协议“%1”；地址必须以 http:// 或 https:// 开头</translation>
    </message>
    <message>
        <source>The query parameter %1 cannot be sent</source>
        <translation>无法发送查询参数 %1</translation>
    </message>
    <message>
        <source>The file is empty; there is nothing to upload</source>
        <translation>文件为空，没有可上传的内容</translation>
    </message>
    <message>
        <source>libcurl could not set up the transfer</source>
        <translation>libcurl 无法建立传输</translation>
    </message>
    <message>
        <source>The server answered %1 before the whole file was sent (%2 of %3 bytes)</source>
        <translation>服务器在整个文件发送完之前就返回了 %1 (已发送 %2/%3 字节)</translation>
    </message>
    <message>
        <source>Upload completed successfully!</source>
        <translation>上传成功完成！</translation>
    </message>
    <message>
        <source>Upload failed: %1 - %2</source>
        <translation>上传失败：%1 - %2</translation>
    </message>
    <message>
        <source>Timed out: %1</source>
        <translation>超时：%1</translation>
    </message>
    <message>
        <source>The server sent no final answer</source>
        <translation>服务器未发送最终响应</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>⏱️ Not tried again: the upload has used the %1 it may take in all</source>
        <translation>⏱️ 不再重试：上传已用完允许的总时长 %1</translation>
    </message>
    <message>
        <source>Stopped after %1, the most an upload may take in all</source>
        <translation>已在 %1 后停止，这是一次上传总共允许的最长时间</translation>
    </message>
    <message>
        <source>Timed out: nothing could be sent for %1</source>
        <translation>超时：%1 内没有发送出任何数据</translation>
    </message>
    <message>
        <source>Timed out: no complete answer within %1 of sending the file</source>
        <translation>超时：文件发送后 %1 内未收到完整回复</translation>
    </message>
    <message>
        <source>the connection closed before the headers ended</source>
        <translation>连接在响应头结束前关闭</translation>
    </message>
    <message>
        <source>The server answered %1, but its reply was cut short or malformed: %2</source>
        <translation>服务器返回了 %1，但其回复被截断或格式错误：%2</translation>
    </message>
</context>
<context>
    <name>UploaderTemplate</name>
    <message>
        <source>The expression %1 takes no argument</source>
        <translation>表达式 %1 不接受参数</translation>
    </message>
    <message>
        <source>The expression %1 names no header</source>
        <translation>表达式 %1 未指定标头</translation>
    </message>
    <message>
        <source>The expression %1 lists no choices</source>
        <translation>表达式 %1 未列出任何选项</translation>
    </message>
    <message>
        <source>The expression %1 reads JSON from another source, which is not supported</source>
        <translation>表达式 %1 从其他来源读取 JSON，不支持此用法</translation>
    </message>
    <message>
        <source>The JSON path of %1 is not understood</source>
        <translation>无法理解 %1 的 JSON 路径</translation>
    </message>
    <message>
        <source>The expression %1 names no RegexList entry</source>
        <translation>表达式 %1 未指定 RegexList 条目</translation>
    </message>
    <message>
        <source>The expression %1 sets regex engine options, which is not supported</source>
        <translation>表达式 %1 设置了正则表达式引擎选项，不支持此用法</translation>
    </message>
    <message>
        <source>The regex of %1 is not valid: %2</source>
        <translation>%1 的正则表达式无效：%2</translation>
    </message>
    <message>
        <source>The expression %1 is not supported</source>
        <translation>不支持表达式 %1</translation>
    </message>
    <message>
        <source>The expression {%1: is never closed</source>
        <translation>表达式 {%1: 没有闭合</translation>
    </message>
    <message>
        <source>The expression %1 has no text to encode</source>
        <translation>表达式 %1 没有要编码的文本</translation>
    </message>
    <message>
        <source>The text holds more than %1 expressions</source>
        <translation>该文本包含超过 %1 个表达式</translation>
    </message>
</context>
<context>
    <name>VideoCompressorApp</name>
    <message>
        <source>Vantor Video Compressor &amp; Uploader</source>
        <translation>Vantor 视频压缩与上传</translation>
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
        <source>✅ VANTOR Compressor started - TRUE 10x+ compression mode!</source>
        <translation>✅ VANTOR 压缩器已启动 - 真正的 10x+ 压缩模式！</translation>
    </message>
    <message>
        <source>⚙️ Current level: %1</source>
        <translation>⚙️ 当前级别：%1</translation>
    </message>
    <message>
        <source>⚠️ WARNING: Quality will be significantly reduced for maximum compression</source>
        <translation>⚠️ 警告：为实现最大压缩，画质将明显降低</translation>
    </message>
    <message>
        <source>⚙️ Settings updated - Level: %1</source>
        <translation>⚙️ 设置已更新 - 级别：%1</translation>
    </message>
</context>
<context>
    <name>WindowAccess</name>
    <message>
        <source>Drop zone for a video file</source>
        <translation>视频文件拖放区</translation>
    </message>
    <message>
        <source>Drop a video file here, or use Select Video File</source>
        <translation>将视频文件拖放到此处，或使用“选择视频文件”</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>选择视频文件</translation>
    </message>
    <message>
        <source>Opens a file dialog (Ctrl+O)</source>
        <translation>打开文件对话框 (Ctrl+O)</translation>
    </message>
    <message>
        <source>Selected file</source>
        <translation>所选文件</translation>
    </message>
    <message>
        <source>Compression level</source>
        <translation>压缩级别</translation>
    </message>
    <message>
        <source>Fit under a size</source>
        <translation>不超过指定大小</translation>
    </message>
    <message>
        <source>Size limit in MB</source>
        <translation>大小上限 (MB)</translation>
    </message>
    <message>
        <source>Compression progress</source>
        <translation>压缩进度</translation>
    </message>
    <message>
        <source>Cancel compression</source>
        <translation>取消压缩</translation>
    </message>
    <message>
        <source>Stops the running compression (Esc)</source>
        <translation>停止正在进行的压缩 (Esc)</translation>
    </message>
    <message>
        <source>Compression status</source>
        <translation>压缩状态</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation>上传进度</translation>
    </message>
    <message>
        <source>Cancel upload</source>
        <translation>取消上传</translation>
    </message>
    <message>
        <source>Stops the running upload (Esc)</source>
        <translation>停止正在进行的上传 (Esc)</translation>
    </message>
    <message>
        <source>Upload status</source>
        <translation>上传状态</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>压缩</translation>
    </message>
    <message>
        <source>Compresses the selected video (Ctrl+Return)</source>
        <translation>压缩所选视频 (Ctrl+Return)</translation>
    </message>
    <message>
        <source>Upload to server</source>
        <translation>上传到服务器</translation>
    </message>
    <message>
        <source>Sends the compressed video to the server set in Settings (Ctrl+U)</source>
        <translation>将压缩后的视频发送到“设置”中指定的服务器 (Ctrl+U)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Compression level, server address and token (Ctrl+,)</source>
        <translation>压缩级别、服务器地址和令牌 (Ctrl+,)</translation>
    </message>
    <message>
        <source>Upload history</source>
        <translation>上传历史记录</translation>
    </message>
    <message>
        <source>Upload each result</source>
        <translation>逐个上传结果</translation>
    </message>
    <message>
        <source>Queue of videos</source>
        <translation>视频队列</translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>活动日志</translation>
    </message>
    <message>
        <source>What the compressor and the upload have done, newest line last</source>
        <translation>压缩器和上传所执行的操作，最新的一行在最后</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Encodes a few seconds and shows them beside the original</source>
        <translation>编码几秒钟并与原始视频并排显示</translation>
    </message>
    <message>
        <source>Size limit presets</source>
        <translation>大小上限预设</translation>
    </message>
    <message>
        <source>Keep only a part</source>
        <translation>只保留一部分</translation>
    </message>
    <message>
        <source>Start of the part to keep</source>
        <translation>要保留部分的开始</translation>
    </message>
    <message>
        <source>End of the part to keep</source>
        <translation>要保留部分的结束</translation>
    </message>
</context>
<context>
    <name>WindowMain</name>
    <message>
        <source>A headless run is compressing videos and owns the queue. Open the window again when it has finished.</source>
        <translation>无窗口运行正在压缩视频并占用着队列。请在其结束后再打开窗口。</translation>
    </message>
</context>
<context>
    <name>WindowState</name>
    <message>
        <source>⚙️ Compression Level: %1 (next job)</source>
        <translation>⚙️ 压缩级别：%1（下一个任务）</translation>
    </message>
    <message>
        <source>⚙️ Compression Level: %1</source>
        <translation>⚙️ 压缩级别：%1</translation>
    </message>
    <message>
        <source>Sends %1</source>
        <translation>将发送 %1</translation>
    </message>
    <message>
        <source>Sends %1 (from %2)</source>
        <translation>将发送 %1（来自 %2）</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>发往：%1</translation>
    </message>
</context>
</TS>
