<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AppSession</name>
    <message>
        <source>⚠️ The token could not be moved out of the settings file: %1</source>
        <translation>⚠️ トークンを設定ファイルから移動できませんでした: %1</translation>
    </message>
    <message>
        <source>⚠️ The upload history could not be saved: %1</source>
        <translation>⚠️ アップロード履歴を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>❌ Error saving settings: %1</source>
        <translation>❌ 設定の保存中にエラーが発生しました: %1</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 left</source>
        <translation>残り %1</translation>
    </message>
    <message>
        <source>--%1 needs --headless</source>
        <translation>--%1 には --headless が必要です</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 が複数回指定されています</translation>
    </message>
    <message>
        <source>Unknown level &apos;%1&apos;: choose extreme, ultra_fast, fast or balanced</source>
        <translation>不明なレベル &apos;%1&apos;: extreme、ultra_fast、fast、balanced のいずれかを選んでください</translation>
    </message>
    <message>
        <source>--fit-under takes a size in MB from 0.1 to 100000, not &apos;%1&apos;</source>
        <translation>--fit-under には 0.1 から 100000 までの MB 単位のサイズを指定します (&apos;%1&apos; ではありません)</translation>
    </message>
    <message>
        <source>--keep takes FROM-TO as m:ss.s-m:ss.s, not &apos;%1&apos;</source>
        <translation>--keep には FROM-TO を m:ss.s-m:ss.s の形式で指定します (&apos;%1&apos; ではありません)</translation>
    </message>
    <message>
        <source>--keep: the end (%1) must come after the start (%2)</source>
        <translation>--keep: 終了位置 (%1) は開始位置 (%2) より後でなければなりません</translation>
    </message>
    <message>
        <source>--destination needs --upload</source>
        <translation>--destination には --upload が必要です</translation>
    </message>
    <message>
        <source>--destination needs a destination&apos;s name</source>
        <translation>--destination には送信先の名前が必要です</translation>
    </message>
    <message>
        <source>--output-dir needs a folder</source>
        <translation>--output-dir にはフォルダーが必要です</translation>
    </message>
    <message>
        <source>No video given: name at least one FILE or FOLDER</source>
        <translation>動画が指定されていません: FILE または FOLDER を 1 つ以上指定してください</translation>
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
        <translation>使い方: vantor-video-compressor [FILE|FOLDER...]
     vantor-video-compressor --headless [OPTION...] FILE|FOLDER...

--headless なしではウィンドウを開き、各 FILE をドロップと同じように受け取ります。
--headless ありではウィンドウなしで圧縮 (とアップロード) を 1 本ずつ行います。
オプションで指定しない限り、保存済みのレベル、サーバー、送信先を使います。

  --level LEVEL        extreme、ultra_fast、fast、balanced
  --fit-under MB       各結果を MB 未満に収める (1 MB = 1,000,000 バイト)
  --keep FROM-TO       この部分だけを残す。形式は m:ss.s-m:ss.s (FROM- で最後まで)
  --upload             圧縮が終わった結果を毎回アップロードする
  --destination NAME   現在の送信先ではなくそこにアップロードする
  --output-dir DIR     結果を各入力の隣ではなく DIR に書き出す
  --json               動画ごとに 1 行ではなく JSON オブジェクトを 1 つ出力する
  --add-to-window      代わりに、実行中のウィンドウのキューにファイルを渡す
  --help               このテキストを表示する
  --version            バージョンを表示する

標準出力には動画ごとに 1 行、出力パスと、アップロードした場合はタブとリンクが出ます。
進行状況とエラーは標準エラー出力に出ます。
終了ステータス: すべての動画が成功したら 0、いずれかが失敗したら 1、使い方の誤りは 2、
中断されたら 130。
</translation>
    </message>
    <message>
        <source>❌ No destination is named %1</source>
        <translation>❌ %1 という名前の送信先はありません</translation>
    </message>
    <message>
        <source>❌ The output folder %1 does not exist</source>
        <translation>❌ 出力フォルダー %1 は存在しません</translation>
    </message>
    <message>
        <source>⚠️ Skipped 1 file that is not a video</source>
        <translation>⚠️ 動画ではないファイル 1 個をスキップしました</translation>
    </message>
    <message>
        <source>⚠️ Skipped %1 files that are not videos</source>
        <translation>⚠️ 動画ではないファイル %1 個をスキップしました</translation>
    </message>
    <message>
        <source>❌ No videos to compress</source>
        <translation>❌ 圧縮する動画がありません</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>キャンセル済み</translation>
    </message>
    <message>
        <source>❌ No window is running to take the files</source>
        <translation>❌ ファイルを受け取るウィンドウが起動していません</translation>
    </message>
    <message>
        <source>❌ The running window did not take the files: %1</source>
        <translation>❌ 起動中のウィンドウがファイルを受け取りませんでした: %1</translation>
    </message>
    <message>
        <source>Handed the files to the running window</source>
        <translation>ファイルを起動中のウィンドウに渡しました</translation>
    </message>
    <message>
        <source>❌ The window or another headless run owns the queue: --add-to-window hands the files to the window</source>
        <translation>❌ ウィンドウまたは別の --headless 実行がキューを所有しています: --add-to-window でファイルをウィンドウに渡せます</translation>
    </message>
    <message>
        <source>--%1 cannot go with --add-to-window</source>
        <translation>--%1 は --add-to-window と併用できません</translation>
    </message>
    <message>
        <source>❌ A headless run owns the queue and takes no files: run this again when it has finished</source>
        <translation>❌ ウィンドウなしの実行がキューを所有しており、ファイルを受け付けません: 終了後にもう一度実行してください</translation>
    </message>
</context>
<context>
    <name>CompressionPanel</name>
    <message>
        <source>Compression Progress:</source>
        <translation>圧縮の進行状況:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>🔥 COMPRESS (10x+)</source>
        <translation>🔥 圧縮 (10x+)</translation>
    </message>
    <message>
        <source>👁 Preview</source>
        <translation>👁 プレビュー</translation>
    </message>
</context>
<context>
    <name>CompressionReport</name>
    <message>
        <source>📁 Saved in %1</source>
        <translation>📁 保存先: %1</translation>
    </message>
    <message>
        <source>🎉 EXCELLENT! Achieved %1x compression!</source>
        <translation>🎉 素晴らしい！%1x の圧縮を達成しました！</translation>
    </message>
    <message>
        <source>👍 GOOD! Achieved %1x compression!</source>
        <translation>👍 良好！%1x の圧縮を達成しました！</translation>
    </message>
    <message>
        <source>⚠️ Only %1x compression. Try &apos;Extreme&apos; mode for more!</source>
        <translation>⚠️ 圧縮は %1x のみでした。さらに縮めるには「Extreme」モードをお試しください！</translation>
    </message>
    <message>
        <source>✅ Complete! %1 MB → %2 MB (%3x smaller, %4% reduction)</source>
        <translation>✅ 完了！%1 MB → %2 MB (%3x 縮小、%4% 削減)</translation>
    </message>
    <message>
        <source>✅ Compression complete: %1 MB (%2x compression)</source>
        <translation>✅ 圧縮完了: %1 MB (%2x 圧縮)</translation>
    </message>
    <message>
        <source>%1

Original: %2 MB
Compressed: %3 MB
Compression: %4x smaller (%5% reduction)

Saved to: %6

Note: Quality has been reduced for maximum compression.</source>
        <translation>%1

元のサイズ: %2 MB
圧縮後: %3 MB
圧縮率: %4x 縮小 (%5% 削減)

保存先: %6

注意: 最大限に圧縮するため、画質は下がっています。</translation>
    </message>
    <message>
        <source>⚠️ The result is larger than the original (%1 MB → %2 MB); the original is the better file to share</source>
        <translation>⚠️ 結果が元のファイルより大きくなりました (%1 MB → %2 MB)。共有には元のファイルの方が適しています</translation>
    </message>
</context>
<context>
    <name>CompressionWorker</name>
    <message>
        <source>Compression cancelled</source>
        <translation>圧縮をキャンセルしました</translation>
    </message>
    <message>
        <source>Could not determine video duration</source>
        <translation>動画の長さを取得できませんでした</translation>
    </message>
    <message>
        <source>Compression error: %1</source>
        <translation>圧縮エラー: %1</translation>
    </message>
    <message>
        <source>Compression error: unknown failure</source>
        <translation>圧縮エラー: 不明なエラー</translation>
    </message>
    <message>
        <source>Starting EXTREME compression (%1 mode)...</source>
        <translation>極限圧縮を開始しています (%1 モード)...</translation>
    </message>
    <message>
        <source>Compressing...</source>
        <translation>圧縮しています...</translation>
    </message>
    <message>
        <source>Pass 1 of 2: analysing...</source>
        <translation>パス 1/2: 解析しています...</translation>
    </message>
    <message>
        <source>Pass 2 of 2: encoding...</source>
        <translation>パス 2/2: エンコードしています...</translation>
    </message>
    <message>
        <source>Pass 2 again, at a lower bitrate...</source>
        <translation>ビットレートを下げてパス 2 をやり直しています...</translation>
    </message>
    <message>
        <source>Compression error: FFmpeg crashed (%1)</source>
        <translation>圧縮エラー: FFmpeg がクラッシュしました (%1)</translation>
    </message>
    <message>
        <source>FFmpeg error (code %1)</source>
        <translation>FFmpeg エラー (コード %1)</translation>
    </message>
    <message>
        <source>🎨 HDR source (%1): converted to SDR</source>
        <translation>🎨 HDRソース (%1): SDRに変換しました</translation>
    </message>
    <message>
        <source>🎨 HDR source (%1): this FFmpeg cannot tone-map (no zscale or tonemap filter), so it is encoded as SDR with flat colours</source>
        <translation>🎨 HDRソース (%1): このFFmpegはトーンマッピングできません（zscale・tonemapフィルターなし）。色の薄いSDRとしてエンコードします</translation>
    </message>
    <message>
        <source>Copying the streams...</source>
        <translation>ストリームをコピーしています...</translation>
    </message>
    <message>
        <source>Pass 2 again, to use the room...</source>
        <translation>空きを使うためにパス 2 をやり直しています...</translation>
    </message>
    <message>
        <source>📊 Redone at %1 kbit/s to use the room</source>
        <translation>📊 空きを使うため %1 kbit/s でやり直しました</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Show in Folder</source>
        <translation>フォルダーに表示</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>リンクをコピー</translation>
    </message>
</context>
<context>
    <name>DestinationCatalog</name>
    <message>
        <source>A credential of %1 is kept for this session only: %2</source>
        <translation>%1 の資格情報はこのセッションの間だけ保持されます: %2</translation>
    </message>
    <message>
        <source>A credential could not be removed: %1</source>
        <translation>資格情報を削除できませんでした: %1</translation>
    </message>
    <message>
        <source>The destination is no longer there</source>
        <translation>この送信先はもう存在しません</translation>
    </message>
    <message>
        <source>The credential store holds no value for %1</source>
        <translation>資格情報ストアに %1 の値がありません</translation>
    </message>
    <message>
        <source>The credential store did not give %1: %2</source>
        <translation>資格情報ストアから %1 を取得できませんでした: %2</translation>
    </message>
    <message>
        <source>not a valid destination</source>
        <translation>有効な送信先ではありません</translation>
    </message>
    <message>
        <source>no destination named</source>
        <translation>送信先が指定されていません</translation>
    </message>
    <message>
        <source>it is damaged or from a newer version</source>
        <translation>壊れているか、新しいバージョンのものです</translation>
    </message>
    <message>
        <source>its file is missing</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>Destination %1 could not be read: %2</source>
        <translation>送信先 %1 を読み込めませんでした: %2</translation>
    </message>
    <message>
        <source>The credential store did not answer within %1 s</source>
        <translation>資格情報ストアが %1 秒以内に応答しませんでした</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>キャンセルされました</translation>
    </message>
</context>
<context>
    <name>DestinationChooser</name>
    <message>
        <source>Import…</source>
        <translation>インポート…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Your server (address and token below)</source>
        <translation>自分のサーバー（アドレスとトークンは下で指定）</translation>
    </message>
    <message>
        <source>Import Custom Uploader</source>
        <translation>カスタムアップローダーのインポート</translation>
    </message>
    <message>
        <source>Custom uploader (*.sxcu);;All Files (*)</source>
        <translation>カスタムアップローダー (*.sxcu);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Destination Not Added</source>
        <translation>送信先を追加できませんでした</translation>
    </message>
    <message>
        <source>%1 was not added: %2</source>
        <translation>%1 は追加されませんでした: %2</translation>
    </message>
    <message>
        <source>%1 (cannot be read)</source>
        <translation>%1（読み込めません）</translation>
    </message>
    <message>
        <source>%1 sends these values with every upload: %2. Keep them in the credential store, or as they are in the destination file?</source>
        <translation>%1 はアップロードのたびに次の値を送信します: %2。資格情報ストアに保存しますか、それとも送信先ファイルにそのまま保存しますか?</translation>
    </message>
    <message>
        <source>Values named like keys, tokens or passwords go to the credential store either way.</source>
        <translation>キー、トークン、パスワードのような名前の値は、どちらの場合も資格情報ストアに保存されます。</translation>
    </message>
    <message>
        <source>Credential Store</source>
        <translation>資格情報ストア</translation>
    </message>
    <message>
        <source>Destination File</source>
        <translation>送信先ファイル</translation>
    </message>
</context>
<context>
    <name>DestinationQuestion</name>
    <message>
        <source>Upload to %1 (%2) from now on?</source>
        <translation>今後は %1 (%2) にアップロードしますか?</translation>
    </message>
    <message>
        <source>New Destination</source>
        <translation>新しい送信先</translation>
    </message>
    <message>
        <source>Upload There</source>
        <translation>そこにアップロード</translation>
    </message>
    <message>
        <source>Keep the Current One</source>
        <translation>現在のものを使う</translation>
    </message>
</context>
<context>
    <name>FileEstimate</name>
    <message>
        <source>Selected: %1
Size: %2 MB → Estimated: ~%3 MB (%4x compression)</source>
        <translation>選択: %1
サイズ: %2 MB → 推定: 約 %3 MB (%4x 圧縮)</translation>
    </message>
    <message>
        <source>📁 Loaded: %1 (%2 MB)</source>
        <translation>📁 読み込み: %1 (%2 MB)</translation>
    </message>
    <message>
        <source>📊 Target: ~%1 MB (%2x compression)</source>
        <translation>📊 目標: 約 %1 MB (%2x 圧縮)</translation>
    </message>
    <message>
        <source>📊 Target: under %1 MB (1 MB = 1,000,000 bytes)</source>
        <translation>📊 目標: %1 MB 未満 (1 MB = 1,000,000 バイト)</translation>
    </message>
    <message>
        <source>Selected: %1
Size: %2 MB → Target: under %3 MB</source>
        <translation>選択: %1
サイズ: %2 MB → 目標: %3 MB 未満</translation>
    </message>
    <message>
        <source>Selected: %1
Size: %2 MB → %3</source>
        <translation>選択: %1
サイズ: %2 MB → %3</translation>
    </message>
</context>
<context>
    <name>FitPresets</name>
    <message>
        <source>no list of presets</source>
        <translation>プリセットの一覧がありません</translation>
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
        <translation>%1 分</translation>
    </message>
    <message>
        <source>A %1 video cannot fit under %2 MB; it needs at least %3 MB</source>
        <translation>%1の動画は %2 MB 以下に収まりません。少なくとも %3 MB が必要です</translation>
    </message>
    <message>
        <source>Could not fit under %1 MB: the closest result was %2 MB</source>
        <translation>%1 MB 以下に収められませんでした。最も近い結果は %2 MB でした</translation>
    </message>
    <message>
        <source>%1 MB, under the %2 MB limit</source>
        <translation>%1 MB、上限 %2 MB 以下</translation>
    </message>
    <message>
        <source>%1 bytes, under the limit of %2</source>
        <translation>%1 バイト（上限 %2 未満）</translation>
    </message>
    <message>
        <source>✅ Fits under %1 MB</source>
        <translation>✅ %1 MB 未満に収まりました</translation>
    </message>
    <message>
        <source>The part to keep is empty: its end must come after its start</source>
        <translation>残す範囲が空です。終了は開始より後にしてください</translation>
    </message>
    <message>
        <source>The part to keep lies outside the video, which is %1 long</source>
        <translation>残す範囲が動画の外にあります（動画の長さは %1）</translation>
    </message>
    <message>
        <source>…or keep the first %1 — Keep that part?</source>
        <translation>…または最初の %1 を残せます — その部分を残しますか？</translation>
    </message>
    <message>
        <source>Cannot fit under %1 MB (needs at least %2 MB)</source>
        <translation>%1 MB 未満には収まりません（最低 %2 MB 必要）</translation>
    </message>
</context>
<context>
    <name>FitUnderRow</name>
    <message>
        <source>Fit under</source>
        <translation>サイズ上限</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>The compressed file will be smaller than this. 1 MB here is 1,000,000 bytes, the smaller reading, so a result under the limit fits it however the limit is meant.</source>
        <translation>圧縮後のファイルはこのサイズ未満になります。ここでの 1 MB は 1,000,000 バイト（小さい方の解釈）なので、上限がどちらの意味であっても、上限未満の結果は必ず収まります。</translation>
    </message>
    <message>
        <source>Sets the limit of a place you send video to</source>
        <translation>動画を送る先の上限を設定します</translation>
    </message>
    <message>
        <source>For…</source>
        <translation>送り先…</translation>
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
        <translation>アップロード履歴</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>送信先</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation>ブラウザーで開く</translation>
    </message>
    <message>
        <source>Delete from Server…</source>
        <translation>サーバーから削除…</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>履歴を消去</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>(no link)</source>
        <translation>(リンクなし)</translation>
    </message>
    <message>
        <source>Delete from Server</source>
        <translation>サーバーから削除</translation>
    </message>
    <message>
        <source>Open the deletion link of %1 on %2? The server may delete the file at once.</source>
        <translation>%2 にある %1 の削除リンクを開きますか？サーバーがすぐにファイルを削除する場合があります。</translation>
    </message>
    <message>
        <source>Open Deletion Link</source>
        <translation>削除リンクを開く</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Remove every upload from the history? The uploaded files stay on the servers.</source>
        <translation>すべてのアップロードを履歴から削除しますか？アップロード済みのファイルはサーバーに残ります。</translation>
    </message>
    <message>
        <source>The history could not be cleared: %1</source>
        <translation>履歴を消去できませんでした: %1</translation>
    </message>
    <message>
        <source>Deletion Link</source>
        <translation>削除リンク</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(なし)</translation>
    </message>
</context>
<context>
    <name>IntakePanel</name>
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
        <source>Video Files (%1)</source>
        <translation>動画ファイル (%1)</translation>
    </message>
    <message>
        <source>All Files (%1)</source>
        <translation>すべてのファイル (%1)</translation>
    </message>
    <message>
        <source>⚠️ Destination not added (%1): %2</source>
        <translation>⚠️ 送信先は追加されませんでした (%1): %2</translation>
    </message>
    <message>
        <source>🔌 Destination added: %1</source>
        <translation>🔌 送信先を追加しました: %1</translation>
    </message>
</context>
<context>
    <name>JobRunner</name>
    <message>
        <source>Show in Folder</source>
        <translation>フォルダーに表示</translation>
    </message>
    <message>
        <source>Choose Another Folder…</source>
        <translation>別のフォルダーを選択…</translation>
    </message>
    <message>
        <source>it failed</source>
        <translation>失敗しました</translation>
    </message>
    <message>
        <source>Nothing was sent: the token could not be read from the credential store (%1). Enter it again in Settings, or confirm Settings with the field empty to send none.</source>
        <translation>何も送信されませんでした: 資格情報ストアからトークンを読み取れませんでした (%1)。設定でもう一度入力するか、トークンを送信しない場合は欄を空にしたまま設定を確定してください。</translation>
    </message>
    <message>
        <source>Cannot Write the Output</source>
        <translation>出力を書き込めません</translation>
    </message>
    <message>
        <source>FFmpeg Not Found</source>
        <translation>FFmpeg が見つかりません</translation>
    </message>
    <message>
        <source>FFmpeg binary not found. Please ensure ffmpeg is in the same directory as this app or in your system PATH.

Download FFmpeg from: https://ffmpeg.org/download.html</source>
        <translation>FFmpeg の実行ファイルが見つかりません。ffmpeg がこのアプリと同じフォルダーか、システムの PATH にあることを確認してください。

FFmpeg のダウンロード: https://ffmpeg.org/download.html</translation>
    </message>
    <message>
        <source>No Server URL</source>
        <translation>サーバーURLがありません</translation>
    </message>
    <message>
        <source>Please configure the server URL in Settings before uploading.</source>
        <translation>アップロードする前に、設定でサーバーURLを設定してください。</translation>
    </message>
    <message>
        <source>🔥 Compressing %1 (%2 of %3)</source>
        <translation>🔥 %1 を圧縮しています (%2/%3)</translation>
    </message>
    <message>
        <source>🔥 Starting EXTREME compression - %1 mode...</source>
        <translation>🔥 極限圧縮を開始しています - %1 モード...</translation>
    </message>
    <message>
        <source>⚠️ This will significantly reduce quality for maximum compression!</source>
        <translation>⚠️ 最大限に圧縮するため、画質が大きく下がります！</translation>
    </message>
    <message>
        <source>📊 Target: under %1 MB, in two passes</source>
        <translation>📊 目標: %1 MB 未満、2 パスで圧縮</translation>
    </message>
    <message>
        <source>✅ %1 already fits under %2 MB; the %3 level&apos;s result is kept only if it fits too</source>
        <translation>✅ %1 はすでに %2 MB 以下です。%3 レベルの結果は、それも収まる場合にのみ保持されます</translation>
    </message>
    <message>
        <source>✅ Compression complete: %1 → %2 MB (%3x compression)</source>
        <translation>✅ 圧縮完了: %1 → %2 MB (%3x 圧縮)</translation>
    </message>
    <message>
        <source>Compression Complete!</source>
        <translation>圧縮完了！</translation>
    </message>
    <message>
        <source>❌ Error: %1</source>
        <translation>❌ エラー: %1</translation>
    </message>
    <message>
        <source>❌ Compression error: %1</source>
        <translation>❌ 圧縮エラー: %1</translation>
    </message>
    <message>
        <source>❌ Compression error: %1: %2</source>
        <translation>❌ 圧縮エラー: %1: %2</translation>
    </message>
    <message>
        <source>Compression Error</source>
        <translation>圧縮エラー</translation>
    </message>
    <message>
        <source>❌ FFmpeg: %1</source>
        <translation>❌ FFmpeg: %1</translation>
    </message>
    <message>
        <source>Compression cancelled</source>
        <translation>圧縮をキャンセルしました</translation>
    </message>
    <message>
        <source>⚠️ Compression cancelled</source>
        <translation>⚠️ 圧縮をキャンセルしました</translation>
    </message>
    <message>
        <source>⚠️ Compression cancelled: %1</source>
        <translation>⚠️ 圧縮をキャンセルしました: %1</translation>
    </message>
    <message>
        <source>Waiting for the credential store…</source>
        <translation>資格情報ストアを待っています…</translation>
    </message>
    <message>
        <source>Upload error: %1</source>
        <translation>アップロードエラー: %1</translation>
    </message>
    <message>
        <source>📤 Sending: %1 (%2 MB)</source>
        <translation>📤 送信: %1 (%2 MB)</translation>
    </message>
    <message>
        <source>📤 Sending: %1 (%2 MB) (from %3)</source>
        <translation>📤 送信: %1 (%2 MB) (元: %3)</translation>
    </message>
    <message>
        <source>⚠️ The token is sent unencrypted: use an https:// address</source>
        <translation>⚠️ トークンが暗号化されずに送信されます。https:// のアドレスを使用してください</translation>
    </message>
    <message>
        <source>☁️ Uploading %1 to %2...</source>
        <translation>☁️ %1 を %2 にアップロードしています...</translation>
    </message>
    <message>
        <source>☁️ Starting upload to %1 (%2)...</source>
        <translation>☁️ %1 (%2) へのアップロードを開始しています...</translation>
    </message>
    <message>
        <source>☁️ Starting upload to %1...</source>
        <translation>☁️ %1 へのアップロードを開始しています...</translation>
    </message>
    <message>
        <source>Upload Complete! 🎉</source>
        <translation>アップロード完了！🎉</translation>
    </message>
    <message>
        <source>✅ %1: %2</source>
        <translation>✅ %1: %2</translation>
    </message>
    <message>
        <source>🔗 Link: %1</source>
        <translation>🔗 リンク: %1</translation>
    </message>
    <message>
        <source>Link copied: %1</source>
        <translation>リンクをコピーしました: %1</translation>
    </message>
    <message>
        <source>❌ Upload error: %1</source>
        <translation>❌ アップロードエラー: %1</translation>
    </message>
    <message>
        <source>❌ Upload error: %1: %2</source>
        <translation>❌ アップロードエラー: %1: %2</translation>
    </message>
    <message>
        <source>Upload Error</source>
        <translation>アップロードエラー</translation>
    </message>
    <message>
        <source>Upload cancelled</source>
        <translation>アップロードをキャンセルしました</translation>
    </message>
    <message>
        <source>⚠️ Upload cancelled</source>
        <translation>⚠️ アップロードをキャンセルしました</translation>
    </message>
    <message>
        <source>⚠️ Upload cancelled: %1</source>
        <translation>⚠️ アップロードをキャンセルしました: %1</translation>
    </message>
    <message>
        <source>Keep That Part</source>
        <translation>その部分を残す</translation>
    </message>
    <message>
        <source>Use %1 MB</source>
        <translation>%1 MB にする</translation>
    </message>
    <message>
        <source>⚠️ %1 was not made from %2 and is kept: the new one is saved as %3</source>
        <translation>⚠️ %1 は %2 から作成されたものではないため残します。新しいファイルは %3 として保存します</translation>
    </message>
    <message>
        <source>⚠️ The credentials of %1 are sent unencrypted: use an https:// address</source>
        <translation>⚠️ %1 の資格情報は暗号化されずに送信されます: https:// のアドレスを使ってください</translation>
    </message>
    <message>
        <source>Uploading to %1…</source>
        <translation>%1 にアップロード中…</translation>
    </message>
    <message>
        <source>Sent: %1</source>
        <translation>送信済み: %1</translation>
    </message>
    <message>
        <source>Sent: %1 (from %2)</source>
        <translation>送信済み: %1（%2 から作成）</translation>
    </message>
</context>
<context>
    <name>KeepRow</name>
    <message>
        <source>Keep</source>
        <translation>残す範囲</translation>
    </message>
    <message>
        <source>Compress only this part of the video, from a start to an end (m:ss.s)</source>
        <translation>動画のこの部分だけを圧縮します（開始から終了まで、m:ss.s）</translation>
    </message>
    <message>
        <source>Start, m:ss.s</source>
        <translation>開始（m:ss.s）</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>Placeholder of the end field: left empty, the part runs to the video&apos;s end.</extracomment>
        <translation>最後</translation>
    </message>
    <message>
        <source>End, m:ss.s; empty for the end of the video</source>
        <translation>終了（m:ss.s）。空欄なら動画の最後まで</translation>
    </message>
</context>
<context>
    <name>LogPanel</name>
    <message>
        <source>Activity Log:</source>
        <translation>アクティビティログ:</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>No Server URL</source>
        <translation>サーバーURLがありません</translation>
    </message>
    <message>
        <source>Please configure the server URL in Settings before uploading.</source>
        <translation>アップロードする前に、設定でサーバーURLを設定してください。</translation>
    </message>
</context>
<context>
    <name>OutputFolderCheck</name>
    <message>
        <source>The folder %1 is read-only</source>
        <translation>フォルダー %1 は読み取り専用です</translation>
    </message>
    <message>
        <source>Not enough space in %1: %2 MB free, about %3 MB needed</source>
        <translation>%1 の空き容量が足りません: 空き %2 MB、必要な容量 約 %3 MB</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>元の映像</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Expected size: %1 MB (±%2 %)</source>
        <translation>予想サイズ: %1 MB (±%2 %)</translation>
    </message>
    <message>
        <source>Quality: SSIM %1 — %2</source>
        <translation>画質: SSIM %1 — %2</translation>
    </message>
    <message>
        <source>The whole video takes about %1 to compress</source>
        <translation>動画全体の圧縮には約 %1 かかります</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>🔥 Compress</source>
        <translation>🔥 圧縮</translation>
    </message>
    <message>
        <source>Frame %1 of %2 (← → to step)</source>
        <translation>フレーム %1 / %2（← → で移動）</translation>
    </message>
</context>
<context>
    <name>PreviewLauncher</name>
    <message>
        <source>Encoding a sample...</source>
        <translation>サンプルをエンコード中...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>プレビューに失敗しました</translation>
    </message>
</context>
<context>
    <name>PreviewPlan</name>
    <message>
        <source>nearly identical</source>
        <translation>ほぼ同一</translation>
    </message>
    <message>
        <source>good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>visibly softer</source>
        <translation>目に見えてぼやける</translation>
    </message>
    <message>
        <source>heavily degraded</source>
        <translation>大きく劣化</translation>
    </message>
</context>
<context>
    <name>PreviewWorker</name>
    <message>
        <source>Preview cancelled</source>
        <translation>プレビューをキャンセルしました</translation>
    </message>
    <message>
        <source>Preview error: %1</source>
        <translation>プレビューエラー: %1</translation>
    </message>
    <message>
        <source>FFmpeg error (code %1)</source>
        <translation>FFmpeg エラー (コード %1)</translation>
    </message>
    <message>
        <source>Could not determine video duration</source>
        <translation>動画の長さを取得できませんでした</translation>
    </message>
    <message>
        <source>Encoding a sample...</source>
        <translation>サンプルをエンコード中...</translation>
    </message>
    <message>
        <source>Preview error: the sample has no picture</source>
        <translation>プレビューエラー: サンプルに映像がありません</translation>
    </message>
    <message>
        <source>Comparing with the original...</source>
        <translation>元の映像と比較中...</translation>
    </message>
    <message>
        <source>Preview error: the sample could not be compared</source>
        <translation>プレビューエラー: サンプルを比較できませんでした</translation>
    </message>
    <message>
        <source>Preview error: unknown failure</source>
        <translation>プレビューエラー: 不明なエラー</translation>
    </message>
</context>
<context>
    <name>QualityWorker</name>
    <message>
        <source>🎯 Quality: SSIM %1 (%2), PSNR %3 dB</source>
        <translation>🎯 画質: SSIM %1（%2）、PSNR %3 dB</translation>
    </message>
    <message>
        <source>The result could not be read</source>
        <translation>結果を読み取れませんでした</translation>
    </message>
    <message>
        <source>The source has no keyframes to compare</source>
        <translation>元の動画に比較できるキーフレームがありません</translation>
    </message>
    <message>
        <source>FFmpeg error (code %1)</source>
        <translation>FFmpeg エラー (コード %1)</translation>
    </message>
    <message>
        <source>FFmpeg gave no quality figures</source>
        <translation>FFmpeg が画質の数値を出しませんでした</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>不明なエラー</translation>
    </message>
</context>
<context>
    <name>QueueController</name>
    <message>
        <source>❌ Error saving the queue&apos;s options: %1</source>
        <translation>❌ キューのオプションの保存中にエラーが発生しました: %1</translation>
    </message>
    <message>
        <source>⚠️ Skipped 1 file that is not a video</source>
        <translation>⚠️ 動画ではないファイル 1 個をスキップしました</translation>
    </message>
    <message>
        <source>⚠️ Skipped %1 files that are not videos</source>
        <translation>⚠️ 動画ではないファイル %1 個をスキップしました</translation>
    </message>
    <message>
        <source>⚠️ %1 shares its name with another video: it is saved as %2</source>
        <translation>⚠️ %1 は別の動画と同じ名前のため、%2 として保存されます</translation>
    </message>
    <message>
        <source>⚠️ Skipped 1 video already in the queue</source>
        <translation>⚠️ すでにキューにある動画 1 本をスキップしました</translation>
    </message>
    <message>
        <source>⚠️ Skipped %1 videos already in the queue</source>
        <translation>⚠️ すでにキューにある動画 %1 本をスキップしました</translation>
    </message>
    <message>
        <source>📁 Queued 1 video (%1 MB)</source>
        <translation>📁 動画 1 本をキューに追加しました (%1 MB)</translation>
    </message>
    <message>
        <source>📁 Queued %1 videos (%2 MB)</source>
        <translation>📁 動画 %1 本をキューに追加しました (%2 MB)</translation>
    </message>
    <message>
        <source>⚠️ The saved queue could not be read (%1); it was set aside as %2.bad</source>
        <translation>⚠️ 保存されたキューを読み込めませんでした (%1)。%2.bad として退避しました</translation>
    </message>
    <message>
        <source>Resume the 1 video left from last time?</source>
        <translation>前回残った動画 1 本の処理を再開しますか？</translation>
    </message>
    <message>
        <source>Resume the %1 videos left from last time?</source>
        <translation>前回残った動画 %1 本の処理を再開しますか？</translation>
    </message>
    <message>
        <source>Resume Queue</source>
        <translation>キューの再開</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>📁 Resuming 1 video left from last time</source>
        <translation>📁 前回残った動画 1 本の処理を再開しています</translation>
    </message>
    <message>
        <source>📁 Resuming %1 videos left from last time</source>
        <translation>📁 前回残った動画 %1 本の処理を再開しています</translation>
    </message>
    <message>
        <source>🔥 Starting EXTREME compression - %1 mode...</source>
        <translation>🔥 極限圧縮を開始しています - %1 モード...</translation>
    </message>
    <message>
        <source>⚠️ This will significantly reduce quality for maximum compression!</source>
        <translation>⚠️ 最大限に圧縮するため、画質が大きく下がります！</translation>
    </message>
    <message>
        <source>✅ Queue finished: %1</source>
        <translation>✅ キューが完了しました: %1</translation>
    </message>
    <message>
        <source>Queue Finished</source>
        <translation>キュー完了</translation>
    </message>
    <message>
        <source>❌ Error saving the queue: %1</source>
        <translation>❌ キューの保存中にエラーが発生しました: %1</translation>
    </message>
    <message>
        <source>⚠️ No videos in %1</source>
        <translation>⚠️ %1 に動画がありません</translation>
    </message>
    <message>
        <source>⚠️ %1 was not made from %2 and is kept: the new one is saved as %3</source>
        <translation>⚠️ %1 は %2 から作成されたものではないため残します。新しいファイルは %3 として保存します</translation>
    </message>
    <message>
        <source>⚠️ Upload of %1 %2</source>
        <translation>⚠️ %1 のアップロード: %2</translation>
    </message>
    <message>
        <source>📁 The finished queue of 1 video was replaced by the new one</source>
        <translation>📁 完了したキュー (動画 1 本) を新しいキューに置き換えました</translation>
    </message>
    <message>
        <source>📁 The finished queue of %1 videos was replaced by the new one</source>
        <translation>📁 完了したキュー (動画 %1 本) を新しいキューに置き換えました</translation>
    </message>
    <message>
        <source>📋 Link copied: %1</source>
        <translation>📋 リンクをコピーしました: %1</translation>
    </message>
    <message>
        <source>⚠️ Queue finished: %1</source>
        <translation>⚠️ キュー終了: %1</translation>
    </message>
</context>
<context>
    <name>QueueFile</name>
    <message>
        <source>an item is not an object</source>
        <translation>項目がオブジェクトではありません</translation>
    </message>
    <message>
        <source>an item lacks its input or output path</source>
        <translation>項目に入力または出力のパスがありません</translation>
    </message>
    <message>
        <source>an item has an unknown state</source>
        <translation>項目の状態が不明です</translation>
    </message>
    <message>
        <source>an item has an invalid size or ratio</source>
        <translation>項目のサイズまたは圧縮率が無効です</translation>
    </message>
    <message>
        <source>no item list</source>
        <translation>項目のリストがありません</translation>
    </message>
    <message>
        <source>%1; the earlier queue file was removed, so finished videos are not offered again</source>
        <translation>%1。完了した動画が再び提示されないよう、以前のキューファイルを削除しました</translation>
    </message>
    <message>
        <source>%1; it could not be moved to %2</source>
        <translation>%1。%2 に移動できませんでした</translation>
    </message>
</context>
<context>
    <name>QueueItem</name>
    <message>
        <source>waiting</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>compressing %1 %</source>
        <translation>圧縮中 %1 %</translation>
    </message>
    <message>
        <source>compressed → %1x</source>
        <translation>圧縮済み → %1x</translation>
    </message>
    <message>
        <source>compressed → %1x · uploading %2 %</source>
        <translation>圧縮済み → %1x · アップロード中 %2 %</translation>
    </message>
    <message>
        <source>compressed → %1x · uploaded</source>
        <translation>圧縮済み → %1x · アップロード済み</translation>
    </message>
    <message>
        <source>compressed → %1x · uploaded: %2</source>
        <translation>圧縮済み → %1x · アップロード済み: %2</translation>
    </message>
    <message>
        <source>compressed → %1x · upload failed: %2</source>
        <translation>圧縮済み → %1x · アップロード失敗: %2</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>失敗: %1</translation>
    </message>
    <message>
        <source>compressed → %1x · upload cancelled</source>
        <translation>圧縮済み → %1x · アップロードをキャンセル</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>キャンセル済み</translation>
    </message>
    <message>
        <source>%1 · %2 MB · %3</source>
        <translation>%1 · %2 MB · %3</translation>
    </message>
    <message>
        <source>interrupted — it may already be on the server</source>
        <translation>中断されました — すでにサーバーにある可能性があります</translation>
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
        <translation>圧縮後に順次アップロード</translation>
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
        <translation>%1/%2 · 残り %3</translation>
    </message>
    <message>
        <source>%1 compressed, %2 uploaded, %3 failed, %4 cancelled</source>
        <translation>圧縮 %1 件、アップロード %2 件、失敗 %3 件、キャンセル %4 件</translation>
    </message>
    <message>
        <source>%1 compressed, %2 uploaded, %3 failed</source>
        <translation>圧縮 %1 件、アップロード %2 件、失敗 %3 件</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 ほか %2 本</translation>
    </message>
</context>
<context>
    <name>QueueView</name>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>フォルダーに表示</translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>完了した項目を消去</translation>
    </message>
    <message>
        <source>Columns of the queue</source>
        <translation>キューの列</translation>
    </message>
</context>
<context>
    <name>QuitGuard</name>
    <message>
        <source>A compression is still running. Stop it and quit?</source>
        <translation>圧縮がまだ実行中です。停止して終了しますか？</translation>
    </message>
    <message>
        <source>An upload is still running. Stop it and quit?</source>
        <translation>アップロードがまだ実行中です。停止して終了しますか？</translation>
    </message>
    <message>
        <source>The queue is still running, with 1 video left. Stop it and quit?</source>
        <translation>キューがまだ実行中で、動画が 1 本残っています。停止して終了しますか？</translation>
    </message>
    <message>
        <source>The queue is still running, with %1 videos left. Stop it and quit?</source>
        <translation>キューがまだ実行中で、動画が %1 本残っています。停止して終了しますか？</translation>
    </message>
    <message>
        <source>Job Running</source>
        <translation>ジョブを実行中</translation>
    </message>
    <message>
        <source>Stop and Quit</source>
        <translation>停止して終了</translation>
    </message>
    <message>
        <source>Keep Working</source>
        <translation>作業を続ける</translation>
    </message>
</context>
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
    <message>
        <source>🔥 EXTREME: 240p, 15fps, mono audio - Maximum compression (15-20x)
⚡ Ultra Fast: 270p, 20fps - Very high compression (10-15x)
🚀 Fast: 360p, 24fps - High compression (8-12x)
⚖️ Balanced: 480p, 25fps - Good compression (6-10x)

Note: Lower quality = smaller file size</source>
        <translation>🔥 EXTREME: 240p、15fps、モノラル音声 - 最大圧縮 (15-20x)
⚡ Ultra Fast: 270p、20fps - 非常に高い圧縮 (10-15x)
🚀 Fast: 360p、24fps - 高い圧縮 (8-12x)
⚖️ Balanced: 480p、25fps - 十分な圧縮 (6-10x)

注意: 画質が低いほどファイルは小さくなります</translation>
    </message>
    <message>
        <source>Token not loaded: the credential store could not be read</source>
        <translation>トークンを読み込めませんでした: 資格情報ストアを読み取れません</translation>
    </message>
    <message>
        <source>Token not loaded yet: waiting for the credential store…</source>
        <translation>トークンはまだ読み込まれていません: 資格情報ストアを待っています…</translation>
    </message>
    <message>
        <source>Uploads go to %1. The address and token below are kept for when you choose your server again.</source>
        <translation>アップロード先は %1 です。下のアドレスとトークンは、自分のサーバーを再び選んだときのために保持されます。</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>サーバーURL</translation>
    </message>
    <message>
        <source>Use http://%1?</source>
        <translation>http://%1 を使用しますか？</translation>
    </message>
    <message>
        <source>Use http://</source>
        <translation>http:// を使用</translation>
    </message>
    <message>
        <source>Edit Address</source>
        <translation>アドレスを編集</translation>
    </message>
</context>
<context>
    <name>SettingsFlow</name>
    <message>
        <source>🔌 Destination added: %1</source>
        <translation>🔌 送信先を追加しました: %1</translation>
    </message>
</context>
<context>
    <name>SettingsJson</name>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>フォルダー %1 は存在しません</translation>
    </message>
</context>
<context>
    <name>ShowInFolder</name>
    <message>
        <source>Show in Folder</source>
        <translation>フォルダーに表示</translation>
    </message>
    <message>
        <source>No file manager could be opened. %1 is in this folder:
%2</source>
        <translation>ファイルマネージャーを開けませんでした。%1 はこのフォルダーにあります:
%2</translation>
    </message>
</context>
<context>
    <name>SingleVideoFlow</name>
    <message>
        <source>❌ Error: File does not exist</source>
        <translation>❌ エラー: ファイルが存在しません</translation>
    </message>
    <message>
        <source>Job Running</source>
        <translation>ジョブを実行中</translation>
    </message>
    <message>
        <source>A job is still running. Please wait until it has finished.</source>
        <translation>ジョブがまだ実行中です。終了するまでお待ちください。</translation>
    </message>
    <message>
        <source>Compression Running</source>
        <translation>圧縮を実行中</translation>
    </message>
    <message>
        <source>A compression is already running. Please wait until it has finished.</source>
        <translation>圧縮がすでに実行中です。終了するまでお待ちください。</translation>
    </message>
    <message>
        <source>Upload Running</source>
        <translation>アップロードを実行中</translation>
    </message>
    <message>
        <source>This video&apos;s compressed file is being uploaded. Please wait until the upload has finished.</source>
        <translation>この動画の圧縮ファイルをアップロード中です。アップロードが終了するまでお待ちください。</translation>
    </message>
    <message>
        <source>No File</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <source>Please compress a video first.</source>
        <translation>先に動画を圧縮してください。</translation>
    </message>
    <message>
        <source>An upload is already running. Please wait until it has finished.</source>
        <translation>アップロードがすでに実行中です。終了するまでお待ちください。</translation>
    </message>
    <message>
        <source>Choose a Folder for the Output</source>
        <translation>出力先フォルダーの選択</translation>
    </message>
    <message>
        <source>📁 Output folder for %1: %2</source>
        <translation>📁 %1 の出力先フォルダー: %2</translation>
    </message>
    <message>
        <source>1 video, %1 MB</source>
        <translation>動画 1 本、%1 MB</translation>
    </message>
    <message>
        <source>%1 videos, %2 MB</source>
        <translation>動画 %1 本、%2 MB</translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>ファイルが選択されていません</translation>
    </message>
    <message>
        <source>📊 Reading %1 before the encode…</source>
        <translation>📊 エンコード前に %1 を読み取り中…</translation>
    </message>
    <message>
        <source>❌ Compression error: %1</source>
        <translation>❌ 圧縮エラー: %1</translation>
    </message>
    <message>
        <source>%1 has not been compressed. Upload %2 (made from %3) instead?</source>
        <translation>%1 はまだ圧縮されていません。代わりに %2（%3 から作成）をアップロードしますか？</translation>
    </message>
    <message>
        <source>Upload Another Video?</source>
        <translation>別の動画をアップロードしますか？</translation>
    </message>
    <message>
        <source>Upload It</source>
        <translation>アップロードする</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>StateFile</name>
    <message>
        <source>larger than %1 MiB</source>
        <translation>%1 MiB を超えています</translation>
    </message>
    <message>
        <source>larger than %1 KiB</source>
        <translation>%1 KiB を超えています</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>%1 could not be read (%2), and could not be moved to %3</source>
        <translation>%1 を読み込めず (%2)、%3 へ移動することもできませんでした</translation>
    </message>
    <message>
        <source>%1 could not be read (%2); it was set aside as %3</source>
        <translation>%1 を読み込めませんでした (%2)。%3 として退避しました</translation>
    </message>
    <message>
        <source>not JSON (%1)</source>
        <translation>JSON ではありません (%1)</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>JSON オブジェクトではありません</translation>
    </message>
    <message>
        <source>its version is not a whole number</source>
        <translation>バージョンが整数ではありません</translation>
    </message>
    <message>
        <source>version %1 is newer than this app reads</source>
        <translation>バージョン %1 はこのアプリが読めるものより新しいです</translation>
    </message>
</context>
<context>
    <name>SxcuReader</name>
    <message>
        <source>The value of %1 is not a text</source>
        <translation>%1 の値がテキストではありません</translation>
    </message>
    <message>
        <source>The dynamic value %1 in %2 is not supported</source>
        <translation>%2 の動的な値 %1 には対応していません</translation>
    </message>
    <message>
        <source>%1 (in %2)</source>
        <extracomment>A problem with an expression, then the key or field that holds it.</extracomment>
        <translation>%1 (%2 内)</translation>
    </message>
    <message>
        <source>%1 reads the response, which does not exist yet when the request is sent</source>
        <translation>%1 はレスポンスを読み取りますが、リクエストの送信時にはまだ存在しません</translation>
    </message>
    <message>
        <source>%1 holds a line break or another control character</source>
        <translation>%1 に改行またはその他の制御文字が含まれています</translation>
    </message>
    <message>
        <source>The value of %1 is not an object of names and values</source>
        <translation>%1 の値が名前と値のオブジェクトではありません</translation>
    </message>
    <message>
        <source>%1 is not a valid header name</source>
        <translation>%1 は有効なヘッダー名ではありません</translation>
    </message>
    <message>
        <source>%1 has an empty name</source>
        <translation>%1 の名前が空です</translation>
    </message>
    <message>
        <source>The file is too large for a custom uploader</source>
        <translation>ファイルがカスタムアップローダーとしては大きすぎます</translation>
    </message>
    <message>
        <source>The file does not hold a JSON object</source>
        <translation>ファイルに JSON オブジェクトが含まれていません</translation>
    </message>
    <message>
        <source>The key %1 is not supported</source>
        <translation>キー %1 には対応していません</translation>
    </message>
    <message>
        <source>The file names no RequestURL</source>
        <translation>ファイルに RequestURL が指定されていません</translation>
    </message>
    <message>
        <source>The RequestURL is not an http:// or https:// address</source>
        <translation>RequestURL が http:// または https:// のアドレスではありません</translation>
    </message>
    <message>
        <source>A MultipartFormData body needs a FileFormName</source>
        <translation>MultipartFormData の本文には FileFormName が必要です</translation>
    </message>
    <message>
        <source>A Binary body cannot carry Arguments</source>
        <translation>Binary の本文には Arguments を含められません</translation>
    </message>
    <message>
        <source>A %1 body cannot carry a file</source>
        <translation>%1 の本文ではファイルを送信できません</translation>
    </message>
    <message>
        <source>The file sends no body, so it cannot carry a file</source>
        <translation>ファイルが本文を送信しないため、ファイルを送信できません</translation>
    </message>
    <message>
        <source>The Body %1 is not supported</source>
        <translation>Body %1 には対応していません</translation>
    </message>
    <message>
        <source>The key Data is not supported with a %1 body</source>
        <translation>キー Data は %1 の本文では使用できません</translation>
    </message>
    <message>
        <source>The ResponseType %1 is not supported</source>
        <translation>ResponseType %1 には対応していません</translation>
    </message>
    <message>
        <source>The value of RegexList is not a list of texts</source>
        <translation>RegexList の値がテキストのリストではありません</translation>
    </message>
    <message>
        <source>The RegexList entry %1 is not a usable regex</source>
        <translation>RegexList の項目 %1 は使用できる正規表現ではありません</translation>
    </message>
    <message>
        <source>%1 uses RegexList entry %2, which the file does not have</source>
        <translation>%1 が RegexList の項目 %2 を使用していますが、ファイルにその項目がありません</translation>
    </message>
    <message>
        <source>Custom uploader</source>
        <translation>カスタムアップローダー</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>%1 行 %2 列</translation>
    </message>
    <message>
        <source>The file is not valid JSON: %1 at %2</source>
        <extracomment>The parser&apos;s description, then where it is (&quot;line 3, column 7&quot;).</extracomment>
        <translation>ファイルは有効な JSON ではありません: %1（%2）</translation>
    </message>
    <message>
        <source>The request method %1 cannot carry a file (allowed: POST, PUT, PATCH)</source>
        <translation>リクエストメソッド %1 ではファイルを送れません（使用可能: POST、PUT、PATCH）</translation>
    </message>
    <message>
        <source>The header %1 is set by the upload itself and cannot be set by the file</source>
        <translation>ヘッダー %1 はアップロード自体が設定するため、ファイルでは設定できません</translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message>
        <source>%1% · %2 left</source>
        <translation>%1% · 残り %2</translation>
    </message>
    <message>
        <source>%1% · %2 MB/s · %3 left</source>
        <translation>%1% · %2 MB/s · 残り %3</translation>
    </message>
    <message>
        <source>Retrying in %1 s…</source>
        <translation>%1 秒後に再試行…</translation>
    </message>
</context>
<context>
    <name>TokenWait</name>
    <message>
        <source>it did not answer within %1 s</source>
        <extracomment>Why the credential store gave no token; shown in brackets after &quot;could not be read from the credential store&quot;.</extracomment>
        <translation>%1 秒以内に応答がありませんでした</translation>
    </message>
</context>
<context>
    <name>UploadDestination</name>
    <message>
        <source>Your server</source>
        <translation>自分のサーバー</translation>
    </message>
</context>
<context>
    <name>UploadHistory</name>
    <message>
        <source>no list of uploads</source>
        <translation>アップロードの一覧がありません</translation>
    </message>
    <message>
        <source>the history is in use by another process</source>
        <translation>履歴は別のプロセスが使用中です</translation>
    </message>
</context>
<context>
    <name>UploadPanel</name>
    <message>
        <source>Upload Progress:</source>
        <translation>アップロードの進行状況:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>☁️ Upload to Server</source>
        <translation>☁️ サーバーへアップロード</translation>
    </message>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
</context>
<context>
    <name>UploadTexts</name>
    <message>
        <source>🔑 Check the token in Settings</source>
        <translation>🔑 設定でトークンを確認してください</translation>
    </message>
    <message>
        <source>📦 The server refuses files this large</source>
        <translation>📦 サーバーはこのサイズのファイルを受け付けません</translation>
    </message>
    <message>
        <source>🌐 Check the server address and that the server is running</source>
        <translation>🌐 サーバーのアドレスと、サーバーが動作していることを確認してください</translation>
    </message>
    <message>
        <source>⚠️ The address must start with https:// or http://: the upload is sent over HTTP, and an address without one is refused</source>
        <translation>⚠️ アドレスは https:// または http:// で始まる必要があります。アップロードは HTTP で送信されるため、これがないアドレスは拒否されます</translation>
    </message>
</context>
<context>
    <name>UploadWorker</name>
    <message>
        <source>The file became shorter while it was being sent</source>
        <translation>送信中にファイルが短くなりました</translation>
    </message>
    <message>
        <source>Uploading... %1%</source>
        <translation>アップロードしています... %1%</translation>
    </message>
    <message>
        <source>Waiting for the server&apos;s answer…</source>
        <translation>サーバーの応答を待っています…</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <extracomment>Follows &quot;Upload error: &quot;.</extracomment>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>Upload error: %1</source>
        <translation>アップロードエラー: %1</translation>
    </message>
    <message>
        <source>No such file: %1</source>
        <translation>ファイルがありません: %1</translation>
    </message>
    <message>
        <source>The auth token contains a line break or another control character</source>
        <translation>認証トークンに改行またはその他の制御文字が含まれています</translation>
    </message>
    <message>
        <source>The header %1 would hold a line break or another control character</source>
        <translation>ヘッダー %1 に改行またはその他の制御文字が含まれてしまいます</translation>
    </message>
    <message>
        <source>Uploading to server...</source>
        <translation>サーバーにアップロードしています...</translation>
    </message>
    <message>
        <source>🔁 Upload attempt %1 of %2 failed (%3); retrying in %4 s</source>
        <translation>🔁 アップロードの試行 %1/%2 に失敗しました (%3)。%4 秒後に再試行します</translation>
    </message>
    <message>
        <source>Retrying in %1 s (attempt %2 of %3)…</source>
        <translation>%1 秒後に再試行します (試行 %2/%3)…</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>メモリが不足しています</translation>
    </message>
    <message>
        <source>Invalid server URL: %1</source>
        <translation>無効なサーバーURL: %1</translation>
    </message>
    <message>
        <source>Protocol &quot;%1&quot; is unknown; the address must start with http:// or https://</source>
        <translation>プロトコル「%1」は不明です。アドレスは http:// または https:// で始まる必要があります</translation>
    </message>
    <message>
        <source>The query parameter %1 cannot be sent</source>
        <translation>クエリパラメーター %1 を送信できません</translation>
    </message>
    <message>
        <source>The file is empty; there is nothing to upload</source>
        <translation>ファイルが空です。アップロードするものがありません</translation>
    </message>
    <message>
        <source>libcurl could not set up the transfer</source>
        <translation>libcurl が転送を準備できませんでした</translation>
    </message>
    <message>
        <source>The server answered %1 before the whole file was sent (%2 of %3 bytes)</source>
        <translation>ファイル全体を送信する前にサーバーが %1 を返しました (%3 バイト中 %2 バイト)</translation>
    </message>
    <message>
        <source>Upload completed successfully!</source>
        <translation>アップロードが正常に完了しました！</translation>
    </message>
    <message>
        <source>Upload failed: %1 - %2</source>
        <translation>アップロードに失敗しました: %1 - %2</translation>
    </message>
    <message>
        <source>Timed out: %1</source>
        <translation>タイムアウトしました: %1</translation>
    </message>
    <message>
        <source>The server sent no final answer</source>
        <translation>サーバーから最終的な応答がありませんでした</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>⏱️ Not tried again: the upload has used the %1 it may take in all</source>
        <translation>⏱️ 再試行しません: アップロードに許された合計 %1 を使い切りました</translation>
    </message>
    <message>
        <source>Stopped after %1, the most an upload may take in all</source>
        <translation>%1 で中止しました (アップロード全体に許される最長時間)</translation>
    </message>
    <message>
        <source>Timed out: nothing could be sent for %1</source>
        <translation>タイムアウト: %1 の間、何も送信できませんでした</translation>
    </message>
    <message>
        <source>Timed out: no complete answer within %1 of sending the file</source>
        <translation>タイムアウト: ファイル送信後 %1 以内に完全な応答がありませんでした</translation>
    </message>
    <message>
        <source>the connection closed before the headers ended</source>
        <translation>ヘッダーの終わりより前に接続が閉じられました</translation>
    </message>
    <message>
        <source>The server answered %1, but its reply was cut short or malformed: %2</source>
        <translation>サーバーは %1 を返しましたが、応答が途中で切れたか不正でした: %2</translation>
    </message>
</context>
<context>
    <name>UploaderTemplate</name>
    <message>
        <source>The expression %1 takes no argument</source>
        <translation>式 %1 は引数を取りません</translation>
    </message>
    <message>
        <source>The expression %1 names no header</source>
        <translation>式 %1 にヘッダー名が指定されていません</translation>
    </message>
    <message>
        <source>The expression %1 lists no choices</source>
        <translation>式 %1 に選択肢が指定されていません</translation>
    </message>
    <message>
        <source>The expression %1 reads JSON from another source, which is not supported</source>
        <translation>式 %1 は別のソースから JSON を読み取ります。これには対応していません</translation>
    </message>
    <message>
        <source>The JSON path of %1 is not understood</source>
        <translation>%1 の JSON パスを解釈できません</translation>
    </message>
    <message>
        <source>The expression %1 names no RegexList entry</source>
        <translation>式 %1 に RegexList の項目が指定されていません</translation>
    </message>
    <message>
        <source>The expression %1 sets regex engine options, which is not supported</source>
        <translation>式 %1 は正規表現エンジンのオプションを設定します。これには対応していません</translation>
    </message>
    <message>
        <source>The regex of %1 is not valid: %2</source>
        <translation>%1 の正規表現が無効です: %2</translation>
    </message>
    <message>
        <source>The expression %1 is not supported</source>
        <translation>式 %1 には対応していません</translation>
    </message>
    <message>
        <source>The expression {%1: is never closed</source>
        <translation>式 {%1: が閉じられていません</translation>
    </message>
    <message>
        <source>The expression %1 has no text to encode</source>
        <translation>式 %1 にはエンコードするテキストがありません</translation>
    </message>
    <message>
        <source>The text holds more than %1 expressions</source>
        <translation>テキストに %1 個を超える式があります</translation>
    </message>
</context>
<context>
    <name>VideoCompressorApp</name>
    <message>
        <source>Vantor Video Compressor &amp; Uploader</source>
        <translation>Vantor 動画圧縮＆アップロード</translation>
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
        <source>✅ VANTOR Compressor started - TRUE 10x+ compression mode!</source>
        <translation>✅ VANTOR Compressor を起動しました - 真の 10x+ 圧縮モード！</translation>
    </message>
    <message>
        <source>⚙️ Current level: %1</source>
        <translation>⚙️ 現在のレベル: %1</translation>
    </message>
    <message>
        <source>⚠️ WARNING: Quality will be significantly reduced for maximum compression</source>
        <translation>⚠️ 警告: 最大限に圧縮するため、画質が大きく下がります</translation>
    </message>
    <message>
        <source>⚙️ Settings updated - Level: %1</source>
        <translation>⚙️ 設定を更新しました - レベル: %1</translation>
    </message>
</context>
<context>
    <name>WindowAccess</name>
    <message>
        <source>Drop zone for a video file</source>
        <translation>動画ファイルのドロップ領域</translation>
    </message>
    <message>
        <source>Drop a video file here, or use Select Video File</source>
        <translation>ここに動画ファイルをドロップするか、「動画ファイルを選択」を使用します</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>動画ファイルを選択</translation>
    </message>
    <message>
        <source>Opens a file dialog (Ctrl+O)</source>
        <translation>ファイルダイアログを開きます (Ctrl+O)</translation>
    </message>
    <message>
        <source>Selected file</source>
        <translation>選択したファイル</translation>
    </message>
    <message>
        <source>Compression level</source>
        <translation>圧縮レベル</translation>
    </message>
    <message>
        <source>Fit under a size</source>
        <translation>サイズ上限に収める</translation>
    </message>
    <message>
        <source>Size limit in MB</source>
        <translation>サイズ上限 (MB)</translation>
    </message>
    <message>
        <source>Compression progress</source>
        <translation>圧縮の進行状況</translation>
    </message>
    <message>
        <source>Cancel compression</source>
        <translation>圧縮をキャンセル</translation>
    </message>
    <message>
        <source>Stops the running compression (Esc)</source>
        <translation>実行中の圧縮を停止します (Esc)</translation>
    </message>
    <message>
        <source>Compression status</source>
        <translation>圧縮の状態</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation>アップロードの進行状況</translation>
    </message>
    <message>
        <source>Cancel upload</source>
        <translation>アップロードをキャンセル</translation>
    </message>
    <message>
        <source>Stops the running upload (Esc)</source>
        <translation>実行中のアップロードを停止します (Esc)</translation>
    </message>
    <message>
        <source>Upload status</source>
        <translation>アップロードの状態</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>圧縮</translation>
    </message>
    <message>
        <source>Compresses the selected video (Ctrl+Return)</source>
        <translation>選択した動画を圧縮します (Ctrl+Return)</translation>
    </message>
    <message>
        <source>Upload to server</source>
        <translation>サーバーへアップロード</translation>
    </message>
    <message>
        <source>Sends the compressed video to the server set in Settings (Ctrl+U)</source>
        <translation>圧縮した動画を、設定で指定したサーバーに送信します (Ctrl+U)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Compression level, server address and token (Ctrl+,)</source>
        <translation>圧縮レベル、サーバーアドレス、トークン (Ctrl+,)</translation>
    </message>
    <message>
        <source>Upload history</source>
        <translation>アップロード履歴</translation>
    </message>
    <message>
        <source>Upload each result</source>
        <translation>結果を順次アップロード</translation>
    </message>
    <message>
        <source>Queue of videos</source>
        <translation>動画のキュー</translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>アクティビティログ</translation>
    </message>
    <message>
        <source>What the compressor and the upload have done, newest line last</source>
        <translation>圧縮とアップロードの処理内容（最新の行が末尾）</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Encodes a few seconds and shows them beside the original</source>
        <translation>数秒をエンコードして元の映像と並べて表示します</translation>
    </message>
    <message>
        <source>Size limit presets</source>
        <translation>サイズ上限のプリセット</translation>
    </message>
    <message>
        <source>Keep only a part</source>
        <translation>一部だけ残す</translation>
    </message>
    <message>
        <source>Start of the part to keep</source>
        <translation>残す範囲の開始</translation>
    </message>
    <message>
        <source>End of the part to keep</source>
        <translation>残す範囲の終了</translation>
    </message>
</context>
<context>
    <name>WindowMain</name>
    <message>
        <source>A headless run is compressing videos and owns the queue. Open the window again when it has finished.</source>
        <translation>ウィンドウなしの実行が動画を圧縮中で、キューを所有しています。終了後にもう一度ウィンドウを開いてください。</translation>
    </message>
</context>
<context>
    <name>WindowState</name>
    <message>
        <source>⚙️ Compression Level: %1 (next job)</source>
        <translation>⚙️ 圧縮レベル: %1 (次のジョブ)</translation>
    </message>
    <message>
        <source>⚙️ Compression Level: %1</source>
        <translation>⚙️ 圧縮レベル: %1</translation>
    </message>
    <message>
        <source>Sends %1</source>
        <translation>%1 を送信します</translation>
    </message>
    <message>
        <source>Sends %1 (from %2)</source>
        <translation>%1 を送信します (元: %2)</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>送信先: %1</translation>
    </message>
</context>
</TS>
