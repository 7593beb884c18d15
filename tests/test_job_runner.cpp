// The job runner on its own, with no window and no display: one video and a run of
// three must meet the same pre-checks, cancel and quit alike and say the same things.
#include "app/app_session.h"
#include "app/job_runner.h"
#include "common/stray_threads.h"
#include "compression/compression_report.h"
#include "compression/compression_worker.h"
#include "settings/token_loader.h"
#include "support/fake_ffmpeg.h"
#include "support/http_receiver.h"
#include "support/test_env.h"
#include "upload/upload_worker.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
constexpr qint64 mib = 1048576;

enum class Scenario { NoFfmpeg, NoDestination, FolderRefuses, Cancel, Quit, CompressAndUpload };

// What one run reported, item by item, as a front end would see it.
struct Run {
    std::optional<JobNotice> refusal;
    QStringList compression_statuses; // the first item's, in order
    QStringList upload_statuses;
    QVector<JobState> compression_ends; // every item's
    QVector<JobState> upload_ends;
    QVector<JobNotice> notices;
    QStringList log;
    qint64 ffmpeg_pid = 0;
};
} // namespace

Q_DECLARE_METATYPE(Scenario)

class TestJobRunner : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void one_and_three_alike_data();
    void one_and_three_alike();

private:
    // Drives `count` videos through one runner as a front end does: the pre-checks, then
    // one compression after the other, each result uploaded. One video is job 0.
    Run run(int count, Scenario scenario);
    QString work() const { return work_->path(); }

    std::unique_ptr<QTemporaryDir> work_;
    std::unique_ptr<TemporaryHome> home_;
    QString start_dir_;
    QByteArray start_path_;
};

void TestJobRunner::init()
{
    start_dir_ = QDir::currentPath();
    start_path_ = qgetenv("PATH");
    work_ = std::make_unique<QTemporaryDir>();
    QVERIFY(work_->isValid());
    QVERIFY(!work().contains("ffmpeg"));
    // The working directory is where FFmpeg is looked for first.
    QVERIFY(QDir::setCurrent(work()));
    home_ = std::make_unique<TemporaryHome>();
}

void TestJobRunner::cleanup()
{
    QDir::setCurrent(start_dir_);
    qputenv("PATH", start_path_);
    home_.reset();
    work_.reset();
}

Run TestJobRunner::run(int count, Scenario scenario)
{
    Run result;
    const QString folder = QDir(work()).filePath(QStringLiteral("videos%1").arg(count));
    QStringList inputs;
    for (int i = 0; i < count; ++i)
        inputs << sized_file(QDir(folder).filePath(QStringLiteral("clip%1.mov").arg(i + 1)), 2 * mib);

    FakeFfmpegScript script;
    script.output = "ffmpeg version 5.1\nframe=  10 fps=0.0 q=28.0 size=       0kB time=00:00:30.00 bitrate=N/A "
                    "speed=12x\r";
    script.output_bytes = mib / 4;
    if (scenario == Scenario::Cancel || scenario == Scenario::Quit)
        script.gate_path = QDir(work()).filePath(QStringLiteral("never"));
    QFile::remove(QDir(work()).filePath(QStringLiteral("ffmpeg")));
    if (scenario == Scenario::NoFfmpeg)
        qputenv("PATH", QFile::encodeName(QDir(work()).filePath(QStringLiteral("empty"))));
    else
        write_fake_ffmpeg(work(), script);
    write_fake_ffprobe(work(), "60.000000\n");
    // A folder that cannot take the file, whoever runs the test: it is a file.
    const QString blocked = sized_file(QDir(work()).filePath(QStringLiteral("blocked")), 1);
    const auto output_of = [&](const QString &input) {
        return scenario == Scenario::FolderRefuses ? QDir(blocked).filePath(QFileInfo(input).fileName())
                                                   : compressed_output_path(input);
    };

    HttpReceiver receiver;
    receiver.start();
    AppSession session;
    JobRunner runner(&session);
    if (scenario != Scenario::NoDestination)
        session.settings.insert(QStringLiteral("server_url"), receiver.url());
    // The store's answer first: the token is then known, and no upload waits for it.
    [&] { QTRY_VERIFY(session.token_loader()->state() != TokenLoader::State::Loading); }();

    const auto id_of = [count](int i) { return count == 1 ? quint64(0) : quint64(i + 1); };
    int compressing = 0;
    connect(&runner, &JobRunner::log_line, this, [&](const QString &line) { result.log << line; });
    connect(&runner, &JobRunner::notice, this, [&](const JobNotice &notice) { result.notices << notice; });
    connect(&runner, &JobRunner::compression_status, this, [&](const QString &text) {
        if (runner.compression_id() == id_of(0) && !text.isEmpty())
            result.compression_statuses << text;
    });
    connect(&runner, &JobRunner::upload_status, this, [&](const QString &text) {
        if (runner.upload_id() == id_of(0) && !text.isEmpty())
            result.upload_statuses << text;
    });
    // One upload at a time: results wait their turn.
    QVector<JobRunner::UploadJob> to_upload;
    const auto upload_next = [&] {
        if (!runner.upload_busy() && !to_upload.isEmpty())
            runner.start_upload(to_upload.takeFirst());
    };
    connect(&runner, &JobRunner::upload_ended, this, [&](quint64, JobState state, const QString &) {
        result.upload_ends << state;
        upload_next();
    });
    const auto start_compression = [&](int i) {
        JobRunner::CompressionJob job;
        job.id = id_of(i);
        job.input = inputs[i];
        job.output = compressed_output_path(inputs[i]);
        job.preset = session.preset_key();
        job.position = i;
        job.count = count;
        runner.check_ffmpeg(&job.ffmpeg);
        runner.start_compression(job);
    };
    connect(&runner, &JobRunner::compression_ended, this, [&](quint64 id, JobState state, const QString &detail) {
        result.compression_ends << state;
        if (state != JobState::Done)
            return;
        to_upload.append({id, detail, QString()});
        upload_next();
        if (++compressing < count)
            start_compression(compressing);
    });

    // The pre-checks, in the order a front end asks them.
    result.refusal = runner.check_upload_target();
    QString ffmpeg;
    if (!result.refusal)
        result.refusal = runner.check_ffmpeg(&ffmpeg);
    if (!result.refusal) {
        JobRunner::CompressionJob first;
        first.input = inputs[0];
        first.output = output_of(inputs[0]);
        first.preset = session.preset_key();
        result.refusal = runner.check_output(first);
    }
    if (result.refusal)
        return result;

    start_compression(0);
    if (scenario == Scenario::Cancel || scenario == Scenario::Quit) {
        [&] { QTRY_VERIFY_WITH_TIMEOUT(fake_ffmpeg_pid(work()) > 0, 20000); }();
        result.ffmpeg_pid = fake_ffmpeg_pid(work());
        QFile::remove(fake_pid_path(work()));
        if (scenario == Scenario::Cancel) {
            runner.cancel_compression();
            [&] { QTRY_VERIFY_WITH_TIMEOUT(!result.compression_ends.isEmpty(), 20000); }();
        } else {
            runner.stop();
            // The threads have ended: a report they made would be waiting in the event queue.
            QCoreApplication::processEvents();
            [&] {
                QCOMPARE(runner.compression_state(), JobState::Idle);
                QVERIFY(!runner.compression_worker || runner.compression_worker->isFinished());
            }();
        }
        return result;
    }
    [&] { QTRY_VERIFY_WITH_TIMEOUT(result.upload_ends.size() == count, 60000); }();
    [&] { QCOMPARE(receiver.requests.size(), count); }();
    return result;
}

void TestJobRunner::one_and_three_alike_data()
{
    QTest::addColumn<Scenario>("scenario");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("FFmpeg missing") << Scenario::NoFfmpeg << "FFmpeg Not Found";
    QTest::newRow("nowhere to upload") << Scenario::NoDestination << "No Server URL";
    QTest::newRow("output folder cannot take the file") << Scenario::FolderRefuses << "Cannot Write the Output";
    QTest::newRow("cancel") << Scenario::Cancel << QString();
    QTest::newRow("quit") << Scenario::Quit << QString();
    QTest::newRow("compress and upload") << Scenario::CompressAndUpload << QString();
}

void TestJobRunner::one_and_three_alike()
{
    QFETCH(Scenario, scenario);
    QFETCH(QString, refusal);
    const Run one = run(1, scenario);
    const Run three = run(3, scenario);
    for (const Run *r : {&one, &three}) {
        QCOMPARE(r->refusal.has_value(), !refusal.isEmpty());
        if (r->refusal)
            QCOMPARE(r->refusal->title, refusal);
    }
    if (one.refusal) {
        QCOMPARE(three.refusal->text, one.refusal->text);
        QCOMPARE(three.refusal->kind, one.refusal->kind);
        QCOMPARE(three.refusal->actions, one.refusal->actions);
        QCOMPARE(three.refusal->settings_next, one.refusal->settings_next);
        QVERIFY(one.log.isEmpty() && three.log.isEmpty()); // nothing started
        return;
    }
    // The outcome each bar's status line shows is the same for a video alone and for the
    // first of three (the worker's lines before it depend on how soon Cancel comes). A quit
    // reports no outcome, so its last line is whatever progress the worker had made.
    if (scenario != Scenario::Quit) {
        QCOMPARE(three.compression_statuses.value(three.compression_statuses.size() - 1),
                 one.compression_statuses.value(one.compression_statuses.size() - 1));
        QCOMPARE(three.upload_statuses.value(three.upload_statuses.size() - 1),
                 one.upload_statuses.value(one.upload_statuses.size() - 1));
    }
    switch (scenario) {
    case Scenario::Cancel:
        for (const Run *r : {&one, &three}) {
            QCOMPARE(r->compression_ends, QVector<JobState>{JobState::Idle});
            QCOMPARE(r->compression_statuses.constLast(), QStringLiteral("Compression cancelled"));
            QVERIFY(r->notices.isEmpty()); // the user's own Cancel is no failure
            QTRY_VERIFY(!process_exists(r->ffmpeg_pid));
        }
        QCOMPARE(one.log.constLast(), QStringLiteral("⚠️ Compression cancelled"));
        QCOMPARE(three.log.constLast(), QStringLiteral("⚠️ Compression cancelled: clip1.mov"));
        break;
    case Scenario::Quit:
        for (const Run *r : {&one, &three}) {
            QVERIFY(r->compression_ends.isEmpty()); // stopped without a report
            QVERIFY(r->notices.isEmpty());
            QTRY_VERIFY(!process_exists(r->ffmpeg_pid));
        }
        break;
    default: {
        const qint64 source = 2 * mib;
        const qint64 output = QFileInfo(compressed_output_path(QDir(work()).filePath("videos1/clip1.mov"))).size();
        QVERIFY(output > 0);
        QCOMPARE(one.compression_statuses.constLast(), compression_status_text(summarize_compression(source, output)));
        QVERIFY(one.upload_statuses.constLast().startsWith(QStringLiteral("✅ ")));
        QCOMPARE(three.compression_ends, QVector<JobState>(3, JobState::Done));
        QCOMPARE(three.upload_ends, QVector<JobState>(3, JobState::Done));
        // One video tells its outcomes in boxes; a run of several in its rows.
        QCOMPARE(one.notices.size(), 2);
        QCOMPARE(one.notices[0].title, QStringLiteral("Compression Complete!"));
        QCOMPARE(one.notices[1].title, QStringLiteral("Upload Complete! 🎉"));
        QVERIFY(three.notices.isEmpty());
        QVERIFY(one.log.contains(QStringLiteral("🔥 Starting EXTREME compression - fast mode...")));
        QVERIFY(three.log.contains(QStringLiteral("🔥 Compressing clip2.mov (2 of 3)")));
        break;
    }
    }
}

QTEST_GUILESS_MAIN(TestJobRunner)
#include "test_job_runner.moc"
