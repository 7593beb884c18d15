<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AppSession</name>
    <message>
        <source>⚠️ The token could not be moved out of the settings file: %1</source>
        <translation>⚠️ Не удалось убрать токен из файла настроек: %1</translation>
    </message>
    <message>
        <source>⚠️ The upload history could not be saved: %1</source>
        <translation>⚠️ Не удалось сохранить историю отправок: %1</translation>
    </message>
    <message>
        <source>❌ Error saving settings: %1</source>
        <translation>❌ Ошибка сохранения настроек: %1</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Не удаётся создать папку %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 left</source>
        <translation>осталось %1</translation>
    </message>
    <message>
        <source>--%1 needs --headless</source>
        <translation>--%1 требует --headless</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 указан больше одного раза</translation>
    </message>
    <message>
        <source>Unknown level &apos;%1&apos;: choose extreme, ultra_fast, fast or balanced</source>
        <translation>Неизвестный уровень «%1»: выберите extreme, ultra_fast, fast или balanced</translation>
    </message>
    <message>
        <source>--fit-under takes a size in MB from 0.1 to 100000, not &apos;%1&apos;</source>
        <translation>--fit-under принимает размер в MB от 0.1 до 100000, а не «%1»</translation>
    </message>
    <message>
        <source>--keep takes FROM-TO as m:ss.s-m:ss.s, not &apos;%1&apos;</source>
        <translation>--keep принимает FROM-TO в виде m:ss.s-m:ss.s, а не «%1»</translation>
    </message>
    <message>
        <source>--keep: the end (%1) must come after the start (%2)</source>
        <translation>--keep: конец (%1) должен быть позже начала (%2)</translation>
    </message>
    <message>
        <source>--destination needs --upload</source>
        <translation>--destination требует --upload</translation>
    </message>
    <message>
        <source>--destination needs a destination&apos;s name</source>
        <translation>--destination требует имя места назначения</translation>
    </message>
    <message>
        <source>--output-dir needs a folder</source>
        <translation>--output-dir требует папку</translation>
    </message>
    <message>
        <source>No video given: name at least one FILE or FOLDER</source>
        <translation>Видео не указано: назовите хотя бы один FILE или FOLDER</translation>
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
        <translation>Запуск: vantor-video-compressor [FILE|FOLDER...]
        vantor-video-compressor --headless [OPTION...] FILE|FOLDER...

Без --headless открывает окно; каждый FILE принимается так же, как при перетаскивании.
С --headless сжимает (и отправляет) без окна, по одному видео,
с сохранёнными уровнем, сервером и местом назначения, если параметр не задаёт другое.

  --level LEVEL        extreme, ultra_fast, fast или balanced
  --fit-under MB       уложить каждый результат в MB (1 MB = 1 000 000 байт)
  --keep FROM-TO       оставить только эту часть, в виде m:ss.s-m:ss.s (FROM- — до конца)
  --upload             отправлять каждый результат после сжатия
  --destination NAME   отправить туда, а не в текущее место назначения
  --output-dir DIR     записывать результаты в DIR, а не рядом с каждым входным файлом
  --json               выводить по объекту JSON на видео вместо строки
  --add-to-window      вместо этого передать файлы в очередь запущенного окна
  --help               показать этот текст
  --version            показать версию

В стандартный вывод идёт по строке на видео: путь результата, затем табуляция и ссылка,
если видео отправлено. Ход работы и ошибки идут в стандартный поток ошибок.
Код выхода: 0, если все видео обработаны успешно, 1, если что-то не удалось, 2 при ошибке запуска,
130 при прерывании.
</translation>
    </message>
    <message>
        <source>❌ No destination is named %1</source>
        <translation>❌ Нет места назначения с именем %1</translation>
    </message>
    <message>
        <source>❌ The output folder %1 does not exist</source>
        <translation>❌ Папка для результатов %1 не существует</translation>
    </message>
    <message>
        <source>⚠️ Skipped 1 file that is not a video</source>
        <translation>⚠️ Пропущен 1 файл, не являющийся видео</translation>
    </message>
    <message>
        <source>⚠️ Skipped %1 files that are not videos</source>
        <translation>⚠️ Пропущено файлов, не являющихся видео: %1</translation>
    </message>
    <message>
        <source>❌ No videos to compress</source>
        <translation>❌ Нет видео для сжатия</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>отменено</translation>
    </message>
    <message>
        <source>❌ No window is running to take the files</source>
        <translation>❌ Нет открытого окна, которое приняло бы файлы</translation>
    </message>
    <message>
        <source>❌ The running window did not take the files: %1</source>
        <translation>❌ Открытое окно не приняло файлы: %1</translation>
    </message>
    <message>
        <source>Handed the files to the running window</source>
        <translation>Файлы переданы открытому окну</translation>
    </message>
    <message>
        <source>❌ The window or another headless run owns the queue: --add-to-window hands the files to the window</source>
        <translation>❌ Очередью владеет окно или другой запуск с --headless: --add-to-window передаёт файлы окну</translation>
    </message>
    <message>
        <source>--%1 cannot go with --add-to-window</source>
        <translation>--%1 нельзя сочетать с --add-to-window</translation>
    </message>
    <message>
        <source>❌ A headless run owns the queue and takes no files: run this again when it has finished</source>
        <translation>❌ Очередью владеет запуск без окна, и он не принимает файлы: повторите, когда он завершится</translation>
    </message>
</context>
<context>
    <name>CompressionPanel</name>
    <message>
        <source>Compression Progress:</source>
        <translation>Ход сжатия:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>🔥 COMPRESS (10x+)</source>
        <translation>🔥 СЖАТЬ (10x+)</translation>
    </message>
    <message>
        <source>👁 Preview</source>
        <translation>👁 Предпросмотр</translation>
    </message>
</context>
<context>
    <name>CompressionReport</name>
    <message>
        <source>📁 Saved in %1</source>
        <translation>📁 Сохранено в %1</translation>
    </message>
    <message>
        <source>🎉 EXCELLENT! Achieved %1x compression!</source>
        <translation>🎉 ОТЛИЧНО! Достигнута степень сжатия %1x!</translation>
    </message>
    <message>
        <source>👍 GOOD! Achieved %1x compression!</source>
        <translation>👍 ХОРОШО! Достигнута степень сжатия %1x!</translation>
    </message>
    <message>
        <source>⚠️ Only %1x compression. Try &apos;Extreme&apos; mode for more!</source>
        <translation>⚠️ Степень сжатия всего %1x. Для большего попробуйте режим «Extreme»!</translation>
    </message>
    <message>
        <source>✅ Complete! %1 MB → %2 MB (%3x smaller, %4% reduction)</source>
        <translation>✅ Готово! %1 MB → %2 MB (меньше в %3x, уменьшение на %4%)</translation>
    </message>
    <message>
        <source>✅ Compression complete: %1 MB (%2x compression)</source>
        <translation>✅ Сжатие завершено: %1 MB (степень сжатия %2x)</translation>
    </message>
    <message>
        <source>%1

Original: %2 MB
Compressed: %3 MB
Compression: %4x smaller (%5% reduction)

Saved to: %6

Note: Quality has been reduced for maximum compression.</source>
        <translation>%1

Исходный размер: %2 MB
После сжатия: %3 MB
Сжатие: меньше в %4x (уменьшение на %5%)

Сохранено в: %6

Примечание: качество снижено ради максимального сжатия.</translation>
    </message>
    <message>
        <source>⚠️ The result is larger than the original (%1 MB → %2 MB); the original is the better file to share</source>
        <translation>⚠️ Результат больше исходного файла (%1 MB → %2 MB): для отправки лучше взять исходный файл</translation>
    </message>
</context>
<context>
    <name>CompressionWorker</name>
    <message>
        <source>Compression cancelled</source>
        <translation>Сжатие отменено</translation>
    </message>
    <message>
        <source>Could not determine video duration</source>
        <translation>Не удалось определить длительность видео</translation>
    </message>
    <message>
        <source>Compression error: %1</source>
        <translation>Ошибка сжатия: %1</translation>
    </message>
    <message>
        <source>Compression error: unknown failure</source>
        <translation>Ошибка сжатия: неизвестный сбой</translation>
    </message>
    <message>
        <source>Starting EXTREME compression (%1 mode)...</source>
        <translation>Запуск ЭКСТРЕМАЛЬНОГО сжатия (режим %1)...</translation>
    </message>
    <message>
        <source>Compressing...</source>
        <translation>Сжатие...</translation>
    </message>
    <message>
        <source>Pass 1 of 2: analysing...</source>
        <translation>Проход 1 из 2: анализ...</translation>
    </message>
    <message>
        <source>Pass 2 of 2: encoding...</source>
        <translation>Проход 2 из 2: кодирование...</translation>
    </message>
    <message>
        <source>Pass 2 again, at a lower bitrate...</source>
        <translation>Повтор прохода 2 с меньшим битрейтом...</translation>
    </message>
    <message>
        <source>Compression error: FFmpeg crashed (%1)</source>
        <translation>Ошибка сжатия: FFmpeg аварийно завершился (%1)</translation>
    </message>
    <message>
        <source>FFmpeg error (code %1)</source>
        <translation>Ошибка FFmpeg (код %1)</translation>
    </message>
    <message>
        <source>🎨 HDR source (%1): converted to SDR</source>
        <translation>🎨 Источник HDR (%1): преобразован в SDR</translation>
    </message>
    <message>
        <source>🎨 HDR source (%1): this FFmpeg cannot tone-map (no zscale or tonemap filter), so it is encoded as SDR with flat colours</source>
        <translation>🎨 Источник HDR (%1): этот FFmpeg не умеет тональную компрессию (нет фильтра zscale или tonemap), поэтому он кодируется как SDR с блёклыми цветами</translation>
    </message>
    <message>
        <source>Copying the streams...</source>
        <translation>Копирование потоков...</translation>
    </message>
    <message>
        <source>Pass 2 again, to use the room...</source>
        <translation>Проход 2 ещё раз, чтобы занять место...</translation>
    </message>
    <message>
        <source>📊 Redone at %1 kbit/s to use the room</source>
        <translation>📊 Переделано на %1 кбит/с, чтобы занять место</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Show in Folder</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Копировать ссылку</translation>
    </message>
</context>
<context>
    <name>DestinationCatalog</name>
    <message>
        <source>A credential of %1 is kept for this session only: %2</source>
        <translation>Учётные данные для %1 хранятся только до конца сеанса: %2</translation>
    </message>
    <message>
        <source>A credential could not be removed: %1</source>
        <translation>Не удалось удалить учётные данные: %1</translation>
    </message>
    <message>
        <source>The destination is no longer there</source>
        <translation>Этого места назначения больше нет</translation>
    </message>
    <message>
        <source>The credential store holds no value for %1</source>
        <translation>В хранилище учётных данных нет значения для %1</translation>
    </message>
    <message>
        <source>The credential store did not give %1: %2</source>
        <translation>Хранилище учётных данных не выдало %1: %2</translation>
    </message>
    <message>
        <source>not a valid destination</source>
        <translation>не является допустимым назначением</translation>
    </message>
    <message>
        <source>no destination named</source>
        <translation>назначение не указано</translation>
    </message>
    <message>
        <source>it is damaged or from a newer version</source>
        <translation>он повреждён или создан более новой версией</translation>
    </message>
    <message>
        <source>its file is missing</source>
        <translation>его файл отсутствует</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>Destination %1 could not be read: %2</source>
        <translation>Не удалось прочитать назначение %1: %2</translation>
    </message>
    <message>
        <source>The credential store did not answer within %1 s</source>
        <translation>Хранилище учётных данных не ответило за %1 с</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Отменено</translation>
    </message>
</context>
<context>
    <name>DestinationChooser</name>
    <message>
        <source>Import…</source>
        <translation>Импорт…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Your server (address and token below)</source>
        <translation>Ваш сервер (адрес и токен ниже)</translation>
    </message>
    <message>
        <source>Import Custom Uploader</source>
        <translation>Импорт пользовательского загрузчика</translation>
    </message>
    <message>
        <source>Custom uploader (*.sxcu);;All Files (*)</source>
        <translation>Пользовательский загрузчик (*.sxcu);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Destination Not Added</source>
        <translation>Место назначения не добавлено</translation>
    </message>
    <message>
        <source>%1 was not added: %2</source>
        <translation>Файл %1 не добавлен: %2</translation>
    </message>
    <message>
        <source>%1 (cannot be read)</source>
        <translation>%1 (не читается)</translation>
    </message>
    <message>
        <source>%1 sends these values with every upload: %2. Keep them in the credential store, or as they are in the destination file?</source>
        <translation>%1 отправляет эти значения при каждой загрузке: %2. Хранить их в хранилище учётных данных или как есть в файле назначения?</translation>
    </message>
    <message>
        <source>Values named like keys, tokens or passwords go to the credential store either way.</source>
        <translation>Значения с именами ключей, токенов или паролей в любом случае попадают в хранилище учётных данных.</translation>
    </message>
    <message>
        <source>Credential Store</source>
        <translation>Хранилище учётных данных</translation>
    </message>
    <message>
        <source>Destination File</source>
        <translation>Файл назначения</translation>
    </message>
</context>
<context>
    <name>DestinationQuestion</name>
    <message>
        <source>Upload to %1 (%2) from now on?</source>
        <translation>Загружать в %1 (%2) с этого момента?</translation>
    </message>
    <message>
        <source>New Destination</source>
        <translation>Новое назначение</translation>
    </message>
    <message>
        <source>Upload There</source>
        <translation>Загружать туда</translation>
    </message>
    <message>
        <source>Keep the Current One</source>
        <translation>Оставить текущее</translation>
    </message>
</context>
<context>
    <name>FileEstimate</name>
    <message>
        <source>Selected: %1
Size: %2 MB → Estimated: ~%3 MB (%4x compression)</source>
        <translation>Выбран файл: %1
Размер: %2 MB → Ожидается: ~%3 MB (степень сжатия %4x)</translation>
    </message>
    <message>
        <source>📁 Loaded: %1 (%2 MB)</source>
        <translation>📁 Открыт: %1 (%2 MB)</translation>
    </message>
    <message>
        <source>📊 Target: ~%1 MB (%2x compression)</source>
        <translation>📊 Цель: ~%1 MB (степень сжатия %2x)</translation>
    </message>
    <message>
        <source>📊 Target: under %1 MB (1 MB = 1,000,000 bytes)</source>
        <translation>📊 Цель: меньше %1 MB (1 MB = 1&#xa0;000&#xa0;000 байт)</translation>
    </message>
    <message>
        <source>Selected: %1
Size: %2 MB → Target: under %3 MB</source>
        <translation>Выбрано: %1
Размер: %2 МБ → Цель: меньше %3 МБ</translation>
    </message>
    <message>
        <source>Selected: %1
Size: %2 MB → %3</source>
        <translation>Выбрано: %1
Размер: %2 МБ → %3</translation>
    </message>
</context>
<context>
    <name>FitPresets</name>
    <message>
        <source>no list of presets</source>
        <translation>нет списка пресетов</translation>
    </message>
</context>
<context>
    <name>FitReport</name>
    <message>
        <source>%1-second</source>
        <extracomment>The video&apos;s length, shown in &quot;A %1 video cannot fit under …&quot;.</extracomment>
        <translation>%1-секундное</translation>
    </message>
    <message>
        <source>%1-minute</source>
        <extracomment>The video&apos;s length, shown in &quot;A %1 video cannot fit under …&quot;.</extracomment>
        <translation>%1-минутное</translation>
    </message>
    <message>
        <source>A %1 video cannot fit under %2 MB; it needs at least %3 MB</source>
        <translation>%1 видео не уложится в %2 MB: нужно не меньше %3 MB</translation>
    </message>
    <message>
        <source>Could not fit under %1 MB: the closest result was %2 MB</source>
        <translation>Не удалось уложиться в %1 MB: ближайший результат — %2 MB</translation>
    </message>
    <message>
        <source>%1 MB, under the %2 MB limit</source>
        <translation>%1 MB, в пределах лимита %2 MB</translation>
    </message>
    <message>
        <source>%1 bytes, under the limit of %2</source>
        <translation>%1 байт, меньше предела в %2</translation>
    </message>
    <message>
        <source>✅ Fits under %1 MB</source>
        <translation>✅ Укладывается в %1 МБ</translation>
    </message>
    <message>
        <source>The part to keep is empty: its end must come after its start</source>
        <translation>Оставляемая часть пуста: её конец должен быть позже начала</translation>
    </message>
    <message>
        <source>The part to keep lies outside the video, which is %1 long</source>
        <translation>Оставляемая часть выходит за пределы видео длиной %1</translation>
    </message>
    <message>
        <source>…or keep the first %1 — Keep that part?</source>
        <translation>…или оставить первые %1 — Оставить эту часть?</translation>
    </message>
    <message>
        <source>Cannot fit under %1 MB (needs at least %2 MB)</source>
        <translation>Не уложится в %1 МБ (нужно не меньше %2 МБ)</translation>
    </message>
</context>
<context>
    <name>FitUnderRow</name>
    <message>
        <source>Fit under</source>
        <translation>Уложиться в</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>The compressed file will be smaller than this. 1 MB here is 1,000,000 bytes, the smaller reading, so a result under the limit fits it however the limit is meant.</source>
        <translation>Сжатый файл будет меньше этого размера. 1 MB здесь — это 1&#xa0;000&#xa0;000 байт, меньшее из двух толкований, поэтому результат в пределах лимита уложится в него при любом понимании.</translation>
    </message>
    <message>
        <source>Sets the limit of a place you send video to</source>
        <translation>Задаёт предел места, куда вы отправляете видео</translation>
    </message>
    <message>
        <source>For…</source>
        <translation>Для…</translation>
    </message>
    <message>
        <source>%1 (%2 MB)</source>
        <translation>%1 (%2 МБ)</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>Upload History</source>
        <translation>История отправок</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Назначение</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Ссылка</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Копировать ссылку</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation>Открыть в браузере</translation>
    </message>
    <message>
        <source>Delete from Server…</source>
        <translation>Удалить с сервера…</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Очистить историю</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>(no link)</source>
        <translation>(нет ссылки)</translation>
    </message>
    <message>
        <source>Delete from Server</source>
        <translation>Удаление с сервера</translation>
    </message>
    <message>
        <source>Open the deletion link of %1 on %2? The server may delete the file at once.</source>
        <translation>Открыть ссылку удаления файла %1 на %2? Сервер может сразу удалить файл.</translation>
    </message>
    <message>
        <source>Open Deletion Link</source>
        <translation>Открыть ссылку удаления</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Remove every upload from the history? The uploaded files stay on the servers.</source>
        <translation>Удалить все отправки из истории? Отправленные файлы останутся на серверах.</translation>
    </message>
    <message>
        <source>The history could not be cleared: %1</source>
        <translation>Не удалось очистить историю: %1</translation>
    </message>
    <message>
        <source>Deletion Link</source>
        <translation>Ссылка для удаления</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(нет)</translation>
    </message>
</context>
<context>
    <name>IntakePanel</name>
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
        <source>Video Files (%1)</source>
        <translation>Видеофайлы (%1)</translation>
    </message>
    <message>
        <source>All Files (%1)</source>
        <translation>Все файлы (%1)</translation>
    </message>
    <message>
        <source>⚠️ Destination not added (%1): %2</source>
        <translation>⚠️ Место назначения не добавлено (%1): %2</translation>
    </message>
    <message>
        <source>🔌 Destination added: %1</source>
        <translation>🔌 Место назначения добавлено: %1</translation>
    </message>
</context>
<context>
    <name>JobRunner</name>
    <message>
        <source>Show in Folder</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>Choose Another Folder…</source>
        <translation>Выбрать другую папку…</translation>
    </message>
    <message>
        <source>it failed</source>
        <translation>произошёл сбой</translation>
    </message>
    <message>
        <source>Nothing was sent: the token could not be read from the credential store (%1). Enter it again in Settings, or confirm Settings with the field empty to send none.</source>
        <translation>Ничего не отправлено: не удалось прочитать токен из хранилища учётных данных (%1). Введите его снова в настройках или подтвердите настройки с пустым полем, чтобы не отправлять токен.</translation>
    </message>
    <message>
        <source>Cannot Write the Output</source>
        <translation>Не удаётся записать результат</translation>
    </message>
    <message>
        <source>FFmpeg Not Found</source>
        <translation>FFmpeg не найден</translation>
    </message>
    <message>
        <source>FFmpeg binary not found. Please ensure ffmpeg is in the same directory as this app or in your system PATH.

Download FFmpeg from: https://ffmpeg.org/download.html</source>
        <translation>Исполняемый файл FFmpeg не найден. Убедитесь, что ffmpeg находится в одной папке с этим приложением или в системном PATH.

Скачать FFmpeg: https://ffmpeg.org/download.html</translation>
    </message>
    <message>
        <source>No Server URL</source>
        <translation>Не указан URL сервера</translation>
    </message>
    <message>
        <source>Please configure the server URL in Settings before uploading.</source>
        <translation>Перед отправкой укажите URL сервера в настройках.</translation>
    </message>
    <message>
        <source>🔥 Compressing %1 (%2 of %3)</source>
        <translation>🔥 Сжатие %1 (%2 из %3)</translation>
    </message>
    <message>
        <source>🔥 Starting EXTREME compression - %1 mode...</source>
        <translation>🔥 Запуск ЭКСТРЕМАЛЬНОГО сжатия — режим %1...</translation>
    </message>
    <message>
        <source>⚠️ This will significantly reduce quality for maximum compression!</source>
        <translation>⚠️ Ради максимального сжатия качество заметно снизится!</translation>
    </message>
    <message>
        <source>📊 Target: under %1 MB, in two passes</source>
        <translation>📊 Цель: меньше %1 MB, в два прохода</translation>
    </message>
    <message>
        <source>✅ %1 already fits under %2 MB; the %3 level&apos;s result is kept only if it fits too</source>
        <translation>✅ %1 уже укладывается в %2 MB; результат уровня %3 сохраняется, только если он тоже уложится</translation>
    </message>
    <message>
        <source>✅ Compression complete: %1 → %2 MB (%3x compression)</source>
        <translation>✅ Сжатие завершено: %1 → %2 MB (степень сжатия %3x)</translation>
    </message>
    <message>
        <source>Compression Complete!</source>
        <translation>Сжатие завершено!</translation>
    </message>
    <message>
        <source>❌ Error: %1</source>
        <translation>❌ Ошибка: %1</translation>
    </message>
    <message>
        <source>❌ Compression error: %1</source>
        <translation>❌ Ошибка сжатия: %1</translation>
    </message>
    <message>
        <source>❌ Compression error: %1: %2</source>
        <translation>❌ Ошибка сжатия: %1: %2</translation>
    </message>
    <message>
        <source>Compression Error</source>
        <translation>Ошибка сжатия</translation>
    </message>
    <message>
        <source>❌ FFmpeg: %1</source>
        <translation>❌ FFmpeg: %1</translation>
    </message>
    <message>
        <source>Compression cancelled</source>
        <translation>Сжатие отменено</translation>
    </message>
    <message>
        <source>⚠️ Compression cancelled</source>
        <translation>⚠️ Сжатие отменено</translation>
    </message>
    <message>
        <source>⚠️ Compression cancelled: %1</source>
        <translation>⚠️ Сжатие отменено: %1</translation>
    </message>
    <message>
        <source>Waiting for the credential store…</source>
        <translation>Ожидание хранилища учётных данных…</translation>
    </message>
    <message>
        <source>Upload error: %1</source>
        <translation>Ошибка отправки: %1</translation>
    </message>
    <message>
        <source>📤 Sending: %1 (%2 MB)</source>
        <translation>📤 Отправляется: %1 (%2 MB)</translation>
    </message>
    <message>
        <source>📤 Sending: %1 (%2 MB) (from %3)</source>
        <translation>📤 Отправляется: %1 (%2 MB) (исходное видео: %3)</translation>
    </message>
    <message>
        <source>⚠️ The token is sent unencrypted: use an https:// address</source>
        <translation>⚠️ Токен передаётся без шифрования: используйте адрес https://</translation>
    </message>
    <message>
        <source>☁️ Uploading %1 to %2...</source>
        <translation>☁️ Отправка %1 на %2...</translation>
    </message>
    <message>
        <source>☁️ Starting upload to %1 (%2)...</source>
        <translation>☁️ Начинается отправка на %1 (%2)...</translation>
    </message>
    <message>
        <source>☁️ Starting upload to %1...</source>
        <translation>☁️ Начинается отправка на %1...</translation>
    </message>
    <message>
        <source>Upload Complete! 🎉</source>
        <translation>Отправка завершена! 🎉</translation>
    </message>
    <message>
        <source>✅ %1: %2</source>
        <translation>✅ %1: %2</translation>
    </message>
    <message>
        <source>🔗 Link: %1</source>
        <translation>🔗 Ссылка: %1</translation>
    </message>
    <message>
        <source>Link copied: %1</source>
        <translation>Ссылка скопирована: %1</translation>
    </message>
    <message>
        <source>❌ Upload error: %1</source>
        <translation>❌ Ошибка отправки: %1</translation>
    </message>
    <message>
        <source>❌ Upload error: %1: %2</source>
        <translation>❌ Ошибка отправки: %1: %2</translation>
    </message>
    <message>
        <source>Upload Error</source>
        <translation>Ошибка отправки</translation>
    </message>
    <message>
        <source>Upload cancelled</source>
        <translation>Отправка отменена</translation>
    </message>
    <message>
        <source>⚠️ Upload cancelled</source>
        <translation>⚠️ Отправка отменена</translation>
    </message>
    <message>
        <source>⚠️ Upload cancelled: %1</source>
        <translation>⚠️ Отправка отменена: %1</translation>
    </message>
    <message>
        <source>Keep That Part</source>
        <translation>Оставить эту часть</translation>
    </message>
    <message>
        <source>Use %1 MB</source>
        <translation>Взять %1 МБ</translation>
    </message>
    <message>
        <source>⚠️ %1 was not made from %2 and is kept: the new one is saved as %3</source>
        <translation>⚠️ %1 создан не из %2 и сохраняется: новый файл записывается как %3</translation>
    </message>
    <message>
        <source>⚠️ The credentials of %1 are sent unencrypted: use an https:// address</source>
        <translation>⚠️ Учётные данные %1 передаются без шифрования: используйте адрес https://</translation>
    </message>
    <message>
        <source>Uploading to %1…</source>
        <translation>Загрузка на %1…</translation>
    </message>
    <message>
        <source>Sent: %1</source>
        <translation>Отправлено: %1</translation>
    </message>
    <message>
        <source>Sent: %1 (from %2)</source>
        <translation>Отправлено: %1 (из %2)</translation>
    </message>
</context>
<context>
    <name>KeepRow</name>
    <message>
        <source>Keep</source>
        <translation>Оставить</translation>
    </message>
    <message>
        <source>Compress only this part of the video, from a start to an end (m:ss.s)</source>
        <translation>Сжать только эту часть видео, от начала до конца (m:ss.s)</translation>
    </message>
    <message>
        <source>Start, m:ss.s</source>
        <translation>Начало, m:ss.s</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>Placeholder of the end field: left empty, the part runs to the video&apos;s end.</extracomment>
        <translation>конец</translation>
    </message>
    <message>
        <source>End, m:ss.s; empty for the end of the video</source>
        <translation>Конец, m:ss.s; пусто — до конца видео</translation>
    </message>
</context>
<context>
    <name>LogPanel</name>
    <message>
        <source>Activity Log:</source>
        <translation>Журнал действий:</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Open Settings</source>
        <translation>Открыть настройки</translation>
    </message>
    <message>
        <source>No Server URL</source>
        <translation>Не указан URL сервера</translation>
    </message>
    <message>
        <source>Please configure the server URL in Settings before uploading.</source>
        <translation>Перед отправкой укажите URL сервера в настройках.</translation>
    </message>
</context>
<context>
    <name>OutputFolderCheck</name>
    <message>
        <source>The folder %1 is read-only</source>
        <translation>Папка %1 доступна только для чтения</translation>
    </message>
    <message>
        <source>Not enough space in %1: %2 MB free, about %3 MB needed</source>
        <translation>Недостаточно места в %1: свободно %2 MB, нужно около %3 MB</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Оригинал</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Expected size: %1 MB (±%2 %)</source>
        <translation>Ожидаемый размер: %1 МБ (±%2 %)</translation>
    </message>
    <message>
        <source>Quality: SSIM %1 — %2</source>
        <translation>Качество: SSIM %1 — %2</translation>
    </message>
    <message>
        <source>The whole video takes about %1 to compress</source>
        <translation>Сжатие всего видео займёт около %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>🔥 Compress</source>
        <translation>🔥 Сжать</translation>
    </message>
    <message>
        <source>Frame %1 of %2 (← → to step)</source>
        <translation>Кадр %1 из %2 (← → для перехода)</translation>
    </message>
</context>
<context>
    <name>PreviewLauncher</name>
    <message>
        <source>Encoding a sample...</source>
        <translation>Кодирование фрагмента...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>Не удалось создать предпросмотр</translation>
    </message>
</context>
<context>
    <name>PreviewPlan</name>
    <message>
        <source>nearly identical</source>
        <translation>почти без потерь</translation>
    </message>
    <message>
        <source>good</source>
        <translation>хорошее</translation>
    </message>
    <message>
        <source>visibly softer</source>
        <translation>заметно мягче</translation>
    </message>
    <message>
        <source>heavily degraded</source>
        <translation>сильно ухудшено</translation>
    </message>
</context>
<context>
    <name>PreviewWorker</name>
    <message>
        <source>Preview cancelled</source>
        <translation>Предпросмотр отменён</translation>
    </message>
    <message>
        <source>Preview error: %1</source>
        <translation>Ошибка предпросмотра: %1</translation>
    </message>
    <message>
        <source>FFmpeg error (code %1)</source>
        <translation>Ошибка FFmpeg (код %1)</translation>
    </message>
    <message>
        <source>Could not determine video duration</source>
        <translation>Не удалось определить длительность видео</translation>
    </message>
    <message>
        <source>Encoding a sample...</source>
        <translation>Кодирование фрагмента...</translation>
    </message>
    <message>
        <source>Preview error: the sample has no picture</source>
        <translation>Ошибка предпросмотра: во фрагменте нет изображения</translation>
    </message>
    <message>
        <source>Comparing with the original...</source>
        <translation>Сравнение с оригиналом...</translation>
    </message>
    <message>
        <source>Preview error: the sample could not be compared</source>
        <translation>Ошибка предпросмотра: не удалось сравнить фрагмент</translation>
    </message>
    <message>
        <source>Preview error: unknown failure</source>
        <translation>Ошибка предпросмотра: неизвестный сбой</translation>
    </message>
</context>
<context>
    <name>QualityWorker</name>
    <message>
        <source>🎯 Quality: SSIM %1 (%2), PSNR %3 dB</source>
        <translation>🎯 Качество: SSIM %1 (%2), PSNR %3 дБ</translation>
    </message>
    <message>
        <source>The result could not be read</source>
        <translation>Не удалось прочитать результат</translation>
    </message>
    <message>
        <source>The source has no keyframes to compare</source>
        <translation>В исходном видео нет ключевых кадров для сравнения</translation>
    </message>
    <message>
        <source>FFmpeg error (code %1)</source>
        <translation>Ошибка FFmpeg (код %1)</translation>
    </message>
    <message>
        <source>FFmpeg gave no quality figures</source>
        <translation>FFmpeg не выдал показателей качества</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>неизвестный сбой</translation>
    </message>
</context>
<context>
    <name>QueueController</name>
    <message>
        <source>❌ Error saving the queue&apos;s options: %1</source>
        <translation>❌ Ошибка сохранения параметров очереди: %1</translation>
    </message>
    <message>
        <source>⚠️ Skipped 1 file that is not a video</source>
        <translation>⚠️ Пропущен 1 файл, не являющийся видео</translation>
    </message>
    <message>
        <source>⚠️ Skipped %1 files that are not videos</source>
        <translation>⚠️ Пропущено файлов, не являющихся видео: %1</translation>
    </message>
    <message>
        <source>⚠️ %1 shares its name with another video: it is saved as %2</source>
        <translation>⚠️ Имя %1 совпадает с именем другого видео: результат сохраняется как %2</translation>
    </message>
    <message>
        <source>⚠️ Skipped 1 video already in the queue</source>
        <translation>⚠️ Пропущено 1 видео, которое уже в очереди</translation>
    </message>
    <message>
        <source>⚠️ Skipped %1 videos already in the queue</source>
        <translation>⚠️ Пропущено видео, которые уже в очереди: %1</translation>
    </message>
    <message>
        <source>📁 Queued 1 video (%1 MB)</source>
        <translation>📁 В очередь добавлено 1 видео (%1 MB)</translation>
    </message>
    <message>
        <source>📁 Queued %1 videos (%2 MB)</source>
        <translation>📁 В очередь добавлено %1 видео (%2 MB)</translation>
    </message>
    <message>
        <source>⚠️ The saved queue could not be read (%1); it was set aside as %2.bad</source>
        <translation>⚠️ Не удалось прочитать сохранённую очередь (%1); она отложена как %2.bad</translation>
    </message>
    <message>
        <source>Resume the 1 video left from last time?</source>
        <translation>Продолжить обработку 1 видео, оставшегося с прошлого раза?</translation>
    </message>
    <message>
        <source>Resume the %1 videos left from last time?</source>
        <translation>Продолжить обработку %1 видео, оставшихся с прошлого раза?</translation>
    </message>
    <message>
        <source>Resume Queue</source>
        <translation>Возобновление очереди</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Отбросить</translation>
    </message>
    <message>
        <source>📁 Resuming 1 video left from last time</source>
        <translation>📁 Продолжается обработка 1 видео, оставшегося с прошлого раза</translation>
    </message>
    <message>
        <source>📁 Resuming %1 videos left from last time</source>
        <translation>📁 Продолжается обработка %1 видео, оставшихся с прошлого раза</translation>
    </message>
    <message>
        <source>🔥 Starting EXTREME compression - %1 mode...</source>
        <translation>🔥 Запуск ЭКСТРЕМАЛЬНОГО сжатия — режим %1...</translation>
    </message>
    <message>
        <source>⚠️ This will significantly reduce quality for maximum compression!</source>
        <translation>⚠️ Ради максимального сжатия качество заметно снизится!</translation>
    </message>
    <message>
        <source>✅ Queue finished: %1</source>
        <translation>✅ Очередь завершена — %1</translation>
    </message>
    <message>
        <source>Queue Finished</source>
        <translation>Очередь завершена</translation>
    </message>
    <message>
        <source>❌ Error saving the queue: %1</source>
        <translation>❌ Ошибка сохранения очереди: %1</translation>
    </message>
    <message>
        <source>⚠️ No videos in %1</source>
        <translation>⚠️ В %1 нет видео</translation>
    </message>
    <message>
        <source>⚠️ %1 was not made from %2 and is kept: the new one is saved as %3</source>
        <translation>⚠️ %1 создан не из %2 и сохраняется: новый файл записывается как %3</translation>
    </message>
    <message>
        <source>⚠️ Upload of %1 %2</source>
        <translation>⚠️ Загрузка %1: %2</translation>
    </message>
    <message>
        <source>📁 The finished queue of 1 video was replaced by the new one</source>
        <translation>📁 Завершённая очередь (1 видео) заменена новой</translation>
    </message>
    <message>
        <source>📁 The finished queue of %1 videos was replaced by the new one</source>
        <translation>📁 Завершённая очередь (видео: %1) заменена новой</translation>
    </message>
    <message>
        <source>📋 Link copied: %1</source>
        <translation>📋 Ссылка скопирована: %1</translation>
    </message>
    <message>
        <source>⚠️ Queue finished: %1</source>
        <translation>⚠️ Очередь завершена: %1</translation>
    </message>
</context>
<context>
    <name>QueueFile</name>
    <message>
        <source>an item is not an object</source>
        <translation>элемент не является объектом</translation>
    </message>
    <message>
        <source>an item lacks its input or output path</source>
        <translation>у элемента нет входного или выходного пути</translation>
    </message>
    <message>
        <source>an item has an unknown state</source>
        <translation>у элемента неизвестное состояние</translation>
    </message>
    <message>
        <source>an item has an invalid size or ratio</source>
        <translation>у элемента недопустимый размер или степень сжатия</translation>
    </message>
    <message>
        <source>no item list</source>
        <translation>нет списка элементов</translation>
    </message>
    <message>
        <source>%1; the earlier queue file was removed, so finished videos are not offered again</source>
        <translation>%1; прежний файл очереди удалён, чтобы готовые видео не предлагались снова</translation>
    </message>
    <message>
        <source>%1; it could not be moved to %2</source>
        <translation>%1; файл не удалось переместить в %2</translation>
    </message>
</context>
<context>
    <name>QueueItem</name>
    <message>
        <source>waiting</source>
        <translation>ожидание</translation>
    </message>
    <message>
        <source>compressing %1 %</source>
        <translation>сжатие %1 %</translation>
    </message>
    <message>
        <source>compressed → %1x</source>
        <translation>сжато → %1x</translation>
    </message>
    <message>
        <source>compressed → %1x · uploading %2 %</source>
        <translation>сжато → %1x · отправка %2 %</translation>
    </message>
    <message>
        <source>compressed → %1x · uploaded</source>
        <translation>сжато → %1x · отправлено</translation>
    </message>
    <message>
        <source>compressed → %1x · uploaded: %2</source>
        <translation>сжато → %1x · отправлено: %2</translation>
    </message>
    <message>
        <source>compressed → %1x · upload failed: %2</source>
        <translation>сжато → %1x · ошибка отправки: %2</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>ошибка: %1</translation>
    </message>
    <message>
        <source>compressed → %1x · upload cancelled</source>
        <translation>сжато → %1x · отправка отменена</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>отменено</translation>
    </message>
    <message>
        <source>%1 · %2 MB · %3</source>
        <translation>%1 · %2 MB · %3</translation>
    </message>
    <message>
        <source>interrupted — it may already be on the server</source>
        <translation>прервано — файл, возможно, уже на сервере</translation>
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
        <translation>Отправлять сразу после сжатия</translation>
    </message>
</context>
<context>
    <name>QueueProgress</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>%1 of %2 · %3 left</source>
        <translation>%1 из %2 · осталось %3</translation>
    </message>
    <message>
        <source>%1 compressed, %2 uploaded, %3 failed, %4 cancelled</source>
        <translation>сжато: %1, отправлено: %2, с ошибкой: %3, отменено: %4</translation>
    </message>
    <message>
        <source>%1 compressed, %2 uploaded, %3 failed</source>
        <translation>сжато: %1, отправлено: %2, с ошибкой: %3</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 и ещё %2</translation>
    </message>
</context>
<context>
    <name>QueueView</name>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Переместить вверх</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Переместить вниз</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Копировать ссылку</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>Убрать завершённые</translation>
    </message>
    <message>
        <source>Columns of the queue</source>
        <translation>Столбцы очереди</translation>
    </message>
</context>
<context>
    <name>QuitGuard</name>
    <message>
        <source>A compression is still running. Stop it and quit?</source>
        <translation>Сжатие ещё выполняется. Остановить его и выйти?</translation>
    </message>
    <message>
        <source>An upload is still running. Stop it and quit?</source>
        <translation>Отправка ещё выполняется. Остановить её и выйти?</translation>
    </message>
    <message>
        <source>The queue is still running, with 1 video left. Stop it and quit?</source>
        <translation>Очередь ещё выполняется, осталось 1 видео. Остановить её и выйти?</translation>
    </message>
    <message>
        <source>The queue is still running, with %1 videos left. Stop it and quit?</source>
        <translation>Очередь ещё выполняется, осталось %1 видео. Остановить её и выйти?</translation>
    </message>
    <message>
        <source>Job Running</source>
        <translation>Задание выполняется</translation>
    </message>
    <message>
        <source>Stop and Quit</source>
        <translation>Остановить и выйти</translation>
    </message>
    <message>
        <source>Keep Working</source>
        <translation>Продолжить работу</translation>
    </message>
</context>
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
    <message>
        <source>🔥 EXTREME: 240p, 15fps, mono audio - Maximum compression (15-20x)
⚡ Ultra Fast: 270p, 20fps - Very high compression (10-15x)
🚀 Fast: 360p, 24fps - High compression (8-12x)
⚖️ Balanced: 480p, 25fps - Good compression (6-10x)

Note: Lower quality = smaller file size</source>
        <translation>🔥 EXTREME: 240p, 15fps, монозвук — максимальное сжатие (15-20x)
⚡ Ultra Fast: 270p, 20fps — очень сильное сжатие (10-15x)
🚀 Fast: 360p, 24fps — сильное сжатие (8-12x)
⚖️ Balanced: 480p, 25fps — хорошее сжатие (6-10x)

Примечание: ниже качество = меньше файл</translation>
    </message>
    <message>
        <source>Token not loaded: the credential store could not be read</source>
        <translation>Токен не загружен: не удалось прочитать хранилище учётных данных</translation>
    </message>
    <message>
        <source>Token not loaded yet: waiting for the credential store…</source>
        <translation>Токен ещё не загружен: ожидание хранилища учётных данных…</translation>
    </message>
    <message>
        <source>Uploads go to %1. The address and token below are kept for when you choose your server again.</source>
        <translation>Файлы отправляются в %1. Адрес и токен ниже сохраняются на случай, если вы снова выберете свой сервер.</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>URL сервера</translation>
    </message>
    <message>
        <source>Use http://%1?</source>
        <translation>Использовать http://%1?</translation>
    </message>
    <message>
        <source>Use http://</source>
        <translation>Использовать http://</translation>
    </message>
    <message>
        <source>Edit Address</source>
        <translation>Изменить адрес</translation>
    </message>
</context>
<context>
    <name>SettingsFlow</name>
    <message>
        <source>🔌 Destination added: %1</source>
        <translation>🔌 Место назначения добавлено: %1</translation>
    </message>
</context>
<context>
    <name>SettingsJson</name>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>Папка %1 не существует</translation>
    </message>
</context>
<context>
    <name>ShowInFolder</name>
    <message>
        <source>Show in Folder</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>No file manager could be opened. %1 is in this folder:
%2</source>
        <translation>Не удалось открыть файловый менеджер. %1 находится в этой папке:
%2</translation>
    </message>
</context>
<context>
    <name>SingleVideoFlow</name>
    <message>
        <source>❌ Error: File does not exist</source>
        <translation>❌ Ошибка: файл не существует</translation>
    </message>
    <message>
        <source>Job Running</source>
        <translation>Задание выполняется</translation>
    </message>
    <message>
        <source>A job is still running. Please wait until it has finished.</source>
        <translation>Задание ещё выполняется. Дождитесь его завершения.</translation>
    </message>
    <message>
        <source>Compression Running</source>
        <translation>Идёт сжатие</translation>
    </message>
    <message>
        <source>A compression is already running. Please wait until it has finished.</source>
        <translation>Сжатие уже выполняется. Дождитесь его завершения.</translation>
    </message>
    <message>
        <source>Upload Running</source>
        <translation>Идёт отправка</translation>
    </message>
    <message>
        <source>This video&apos;s compressed file is being uploaded. Please wait until the upload has finished.</source>
        <translation>Сжатый файл этого видео сейчас отправляется. Дождитесь завершения отправки.</translation>
    </message>
    <message>
        <source>No File</source>
        <translation>Нет файла</translation>
    </message>
    <message>
        <source>Please compress a video first.</source>
        <translation>Сначала сожмите видео.</translation>
    </message>
    <message>
        <source>An upload is already running. Please wait until it has finished.</source>
        <translation>Отправка уже выполняется. Дождитесь её завершения.</translation>
    </message>
    <message>
        <source>Choose a Folder for the Output</source>
        <translation>Выбор папки для результата</translation>
    </message>
    <message>
        <source>📁 Output folder for %1: %2</source>
        <translation>📁 Папка результата для %1: %2</translation>
    </message>
    <message>
        <source>1 video, %1 MB</source>
        <translation>1 видео, %1 МБ</translation>
    </message>
    <message>
        <source>%1 videos, %2 MB</source>
        <translation>Видео: %1, %2 МБ</translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>Файл не выбран</translation>
    </message>
    <message>
        <source>📊 Reading %1 before the encode…</source>
        <translation>📊 Чтение %1 перед кодированием…</translation>
    </message>
    <message>
        <source>❌ Compression error: %1</source>
        <translation>❌ Ошибка сжатия: %1</translation>
    </message>
    <message>
        <source>%1 has not been compressed. Upload %2 (made from %3) instead?</source>
        <translation>%1 не сжат. Загрузить вместо него %2 (сделан из %3)?</translation>
    </message>
    <message>
        <source>Upload Another Video?</source>
        <translation>Загрузить другое видео?</translation>
    </message>
    <message>
        <source>Upload It</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>StateFile</name>
    <message>
        <source>larger than %1 MiB</source>
        <translation>больше %1 МиБ</translation>
    </message>
    <message>
        <source>larger than %1 KiB</source>
        <translation>больше %1 КиБ</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>%1 could not be read (%2), and could not be moved to %3</source>
        <translation>Не удалось прочитать %1 (%2) и переместить его в %3</translation>
    </message>
    <message>
        <source>%1 could not be read (%2); it was set aside as %3</source>
        <translation>Не удалось прочитать %1 (%2); файл отложен как %3</translation>
    </message>
    <message>
        <source>not JSON (%1)</source>
        <translation>не JSON (%1)</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>не объект JSON</translation>
    </message>
    <message>
        <source>its version is not a whole number</source>
        <translation>его версия не целое число</translation>
    </message>
    <message>
        <source>version %1 is newer than this app reads</source>
        <translation>версия %1 новее, чем может прочитать это приложение</translation>
    </message>
</context>
<context>
    <name>SxcuReader</name>
    <message>
        <source>The value of %1 is not a text</source>
        <translation>Значение %1 не является текстом</translation>
    </message>
    <message>
        <source>The dynamic value %1 in %2 is not supported</source>
        <translation>Динамическое значение %1 в %2 не поддерживается</translation>
    </message>
    <message>
        <source>%1 (in %2)</source>
        <extracomment>A problem with an expression, then the key or field that holds it.</extracomment>
        <translation>%1 (в %2)</translation>
    </message>
    <message>
        <source>%1 reads the response, which does not exist yet when the request is sent</source>
        <translation>%1 читает ответ, которого ещё нет в момент отправки запроса</translation>
    </message>
    <message>
        <source>%1 holds a line break or another control character</source>
        <translation>%1 содержит перевод строки или другой управляющий символ</translation>
    </message>
    <message>
        <source>The value of %1 is not an object of names and values</source>
        <translation>Значение %1 не является объектом из имён и значений</translation>
    </message>
    <message>
        <source>%1 is not a valid header name</source>
        <translation>%1 — недопустимое имя заголовка</translation>
    </message>
    <message>
        <source>%1 has an empty name</source>
        <translation>У %1 пустое имя</translation>
    </message>
    <message>
        <source>The file is too large for a custom uploader</source>
        <translation>Файл слишком велик для пользовательского загрузчика</translation>
    </message>
    <message>
        <source>The file does not hold a JSON object</source>
        <translation>Файл не содержит объекта JSON</translation>
    </message>
    <message>
        <source>The key %1 is not supported</source>
        <translation>Ключ %1 не поддерживается</translation>
    </message>
    <message>
        <source>The file names no RequestURL</source>
        <translation>В файле не указан RequestURL</translation>
    </message>
    <message>
        <source>The RequestURL is not an http:// or https:// address</source>
        <translation>RequestURL не является адресом http:// или https://</translation>
    </message>
    <message>
        <source>A MultipartFormData body needs a FileFormName</source>
        <translation>Для тела MultipartFormData нужен FileFormName</translation>
    </message>
    <message>
        <source>A Binary body cannot carry Arguments</source>
        <translation>Тело Binary не может содержать Arguments</translation>
    </message>
    <message>
        <source>A %1 body cannot carry a file</source>
        <translation>Тело %1 не может передавать файл</translation>
    </message>
    <message>
        <source>The file sends no body, so it cannot carry a file</source>
        <translation>В файле не задано тело запроса, поэтому передать файл нельзя</translation>
    </message>
    <message>
        <source>The Body %1 is not supported</source>
        <translation>Значение Body %1 не поддерживается</translation>
    </message>
    <message>
        <source>The key Data is not supported with a %1 body</source>
        <translation>Ключ Data не поддерживается с телом %1</translation>
    </message>
    <message>
        <source>The ResponseType %1 is not supported</source>
        <translation>Значение ResponseType %1 не поддерживается</translation>
    </message>
    <message>
        <source>The value of RegexList is not a list of texts</source>
        <translation>Значение RegexList не является списком строк</translation>
    </message>
    <message>
        <source>The RegexList entry %1 is not a usable regex</source>
        <translation>Элемент RegexList %1 не является пригодным регулярным выражением</translation>
    </message>
    <message>
        <source>%1 uses RegexList entry %2, which the file does not have</source>
        <translation>%1 использует элемент RegexList %2, которого нет в файле</translation>
    </message>
    <message>
        <source>Custom uploader</source>
        <translation>Пользовательский загрузчик</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>строка %1, столбец %2</translation>
    </message>
    <message>
        <source>The file is not valid JSON: %1 at %2</source>
        <extracomment>The parser&apos;s description, then where it is (&quot;line 3, column 7&quot;).</extracomment>
        <translation>Файл не является корректным JSON: %1, %2</translation>
    </message>
    <message>
        <source>The request method %1 cannot carry a file (allowed: POST, PUT, PATCH)</source>
        <translation>Метод запроса %1 не может передать файл (допустимы: POST, PUT, PATCH)</translation>
    </message>
    <message>
        <source>The header %1 is set by the upload itself and cannot be set by the file</source>
        <translation>Заголовок %1 задаёт сама загрузка, файл не может его задать</translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message>
        <source>%1% · %2 left</source>
        <translation>%1% · осталось %2</translation>
    </message>
    <message>
        <source>%1% · %2 MB/s · %3 left</source>
        <translation>%1% · %2 MB/s · осталось %3</translation>
    </message>
    <message>
        <source>Retrying in %1 s…</source>
        <translation>Повтор через %1&#xa0;с…</translation>
    </message>
</context>
<context>
    <name>TokenWait</name>
    <message>
        <source>it did not answer within %1 s</source>
        <extracomment>Why the credential store gave no token; shown in brackets after &quot;could not be read from the credential store&quot;.</extracomment>
        <translation>хранилище не ответило за %1&#xa0;с</translation>
    </message>
</context>
<context>
    <name>UploadDestination</name>
    <message>
        <source>Your server</source>
        <translation>Ваш сервер</translation>
    </message>
</context>
<context>
    <name>UploadHistory</name>
    <message>
        <source>no list of uploads</source>
        <translation>нет списка загрузок</translation>
    </message>
    <message>
        <source>the history is in use by another process</source>
        <translation>история используется другим процессом</translation>
    </message>
</context>
<context>
    <name>UploadPanel</name>
    <message>
        <source>Upload Progress:</source>
        <translation>Ход отправки:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>☁️ Upload to Server</source>
        <translation>☁️ Отправить на сервер</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
</context>
<context>
    <name>UploadTexts</name>
    <message>
        <source>🔑 Check the token in Settings</source>
        <translation>🔑 Проверьте токен в настройках</translation>
    </message>
    <message>
        <source>📦 The server refuses files this large</source>
        <translation>📦 Сервер не принимает файлы такого размера</translation>
    </message>
    <message>
        <source>🌐 Check the server address and that the server is running</source>
        <translation>🌐 Проверьте адрес сервера и убедитесь, что сервер работает</translation>
    </message>
    <message>
        <source>⚠️ The address must start with https:// or http://: the upload is sent over HTTP, and an address without one is refused</source>
        <translation>⚠️ Адрес должен начинаться с https:// или http://: отправка идёт по HTTP, и адрес без этого префикса отклоняется</translation>
    </message>
</context>
<context>
    <name>UploadWorker</name>
    <message>
        <source>The file became shorter while it was being sent</source>
        <translation>Файл стал короче во время отправки</translation>
    </message>
    <message>
        <source>Uploading... %1%</source>
        <translation>Отправка... %1%</translation>
    </message>
    <message>
        <source>Waiting for the server&apos;s answer…</source>
        <translation>Ожидание ответа сервера…</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <extracomment>Follows &quot;Upload error: &quot;.</extracomment>
        <translation>неизвестный сбой</translation>
    </message>
    <message>
        <source>Upload error: %1</source>
        <translation>Ошибка отправки: %1</translation>
    </message>
    <message>
        <source>No such file: %1</source>
        <translation>Файл не найден: %1</translation>
    </message>
    <message>
        <source>The auth token contains a line break or another control character</source>
        <translation>Токен доступа содержит перевод строки или другой управляющий символ</translation>
    </message>
    <message>
        <source>The header %1 would hold a line break or another control character</source>
        <translation>Заголовок %1 содержал бы перевод строки или другой управляющий символ</translation>
    </message>
    <message>
        <source>Uploading to server...</source>
        <translation>Отправка на сервер...</translation>
    </message>
    <message>
        <source>🔁 Upload attempt %1 of %2 failed (%3); retrying in %4 s</source>
        <translation>🔁 Попытка отправки %1 из %2 не удалась (%3); повтор через %4&#xa0;с</translation>
    </message>
    <message>
        <source>Retrying in %1 s (attempt %2 of %3)…</source>
        <translation>Повтор через %1&#xa0;с (попытка %2 из %3)…</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
    <message>
        <source>Invalid server URL: %1</source>
        <translation>Недопустимый URL сервера: %1</translation>
    </message>
    <message>
        <source>Protocol &quot;%1&quot; is unknown; the address must start with http:// or https://</source>
        <translation>Неизвестный протокол «%1»; адрес должен начинаться с http:// или https://</translation>
    </message>
    <message>
        <source>The query parameter %1 cannot be sent</source>
        <translation>Параметр запроса %1 нельзя отправить</translation>
    </message>
    <message>
        <source>The file is empty; there is nothing to upload</source>
        <translation>Файл пуст, отправлять нечего</translation>
    </message>
    <message>
        <source>libcurl could not set up the transfer</source>
        <translation>libcurl не удалось подготовить передачу</translation>
    </message>
    <message>
        <source>The server answered %1 before the whole file was sent (%2 of %3 bytes)</source>
        <translation>Сервер ответил %1 до того, как был отправлен весь файл (%2 из %3 байт)</translation>
    </message>
    <message>
        <source>Upload completed successfully!</source>
        <translation>Отправка успешно завершена!</translation>
    </message>
    <message>
        <source>Upload failed: %1 - %2</source>
        <translation>Не удалось отправить: %1 - %2</translation>
    </message>
    <message>
        <source>Timed out: %1</source>
        <translation>Время ожидания истекло: %1</translation>
    </message>
    <message>
        <source>The server sent no final answer</source>
        <translation>Сервер не прислал окончательного ответа</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1&#xa0;мин</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1&#xa0;с</translation>
    </message>
    <message>
        <source>⏱️ Not tried again: the upload has used the %1 it may take in all</source>
        <translation>⏱️ Больше не пробуем: отправка исчерпала отведённые ей %1</translation>
    </message>
    <message>
        <source>Stopped after %1, the most an upload may take in all</source>
        <translation>Остановлено через %1 — это наибольшее время, отведённое на отправку</translation>
    </message>
    <message>
        <source>Timed out: nothing could be sent for %1</source>
        <translation>Время ожидания истекло: за %1 не удалось ничего отправить</translation>
    </message>
    <message>
        <source>Timed out: no complete answer within %1 of sending the file</source>
        <translation>Время ожидания истекло: полного ответа не пришло в течение %1 после отправки файла</translation>
    </message>
    <message>
        <source>the connection closed before the headers ended</source>
        <translation>соединение закрылось до конца заголовков</translation>
    </message>
    <message>
        <source>The server answered %1, but its reply was cut short or malformed: %2</source>
        <translation>Сервер ответил %1, но его ответ оборван или искажён: %2</translation>
    </message>
</context>
<context>
    <name>UploaderTemplate</name>
    <message>
        <source>The expression %1 takes no argument</source>
        <translation>Выражение %1 не принимает аргументов</translation>
    </message>
    <message>
        <source>The expression %1 names no header</source>
        <translation>В выражении %1 не указан заголовок</translation>
    </message>
    <message>
        <source>The expression %1 lists no choices</source>
        <translation>В выражении %1 не перечислены варианты</translation>
    </message>
    <message>
        <source>The expression %1 reads JSON from another source, which is not supported</source>
        <translation>Выражение %1 читает JSON из другого источника, а это не поддерживается</translation>
    </message>
    <message>
        <source>The JSON path of %1 is not understood</source>
        <translation>Путь JSON в %1 не распознан</translation>
    </message>
    <message>
        <source>The expression %1 names no RegexList entry</source>
        <translation>В выражении %1 не указан элемент RegexList</translation>
    </message>
    <message>
        <source>The expression %1 sets regex engine options, which is not supported</source>
        <translation>Выражение %1 задаёт параметры движка регулярных выражений, а это не поддерживается</translation>
    </message>
    <message>
        <source>The regex of %1 is not valid: %2</source>
        <translation>Регулярное выражение в %1 некорректно: %2</translation>
    </message>
    <message>
        <source>The expression %1 is not supported</source>
        <translation>Выражение %1 не поддерживается</translation>
    </message>
    <message>
        <source>The expression {%1: is never closed</source>
        <translation>Выражение {%1: не закрыто</translation>
    </message>
    <message>
        <source>The expression %1 has no text to encode</source>
        <translation>В выражении %1 нет текста для кодирования</translation>
    </message>
    <message>
        <source>The text holds more than %1 expressions</source>
        <translation>Текст содержит больше %1 выражений</translation>
    </message>
</context>
<context>
    <name>VideoCompressorApp</name>
    <message>
        <source>Vantor Video Compressor &amp; Uploader</source>
        <translation>Vantor: сжатие и отправка видео</translation>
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
        <source>✅ VANTOR Compressor started - TRUE 10x+ compression mode!</source>
        <translation>✅ Компрессор VANTOR запущен — режим НАСТОЯЩЕГО сжатия 10x+!</translation>
    </message>
    <message>
        <source>⚙️ Current level: %1</source>
        <translation>⚙️ Текущий уровень: %1</translation>
    </message>
    <message>
        <source>⚠️ WARNING: Quality will be significantly reduced for maximum compression</source>
        <translation>⚠️ ВНИМАНИЕ: ради максимального сжатия качество заметно снизится</translation>
    </message>
    <message>
        <source>⚙️ Settings updated - Level: %1</source>
        <translation>⚙️ Настройки обновлены — уровень: %1</translation>
    </message>
</context>
<context>
    <name>WindowAccess</name>
    <message>
        <source>Drop zone for a video file</source>
        <translation>Область для перетаскивания видеофайла</translation>
    </message>
    <message>
        <source>Drop a video file here, or use Select Video File</source>
        <translation>Перетащите сюда видеофайл или нажмите «Выбрать видеофайл»</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>Выбрать видеофайл</translation>
    </message>
    <message>
        <source>Opens a file dialog (Ctrl+O)</source>
        <translation>Открывает окно выбора файла (Ctrl+O)</translation>
    </message>
    <message>
        <source>Selected file</source>
        <translation>Выбранный файл</translation>
    </message>
    <message>
        <source>Compression level</source>
        <translation>Уровень сжатия</translation>
    </message>
    <message>
        <source>Fit under a size</source>
        <translation>Уложиться в размер</translation>
    </message>
    <message>
        <source>Size limit in MB</source>
        <translation>Предел размера в MB</translation>
    </message>
    <message>
        <source>Compression progress</source>
        <translation>Ход сжатия</translation>
    </message>
    <message>
        <source>Cancel compression</source>
        <translation>Отменить сжатие</translation>
    </message>
    <message>
        <source>Stops the running compression (Esc)</source>
        <translation>Останавливает текущее сжатие (Esc)</translation>
    </message>
    <message>
        <source>Compression status</source>
        <translation>Состояние сжатия</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation>Ход отправки</translation>
    </message>
    <message>
        <source>Cancel upload</source>
        <translation>Отменить отправку</translation>
    </message>
    <message>
        <source>Stops the running upload (Esc)</source>
        <translation>Останавливает текущую отправку (Esc)</translation>
    </message>
    <message>
        <source>Upload status</source>
        <translation>Состояние отправки</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Сжать</translation>
    </message>
    <message>
        <source>Compresses the selected video (Ctrl+Return)</source>
        <translation>Сжимает выбранное видео (Ctrl+Return)</translation>
    </message>
    <message>
        <source>Upload to server</source>
        <translation>Отправить на сервер</translation>
    </message>
    <message>
        <source>Sends the compressed video to the server set in Settings (Ctrl+U)</source>
        <translation>Отправляет сжатое видео на сервер, указанный в настройках (Ctrl+U)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Compression level, server address and token (Ctrl+,)</source>
        <translation>Уровень сжатия, адрес сервера и токен (Ctrl+,)</translation>
    </message>
    <message>
        <source>Upload history</source>
        <translation>История отправок</translation>
    </message>
    <message>
        <source>Upload each result</source>
        <translation>Отправлять каждый результат</translation>
    </message>
    <message>
        <source>Queue of videos</source>
        <translation>Очередь видео</translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Журнал действий</translation>
    </message>
    <message>
        <source>What the compressor and the upload have done, newest line last</source>
        <translation>Что сделали сжатие и отправка; новые строки внизу</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>Encodes a few seconds and shows them beside the original</source>
        <translation>Кодирует несколько секунд и показывает их рядом с оригиналом</translation>
    </message>
    <message>
        <source>Size limit presets</source>
        <translation>Пресеты предела размера</translation>
    </message>
    <message>
        <source>Keep only a part</source>
        <translation>Оставить только часть</translation>
    </message>
    <message>
        <source>Start of the part to keep</source>
        <translation>Начало оставляемой части</translation>
    </message>
    <message>
        <source>End of the part to keep</source>
        <translation>Конец оставляемой части</translation>
    </message>
</context>
<context>
    <name>WindowMain</name>
    <message>
        <source>A headless run is compressing videos and owns the queue. Open the window again when it has finished.</source>
        <translation>Запуск без окна сжимает видео и владеет очередью. Откройте окно снова, когда он завершится.</translation>
    </message>
</context>
<context>
    <name>WindowState</name>
    <message>
        <source>⚙️ Compression Level: %1 (next job)</source>
        <translation>⚙️ Уровень сжатия: %1 (для следующего задания)</translation>
    </message>
    <message>
        <source>⚙️ Compression Level: %1</source>
        <translation>⚙️ Уровень сжатия: %1</translation>
    </message>
    <message>
        <source>Sends %1</source>
        <translation>Будет отправлен: %1</translation>
    </message>
    <message>
        <source>Sends %1 (from %2)</source>
        <translation>Будет отправлен: %1 (исходное видео: %2)</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>Куда: %1</translation>
    </message>
</context>
</TS>
