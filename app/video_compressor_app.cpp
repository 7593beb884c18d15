#include "app/video_compressor_app.h"

#include "app/app_icon.h"
#include "app/app_session.h"
#include "app/button_styles.h"
#include "app/compression_panel.h"
#include "app/desktop_notifier.h"
#include "app/file_estimate.h"
#include "app/fit_under_row.h"
#include "app/job_runner.h"
#include "app/keep_row.h"
#include "app/log_panel.h"
#include "app/message_boxes.h"
#include "app/opening_size.h"
#include "app/preview_launcher.h"
#include "app/quality_check.h"
#include "app/queue_controller.h"
#include "app/queue_panel.h"
#include "app/show_in_folder.h"
#include "app/upload_panel.h"
#include "app/window_access.h"
#include "common/preset_names.h"
#include "compression/compression_report.h"
#include "compression/compression_worker.h"
#include "compression/output_record.h"
#include "settings/destination_catalog.h"
#include "settings/destination_chooser.h"
#include "settings/destination_question.h"
#include "settings/settings_dialog.h"
#include "settings/token_loader.h"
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
#include <QShortcut>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {
const QString url_key = QStringLiteral("server_url");
const QString token_key = QStringLiteral("auth_token");

QFont arial(int point_size, bool bold = false)
{
    QFont font(QStringLiteral("Arial"), point_size);
    font.setBold(bold);
    return font;
}

BoxContent box_for(const JobNotice &notice)
{
    BoxContent box;
    box.icon = notice.kind == JobNotice::Kind::Critical  ? QMessageBox::Critical
               : notice.kind == JobNotice::Kind::Warning ? QMessageBox::Warning
                                                         : QMessageBox::Information;
    box.title = notice.title;
    box.text = notice.text;
    box.informative = notice.informative;
    box.actions = notice.actions;
    return box;
}
} // namespace

VideoCompressorApp::VideoCompressorApp(QWidget *parent)
    : QMainWindow(parent), session_(new AppSession(this)), runner_(new JobRunner(session_, this)),
      compression_worker(runner_->compression_worker), upload_worker(runner_->upload_worker),
      settings(session_->settings)
{
    setWindowIcon(app_icon());
    init_ui();
    // Set aside while starting, before the log existed.
    QStringList problems = session_->load_problems;
    problems += compression_panel_->fit_under_row->load_problem();
    problems += compression_panel_->fit_under_row->presets.problem;
    problems.removeAll(QString());
    for (const QString &problem : qAsConst(problems))
        log(QStringLiteral("⚠️ %1").arg(problem));
    connect(session_, &AppSession::log_line, this, &VideoCompressorApp::log);
    connect(runner_, &JobRunner::log_line, this, &VideoCompressorApp::log);
    connect(runner_, &JobRunner::states_changed, this, &VideoCompressorApp::_update_controls);
    connect(runner_, &JobRunner::compression_ended, this, &VideoCompressorApp::_single_compression_ended);
    connect(runner_, &JobRunner::upload_ended, this, [](quint64 id, JobState state, const QString &link) {
        // The reply's link, ready to paste.
        if (id == 0 && state == JobState::Done && !link.isEmpty())
            QGuiApplication::clipboard()->setText(link);
    });
    connect(runner_, &JobRunner::notice, this, [this](const JobNotice &notice) { _show_notice(notice, false); });
    connect(runner_, &JobRunner::notify, this, &VideoCompressorApp::_notify_if_inactive);
}

VideoCompressorApp::~VideoCompressorApp()
{
    _stop_workers();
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
        disabled_button_rule());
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
    compression_panel_ = new CompressionPanel(runner_, central);
    file_rows->addLayout(compression_panel_->level_row());
    preset_label = compression_panel_->preset_label;
    fit_under_check = compression_panel_->fit_under_row->fit_under_check;
    fit_under_spin = compression_panel_->fit_under_row->fit_under_spin;
    connect(compression_panel_->fit_under_row, &FitUnderRow::changed, this, [this] {
        if (!input_file.isEmpty() && QFileInfo::exists(input_file))
            _show_input_size();
    });
    settings_btn = new QPushButton(tr("⚙️ Settings (Change Compression Level)"), central);
    settings_btn->setObjectName(QStringLiteral("settings_btn"));
    settings_btn->setStyleSheet(QStringLiteral("QPushButton { padding: 8px; background-color: #607D8B; color: white; "
                                               "border: none; border-radius: 5px; } "
                                               "QPushButton:hover { background-color: #455A64; }") +
                                disabled_button_rule());
    connect(settings_btn, &QPushButton::clicked, this, &VideoCompressorApp::open_settings);
    upload_panel_ = new UploadPanel(runner_, central);
    history_btn = upload_panel_->history_btn;
    history_btn->setStyleSheet(settings_btn->styleSheet());

    // The two jobs side by side, each button under its own bar and status line.
    auto *jobs = new QGridLayout();
    jobs->setHorizontalSpacing(15);
    jobs->setVerticalSpacing(4);
    jobs->setColumnStretch(0, 1);
    jobs->setColumnStretch(1, 1);
    layout->addLayout(jobs);
    compression_panel_->rows().place(jobs, 0);
    upload_panel_->rows().place(jobs, 1);
    compress_progress = compression_panel_->compress_progress;
    compress_cancel_btn = compression_panel_->compress_cancel_btn;
    compress_status = compression_panel_->compress_status;
    compress_btn = compression_panel_->compress_btn;
    upload_progress = upload_panel_->upload_progress;
    upload_cancel_btn = upload_panel_->upload_cancel_btn;
    upload_status = upload_panel_->upload_status;
    upload_btn = upload_panel_->upload_btn;
    connect(compress_cancel_btn, &QPushButton::clicked, this, &VideoCompressorApp::cancel_compression);
    connect(upload_cancel_btn, &QPushButton::clicked, this, &VideoCompressorApp::cancel_upload);
    connect(compress_btn, &QPushButton::clicked, this, &VideoCompressorApp::start_compression);
    preview_btn = compression_panel_->preview_btn;
    connect(preview_btn, &QPushButton::clicked, this, &VideoCompressorApp::start_preview);
    preview_launcher_ = new PreviewLauncher(this);
    connect(preview_launcher_, &PreviewLauncher::compress_requested, this, &VideoCompressorApp::start_compression);
    connect(upload_btn, &QPushButton::clicked, this, &VideoCompressorApp::start_upload);

    queue_ = new QueueController(
        runner_, [this](JobRunner::CompressionJob &job) { _fill_fit_under(job); }, central);
    layout->addWidget(queue_->panel());
    connect(queue_, &QueueController::controls_changed, this, &VideoCompressorApp::_update_controls);
    connect(queue_, &QueueController::log_line, this, &VideoCompressorApp::log);
    connect(upload_panel_, &UploadPanel::log_line, this, &VideoCompressorApp::log);
    connect(queue_, &QueueController::single_file, this, &VideoCompressorApp::load_file);
    connect(queue_, &QueueController::refused, this, [this](const JobNotice &notice) {
        _show_notice(notice, true);
        if (notice.settings_next)
            open_settings();
    });
    // Ctrl+O adds files; Esc cancels the running job, the queue's or the single one's.
    auto *open_shortcut = new QShortcut(QKeySequence::Open, this);
    connect(open_shortcut, &QShortcut::activated, this, &VideoCompressorApp::select_file);
    auto *cancel_shortcut = new QShortcut(QKeySequence::Cancel, this);
    connect(cancel_shortcut, &QShortcut::activated, this, [this] {
        if (queue_->running())
            queue_->cancel_current();
        else if (job_active(compression_state()))
            cancel_compression();
        else
            cancel_upload();
    });

    QVBoxLayout *log_rows = group(4);
    log_panel_ = new LogPanel(central);
    log_rows->addLayout(log_panel_->caption_row());
    log_panel_->caption_row()->addWidget(settings_btn);
    log_panel_->caption_row()->addWidget(history_btn);
    log_text = log_panel_->log_text;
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
    log(tr("⚙️ Current level: %1").arg(preset_display_name(session_->preset_key())));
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
    open_paths(paths);
}

void VideoCompressorApp::open_paths(const QStringList &paths)
{
    // Custom-uploader files become destinations; everything else is taken in as videos.
    // Only a regular file is read as one: a pipe or a device could block for good.
    QStringList videos;
    for (const QString &path : paths) {
        if (path.endsWith(QLatin1String(".sxcu"), Qt::CaseInsensitive) && QFileInfo(path).isFile())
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
    if (!job_active(compression_state()) && other_input && compression_state() != JobState::Idle) {
        runner_->clear_compression_outcome();
        compress_progress->setValue(0);
        compress_status->clear();
    }
    // A part to keep was chosen for the video it was set on.
    if (input_file.isEmpty() || QFileInfo(input_file) != info)
        compression_panel_->fit_under_row->keep_row->clear();
    input_file = file_path;
    const FileEstimate estimate = _show_input_size();
    _update_controls();
    log(loaded_log_text(info.fileName(), estimate));
    const double fit_mb = fit_under_limit_mb();
    log(fit_mb > 0.0 ? fit_target_log_text(fit_mb) : target_log_text(estimate));
}

FileEstimate VideoCompressorApp::_show_input_size()
{
    const QFileInfo info(input_file);
    const FileEstimate estimate = estimate_file(info.size(), session_->preset_key());
    const double fit_mb = fit_under_limit_mb();
    file_label->setText(fit_mb > 0.0 ? fit_file_label_text(info.fileName(), estimate, fit_mb)
                                     : file_label_text(info.fileName(), estimate));
    return estimate;
}

void VideoCompressorApp::log(const QString &message)
{
    log_panel_->log(message);
}

double VideoCompressorApp::fit_under_limit_mb() const
{
    return compression_panel_->fit_under_limit_mb();
}

void VideoCompressorApp::_fill_fit_under(JobRunner::CompressionJob &job) const
{
    job.fit_under_mb = fit_under_limit_mb();
    job.trim = compression_panel_->fit_under_row->trim();
}

JobState VideoCompressorApp::compression_state() const
{
    return runner_->compression_id() == 0 ? runner_->compression_state() : JobState::Idle;
}

JobState VideoCompressorApp::upload_state() const
{
    return runner_->upload_id() == 0 ? runner_->upload_state() : JobState::Idle;
}

bool VideoCompressorApp::job_running() const
{
    return queue_->running() || job_active(runner_->compression_state()) || job_active(runner_->upload_state()) ||
           (compression_worker && compression_worker->isRunning()) || (upload_worker && upload_worker->isRunning());
}

WindowState VideoCompressorApp::_window_state() const
{
    WindowState state;
    state.compression = compression_state();
    state.upload = upload_state();
    state.has_input = !input_file.isEmpty();
    state.upload_unlocked = upload_unlocked_;
    state.chosen_level = preset_display_name(session_->preset_key());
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
    select_btn->setEnabled(c.select_enabled);
    settings_btn->setEnabled(c.settings_enabled);
    const KeepRow *keep_row = compression_panel_->fit_under_row->keep_row;
    const bool keep_was_hidden = keep_row->isHidden();
    compression_panel_->show_controls(c);
    upload_panel_->show_controls(c);
    if (keep_row->isHidden() != keep_was_hidden && isVisible()) {
        // The row's room is taken now, not a turn later: until then the window, at its old
        // minimum, would draw the rows over each other. (Not shown yet, the content has no
        // size of its own to be laid out in.)
        QLayout *content = centralWidget()->layout();
        content->invalidate();
        content->activate();
        _fit_minimum();
    }
}

QString VideoCompressorApp::_show_notice(const JobNotice &notice, bool wait)
{
    if (wait)
        return show_message_box(this, box_for(notice));
    post_message_box(this, box_for(notice), [this, notice](const QString &action) {
        FitUnderRow *fit_under = compression_panel_->fit_under_row;
        if (action == JobRunner::show_in_folder_action())
            show_in_folder(notice.subject);
        else if (action == JobRunner::other_folder_action() && _choose_output_folder(notice.subject) &&
                 input_file == notice.subject)
            start_compression();
        else if (action == JobRunner::keep_part_action())
            fit_under->keep_row->set_trim(notice.keep_part.from, notice.keep_part.to);
        else if (notice.least_limit_mb > 0.0 && action == JobRunner::use_limit_action(notice.least_limit_mb))
            fit_under->set_limit(notice.least_limit_mb);
    });
    return QString();
}

void VideoCompressorApp::start_compression()
{
    // With videos queued, Compress runs the queue, after a single job still running.
    if (queue_->has_queue()) {
        if (job_active(compression_state()) || job_active(upload_state())) {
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
    if (job_active(runner_->compression_state())) {
        show_message_box(this, QMessageBox::Warning, tr("Compression Running"),
                         tr("A compression is already running. Please wait until it has finished."));
        return;
    }
    const QString output = _output_path_for(input_file);
    if (job_active(upload_state()) && upload_worker && QFileInfo(upload_worker->file_path) == QFileInfo(output)) {
        show_message_box(this, QMessageBox::Warning, tr("Upload Running"),
                         tr("This video's compressed file is being uploaded. Please wait until the "
                            "upload has finished."));
        return;
    }
    const QString preset = session_->preset_key();
    if (const std::optional<JobNotice> refusal = runner_->check_output(input_file, output, preset)) {
        log(QStringLiteral("❌ %1").arg(refusal->text));
        if (_show_notice(*refusal, true) == JobRunner::other_folder_action() && _choose_output_folder(input_file))
            start_compression();
        return;
    }
    JobRunner::CompressionJob job;
    if (const std::optional<JobNotice> refusal = runner_->check_ffmpeg(&job.ffmpeg)) {
        _show_notice(*refusal, true);
        return;
    }
    previous_output_ = {compressed_file, compressed_source_, compressed_file_complete_, upload_unlocked_};
    compressed_file = output;
    compressed_source_ = input_file;
    compressed_file_complete_ = false;
    running_preset_ = preset;
    job.input = input_file;
    job.output = output;
    job.preset = preset;
    _fill_fit_under(job);
    job.output_record_path = default_output_record_path();
    runner_->start_compression(job);
}

void VideoCompressorApp::start_preview()
{
    if (input_file.isEmpty() || preview_launcher_->running())
        return;
    QString ffmpeg;
    if (const std::optional<JobNotice> refusal = runner_->check_ffmpeg(&ffmpeg)) {
        _show_notice(*refusal, true);
        return;
    }
    preview_launcher_->start(input_file, session_->preset_key(), ffmpeg, fit_under_limit_mb());
}

void VideoCompressorApp::update_compression_progress(int value)
{
    compression_panel_->show_progress(value);
}

void VideoCompressorApp::compression_finished(const QString &output_path)
{
    runner_->report_compression_finished(output_path, input_file);
}

void VideoCompressorApp::compression_error(const QString &error_msg)
{
    runner_->report_compression_error(error_msg);
}

void VideoCompressorApp::_single_compression_ended(quint64 id, JobState state, const QString &detail)
{
    if (id != 0)
        return;
    if (state == JobState::Done) {
        compressed_file_complete_ = (detail == compressed_file);
        upload_unlocked_ = true;
    } else if (state == JobState::Failed) {
        compressed_file_complete_ = false;
    } else {
        // The cancelled encode left nothing behind, so an earlier complete output is still the one to send.
        compressed_file = previous_output_.file;
        compressed_source_ = previous_output_.source;
        compressed_file_complete_ = previous_output_.complete;
        upload_unlocked_ = previous_output_.complete;
    }
}

void VideoCompressorApp::cancel_compression()
{
    if (queue_->running())
        queue_->cancel_compression();
    else if (runner_->compression_id() == 0)
        runner_->cancel_compression();
}

void VideoCompressorApp::start_upload()
{
    // Never send a file that an encode is still writing or that a failed encode left behind.
    if (compressed_file.isEmpty() || !compressed_file_complete_ || !QFileInfo::exists(compressed_file)) {
        show_message_box(this, QMessageBox::Warning, tr("No File"), tr("Please compress a video first."));
        return;
    }
    if (job_active(runner_->upload_state())) {
        show_message_box(this, QMessageBox::Warning, tr("Upload Running"),
                         tr("An upload is already running. Please wait until it has finished."));
        return;
    }
    if (const std::optional<JobNotice> refusal = runner_->check_upload_target()) {
        _show_notice(*refusal, true);
        open_settings();
        return;
    }
    runner_->start_upload({0, compressed_file, _window_state().output_source});
}

void VideoCompressorApp::update_upload_progress(int value)
{
    upload_panel_->show_progress(value);
}

void VideoCompressorApp::upload_finished(const QString &message)
{
    runner_->report_upload_finished(message);
}

void VideoCompressorApp::upload_error(const QString &error_msg)
{
    runner_->report_upload_error(error_msg);
}

void VideoCompressorApp::cancel_upload()
{
    if (queue_->running())
        queue_->cancel_upload();
    else if (runner_->upload_id() == 0)
        runner_->cancel_upload();
}

bool VideoCompressorApp::import_destination(const QString &path)
{
    QString problem;
    DestinationCatalog *destinations = session_->destinations();
    const std::optional<QString> id = destinations->import_file(path, &problem);
    if (!id) {
        log(tr("⚠️ Destination not added (%1): %2").arg(QFileInfo(path).fileName(), problem));
        return false;
    }
    log(tr("🔌 Destination added: %1").arg(destinations->find(*id)->name));
    ask_to_make_current(this, destinations, *id);
    return true;
}

void VideoCompressorApp::open_history()
{
    upload_panel_->open_history();
}

QString VideoCompressorApp::_output_path_for(const QString &input) const
{
    const QString beside = compressed_output_path(input);
    const QString plain = output_folder_.isEmpty() || input != output_folder_input_
                              ? beside
                              : QDir(output_folder_).filePath(QFileInfo(beside).fileName());
    // A file there that this app did not make from this input is kept: the new one gets a "(2)".
    return choose_output_path(read_output_record(default_output_record_path()), plain, input);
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
    TokenLoader *token_loader = session_->token_loader();
    SettingsDialog dialog(this, settings.value(url_key), settings.value(token_key), session_->preset_key());
    auto *chooser = new DestinationChooser(session_->destinations(), &dialog);
    connect(chooser, &DestinationChooser::imported, this,
            [this](const QString &name) { log(tr("🔌 Destination added: %1").arg(name)); });
    dialog.add_destination_row(chooser);
    // The store may answer while the dialog is open: a field the user has not edited then shows its token.
    const auto show_token_state = [&] {
        if (token_loader->state() == TokenLoader::State::Loaded)
            dialog.show_token_loaded(settings.value(token_key));
        else
            dialog.show_token_not_loaded(token_loader->state() == TokenLoader::State::NotLoaded);
    };
    if (token_loader->state() != TokenLoader::State::Loaded)
        show_token_state();
    connect(token_loader, &TokenLoader::read_answered, &dialog, show_token_state);
    if (dialog.exec() != QDialog::Accepted)
        return;
    session_->destinations()->set_current(chooser->current_id());
    const bool token_changed = dialog.token_changed();
    const QString current_token = settings.value(token_key);
    settings = dialog.get_settings();
    if (!token_changed) {
        settings.insert(token_key, current_token);
        // Told that the store could not be read, the user has confirmed the field as it is.
        if (token_loader->state() == TokenLoader::State::NotLoaded && !token_loader->token_known())
            token_loader->token_set_by_user();
    }
    session_->save_settings(token_changed ? AppSession::TokenSave::Changed : AppSession::TokenSave::Unchanged);
    const QString display = preset_display_name(session_->preset_key());
    _update_controls();
    log(tr("⚙️ Settings updated - Level: %1").arg(display));
    if (!input_file.isEmpty())
        load_file(input_file);
}

void VideoCompressorApp::closeEvent(QCloseEvent *event)
{
    if (job_running()) {
        const int left = queue_->running() ? queue_->left() : 0;
        QString text;
        if (left == 0)
            text = job_active(runner_->compression_state()) ? tr("A compression is still running. Stop it and quit?")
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
    // A preview or a measurement is dropped with the window, its FFmpeg reaped.
    preview_launcher_->stop();
    runner_->quality_check()->stop_all();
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
    preview_launcher_->stop();
    runner_->stop();
}
