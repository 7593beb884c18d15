#include "app/video_compressor_app.h"

#include "app/app_icon.h"
#include "app/app_session.h"
#include "app/button_styles.h"
#include "app/compression_panel.h"
#include "app/desktop_notifier.h"
#include "app/fit_under_row.h"
#include "app/intake_panel.h"
#include "app/job_runner.h"
#include "app/keep_row.h"
#include "app/log_panel.h"
#include "app/opening_size.h"
#include "app/preview_launcher.h"
#include "app/queue_controller.h"
#include "app/queue_panel.h"
#include "app/quit_guard.h"
#include "app/settings_flow.h"
#include "app/single_video_flow.h"
#include "app/upload_panel.h"
#include "app/window_access.h"
#include "common/preset_names.h"
#include "settings/destination_catalog.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

VideoCompressorApp::VideoCompressorApp(QWidget *parent)
    : QMainWindow(parent), session_(new AppSession(this)), runner_(new JobRunner(session_, this)),
      flow_(new SingleVideoFlow(session_, runner_, this)), input_file(flow_->input_file),
      compressed_file(flow_->compressed_file), compression_worker(runner_->compression_worker),
      upload_worker(runner_->upload_worker), settings(session_->settings)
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
    connect(runner_, &JobRunner::upload_ended, this, [](quint64 id, JobState state, const QString &link) {
        // The reply's link, ready to paste.
        if (id == 0 && state == JobState::Done && !link.isEmpty())
            QGuiApplication::clipboard()->setText(link);
    });
    connect(runner_, &JobRunner::notice, this, [this](const JobNotice &notice) { flow_->show_notice(notice, false); });
    connect(runner_, &JobRunner::notify, this, &VideoCompressorApp::_notify_if_inactive);
}

VideoCompressorApp::~VideoCompressorApp()
{
    quit_guard_->stop_workers();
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

    intake_ = new IntakePanel(session_, central, this);
    layout->addLayout(intake_->title_rows());
    drop_zone = intake_->drop_zone;
    select_btn = intake_->select_btn;
    connect(select_btn, &QPushButton::clicked, this, &VideoCompressorApp::select_file);
    connect(intake_, &IntakePanel::log_line, this, &VideoCompressorApp::log);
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
    connect(compression_panel_->fit_under_row, &FitUnderRow::changed, flow_, &SingleVideoFlow::refresh_input_size);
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
        runner_, [this](JobRunner::CompressionJob &job) { flow_->fill_fit_under(job); }, central);
    layout->addWidget(queue_->panel());
    flow_->attach(queue_, compression_panel_, file_label);
    connect(intake_, &IntakePanel::videos, queue_, &QueueController::take_in);
    connect(flow_, &SingleVideoFlow::log_line, this, &VideoCompressorApp::log);
    connect(flow_, &SingleVideoFlow::controls_changed, this, &VideoCompressorApp::_update_controls);
    connect(flow_, &SingleVideoFlow::settings_wanted, this, &VideoCompressorApp::open_settings);
    quit_guard_ = new QuitGuard(runner_, queue_, preview_launcher_, this);
    settings_flow_ = new SettingsFlow(session_, this);
    connect(settings_flow_, &SettingsFlow::log_line, this, &VideoCompressorApp::log);
    connect(queue_, &QueueController::controls_changed, this, &VideoCompressorApp::_update_controls);
    connect(session_->destinations(), &DestinationCatalog::changed, this, &VideoCompressorApp::_update_controls);
    connect(queue_, &QueueController::log_line, this, &VideoCompressorApp::log);
    connect(upload_panel_, &UploadPanel::log_line, this, &VideoCompressorApp::log);
    connect(queue_, &QueueController::single_file, this, &VideoCompressorApp::load_file);
    connect(queue_, &QueueController::refused, this, [this](const JobNotice &notice) {
        flow_->show_notice(notice, true);
        if (notice.settings_next)
            open_settings();
    });
    // Ctrl+O does what Select Video File does, and nothing while it is greyed (during an encode,
    // a new file would replace "Selected:" under the old job's bar). Esc cancels the running
    // job, the queue's or the single one's.
    auto *open_shortcut = new QShortcut(QKeySequence::Open, this);
    connect(open_shortcut, &QShortcut::activated, this, [this] {
        if (select_btn->isEnabled())
            select_file();
    });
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
    log_panel_->keep_least_lines();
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
    // Everything at its least, and some 10 lines of log (4 of them in the least).
    constexpr int log_extra = 70;
    const QSize least = minimumSizeHint();
    return QSize(qMax(least.width(), minimumWidth()), least.height() + log_extra).expandedTo(minimumSize());
}

bool VideoCompressorApp::eventFilter(QObject *watched, QEvent *event)
{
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
    intake_->drag_enter_event(event);
}

void VideoCompressorApp::drop_event(QDropEvent *event)
{
    intake_->drop_event(event);
}

void VideoCompressorApp::open_paths(const QStringList &paths)
{
    intake_->open_paths(paths);
}

void VideoCompressorApp::select_file()
{
    intake_->select_file(input_file);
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
    flow_->load_file(file_path);
}

void VideoCompressorApp::log(const QString &message)
{
    log_panel_->log(message);
}

double VideoCompressorApp::fit_under_limit_mb() const
{
    return compression_panel_->fit_under_limit_mb();
}

JobState VideoCompressorApp::compression_state() const
{
    return flow_->compression_state();
}

JobState VideoCompressorApp::upload_state() const
{
    return flow_->upload_state();
}

bool VideoCompressorApp::job_running() const
{
    return quit_guard_->job_running();
}

void VideoCompressorApp::_update_controls()
{
    flow_->show_file_label();
    const WindowControls c = derive_controls(flow_->window_state());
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

void VideoCompressorApp::start_compression()
{
    flow_->start_compression();
}

void VideoCompressorApp::start_preview()
{
    if (input_file.isEmpty() || preview_launcher_->running())
        return;
    QString ffmpeg;
    if (const std::optional<JobNotice> refusal = runner_->check_ffmpeg(&ffmpeg)) {
        flow_->show_notice(*refusal, true);
        return;
    }
    preview_launcher_->start(input_file, session_->preset_key(), ffmpeg, fit_under_limit_mb(),
                             compression_panel_->fit_under_row->trim(), flow_->known_source());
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

void VideoCompressorApp::cancel_compression()
{
    if (queue_->running())
        queue_->cancel_compression();
    else if (runner_->compression_id() == 0)
        runner_->cancel_compression();
}

void VideoCompressorApp::start_upload()
{
    flow_->start_upload();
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
    return intake_->import_destination(path);
}

void VideoCompressorApp::open_history()
{
    upload_panel_->open_history();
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
    if (!settings_flow_->run(this))
        return;
    const QString display = preset_display_name(session_->preset_key());
    _update_controls();
    log(tr("⚙️ Settings updated - Level: %1").arg(display));
    if (!input_file.isEmpty())
        load_file(input_file);
}

void VideoCompressorApp::closeEvent(QCloseEvent *event)
{
    if (quit_guard_->confirm_close(this))
        event->accept();
    else
        event->ignore();
}

void VideoCompressorApp::stop_and_quit()
{
    quit_guard_->stop_workers();
    QCoreApplication::quit();
}
