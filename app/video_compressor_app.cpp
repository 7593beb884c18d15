#include "app/video_compressor_app.h"

#include "app/app_icon.h"
#include "app/button_styles.h"
#include "app/desktop_notifier.h"
#include "app/file_estimate.h"
#include "app/fit_under_row.h"
#include "app/history_dialog.h"
#include "app/message_boxes.h"
#include "app/opening_size.h"
#include "app/output_folder_check.h"
#include "app/queue_controller.h"
#include "app/show_in_folder.h"
#include "app/window_access.h"
#include "common/one_line.h"
#include "common/preset_names.h"
#include "common/size_format.h"
#include "common/stray_threads.h"
#include "compression/compression_report.h"
#include "compression/compression_worker.h"
#include "compression/ffmpeg_locator.h"
#include "compression/fit_planner.h"
#include "compression/fit_report.h"
#include "settings/destination_catalog.h"
#include "settings/destination_chooser.h"
#include "settings/destination_question.h"
#include "settings/settings_dialog.h"
#include "settings/settings_json.h"
#include "settings/token_loader.h"
#include "settings/token_store.h"
#include "settings/token_wait.h"
#include "upload/reply_link.h"
#include "upload/token_in_clear.h"
#include "upload/upload_history.h"
#include "upload/upload_texts.h"
#include "upload/upload_worker.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTextCursor>
#include <QTextEdit>
#include <QTime>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>

namespace {
const QString preset_key_name = QStringLiteral("compression_preset");
const QString url_key = QStringLiteral("server_url");
const QString token_key = QStringLiteral("auth_token");

QFont arial(int point_size, bool bold = false)
{
    QFont font(QStringLiteral("Arial"), point_size);
    font.setBold(bold);
    return font;
}

QLabel *plain_label(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

const char *const progress_style = "QProgressBar { border: 2px solid #ccc; border-radius: 5px; text-align: center; "
                                   "height: 25px; } QProgressBar::chunk { background-color: %1; }";
const char *const action_style =
    "QPushButton { padding: 12px; font-size: 13px; font-weight: bold; background-color: %1; color: white; "
    "border: none; border-radius: 5px; } QPushButton:hover { background-color: %2; } "
    "QPushButton:disabled { background-color: #ccc; }";
const char *const status_style = "QLabel { color: #666; font-size: 10px; }";
const char *const cancel_style = "QPushButton { padding: 4px 12px; background-color: #eceff1; color: #37474f; "
                                 "border: 1px solid #b0bec5; border-radius: 5px; } "
                                 "QPushButton:hover { background-color: #cfd8dc; } "
                                 "QPushButton:disabled { background-color: #f5f5f5; color: #9e9e9e; "
                                 "border-color: #e0e0e0; }";
// Style sheets replace the palette, so without this rule a disabled button looks usable.
const char *const disabled_rule = " QPushButton:disabled { background-color: #ccc; }";
const QString percent_only = QStringLiteral("%p%");

// Looked up when shown, not at start-up: the translators are installed after static initialisation.
QString show_in_folder_action()
{
    return VideoCompressorApp::tr("Show in Folder");
}

QString other_folder_action()
{
    return VideoCompressorApp::tr("Choose Another Folder…");
}

// FFmpeg's words for an output folder that cannot take the file.
QString folder_failure_line(const QStringList &messages)
{
    for (const QString &line : messages) {
        if (line.contains(QLatin1String("No space left on device")) ||
            line.contains(QLatin1String("Read-only file system")) || line.contains(QLatin1String("Permission denied")))
            return line;
    }
    return QString();
}
} // namespace

VideoCompressorApp::VideoCompressorApp(QWidget *parent) : QMainWindow(parent)
{
    setWindowIcon(app_icon());
    settings = _load_settings();
    if (!settings.contains(preset_key_name))
        settings.insert(preset_key_name, QStringLiteral("fast"));
    destinations_ = new DestinationCatalog(this);
    destinations_->load();
    state_problems_ += destinations_->load_problems();
    connect(destinations_, &DestinationCatalog::store_failed, this,
            [this](const QString &message) { log(QStringLiteral("⚠️ %1").arg(message)); });
    init_ui();
    state_problems_ += fit_under_row_->load_problem();
    state_problems_ += fit_under_row_->presets.problem;
    state_problems_.removeAll(QString());
    for (const QString &problem : qAsConst(state_problems_))
        log(QStringLiteral("⚠️ %1").arg(problem));
}

VideoCompressorApp::~VideoCompressorApp()
{
    _stop_workers();
    delete compression_worker;
    delete upload_worker;
}

QString VideoCompressorApp::_preset_key() const
{
    return settings.value(preset_key_name, QStringLiteral("fast"));
}

void VideoCompressorApp::init_ui()
{
    setWindowTitle(tr("Vantor Video Compressor & Uploader"));
    setMinimumSize(650, 550);

    auto *central = new QWidget(this);
    setCentralWidget(central);
    auto *layout = new QVBoxLayout(central);
    // 15 px between every row would need about 700 px: rows that belong together sit
    // closer, and groups 10 px apart, so everything fits the 550 px minimum.
    layout->setSpacing(10);
    layout->setContentsMargins(20, 20, 20, 20);
    const auto group = [layout](int spacing) {
        auto *rows = new QVBoxLayout();
        rows->setSpacing(spacing);
        layout->addLayout(rows);
        return rows;
    };

    QVBoxLayout *title_rows = group(2);
    auto *heading = plain_label(tr("Vantor Video Compressor"), central);
    heading->setFont(arial(18, true));
    heading->setAlignment(Qt::AlignCenter);
    title_rows->addWidget(heading);

    auto *subtitle = plain_label(tr("Extreme compression: 10-20x smaller files (quality will be reduced)"), central);
    subtitle->setFont(arial(10));
    subtitle->setAlignment(Qt::AlignCenter);
    subtitle->setWordWrap(true);
    subtitle->setStyleSheet(QStringLiteral("QLabel { color: #d32f2f; font-weight: bold; }"));
    title_rows->addWidget(subtitle);

    drop_zone = new QFrame(central);
    drop_zone->setObjectName(QStringLiteral("drop_zone"));
    drop_zone->setFrameStyle(QFrame::StyledPanel);
    drop_zone->setAcceptDrops(true);
    drop_zone->installEventFilter(this);
    // Scoped to the zone by name: a plain QFrame selector also matches the QLabel inside it.
    drop_zone->setStyleSheet(QStringLiteral("QFrame#drop_zone { border: 2px dashed #FF5722; border-radius: 10px; "
                                            "background-color: #fff3e0; min-height: 120px; } "
                                            "QFrame#drop_zone:hover { background-color: #ffe0b2; "
                                            "border-color: #E64A19; }"));
    auto *drop_layout = new QVBoxLayout(drop_zone);
    auto *drop_label = plain_label(tr("📹 Drag & Drop Video Here\nor"), drop_zone);
    drop_label->setFont(arial(12));
    drop_label->setAlignment(Qt::AlignCenter);
    drop_layout->addWidget(drop_label);
    select_btn = new QPushButton(tr("Select Video File"), drop_zone);
    select_btn->setObjectName(QStringLiteral("select_btn"));
    select_btn->setStyleSheet(
        QStringLiteral("QPushButton { padding: 10px 20px; font-size: 12px; background-color: #FF5722; color: white; "
                       "border: none; border-radius: 5px; } QPushButton:hover { background-color: #E64A19; }") +
        QLatin1String(disabled_rule));
    connect(select_btn, &QPushButton::clicked, this, &VideoCompressorApp::select_file);
    drop_layout->addWidget(select_btn, 0, Qt::AlignCenter);
    layout->addWidget(drop_zone);

    QVBoxLayout *file_rows = group(4);
    file_label = plain_label(tr("No file selected"), central);
    file_label->setObjectName(QStringLiteral("file_label"));
    file_label->setWordWrap(true);
    file_label->setStyleSheet(QStringLiteral("QLabel { color: #555; font-weight: bold; }"));
    file_rows->addWidget(file_label);

    // The level and "Fit under" share a row; the buttons that change settings sit above the log.
    auto *level_row = new QHBoxLayout();
    level_row->setSpacing(10);
    file_rows->addLayout(level_row);
    preset_label = plain_label(QString(), central);
    preset_label->setObjectName(QStringLiteral("preset_label"));
    preset_label->setWordWrap(true);
    preset_label->setStyleSheet(QStringLiteral("QLabel { color: #FF5722; font-size: 10px; font-weight: bold; }"));
    level_row->addWidget(preset_label, 1);
    fit_under_row_ = new FitUnderRow(central);
    fit_under_check = fit_under_row_->fit_under_check;
    fit_under_spin = fit_under_row_->fit_under_spin;
    connect(fit_under_row_, &FitUnderRow::changed, this, [this] {
        if (!input_file.isEmpty() && QFileInfo::exists(input_file))
            _show_input_size();
    });
    level_row->addWidget(fit_under_row_);
    settings_btn = new QPushButton(tr("⚙️ Settings (Change Compression Level)"), central);
    settings_btn->setObjectName(QStringLiteral("settings_btn"));
    settings_btn->setStyleSheet(QStringLiteral("QPushButton { padding: 8px; background-color: #607D8B; color: white; "
                                               "border: none; border-radius: 5px; } "
                                               "QPushButton:hover { background-color: #455A64; }") +
                                QLatin1String(disabled_rule));
    connect(settings_btn, &QPushButton::clicked, this, &VideoCompressorApp::open_settings);
    history_btn = new QPushButton(tr("History"), central);
    history_btn->setObjectName(QStringLiteral("history_btn"));
    history_btn->setStyleSheet(settings_btn->styleSheet());
    connect(history_btn, &QPushButton::clicked, this, &VideoCompressorApp::open_history);

    // The two jobs side by side, each button under its own bar and status line.
    auto *jobs = new QGridLayout();
    jobs->setHorizontalSpacing(15);
    jobs->setVerticalSpacing(4);
    jobs->setColumnStretch(0, 1);
    jobs->setColumnStretch(1, 1);
    layout->addLayout(jobs);
    const auto add_job_rows = [&](int column, const QString &caption, const QString &name, const char *chunk_color,
                                  QProgressBar *&bar, QPushButton *&cancel, QLabel *&status) {
        auto *caption_label = plain_label(caption, central);
        caption_label->setFont(arial(10, true));
        jobs->addWidget(caption_label, 0, column);
        auto *bar_row = new QHBoxLayout();
        bar = new QProgressBar(central);
        bar->setObjectName(name + QStringLiteral("_progress"));
        bar->setRange(0, 100);
        bar->setStyleSheet(QString::fromLatin1(progress_style).arg(QLatin1String(chunk_color)));
        bar_row->addWidget(bar, 1);
        cancel = new QPushButton(tr("Cancel"), central);
        cancel->setObjectName(name + QStringLiteral("_cancel_btn"));
        cancel->setStyleSheet(QString::fromLatin1(cancel_style));
        bar_row->addWidget(cancel);
        // Hidden, they keep their room: nothing below moves when a job starts.
        for (QWidget *widget : {static_cast<QWidget *>(bar), static_cast<QWidget *>(cancel)}) {
            QSizePolicy policy = widget->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            widget->setSizePolicy(policy);
            widget->setVisible(false);
        }
        jobs->addLayout(bar_row, 1, column);
        status = plain_label(QString(), central);
        status->setObjectName(name + QStringLiteral("_status"));
        status->setStyleSheet(QString::fromLatin1(status_style));
        status->setWordWrap(true);
        status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        jobs->addWidget(status, 2, column);
    };
    add_job_rows(0, tr("Compression Progress:"), QStringLiteral("compress"), "#FF5722", compress_progress,
                 compress_cancel_btn, compress_status);
    add_job_rows(1, tr("Upload Progress:"), QStringLiteral("upload"), "#2196F3", upload_progress, upload_cancel_btn,
                 upload_status);
    connect(compress_cancel_btn, &QPushButton::clicked, this, &VideoCompressorApp::cancel_compression);
    connect(upload_cancel_btn, &QPushButton::clicked, this, &VideoCompressorApp::cancel_upload);

    compress_btn = new QPushButton(tr("🔥 COMPRESS (10x+)"), central);
    compress_btn->setObjectName(QStringLiteral("compress_btn"));
    compress_btn->setStyleSheet(
        QString::fromLatin1(action_style).arg(QStringLiteral("#FF5722"), QStringLiteral("#E64A19")));
    connect(compress_btn, &QPushButton::clicked, this, &VideoCompressorApp::start_compression);
    jobs->addWidget(compress_btn, 3, 0);
    upload_btn = new QPushButton(tr("☁️ Upload to Server"), central);
    upload_btn->setObjectName(QStringLiteral("upload_btn"));
    upload_btn->setStyleSheet(
        QString::fromLatin1(action_style).arg(QStringLiteral("#2196F3"), QStringLiteral("#1976D2")));
    connect(upload_btn, &QPushButton::clicked, this, &VideoCompressorApp::start_upload);
    jobs->addWidget(upload_btn, 3, 1);

    queue_ = new QueueController(this);
    layout->addWidget(queue_->panel());
    connect(queue_, &QueueController::controls_changed, this, &VideoCompressorApp::_update_controls);
    // Ctrl+O adds files; Esc cancels the running job, the queue's or the single one's.
    auto *open_shortcut = new QShortcut(QKeySequence::Open, this);
    connect(open_shortcut, &QShortcut::activated, this, &VideoCompressorApp::select_file);
    auto *cancel_shortcut = new QShortcut(QKeySequence::Cancel, this);
    connect(cancel_shortcut, &QShortcut::activated, this, [this] {
        if (queue_->running())
            queue_->cancel_current();
        else if (job_active(compression_state_))
            cancel_compression();
        else
            cancel_upload();
    });

    QVBoxLayout *log_rows = group(4);
    auto *log_caption_row = new QHBoxLayout();
    log_caption_row->setSpacing(10);
    log_rows->addLayout(log_caption_row);
    auto *log_caption = plain_label(tr("Activity Log:"), central);
    log_caption->setFont(arial(10, true));
    log_caption_row->addWidget(log_caption, 1, Qt::AlignBottom);
    log_caption_row->addWidget(settings_btn);
    log_caption_row->addWidget(history_btn);
    log_text = new QTextEdit(central);
    log_text->setObjectName(QStringLiteral("log_text"));
    log_text->setReadOnly(true);
    log_text->setAcceptRichText(false);
    log_text->setStyleSheet(QStringLiteral("QTextEdit { background-color: #263238; color: #FFD54F; font-family: "
                                           "'Courier New'; font-size: 10px; padding: 5px; }"));
    // The log takes the height the rest leaves.
    log_text->setMinimumHeight(50);
    log_rows->addWidget(log_text, 1);
    layout->setStretchFactor(log_rows, 1);

    show_focus_on_buttons(central); // their style sheets took the focus frame away

    ensurePolished(); // the window and every child, so the style sheets count
    // Room for two lines of status and of the file's name and sizes, so a line that
    // appears or wraps does not push the buttons down. Measured on a sample: an emoji
    // comes from another font, with a taller line.
    for (QLabel *label : {compress_status, upload_status, file_label}) {
        const QString text = label->text();
        label->setText(QStringLiteral("✅ ❌ →\n✅ ❌ →"));
        label->setMinimumHeight(label->sizeHint().height());
        label->setText(text);
    }
    _update_controls();
    central->installEventFilter(this);
    resize(opening_size(preferred_size(), minimumSize(), screen() ? screen()->availableGeometry() : QRect()));

    new WindowAccess(this);

    log(tr("✅ VANTOR Compressor started - TRUE 10x+ compression mode!"));
    log(tr("⚙️ Current level: %1").arg(preset_display_name(_preset_key())));
    log(tr("⚠️ WARNING: Quality will be significantly reduced for maximum compression"));
}

QSize VideoCompressorApp::preferred_size() const
{
    // Everything at its least, and some 10 lines of log.
    constexpr int log_extra = 100;
    const QSize least = minimumSizeHint();
    return QSize(qMax(least.width(), minimumWidth()), least.height() + log_extra).expandedTo(minimumSize());
}

bool VideoCompressorApp::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == drop_zone) {
        if (event->type() == QEvent::DragEnter) {
            drag_enter_event(static_cast<QDragEnterEvent *>(event));
            return true;
        }
        if (event->type() == QEvent::Drop) {
            drop_event(static_cast<QDropEvent *>(event));
            return true;
        }
    }
    // Posted whenever a row appears, hides or asks for another height (the queue's panel).
    // Measured once the layouts below have taken in the change.
    if (watched == centralWidget() && event->type() == QEvent::LayoutRequest)
        QTimer::singleShot(0, this, &VideoCompressorApp::_fit_minimum);
    return QMainWindow::eventFilter(watched, event);
}

void VideoCompressorApp::_fit_minimum()
{
    // The specified minimum is a floor: with the queue shown the content needs more,
    // and a window smaller than its content draws rows over each other.
    const QLayout *content = centralWidget()->layout();
    QSize least = content->minimumSize();
    // A label that wraps (a long translation) needs more lines than its one-line minimum;
    // measured at the narrowest the window gets, where it wraps the most.
    if (content->hasHeightForWidth())
        least.setHeight(qMax(least.height(), content->minimumHeightForWidth(qMax(650, least.width()))));
    setMinimumSize(QSize(650, 550).expandedTo(least));
}

void VideoCompressorApp::drag_enter_event(QDragEnterEvent *event)
{
    if (event->mimeData() && event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void VideoCompressorApp::drop_event(QDropEvent *event)
{
    if (!event->mimeData())
        return;
    QStringList paths;
    const QList<QUrl> urls = event->mimeData()->urls();
    for (const QUrl &url : urls)
        paths.append(url.toLocalFile()); // empty for a URL that is not a local file
    event->acceptProposedAction();
    // Custom-uploader files become destinations; everything else is taken in as videos.
    QStringList videos;
    for (const QString &path : qAsConst(paths)) {
        if (path.endsWith(QLatin1String(".sxcu"), Qt::CaseInsensitive))
            import_destination(path);
        else
            videos.append(path);
    }
    queue_->take_in(videos);
}

void VideoCompressorApp::select_file()
{
    // Cameras write the newer kinds in capitals, and some file dialogs match case.
    static const QString patterns =
        QStringLiteral("*.mp4 *.avi *.mov *.mkv *.flv *.wmv *.webm *.m4v *.mts *.m2ts *.3gp *.ts *.mpg "
                       "*.mpeg *.mxf *.MTS *.M2TS *.3GP *.TS *.MPG *.MPEG *.MXF");
    const QString filter =
        tr("Video Files (%1)").arg(patterns) + QStringLiteral(";;") + tr("All Files (%1)").arg(QStringLiteral("*.*"));
    const QString last_folder = input_file.isEmpty() ? QString() : QFileInfo(input_file).absolutePath();
    const QString start = !last_folder.isEmpty() && QFileInfo(last_folder).isDir() ? last_folder : QDir::homePath();
    const QStringList paths = QFileDialog::getOpenFileNames(this, tr("Select Video File"), start, filter);
    queue_->take_in(paths);
}

void VideoCompressorApp::start_up(const QStringList &paths)
{
    QStringList absolute;
    for (const QString &path : paths)
        absolute.append(QFileInfo(path).absoluteFilePath());
    QTimer::singleShot(0, this, [this, absolute] { queue_->start_up(absolute); });
}

void VideoCompressorApp::load_file(const QString &file_path)
{
    const QFileInfo info(file_path);
    if (file_path.isEmpty() || !info.exists()) {
        log(tr("❌ Error: File does not exist"));
        return;
    }
    // A finished or failed job's bar and line belong to its own input, not to a new one.
    const bool other_input = compressed_source_.isEmpty() || QFileInfo(compressed_source_) != info;
    if (!job_active(compression_state_) && other_input && compression_state_ != JobState::Idle) {
        compression_state_ = JobState::Idle;
        compress_progress->setValue(0);
        compress_status->clear();
    }
    input_file = file_path;
    const FileEstimate estimate = _show_input_size();
    _update_controls();
    log(loaded_log_text(info.fileName(), estimate));
    log(fit_under_row_->is_on() ? fit_target_log_text(fit_under_row_->limit_mb()) : target_log_text(estimate));
}

FileEstimate VideoCompressorApp::_show_input_size()
{
    const QFileInfo info(input_file);
    const FileEstimate estimate = estimate_file(info.size(), _preset_key());
    file_label->setText(fit_under_row_->is_on()
                            ? fit_file_label_text(info.fileName(), estimate, fit_under_row_->limit_mb())
                            : file_label_text(info.fileName(), estimate));
    return estimate;
}

void VideoCompressorApp::log(const QString &message)
{
    // Through a cursor, so the text is never taken for HTML.
    QTextCursor cursor(log_text->document());
    cursor.movePosition(QTextCursor::End);
    if (!log_text->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(QStringLiteral("[%1] %2").arg(_get_timestamp(), one_line(message))); // never a second line
    log_text->verticalScrollBar()->setValue(log_text->verticalScrollBar()->maximum());
    // Outcomes and problems are spoken; the other lines can be read in the log.
    if (message.startsWith(QStringLiteral("✅")) || message.startsWith(QStringLiteral("❌")) ||
        message.startsWith(QStringLiteral("⚠️")))
        WindowAccess::announce(log_text);
}

QString VideoCompressorApp::_get_timestamp()
{
    return QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
}

QString VideoCompressorApp::_find_ffmpeg()
{
    return find_ffmpeg();
}

bool VideoCompressorApp::job_running() const
{
    return queue_->running() || job_active(compression_state_) || job_active(upload_state_) ||
           (compression_worker && compression_worker->isRunning()) || (upload_worker && upload_worker->isRunning());
}

WindowState VideoCompressorApp::_window_state() const
{
    WindowState state;
    state.compression = compression_state_;
    state.upload = upload_state_;
    state.has_input = !input_file.isEmpty();
    state.upload_unlocked = upload_unlocked_;
    state.chosen_level = preset_display_name(_preset_key());
    state.running_level = preset_display_name(running_preset_);
    state.queue_shown = queue_->has_queue();
    state.queue_running = queue_->running();
    state.queue_ready = queue_->can_start();
    state.queue_compression = queue_->compression_job();
    state.queue_upload = queue_->upload_job();
    if (job_active(state.queue_compression))
        state.running_level = preset_display_name(queue_->running_preset());
    if (!compressed_file.isEmpty()) {
        state.output_name = QFileInfo(compressed_file).fileName();
        if (!compressed_source_.isEmpty() && QFileInfo(compressed_source_) != QFileInfo(input_file))
            state.output_source = QFileInfo(compressed_source_).fileName();
    }
    return state;
}

void VideoCompressorApp::_update_controls()
{
    const WindowControls c = derive_controls(_window_state());
    compress_btn->setEnabled(c.compress_enabled);
    select_btn->setEnabled(c.select_enabled);
    upload_btn->setEnabled(c.upload_enabled);
    settings_btn->setEnabled(c.settings_enabled);
    compress_progress->setVisible(c.compress_bar_visible);
    compress_cancel_btn->setVisible(c.compress_cancel_visible);
    compress_cancel_btn->setEnabled(c.compress_cancel_enabled);
    upload_progress->setVisible(c.upload_bar_visible);
    upload_cancel_btn->setVisible(c.upload_cancel_visible);
    upload_cancel_btn->setEnabled(c.upload_cancel_enabled);
    preset_label->setText(c.preset_text);
    upload_btn->setToolTip(c.upload_tooltip);
}

void VideoCompressorApp::start_compression()
{
    // With videos queued, Compress runs the queue, after a single job still running.
    if (queue_->has_queue()) {
        if (job_active(compression_state_) || job_active(upload_state_)) {
            show_message_box(this, QMessageBox::Warning, tr("Job Running"),
                             tr("A job is still running. Please wait until it has finished."));
            return;
        }
        queue_->start();
        return;
    }
    if (input_file.isEmpty())
        return;
    // A second encode would replace the running worker and could write the same file.
    if (job_active(compression_state_)) {
        show_message_box(this, QMessageBox::Warning, tr("Compression Running"),
                         tr("A compression is already running. Please wait until it has finished."));
        return;
    }
    const QString output = _output_path_for(input_file);
    if (job_active(upload_state_) && upload_worker && QFileInfo(upload_worker->file_path) == QFileInfo(output)) {
        show_message_box(this, QMessageBox::Warning, tr("Upload Running"),
                         tr("This video's compressed file is being uploaded. Please wait until the "
                            "upload has finished."));
        return;
    }

    // Said before the encode, not as "FFmpeg error (code 1)" after it.
    const QString folder_problem =
        output_folder_problem(QFileInfo(output).absolutePath(),
                              estimate_file(QFileInfo(input_file).size(), _preset_key()).estimated_mb * 1048576.0);
    if (!folder_problem.isEmpty()) {
        log(QStringLiteral("❌ %1").arg(folder_problem));
        BoxContent box;
        box.icon = QMessageBox::Warning;
        box.title = tr("Cannot Write the Output");
        box.text = folder_problem;
        box.actions = QStringList{other_folder_action()};
        if (show_message_box(this, box) == other_folder_action() && _choose_output_folder(input_file))
            start_compression();
        return;
    }

    const QString ffmpeg = _find_ffmpeg();
    if (ffmpeg.isEmpty()) {
        show_message_box(this, QMessageBox::Critical, tr("FFmpeg Not Found"),
                         tr("FFmpeg binary not found. Please ensure ffmpeg is in the same directory as "
                            "this app or in your system PATH.\n\nDownload FFmpeg from: "
                            "https://ffmpeg.org/download.html"));
        return;
    }

    previous_output_ = {compressed_file, compressed_source_, compressed_file_complete_, upload_unlocked_};
    compressed_file = output;
    compressed_source_ = input_file;
    compressed_file_complete_ = false;
    running_preset_ = _preset_key();
    compress_progress->setValue(0);
    compress_progress->setFormat(percent_only);
    compress_samples_.restart();

    if (compression_worker) {
        compression_worker->wait(); // its outcome has been shown, so only the thread's exit remains
        delete compression_worker;
    }
    compression_worker = new CompressionWorker(input_file, compressed_file, running_preset_, ffmpeg);
    compression_worker->fit_under_mb = fit_under_limit_mb();
    compression_worker->trim = fit_under_row_->trim();
    connect(&compression_worker->signals, &WorkerSignals::notice, this, &VideoCompressorApp::log);
    connect(&compression_worker->signals, &WorkerSignals::progress, this,
            &VideoCompressorApp::update_compression_progress);
    connect(&compression_worker->signals, &WorkerSignals::status, compress_status, &QLabel::setText);
    connect(&compression_worker->signals, &WorkerSignals::finished, this, &VideoCompressorApp::compression_finished);
    connect(&compression_worker->signals, &WorkerSignals::error, this, &VideoCompressorApp::compression_error);
    connect(&compression_worker->signals, &WorkerSignals::notice, this, &VideoCompressorApp::log);
    connect(&compression_worker->signals, &WorkerSignals::sample, this,
            [this](double done, double total, double speed) { compress_samples_.add(done, total, speed); });
    compression_state_ = JobState::Running;
    _update_controls();
    compression_worker->start();

    log(tr("🔥 Starting EXTREME compression - %1 mode...").arg(running_preset_));
    log(tr("⚠️ This will significantly reduce quality for maximum compression!"));
    if (compression_worker->fit_under_mb > 0.0) {
        const double limit = compression_worker->fit_under_mb;
        log(tr("📊 Target: under %1 MB, in two passes").arg(fit_limit_text(limit)));
        // Never larger than the source: one that fits already gets the level, if its result fits too.
        if (QFileInfo(input_file).size() <= fit_limit_bytes(limit))
            log(tr("✅ %1 already fits under %2 MB; the %3 level's result is kept only if it fits too")
                    .arg(QFileInfo(input_file).fileName(), fit_limit_text(limit),
                         preset_display_name(running_preset_)));
    }
}

void VideoCompressorApp::update_compression_progress(int value)
{
    compress_progress->setValue(value);
    // Plain text, never a format placeholder: only %p, %v and %m are replaced.
    compress_progress->setFormat(
        compression_bar_text(compress_progress->value(), compress_samples_.samples, compress_samples_.total));
}

void VideoCompressorApp::compression_finished(const QString &output_path)
{
    compression_state_ = JobState::Done;
    compressed_file_complete_ = (output_path == compressed_file);
    upload_unlocked_ = true;
    // Measure the file that was encoded, even if another one has been loaded since.
    const QString source = compression_worker ? compression_worker->input_path : input_file;
    const CompressionSummary summary = summarize_compression(QFileInfo(source).size(), QFileInfo(output_path).size());

    _end_compression_display();
    const QString status = compression_status_text(summary);
    compress_status->setText(status);
    log(compression_log_text(summary));
    _update_controls();
    BoxContent box;
    box.title = tr("Compression Complete!");
    box.text = compression_dialog_text(summary, QFileInfo(output_path).fileName());
    box.actions = QStringList{show_in_folder_action()};
    if (compression_worker && compression_worker->fit_under_mb > 0.0) {
        const double limit = compression_worker->fit_under_mb;
        box.text = compression_dialog_text(summary, QFileInfo(output_path).fileName(), fit_headline_text(limit)) +
                   QStringLiteral("\n\n") +
                   fit_result_bytes_line(QFileInfo(output_path).size(), fit_limit_bytes(limit));
        log(QStringLiteral("✅ ") + fit_result_line(QFileInfo(output_path).size(), limit));
    }
    // The output is kept: the user decides which file to share.
    if (QFileInfo(output_path).size() >= QFileInfo(source).size()) {
        box.informative = larger_result_text(summary);
        log(box.informative);
    }
    _notify_if_inactive(box.title, status);
    post_message_box(this, box, [output_path](const QString &) { show_in_folder(output_path); });
}

void VideoCompressorApp::compression_error(const QString &error_msg)
{
    // The user's own Cancel is no failure.
    if (compression_state_ == JobState::Cancelling && error_msg == CompressionWorker::cancelled_text()) {
        _compression_cancelled();
        return;
    }
    compression_state_ = JobState::Failed;
    compressed_file_complete_ = false;
    _end_compression_display();
    compress_status->setText(tr("❌ Error: %1").arg(error_msg));
    log(tr("❌ Compression error: %1").arg(error_msg));
    BoxContent box;
    box.icon = QMessageBox::Critical;
    box.title = tr("Compression Error");
    box.text = error_msg;
    // A refused fit offers a part that fits, or the least limit that does.
    if (compression_worker && !fit_under_row_->refusal_actions(*compression_worker).isEmpty()) {
        box.informative = fit_under_row_->refusal_offer(*compression_worker);
        if (!box.informative.isEmpty())
            log(box.informative);
        box.actions = fit_under_row_->refusal_actions(*compression_worker);
        const CompressionWorker *refused = compression_worker;
        _update_controls();
        _notify_if_inactive(box.title, error_msg);
        post_message_box(this, box, [this, refused](const QString &action) {
            if (refused == compression_worker)
                fit_under_row_->take_refusal_action(action, *refused);
        });
        return;
    }
    // FFmpeg's own words: "FFmpeg error (code 1)" alone tells a user nothing.
    if (compression_worker) {
        for (const QString &message : qAsConst(compression_worker->ffmpeg_messages))
            log(tr("❌ FFmpeg: %1").arg(message));
        // A full disk or a folder that refuses the file: another folder is the way out.
        box.informative = folder_failure_line(compression_worker->ffmpeg_messages);
        if (!box.informative.isEmpty())
            box.actions = QStringList{other_folder_action()};
    }
    _update_controls();
    _notify_if_inactive(box.title, error_msg);
    const QString failed_input = compression_worker ? compression_worker->input_path : input_file;
    post_message_box(this, box, [this, failed_input](const QString &) {
        if (_choose_output_folder(failed_input) && input_file == failed_input)
            start_compression();
    });
}

void VideoCompressorApp::cancel_compression()
{
    if (queue_->running()) {
        queue_->cancel_compression();
        return;
    }
    if (compression_state_ != JobState::Running || !compression_worker)
        return;
    compression_state_ = JobState::Cancelling;
    _update_controls();
    compression_worker->cancel();
}

void VideoCompressorApp::_compression_cancelled()
{
    compression_state_ = JobState::Idle;
    // The cancelled encode left nothing behind, so an earlier complete output is still the one to send.
    compressed_file = previous_output_.file;
    compressed_source_ = previous_output_.source;
    compressed_file_complete_ = previous_output_.complete;
    upload_unlocked_ = previous_output_.complete;
    _end_compression_display();
    compress_status->setText(tr("Compression cancelled"));
    log(tr("⚠️ Compression cancelled"));
    _update_controls();
}

void VideoCompressorApp::_end_compression_display()
{
    compress_progress->setFormat(percent_only);
}

void VideoCompressorApp::start_upload()
{
    // Never send a file that an encode is still writing or that a failed encode left behind.
    if (compressed_file.isEmpty() || !compressed_file_complete_ || !QFileInfo::exists(compressed_file)) {
        show_message_box(this, QMessageBox::Warning, tr("No File"), tr("Please compress a video first."));
        return;
    }
    if (job_active(upload_state_)) {
        show_message_box(this, QMessageBox::Warning, tr("Upload Running"),
                         tr("An upload is already running. Please wait until it has finished."));
        return;
    }
    const QString destination_id = destinations_->current_id();
    if (!destination_id.isEmpty()) {
        upload_progress->setValue(0);
        upload_progress->setFormat(percent_only);
        upload_samples_.restart();
        // Running at once: the destination's credentials may come from the store first.
        upload_state_ = JobState::Running;
        resolving_destination_ = true;
        _update_controls();
        const QString file = compressed_file;
        destinations_->resolve(
            destination_id, [this, file](const std::optional<UploadDestination> &destination, const QString &problem) {
                resolving_destination_ = false;
                if (upload_state_ == JobState::Cancelling) {
                    _show_upload_cancelled();
                    return;
                }
                if (!destination) {
                    upload_error(tr("Upload error: %1").arg(problem));
                    return;
                }
                _log_sending(file);
                if (credentials_sent_in_clear(*destination))
                    log(tr("⚠️ The credentials of %1 are sent unencrypted: use an https:// address")
                            .arg(destination->name));
                _start_upload_worker(new UploadWorker(file, *destination),
                                     tr("☁️ Starting upload to %1 (%2)...")
                                         .arg(destination->name, mask_url_secrets(destination->request_url)));
            });
        if (resolving_destination_)
            upload_status->setText(tr("Waiting for the credential store…"));
        return;
    }
    const QString server_url = settings.value(url_key);
    if (server_url.isEmpty()) {
        show_message_box(this, QMessageBox::Warning, tr("No Server URL"),
                         tr("Please configure the server URL in Settings before uploading."));
        open_settings();
        return;
    }
    upload_progress->setValue(0);
    upload_progress->setFormat(percent_only);
    upload_samples_.restart();
    pending_upload_file_ = compressed_file;
    pending_upload_url_ = server_url;
    // Never sent without the token: until the store has answered, the upload waits for it
    // through the event loop (token_wait_ then starts it or reports why it cannot).
    if (!token_loader_->token_known()) {
        upload_state_ = JobState::Running;
        _update_controls();
        upload_status->setText(tr("Waiting for the credential store…"));
        token_wait_->start(token_wait_ms_);
        return;
    }
    _launch_upload();
}

void VideoCompressorApp::_launch_upload()
{
    const QString server_url = pending_upload_url_;
    const QString token = settings.value(token_key);
    _log_sending(pending_upload_file_);
    // Sent all the same: the user may trust the network in between.
    if (token_sent_in_clear(server_url, token))
        log(tr("⚠️ The token is sent unencrypted: use an https:// address"));
    _start_upload_worker(new UploadWorker(pending_upload_file_, server_url, token),
                         tr("☁️ Starting upload to %1...").arg(mask_url_secrets(server_url)));
}

void VideoCompressorApp::_log_sending(const QString &file)
{
    // Named before it goes: the loaded input may not be the one this file came from.
    const QFileInfo sent(file);
    const QString megabytes = fixed(to_megabytes(sent.size()), 2);
    const QString source = _window_state().output_source;
    log(source.isEmpty() ? tr("📤 Sending: %1 (%2 MB)").arg(sent.fileName(), megabytes)
                         : tr("📤 Sending: %1 (%2 MB) (from %3)").arg(sent.fileName(), megabytes, source));
}

void VideoCompressorApp::_start_upload_worker(UploadWorker *worker, const QString &log_line)
{
    if (upload_worker) {
        upload_worker->wait(); // its outcome has been shown, so only the thread's exit remains
        delete upload_worker;
    }
    upload_worker = worker;
    connect(&upload_worker->signals, &WorkerSignals::progress, this, &VideoCompressorApp::update_upload_progress);
    connect(&upload_worker->signals, &WorkerSignals::status, upload_status, &QLabel::setText);
    connect(&upload_worker->signals, &WorkerSignals::finished, this, &VideoCompressorApp::upload_finished);
    connect(&upload_worker->signals, &WorkerSignals::error, this, &VideoCompressorApp::upload_error);
    connect(&upload_worker->signals, &WorkerSignals::notice, this, &VideoCompressorApp::log);
    connect(&upload_worker->signals, &WorkerSignals::sample, this,
            [this](double done, double total, double speed) { upload_samples_.add(done, total, speed); });
    connect(&upload_worker->signals, &WorkerSignals::retry_wait, this,
            [this](int s) { upload_progress->setFormat(upload_wait_bar_text(upload_progress->value(), s)); });
    // A cancelled upload reports nothing; the end of its thread says it is over.
    connect(upload_worker, &QThread::finished, this, &VideoCompressorApp::_upload_thread_finished);
    upload_state_ = JobState::Running;
    _update_controls();
    upload_worker->start();

    log(log_line);
}

QString VideoCompressorApp::token_failure_text(const QString &reason)
{
    const QString why = reason.isEmpty() ? tr("it failed") : reason;
    return tr("Nothing was sent: the token could not be read from the credential store (%1). "
              "Enter it again in Settings, or confirm Settings with the field empty to send none.")
        .arg(why);
}

void VideoCompressorApp::_token_not_available(const QString &reason)
{
    upload_error(token_failure_text(reason));
}

void VideoCompressorApp::update_upload_progress(int value)
{
    upload_progress->setValue(value);
    upload_progress->setFormat(
        upload_bar_text(upload_progress->value(), upload_samples_.samples, upload_samples_.total));
}

void VideoCompressorApp::upload_finished(const QString &message)
{
    upload_state_ = JobState::Done;
    _end_upload_display();
    upload_status->setText(QStringLiteral("✅ %1").arg(message));
    log(QStringLiteral("✅ %1").arg(message));
    BoxContent box;
    box.title = tr("Upload Complete! 🎉");
    box.text = message;
    // The reply's link to the file, as plain text in the log and ready to paste.
    if (upload_worker) {
        const QString &link = upload_worker->reply.link;
        if (!link.isEmpty()) {
            log(tr("🔗 Link: %1").arg(link));
            QGuiApplication::clipboard()->setText(link);
            box.informative = tr("Link copied: %1").arg(link);
        }
        record_upload(*upload_worker);
    }
    _update_controls();
    _notify_if_inactive(box.title, message);
    post_message_box(this, box);
}

void VideoCompressorApp::record_upload(const UploadWorker &worker)
{
    const QFileInfo sent(worker.file_path);
    HistoryEntry entry;
    entry.time = QDateTime::currentDateTimeUtc();
    entry.file_name = sent.fileName();
    entry.size = sent.size();
    entry.destination = worker.destination.name;
    entry.link = worker.reply.link;
    entry.deletion_link = worker.reply.deletion_link;
    QString set_aside;
    const QString failure = append_history(entry, history_path(), &set_aside);
    if (!set_aside.isEmpty())
        log(QStringLiteral("⚠️ %1").arg(set_aside));
    if (!failure.isEmpty())
        log(tr("⚠️ The upload history could not be saved: %1").arg(failure));
}

double VideoCompressorApp::fit_under_limit_mb() const
{
    return fit_under_row_->is_on() ? fit_under_row_->limit_mb() : 0.0;
}

bool VideoCompressorApp::upload_target_set() const
{
    return !destinations_->current_id().isEmpty() || !settings.value(url_key).isEmpty();
}

VideoCompressorApp::TokenReadiness VideoCompressorApp::token_readiness(QString *read_error) const
{
    if (!destinations_->current_id().isEmpty() || token_loader_->token_known())
        return TokenReadiness::Known;
    if (token_loader_->state() == TokenLoader::State::NotLoaded) {
        *read_error = token_loader_->read_error();
        return TokenReadiness::Failed;
    }
    return TokenReadiness::Loading;
}

void VideoCompressorApp::ask_token_again()
{
    token_loader_->read_again();
}

void VideoCompressorApp::make_upload_worker(const QString &file, const UploadReady &done)
{
    const QString destination_id = destinations_->current_id();
    if (destination_id.isEmpty()) {
        done(new UploadWorker(file, settings.value(url_key), settings.value(token_key)), QString());
        return;
    }
    destinations_->resolve(destination_id,
                           [file, done](const std::optional<UploadDestination> &destination, const QString &problem) {
                               if (destination)
                                   done(new UploadWorker(file, *destination), QString());
                               else
                                   done(nullptr, problem);
                           });
}

void VideoCompressorApp::upload_error(const QString &error_msg)
{
    upload_state_ = JobState::Failed;
    _end_upload_display();
    upload_status->setText(tr("❌ Error: %1").arg(error_msg));
    log(tr("❌ Upload error: %1").arg(error_msg));
    // Only the worker that reported this failure has a hint for it.
    if (upload_worker && sender() == &upload_worker->signals && !upload_worker->hint.isEmpty())
        log(upload_worker->hint);
    _update_controls();
    _notify_if_inactive(tr("Upload Error"), error_msg);
    post_message_box(this, QMessageBox::Critical, tr("Upload Error"), error_msg);
}

void VideoCompressorApp::cancel_upload()
{
    if (queue_->running()) {
        queue_->cancel_upload();
        destinations_->cancel_reads(); // a credential read ends now, not when the store answers
        return;
    }
    if (upload_state_ != JobState::Running)
        return;
    if (token_wait_->waiting()) {
        token_wait_->cancel();
        _show_upload_cancelled();
        return;
    }
    if (resolving_destination_) {
        // Ended at once: the read's callback then shows the cancel, and nothing is sent.
        upload_state_ = JobState::Cancelling;
        _update_controls();
        destinations_->cancel_reads();
        return;
    }
    if (!upload_worker)
        return;
    upload_state_ = JobState::Cancelling;
    _update_controls();
    upload_worker->cancel();
}

bool VideoCompressorApp::import_destination(const QString &path)
{
    QString problem;
    const std::optional<QString> id = destinations_->import_file(path, &problem);
    if (!id) {
        log(tr("⚠️ Destination not added (%1): %2").arg(QFileInfo(path).fileName(), problem));
        return false;
    }
    log(tr("🔌 Destination added: %1").arg(destinations_->find(*id)->name));
    ask_to_make_current(this, destinations_, *id);
    return true;
}

void VideoCompressorApp::open_history()
{
    HistoryDialog dialog(history_path(), this);
    if (!dialog.load_problem().isEmpty())
        log(QStringLiteral("⚠️ %1").arg(dialog.load_problem()));
    dialog.exec();
}

void VideoCompressorApp::_upload_thread_finished()
{
    // An outcome that came first (the upload ended as Cancel was clicked) has been shown already.
    if (upload_state_ != JobState::Cancelling)
        return;
    _show_upload_cancelled();
}

void VideoCompressorApp::_show_upload_cancelled()
{
    upload_state_ = JobState::Idle;
    _end_upload_display();
    upload_status->setText(tr("Upload cancelled"));
    log(tr("⚠️ Upload cancelled"));
    _update_controls();
}

void VideoCompressorApp::_end_upload_display()
{
    upload_progress->setFormat(percent_only);
}

void VideoCompressorApp::JobSamples::restart()
{
    samples.clear();
    total = 0.0;
    clock.start();
}

void VideoCompressorApp::JobSamples::add(double done, double job_total, double speed)
{
    total = job_total;
    // The estimate looks at the last few seconds only; a long job keeps a bounded tail.
    constexpr int kept = 512;
    if (samples.size() >= kept)
        samples.remove(0, samples.size() - kept + 1);
    samples.append({static_cast<double>(clock.nsecsElapsed()) / 1e9, done, speed});
}

QString VideoCompressorApp::_output_path_for(const QString &input) const
{
    const QString beside = compressed_output_path(input);
    if (output_folder_.isEmpty() || input != output_folder_input_)
        return beside;
    return QDir(output_folder_).filePath(QFileInfo(beside).fileName());
}

bool VideoCompressorApp::_choose_output_folder(const QString &input)
{
    const QString folder =
        QFileDialog::getExistingDirectory(this, tr("Choose a Folder for the Output"), QDir::homePath());
    if (folder.isEmpty())
        return false;
    output_folder_ = folder;
    output_folder_input_ = input;
    log(tr("📁 Output folder for %1: %2").arg(QFileInfo(input).fileName(), QDir::toNativeSeparators(folder)));
    return true;
}

void VideoCompressorApp::_notify_if_inactive(const QString &title, const QString &text)
{
    if (isActiveWindow())
        return;
    if (!notifier_)
        notifier_ = new DesktopNotifier(this);
    notifier_->notify(title, text);
}

void VideoCompressorApp::open_settings()
{
    SettingsDialog dialog(this, settings.value(url_key), settings.value(token_key), _preset_key());
    auto *chooser = new DestinationChooser(destinations_, &dialog);
    connect(chooser, &DestinationChooser::imported, this,
            [this](const QString &name) { log(tr("🔌 Destination added: %1").arg(name)); });
    dialog.add_destination_row(chooser);
    // The store may answer while the dialog is open: a field the user has not edited then shows its token.
    const auto show_token_state = [&] {
        if (token_loader_->state() == TokenLoader::State::Loaded)
            dialog.show_token_loaded(settings.value(token_key));
        else
            dialog.show_token_not_loaded(token_loader_->state() == TokenLoader::State::NotLoaded);
    };
    if (token_loader_->state() != TokenLoader::State::Loaded)
        show_token_state();
    connect(token_loader_, &TokenLoader::read_answered, &dialog, show_token_state);
    if (dialog.exec() != QDialog::Accepted)
        return;
    destinations_->set_current(chooser->current_id());
    const bool token_changed = dialog.token_changed();
    const QString current_token = settings.value(token_key);
    settings = dialog.get_settings();
    if (!token_changed) {
        settings.insert(token_key, current_token);
        // Told that the store could not be read, the user has confirmed the field as it is.
        if (token_loader_->state() == TokenLoader::State::NotLoaded && !token_loader_->token_known())
            token_loader_->token_set_by_user();
    }
    _save_settings(token_changed ? TokenSave::Changed : TokenSave::Unchanged);
    const QString display = preset_display_name(_preset_key());
    _update_controls();
    log(tr("⚙️ Settings updated - Level: %1").arg(display));
    if (!input_file.isEmpty())
        load_file(input_file);
}

SettingsRecord VideoCompressorApp::_load_settings()
{
    const QString path = settings_file_path();
    QString problem;
    SettingsRecord record = read_settings_file(path, &problem);
    state_problems_ += problem;
    // A token left in the file by earlier versions serves until the store answers; one
    // in the store then replaces it. The answers come through the event loop, after
    // the widgets exist.
    token_loader_ = new TokenLoader(path, record.value(token_key), this);
    connect(token_loader_, &TokenLoader::token_found, this,
            [this](const QString &token) { settings.insert(token_key, token); });
    connect(token_loader_, &TokenLoader::file_token_kept, this, [this](const QString &reason) {
        log(tr("⚠️ The token could not be moved out of the settings file: %1").arg(reason));
    });
    token_wait_ = new TokenWait(token_loader_, this);
    connect(token_wait_, &TokenWait::ready, this, &VideoCompressorApp::_launch_upload);
    connect(token_wait_, &TokenWait::failed, this, &VideoCompressorApp::_token_not_available);
    token_loader_->start();
    return record;
}

void VideoCompressorApp::_save_settings(TokenSave token)
{
    if (token == TokenSave::Changed)
        token_loader_->token_set_by_user();
    SettingsRecord file_record = settings;
    // An earlier version's token stays in the file until the store holds it.
    const QString file_token = token_loader_->file_token();
    if (file_token.isEmpty())
        file_record.remove(token_key);
    else
        file_record.insert(token_key, file_token);
    const QString file_error = write_settings_file(settings_file_path(), file_record);
    if (!file_error.isEmpty())
        log(tr("❌ Error saving settings: %1").arg(file_error));
    if (token == TokenSave::Unchanged || !token_loader_->store_may_be_written())
        return;
    // The store may be slow to answer (a keyring waiting to be unlocked): its answer is reported when it comes.
    token_store::start_write(this, settings.value(token_key), [this](const QString &error) {
        if (!error.isEmpty())
            log(tr("❌ Error saving settings: %1").arg(error));
    });
}

void VideoCompressorApp::closeEvent(QCloseEvent *event)
{
    if (job_running()) {
        const int left = queue_->running() ? queue_->left() : 0;
        QString text;
        if (left == 0)
            text = job_active(compression_state_) ? tr("A compression is still running. Stop it and quit?")
                                                  : tr("An upload is still running. Stop it and quit?");
        else if (left == 1)
            text = tr("The queue is still running, with 1 video left. Stop it and quit?");
        else
            text = tr("The queue is still running, with %1 videos left. Stop it and quit?").arg(left);
        if (!ask_question(this, tr("Job Running"), text, tr("Stop and Quit"), tr("Keep Working"))) {
            event->ignore();
            return;
        }
        _stop_workers();
    }
    event->accept();
}

void VideoCompressorApp::stop_and_quit()
{
    _stop_workers();
    QCoreApplication::quit();
}

void VideoCompressorApp::_stop_workers()
{
    queue_->stop();
    // An upload still waiting for the token never starts.
    token_wait_->cancel();
    // Both are told first, so they wind down together.
    if (compression_worker) {
        QObject::disconnect(&compression_worker->signals, nullptr, nullptr, nullptr);
        compression_worker->cancel();
    }
    if (upload_worker) {
        QObject::disconnect(&upload_worker->signals, nullptr, nullptr, nullptr);
        QObject::disconnect(upload_worker, &QThread::finished, this, nullptr);
        upload_worker->cancel();
    }
    // A thread stuck in a call it cannot leave must not hold the window: it is let go, never deleted.
    const auto wait_or_let_go = [](auto *&worker) {
        if (worker && !worker->wait(stop_wait_ms_)) {
            stray_threads::adopt(worker);
            worker = nullptr;
        }
    };
    wait_or_let_go(compression_worker);
    wait_or_let_go(upload_worker);
    if (job_active(compression_state_))
        compression_state_ = JobState::Idle;
    if (job_active(upload_state_))
        upload_state_ = JobState::Idle;
}
