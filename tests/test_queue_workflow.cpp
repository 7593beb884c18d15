// The queue in the window, end to end: real FFmpeg on generated clips, a real HTTP
// receiver on 127.0.0.1, the real executable for the command line and for a second
// launch, and a real SIGKILL.

#include "app/instance_guard.h"
#include "app/queue_controller.h"
#include "app/queue_file.h"
#include "app/queue_options.h"
#include "app/queue_view.h"
#include "app/video_compressor_app.h"
#include "compression/compression_report.h"
#include "settings/settings_json.h"
#include "support/fake_ffmpeg.h"
#include "support/fake_notifications.h"
#include "support/http_receiver.h"
#include "support/modal_watcher.h"
#include "support/test_env.h"
#include "support/window_log.h"
#include "upload/upload_history.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QDropEvent>
#include <QLabel>
#include <QLocalSocket>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextEdit>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <memory>
#include <utility>

namespace {
constexpr int queue_limit_ms = 180000; // generous: it proves "does not hang", not a speed

void drop_files(VideoCompressorApp &window, const QStringList &paths)
{
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls.append(QUrl::fromLocalFile(path));
    QMimeData mime;
    mime.setUrls(urls);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.drop_zone, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.drop_zone, &drop);
}

QString summary_line(const VideoCompressorApp &window)
{
    const QStringList messages = log_messages(window);
    for (const QString &message : messages) {
        if (message.startsWith(QStringLiteral("✅ Queue finished: ")) ||
            message.startsWith(QStringLiteral("⚠️ Queue finished: ")))
            return message;
    }
    return QString();
}

QStringList rows(const VideoCompressorApp &window)
{
    QStringList out;
    const QAbstractItemModel *model = window.findChild<QAbstractItemView *>("queue_view")->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList columns; // name, size, state
        for (int column = 0; column < model->columnCount(); ++column)
            columns.append(model->index(row, column).data().toString());
        out.append(columns.join(QStringLiteral(" · ")));
    }
    return out;
}

double duration_of(const QString &path)
{
    return run_ffprobe({"-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", path}).toDouble();
}

// The saved state of each item, in order.
QStringList saved_states()
{
    QFile file(queue_file_path());
    QVector<QueueItem> items;
    QString problem;
    if (!file.open(QIODevice::ReadOnly) || !parse_queue(file.readAll(), &items, &problem))
        return {};
    QStringList states;
    for (const QueueItem &item : qAsConst(items))
        states.append(queue_state_key(item.state));
    return states;
}

// Puts ffmpeg and ffprobe in the working directory, where the window looks first: the real
// tools behind scripts that write each probe and encode to calls.log, and that hold the
// encode of `held_input` until the file `gate` exists.
bool write_logging_tools(const QString &dir, const QString &held_input, const QString &gate)
{
    const QString ffmpeg = QStandardPaths::findExecutable("ffmpeg");
    const QString ffprobe = QStandardPaths::findExecutable("ffprobe");
    if (ffmpeg.isEmpty() || ffprobe.isEmpty())
        return false;
    const QString log = QDir(dir).filePath("calls.log");
    const QString encode = QStringLiteral(R"(#!/bin/sh
input=
previous=
for arg in "$@"; do
    [ "$previous" = -i ] && input=$arg
    previous=$arg
done
[ -n "$input" ] && echo "encode $input" >>'%1'
if [ "$input" = '%2' ]; then
    while [ ! -e '%3' ]; do sleep 0.05; done
fi
exec '%4' "$@"
)")
                               .arg(log, held_input, gate, ffmpeg);
    // The path is the last argument.
    const QString probe = QStringLiteral(R"(#!/bin/sh
for arg in "$@"; do input=$arg; done
'%2' "$@"
status=$?
echo "probed $input" >>'%1'
exit $status
)")
                              .arg(log, ffprobe);
    const auto write_tool = [&](const QString &name, const QString &text) {
        const QString path = QDir(dir).filePath(name);
        return write_file(path, text.toUtf8()) &&
               QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    return write_tool("ffmpeg", encode) && write_tool("ffprobe", probe);
}

// True once a process owns the data folder and listens for other launches.
bool owner_listens()
{
    QLocalSocket socket;
    socket.connectToServer(InstanceGuard(InstanceGuard::default_data_folder()).server_name());
    return socket.waitForConnected(100);
}

// The hidden temporary outputs and locks in `dir`.
QStringList hidden_files(const QString &dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System).filter(QRegularExpression("^\\."));
}

QStringList uploaded_names(const HttpReceiver &receiver)
{
    QStringList names;
    for (const ReceivedRequest &request : receiver.requests) {
        for (const ReceivedPart &part : request.parts)
            names.append(part.filename);
    }
    return names;
}
} // namespace

class TestQueueWorkflow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void queue_uploads_each_result_data();
    void queue_uploads_each_result();
    void failure_in_the_middle_and_same_stems();
    void keyboard_removes_and_cancels();
    void resumes_after_kill();
    void row_menu_after_the_queue_ended();
    void changed_file_is_probed_again_data();
    void changed_file_is_probed_again();
    void command_line_queues_both();
    void second_launch_hands_over();
    void stale_lock_is_taken_over();
    void interrupted_upload_is_not_sent_again();
    void killed_encode_is_swept_at_next_start();
    void folder_of_non_videos_keeps_the_window_responsive();

private:
    QString clip(const QString &name, double seconds, const QString &size = QStringLiteral("320x240"));

    QString start_dir_;
    std::unique_ptr<QTemporaryDir> work_;
    std::unique_ptr<TemporaryHome> home_;
    std::unique_ptr<ModalWatcher> watcher_;
    std::unique_ptr<HttpReceiver> receiver_;
};

void TestQueueWorkflow::initTestCase()
{
    start_dir_ = QDir::currentPath();
    QApplication::setQuitOnLastWindowClosed(false);
    // The same queue and options files as the app and the helper that runs it.
    QCoreApplication::setApplicationName(queue_app_name);
}

void TestQueueWorkflow::init()
{
    // The working directory is where the window looks for ffmpeg first: one without it.
    work_ = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir::setCurrent(work_->path()));
    home_ = std::make_unique<TemporaryHome>();
    watcher_ = std::make_unique<ModalWatcher>();
    receiver_ = std::make_unique<HttpReceiver>();
    QVERIFY(receiver_->start());
    receiver_->response_headers = {{"Content-Type", "application/json"}};
    receiver_->response_body = R"({"url": "https://files.example/v/1"})";
}

void TestQueueWorkflow::cleanup()
{
    QDir::setCurrent(start_dir_);
    receiver_.reset();
    watcher_.reset();
    home_.reset();
    work_.reset();
}

QString TestQueueWorkflow::clip(const QString &name, double seconds, const QString &size)
{
    const QString path = QDir(work_->path()).filePath(name);
    const QString error = make_clip(path, seconds, size, 25);
    return error.isEmpty() ? path : QString();
}

void TestQueueWorkflow::queue_uploads_each_result_data()
{
    QTest::addColumn<bool>("destination"); // an imported custom uploader, else the server address
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("link");
    QTest::newRow("server address") << false << QByteArray("file") << "https://files.example/v/1";
    // Dropped with the videos: it becomes the destination, with its secret in the store.
    QTest::newRow("custom uploader dropped with them") << true << QByteArray("media") << "https://media.example/v/9";
}

void TestQueueWorkflow::queue_uploads_each_result()
{
    QFETCH(bool, destination);
    QFETCH(QByteArray, field);
    QFETCH(QString, link);
    const QStringList clips{clip("a.mp4", 2), clip("b.mkv", 2), clip("c.mov", 2)};
    QVERIFY(!clips.contains(QString()));
    const QString notes = QDir(work_->path()).filePath("notes.txt");
    QVERIFY(write_file(notes, "shot list\n"));
    QStringList dropped{clips[0], notes, clips[1], clips[2]};
    if (destination) {
        receiver_->response_body = R"({"data": {"view": "https://media.example/v/9"}})";
        const QString sxcu = QDir(work_->path()).filePath("media.sxcu");
        QVERIFY(write_file(sxcu, QStringLiteral(R"({"Version": "15.0.0", "Name": "Media host", "RequestMethod": "POST",
            "RequestURL": "%1", "Headers": {"Authorization": "Bearer s3cret-77"}, "Body": "MultipartFormData",
            "FileFormName": "media", "URL": "{json:data.view}"})")
                                     .arg(receiver_->url())
                                     .toUtf8()));
        dropped.insert(2, sxcu);
        watcher_->answer_button = "Upload There"; // a dropped destination asks before it becomes current
    }

    VideoCompressorApp window;
    if (!destination)
        window.settings.insert("server_url", receiver_->url());
    auto *check = window.findChild<QCheckBox *>("auto_upload_check");
    QVERIFY(check);
    QCOMPARE(check->text(), QString("Upload each when compressed"));
    check->setChecked(true);
    drop_files(window, dropped);
    // A file only a probe can judge is taken in off the GUI thread.
    QTRY_VERIFY(log_messages(window).contains("⚠️ Skipped 1 file that is not a video"));
    QTRY_COMPARE(rows(window).size(), 3);
    window.compress_btn->click();
    // A running queue takes more videos, and holds the single-file buttons.
    QVERIFY(!window.compress_btn->isEnabled());
    QVERIFY(!window.upload_btn->isEnabled());
    QVERIFY(window.select_btn->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!summary_line(window).isEmpty(), queue_limit_ms);

    QCOMPARE(summary_line(window), QString("✅ Queue finished: 3 compressed, 3 uploaded, 0 failed"));
    QCOMPARE(watcher_->boxes.size(), destination ? 1 : 0); // the destination's question; no box per video
    QStringList outputs;
    for (const QString &input : clips) {
        const QString output = compressed_output_path(input);
        QVERIFY2(duration_of(output) > 1.5, qPrintable(output));
        outputs.append(QFileInfo(output).fileName());
    }
    // Each output once, byte for byte.
    QCOMPARE(receiver_->requests.size(), 3);
    QStringList sent = uploaded_names(*receiver_);
    sent.sort();
    QCOMPARE(sent, outputs);
    for (const ReceivedRequest &request : std::as_const(receiver_->requests)) {
        QCOMPARE(request.parts.first().name, field);
        QCOMPARE(request.parts.first().data, read_file(QDir(work_->path()).filePath(request.parts.first().filename)));
        QCOMPARE(request.header("Authorization"), destination ? QByteArray("Bearer s3cret-77") : QByteArray());
    }
    const QStringList final_rows = rows(window);
    for (const QString &row : final_rows)
        QVERIFY2(row.endsWith("uploaded: " + link), qPrintable(row));
    // Each in the history, as an upload from the button is.
    const QVector<HistoryEntry> history = load_history();
    QCOMPARE(history.size(), 3);
    for (const HistoryEntry &entry : history) {
        QVERIFY(outputs.contains(entry.file_name));
        QCOMPARE(entry.link, link);
    }
    QCOMPARE(window.findChild<QLabel *>("queue_status")->text(), QString("3 of 3"));
    // The choice is the queue's own: remembered beside the settings file, never in it.
    QVERIFY(read_upload_each(queue_options_path()));
    QVERIFY(!read_file(settings_file_path()).contains("upload"));
    QVERIFY(window.compress_btn->isEnabled() == false); // nothing left to run
}

void TestQueueWorkflow::failure_in_the_middle_and_same_stems()
{
    const QString first = clip("a.mov", 2);
    const QString broken = clip("broken.mp4", 2);
    const QString second = clip("a.mp4", 3);
    QVERIFY(!first.isEmpty() && !broken.isEmpty() && !second.isEmpty());
    // Cut short, as by a full disk: the index at the end is gone.
    QFile cut(broken);
    QVERIFY(cut.resize(cut.size() * 2 / 5));

    VideoCompressorApp window;
    drop_files(window, {first, broken, second});
    const QString numbered = QDir(work_->path()).filePath("a_compressed_10x (2).mp4");
    QVERIFY(log_messages(window).contains("⚠️ a.mp4 shares its name with another video: it is saved as "
                                          "a_compressed_10x (2).mp4"));
    window.compress_btn->click();
    QTRY_VERIFY_WITH_TIMEOUT(!summary_line(window).isEmpty(), queue_limit_ms);

    QCOMPARE(summary_line(window), QString("⚠️ Queue finished: 2 compressed, 0 uploaded, 1 failed"));
    QCOMPARE(watcher_->boxes.size(), 0);
    // Neither output overwrote the other: each has its own input's length.
    QVERIFY(qAbs(duration_of(compressed_output_path(first)) - 2.0) < 0.3);
    QVERIFY(qAbs(duration_of(numbered) - 3.0) < 0.3);
    const QStringList shown = rows(window);
    QVERIFY2(shown[1].startsWith("broken.mp4 · ") && shown[1].contains(" · failed: "), qPrintable(shown[1]));
    QVERIFY2(shown[1].size() > QString("broken.mp4 · 0.00 MB · failed: ").size(), qPrintable(shown[1]));
    QVERIFY2(shown[2].contains("compressed → "), qPrintable(shown[2]));
}

void TestQueueWorkflow::keyboard_removes_and_cancels()
{
    const QStringList clips{clip("long.mp4", 40, "1280x720"), clip("b.mp4", 1), clip("c.mp4", 1)};
    QVERIFY(!clips.contains(QString()));
    VideoCompressorApp window;
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    drop_files(window, clips);
    window.compress_btn->click();
    QTRY_VERIFY_WITH_TIMEOUT(rows(window).at(0).contains("compressing"), queue_limit_ms);

    auto *view = window.findChild<QAbstractItemView *>("queue_view");
    view->setFocus();
    // The running row stays, whatever is selected with it; the waiting one goes.
    view->selectionModel()->select(view->model()->index(0, 0), QItemSelectionModel::Select);
    view->selectionModel()->select(view->model()->index(1, 0), QItemSelectionModel::Select);
    QTest::keyClick(view, Qt::Key_Delete);
    QCOMPARE(rows(window).size(), 2);
    QVERIFY(rows(window).at(1).startsWith("c.mp4"));
    QVERIFY(saved_states() == (QStringList{"compressing", "waiting"}));

    // Closing mid-queue asks, naming what is left; the default answer keeps it running.
    window.close();
    QVERIFY(watcher_->wait_for_boxes(1));
    QCOMPARE(watcher_->boxes[0].title, QString("Job Running"));
    QCOMPARE(watcher_->boxes[0].text, QString("The queue is still running, with 2 videos left. Stop it and quit?"));
    QVERIFY(window.isVisible());
    QVERIFY(window.queue()->running());

    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!summary_line(window).isEmpty(), queue_limit_ms);
    QCOMPARE(summary_line(window), QString("✅ Queue finished: 1 compressed, 0 uploaded, 0 failed, 1 cancelled"));
    QVERIFY(rows(window).at(0).endsWith("cancelled"));
    QVERIFY(!QFileInfo::exists(compressed_output_path(clips[0])));
    QVERIFY(QFileInfo::exists(compressed_output_path(clips[2])));
    QVERIFY(!QFileInfo::exists(compressed_output_path(clips[1])));
}

// Once the queue has ended, its rows still offer what applies to each, and it works:
// the link, the folder, a retry that runs the queue again, and clearing what is done.
void TestQueueWorkflow::row_menu_after_the_queue_ended()
{
    FakeNotifications desktop; // its file manager records what it is asked to show
    QVERIFY(desktop.registered());
    const QString good = clip("good.mp4", 1);
    QVERIFY(!good.isEmpty());
    // An MP4's first bytes and nothing else: taken in as a video, refused by the probe.
    const QString broken = QDir(work_->path()).filePath("broken.mp4");
    QVERIFY(write_file(broken, QByteArray("\0\0\0\030ftypisom\0\0\002\0isommp41", 24) + QByteArray(1000, 'v')));
    const QString link = "https://files.example/v/1";
    const auto finished = [](const VideoCompressorApp &w) { return log_messages(w).filter("Queue finished: ").size(); };

    VideoCompressorApp window;
    window.settings.insert("server_url", receiver_->url());
    window.findChild<QCheckBox *>("auto_upload_check")->setChecked(true);
    drop_files(window, {good, broken});
    QTRY_COMPARE(rows(window).size(), 2);
    window.compress_btn->click();
    QTRY_COMPARE_WITH_TIMEOUT(finished(window), 1, queue_limit_ms);
    QVERIFY(!window.queue()->running());
    QVERIFY2(rows(window).at(0).endsWith("uploaded: " + link), qPrintable(rows(window).at(0)));
    QVERIFY2(rows(window).at(1).contains("failed: "), qPrintable(rows(window).at(1)));

    auto *view = window.findChild<QueueView *>("queue_view");
    QVERIFY(view);
    const auto action = [view](int row, const char *name) {
        const std::unique_ptr<QMenu> menu = view->make_menu(row);
        QAction *found = menu->findChild<QAction *>(QLatin1String(name));
        if (!found)
            qFatal("no action %s", name);
        return std::make_pair(found->isEnabled(), found->text());
    };
    struct Offer {
        int row;
        const char *action;
        bool enabled;
    };
    // What each row offers: 0 was uploaded, 1 failed.
    const Offer offers[] = {
        {0, "copy_link_action", true},      {1, "copy_link_action", false},     {0, "retry_action", false},
        {1, "retry_action", true},          {0, "show_in_folder_action", true}, {1, "show_in_folder_action", true},
        {0, "clear_finished_action", true}, {0, "cancel_action", false},        {1, "remove_action", false},
    };
    for (const Offer &offer : offers)
        QVERIFY2(action(offer.row, offer.action).first == offer.enabled, offer.action);
    QCOMPARE(action(0, "copy_link_action").second, QString("Copy Link"));
    QCOMPARE(action(0, "show_in_folder_action").second, QString("Show in Folder"));
    QCOMPARE(action(0, "clear_finished_action").second, QString("Clear Finished"));

    QGuiApplication::clipboard()->setText("before");
    view->make_menu(0)->findChild<QAction *>("copy_link_action")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), link);
    // The result's folder, with the result selected.
    view->make_menu(0)->findChild<QAction *>("show_in_folder_action")->trigger();
    QTRY_COMPARE(desktop.shown_items, QStringList{QUrl::fromLocalFile(compressed_output_path(good)).toString()});

    // A single video beside the finished list: the list stays, Compress takes the video.
    window.load_file(good);
    QCOMPARE(window.input_file, good);
    QCOMPARE(rows(window).size(), 2);
    QVERIFY(view->isVisibleTo(&window));
    QVERIFY(!window.queue()->has_queue());
    QVERIFY(window.compress_btn->isEnabled());

    // Fixed, and retried from the menu: the queue runs again, for it alone.
    QVERIFY(QFile::remove(broken));
    QVERIFY(!clip("broken.mp4", 1).isEmpty());
    view->make_menu(1)->findChild<QAction *>("retry_action")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(finished(window), 2, queue_limit_ms);
    QVERIFY2(rows(window).at(1).endsWith("uploaded: " + link), qPrintable(rows(window).at(1)));
    QCOMPARE(receiver_->requests.size(), 2);
    QCOMPARE(uploaded_names(*receiver_).last(), QFileInfo(compressed_output_path(broken)).fileName());

    view->make_menu(0)->findChild<QAction *>("clear_finished_action")->trigger();
    QCOMPARE(rows(window).size(), 0);
    QVERIFY(!view->isVisibleTo(&window));
    QCOMPARE(window.input_file, good);
}

void TestQueueWorkflow::resumes_after_kill()
{
    const QStringList clips{clip("one.mp4", 1), clip("two.mp4", 40, "1280x720"), clip("three.mp4", 1)};
    QVERIFY(!clips.contains(QString()));
    QCOMPARE(write_settings_file(settings_file_path(), {{"server_url", receiver_->url()}}), QString());
    QCOMPARE(write_upload_each(queue_options_path(), true), QString());

    QProcess app;
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    app.start(QStringLiteral(QUEUE_APP), clips);
    QVERIFY(app.waitForStarted());
    // Killed once the first is on the server (and saved so) and the second is mid-way.
    QTRY_VERIFY_WITH_TIMEOUT(saved_states() == (QStringList{"uploaded", "compressing", "waiting"}), queue_limit_ms);
    ::kill(static_cast<pid_t>(app.processId()), SIGKILL);
    QVERIFY(app.waitForFinished());
    QCOMPARE(app.exitStatus(), QProcess::CrashExit);
    QCOMPARE(uploaded_names(*receiver_), QStringList{"one_compressed_10x.mp4"});
    const QDateTime first_written = QFileInfo(compressed_output_path(clips[0])).lastModified();

    // No answer set: the box's default button, the one Enter presses, must resume.
    VideoCompressorApp window;
    window.start_up({});
    QVERIFY(watcher_->wait_for_boxes(1));
    QCOMPARE(watcher_->boxes[0].title, QString("Resume Queue"));
    QCOMPARE(watcher_->boxes[0].text, QString("Resume the 2 videos left from last time?\n\ntwo.mp4, three.mp4"));
    QTRY_VERIFY_WITH_TIMEOUT(!summary_line(window).isEmpty(), queue_limit_ms);

    QCOMPARE(summary_line(window), QString("✅ Queue finished: 3 compressed, 3 uploaded, 0 failed"));
    QCOMPARE(watcher_->boxes.size(), 1);
    // Nothing twice: the first was neither compressed nor sent again.
    QCOMPARE(uploaded_names(*receiver_),
             (QStringList{"one_compressed_10x.mp4", "two_compressed_10x.mp4", "three_compressed_10x.mp4"}));
    QCOMPARE(QFileInfo(compressed_output_path(clips[0])).lastModified(), first_written);
    const QStringList messages = log_messages(window);
    QVERIFY(!messages.filter("Compressing one.mp4").size());
    QCOMPARE(messages.filter("Compressing two.mp4").size(), 1);
    QVERIFY(qAbs(duration_of(compressed_output_path(clips[1])) - 40.0) < 1.0);
}

void TestQueueWorkflow::changed_file_is_probed_again_data()
{
    QTest::addColumn<bool>("replaced"); // else removed
    QTest::newRow("replaced by an upright video") << true;
    QTest::newRow("removed") << false;
}

// The next video is probed while one encodes; when its file changes before its turn, what
// that probe found is never used.
void TestQueueWorkflow::changed_file_is_probed_again()
{
    QFETCH(bool, replaced);
    const QString first = clip("first.mp4", 1);
    const QString next = clip("next.mp4", 2, "1280x720");
    QVERIFY(!first.isEmpty() && !next.isEmpty());
    const QString gate = QDir(work_->path()).filePath("gate");
    QVERIFY(write_logging_tools(work_->path(), first, gate));
    const QString log = QDir(work_->path()).filePath("calls.log");
    const auto calls = [&] { return QString::fromUtf8(read_file(log)).split('\n', Qt::SkipEmptyParts); };

    VideoCompressorApp window;
    drop_files(window, {first, next});
    window.compress_btn->click();
    // The first encode is held while the next video's probe runs to its end.
    QTRY_VERIFY_WITH_TIMEOUT(calls().contains("probed " + next) && calls().contains("encode " + first), queue_limit_ms);
    if (replaced) {
        // Put in its place as a download or a copy finishes: a new file under the old name.
        const QString upright = clip("upright.mp4", 3, "720x1280");
        QVERIFY(!upright.isEmpty());
        QVERIFY(std::rename(QFile::encodeName(upright).constData(), QFile::encodeName(next).constData()) == 0);
    } else {
        QVERIFY(QFile::remove(next));
    }
    QVERIFY(write_file(gate, ""));
    QTRY_VERIFY_WITH_TIMEOUT(!summary_line(window).isEmpty(), queue_limit_ms);

    // Probed again at its turn (a missing file's probe reads for the last packets as well).
    QVERIFY(calls().count("probed " + next) >= 2);
    if (replaced) {
        QCOMPARE(summary_line(window), QString("✅ Queue finished: 2 compressed, 0 uploaded, 0 failed"));
        // Framed for what the file is now: upright.
        const QString output = compressed_output_path(next);
        QCOMPARE(run_ffprobe({"-v", "error", "-select_streams", "v:0", "-show_entries", "stream=width,height", "-of",
                              "csv=p=0", output})
                     .trimmed(),
                 QString("360,640"));
        QVERIFY(qAbs(duration_of(output) - 3.0) < 0.3);
    } else {
        QCOMPARE(summary_line(window), QString("⚠️ Queue finished: 1 compressed, 0 uploaded, 1 failed"));
        QVERIFY(!calls().contains("encode " + next));
        QVERIFY2(rows(window).at(1).endsWith("failed: Could not determine video duration"),
                 qPrintable(rows(window).at(1)));
    }
}

void TestQueueWorkflow::command_line_queues_both()
{
    QVERIFY(!clip("first.mp4", 1).isEmpty());
    QVERIFY(!clip("second.mkv", 1).isEmpty());
    QProcess app;
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    app.setWorkingDirectory(work_->path());
    // As a file manager or a shell passes them: relative to where it starts.
    app.start(QStringLiteral(APP_EXECUTABLE), {"first.mp4", "second.mkv"});
    QVERIFY(app.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(saved_states() == (QStringList{"waiting", "waiting"}), 30000);
    app.terminate();
    QVERIFY(app.waitForFinished());
    const QueueFileRead read = read_queue_file(queue_file_path());
    QCOMPARE(read.items.size(), 2);
    QCOMPARE(read.items[0].input_path, QDir(work_->path()).filePath("first.mp4"));
    QCOMPARE(read.items[1].input_path, QDir(work_->path()).filePath("second.mkv"));
}

void TestQueueWorkflow::second_launch_hands_over()
{
    QVERIFY(!clip("first.mp4", 1).isEmpty() && !clip("second.mkv", 1).isEmpty());
    QProcess owner;
    owner.setProcessChannelMode(QProcess::ForwardedChannels);
    owner.start(QStringLiteral(APP_EXECUTABLE), QStringList());
    QVERIFY(owner.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(owner_listens(), 30000);

    QProcess second;
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    second.setWorkingDirectory(work_->path());
    QElapsedTimer clock;
    clock.start();
    // As "Open with" passes them: relative to where the second one starts.
    second.start(QStringLiteral(APP_EXECUTABLE), {"first.mp4", "second.mkv"});
    QVERIFY(second.waitForFinished(10000));
    qInfo("The second launch handed over and ended in %lld ms", static_cast<long long>(clock.elapsed()));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);

    // The owner queued them, as a drop.
    QTRY_VERIFY_WITH_TIMEOUT(saved_states() == (QStringList{"waiting", "waiting"}), 30000);
    const QueueFileRead read = read_queue_file(queue_file_path());
    QCOMPARE(read.items[0].input_path, QDir(work_->path()).filePath("first.mp4"));
    QCOMPARE(read.items[1].input_path, QDir(work_->path()).filePath("second.mkv"));
    QCOMPARE(owner.state(), QProcess::Running);
    owner.terminate();
    QVERIFY(owner.waitForFinished());
}

void TestQueueWorkflow::stale_lock_is_taken_over()
{
    QVERIFY(!clip("first.mp4", 1).isEmpty() && !clip("second.mkv", 1).isEmpty());
    QProcess killed;
    killed.start(QStringLiteral(APP_EXECUTABLE), QStringList());
    QVERIFY(killed.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(owner_listens(), 30000);
    ::kill(static_cast<pid_t>(killed.processId()), SIGKILL);
    QVERIFY(killed.waitForFinished());
    QVERIFY(QFileInfo::exists(QDir(InstanceGuard::default_data_folder()).filePath("instance.lock")));

    // Its lock and socket are left behind; the next launch owns the queue all the same.
    QProcess next;
    next.setProcessChannelMode(QProcess::ForwardedChannels);
    next.setWorkingDirectory(work_->path());
    next.start(QStringLiteral(APP_EXECUTABLE), {"first.mp4", "second.mkv"});
    QVERIFY(next.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(saved_states() == (QStringList{"waiting", "waiting"}), 30000);
    QVERIFY(owner_listens());
    QCOMPARE(next.state(), QProcess::Running);
    next.terminate();
    QVERIFY(next.waitForFinished());
}

// Killed while the server holds the whole body and has not answered: at the next start
// that video is failed, never silently sent again, and the rest of the queue goes on.
void TestQueueWorkflow::interrupted_upload_is_not_sent_again()
{
    const QStringList clips{clip("one.mp4", 1), clip("two.mp4", 1)};
    QVERIFY(!clips.contains(QString()));
    QCOMPARE(write_settings_file(settings_file_path(), {{"server_url", receiver_->url()}}), QString());
    QCOMPARE(write_upload_each(queue_options_path(), true), QString());
    receiver_->mode = HttpReceiver::Mode::NeverAnswer;

    QProcess app;
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    app.start(QStringLiteral(QUEUE_APP), clips);
    QVERIFY(app.waitForStarted());
    const auto first_sent = [] {
        const QueueFileRead read = read_queue_file(queue_file_path());
        return !read.items.isEmpty() && read.items[0].state == QueueState::Uploading && read.items[0].body_sent;
    };
    QTRY_VERIFY_WITH_TIMEOUT(first_sent() && receiver_->requests.size() == 1, queue_limit_ms);
    ::kill(static_cast<pid_t>(app.processId()), SIGKILL);
    QVERIFY(app.waitForFinished());

    receiver_->mode = HttpReceiver::Mode::Respond;
    watcher_->answer_button = "Resume";
    VideoCompressorApp window;
    window.start_up({});
    QTRY_VERIFY_WITH_TIMEOUT(!summary_line(window).isEmpty(), queue_limit_ms);
    QCOMPARE(summary_line(window), QString("⚠️ Queue finished: 2 compressed, 1 uploaded, 1 failed"));
    QVERIFY2(rows(window).at(0).endsWith("failed: interrupted — it may already be on the server"),
             qPrintable(rows(window).at(0)));
    QVERIFY(log_messages(window).contains(
        "⚠️ Upload of one_compressed_10x.mp4 interrupted — it may already be on the server"));
    // One POST each: the first was not sent again.
    QCOMPARE(uploaded_names(*receiver_), (QStringList{"one_compressed_10x.mp4", "two_compressed_10x.mp4"}));
}

void TestQueueWorkflow::killed_encode_is_swept_at_next_start()
{
    const QStringList clips{clip("a.mp4", 1), clip("b.mp4", 1)};
    QVERIFY(!clips.contains(QString()));
    // Stand-ins in the working folder, where the window looks first: the encode starts,
    // writes, and then waits for good.
    FakeFfmpegScript script;
    script.early_output_bytes = 4096;
    script.gate_path = QDir(work_->path()).filePath("never");
    const QString tools = QDir(work_->path()).filePath("tools");
    QVERIFY(QDir().mkpath(tools));
    QVERIFY(!write_fake_ffmpeg(tools, script).isEmpty());
    QVERIFY(!write_fake_ffprobe(tools, "5.0").isEmpty());

    QProcess app;
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    app.setWorkingDirectory(tools);
    app.start(QStringLiteral(QUEUE_APP), clips);
    QVERIFY(app.waitForStarted());
    // The temporary output and the lock its encode holds.
    QTRY_VERIFY_WITH_TIMEOUT(hidden_files(work_->path()).size() == 2 && fake_ffmpeg_pid(tools) > 0, 30000);
    ::kill(static_cast<pid_t>(app.processId()), SIGKILL);
    QVERIFY(app.waitForFinished());
    ::kill(static_cast<pid_t>(fake_ffmpeg_pid(tools)), SIGKILL);
    QTRY_VERIFY(!process_exists(fake_ffmpeg_pid(tools)));
    QCOMPARE(hidden_files(work_->path()).size(), 2); // nothing else removes them

    // Not through a resumed queue: the record of encodes under way finds them, as for a single file.
    QVERIFY(QFile::remove(queue_file_path()));
    // A few seconds old, far from the hour after which even an unlocked one counts as left.
    QProcess next;
    next.setProcessChannelMode(QProcess::ForwardedChannels);
    next.start(QStringLiteral(APP_EXECUTABLE), QStringList());
    QVERIFY(next.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(hidden_files(work_->path()).isEmpty(), 30000);
    next.terminate();
    QVERIFY(next.waitForFinished());
    QVERIFY(QFileInfo::exists(clips[0]) && QFileInfo::exists(clips[1]));
}

// 200 text files and one video: all are looked at and sorted, while the window keeps running.
void TestQueueWorkflow::folder_of_non_videos_keeps_the_window_responsive()
{
    const QString folder = QDir(work_->path()).filePath("mixed");
    QVERIFY(QDir().mkpath(folder));
    for (int i = 0; i < 200; ++i)
        QVERIFY(write_file(QDir(folder).filePath(QStringLiteral("notes%1.txt").arg(i)), "shot list\n"));
    const QString video = clip("mixed/take.mp4", 1);
    QVERIFY(!video.isEmpty());
    const QString empty = QDir(work_->path()).filePath("empty");
    QVERIFY(QDir().mkpath(empty));
    QVERIFY(write_file(QDir(empty).filePath("readme.mp4"), "not a video\n"));

    VideoCompressorApp window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(100); // the first paint and settling are not the intake's
    // The longest time the event loop went without running this timer.
    QElapsedTimer since_tick;
    qint64 longest_gap = 0;
    QTimer tick;
    tick.setInterval(5);
    connect(&tick, &QTimer::timeout, [&] { longest_gap = qMax(longest_gap, since_tick.restart()); });
    since_tick.start();
    tick.start();
    drop_files(window, {folder});
    QTRY_COMPARE_WITH_TIMEOUT(window.input_file, video, 60000);
    tick.stop();
    // A figure for bench/intake_bench.sh, which runs this case; its target (50 ms) is no assertion here.
    qInfo("Longest event-loop gap while taking in the folder: %lld ms", static_cast<long long>(longest_gap));
    QTRY_VERIFY(log_messages(window).contains("⚠️ Skipped 200 files that are not videos"));

    drop_files(window, {empty});
    QTRY_VERIFY(log_messages(window).contains("⚠️ No videos in " + QDir::toNativeSeparators(empty)));
}

QTEST_MAIN(TestQueueWorkflow)
#include "test_queue_workflow.moc"
