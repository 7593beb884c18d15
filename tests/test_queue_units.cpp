// The queue's parts that need no window: the model's rows and output names, the record of
// which input made each output, the saved queue file, the queue's own options, the intake
// of files and folders, and its texts.

#include "app/queue_file.h"
#include "app/queue_model.h"
#include "app/queue_options.h"
#include "app/queue_progress.h"
#include "app/video_intake.h"
#include "compression/compression_report.h"
#include "compression/leftover_sweep.h"
#include "compression/output_files.h"
#include "compression/output_record.h"
#include "support/test_env.h"

#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Returns the path of the file it wrote, or a null string if the write failed, so a caller can
// test isEmpty(). Parent folders are made first, which lets a name such as "sub/deep.mp4" be
// passed. The default content is one byte: enough for a file that exists and has a size, but no
// sign of a video.
QString touch(const QString &dir, const QString &name, const QByteArray &content = "x")
{
    const QString path = QDir(dir).filePath(name);
    QDir().mkpath(QFileInfo(path).path());
    return write_file(path, content) ? path : QString();
}

QStringList names(const QStringList &paths)
{
    QStringList out;
    for (const QString &path : paths)
        out.append(QFileInfo(path).fileName());
    return out;
}

// Gives the bare file names in row order, because the folder is a temporary one whose path differs
// from run to run.
QStringList output_names(const QueueModel &model)
{
    QStringList out;
    for (const QueueItem &item : model.items())
        out.append(QFileInfo(item.output_path).fileName());
    return out;
}

// The first bytes of an MP4 file, which is all the MIME database reads.
QByteArray mp4_head()
{
    // The length has to be given: the text starts with a zero byte, and a plain char pointer would
    // be read as an empty string. The first four bytes are the box size, octal 30 or 24, which
    // matches the 24 bytes here.
    return QByteArray("\0\0\0\030ftypisom\0\0\002\0isommp41", 24);
}

// A function and not a constant, because is_video_file takes a callable that yields the program.
// The folder test wraps it in a lambda to count how often it is asked for.
QString ffprobe()
{
    return QStringLiteral("ffprobe");
}
} // namespace

// The columns of a data table travel through QMetaType, so QueuePace must be known there before
// addColumn and QFETCH use it. The macro specializes a Qt template and therefore stands at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(QueuePace)

class TestQueueUnits : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once for each row
    // that the data slot adds. Renaming one of a pair without the other would leave QFETCH with no
    // data.
    void output_names_stay_distinct_data();
    void output_names_stay_distinct();
    void others_outputs_are_kept_data();
    void others_outputs_are_kept();
    void interrupted_upload_resumes_failed();
    void start_sweeps_only_dead_encodes_leftovers();
    void only_waiting_rows_move_or_go();
    void left_and_counts_follow_states();
    void queue_file_round_trip();
    void bad_queue_file_is_set_aside_data();
    void bad_queue_file_is_set_aside();
    void missing_queue_file_is_empty();
    void options_keep_other_keys();
    void folder_gives_its_videos_in_name_order();
    void video_detection_data();
    void video_detection();
    void texts_data();
    void texts();
    void resume_names_data();
    void resume_names();
    void time_left_follows_the_pace_data();
    void time_left_follows_the_pace();
};

// The outputs are listed in row order. A refused duplicate gets no row, so its table row has fewer
// outputs than inputs.
void TestQueueUnits::output_names_stay_distinct_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("outputs");
    QTest::addColumn<int>("duplicates");
    QTest::newRow("different stems") << QStringList{"a.mp4", "b.mp4"}
                                     << QStringList{"a_compressed_10x.mp4", "b_compressed_10x.mp4"} << 0;
    // Both inputs would become a_compressed_10x.mp4, since the suffix is dropped. The first one
    // added takes the plain name and the next gets " (2)".
    QTest::newRow("same stem, two suffixes")
        << QStringList{"a.mov", "a.mp4"} << QStringList{"a_compressed_10x.mp4", "a_compressed_10x (2).mp4"} << 0;
    QTest::newRow("three of one stem") << QStringList{"a.mov", "a.mp4", "a.mkv"}
                                       << QStringList{"a_compressed_10x.mp4", "a_compressed_10x (2).mp4",
                                                      "a_compressed_10x (3).mp4"}
                                       << 0;
    // Two files where case counts, as on Linux: neither duplicates nor shares an output.
    QTest::newRow("names differing in case") << QStringList{"Clip.mp4", "clip.mp4"}
                                             << QStringList{"Clip_compressed_10x.mp4", "clip_compressed_10x.mp4"} << 0;
    QTest::newRow("the same file twice") << QStringList{"a.mp4", "a.mp4"} << QStringList{"a_compressed_10x.mp4"} << 1;
    // a_compressed_10x.mp4 is a file this app did not make from a.mp4: kept, and queued itself.
    QTest::newRow("an input that a.mp4's plain output would replace")
        << QStringList{"a.mp4", "a_compressed_10x.mp4"}
        << QStringList{"a_compressed_10x (2).mp4", "a_compressed_10x_compressed_10x.mp4"} << 0;
    // The first item's output would be the second's input: the second cannot keep its plain name.
    QTest::newRow("an output that is another item's input")
        << QStringList{"a_compressed_10x.mp4.mov", "a_compressed_10x.mp4"}
        << QStringList{"a_compressed_10x.mp4_compressed_10x.mp4", "a_compressed_10x_compressed_10x.mp4"} << 0;
}

// Feeds the same files to two models, one in a single call and one path by path, and expects equal
// names and equal duplicate counts. The files are created before the first add, so the
// path-by-path model can find an input on disk that it has not been given yet, as the row with
// a.mp4 and a_compressed_10x.mp4 needs.
void TestQueueUnits::output_names_stay_distinct()
{
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, outputs);
    QFETCH(int, duplicates);
    QTemporaryDir dir;
    QStringList paths;
    for (const QString &name : inputs)
        paths.append(touch(dir.path(), name));
    QueueModel model;
    // One at a time and all at once must agree.
    QueueModel one_by_one;
    int one_by_one_duplicates = 0;
    // A call with one path reports 0 or 1 duplicates, so the sum is comparable with the count from
    // the single call.
    for (const QString &path : paths)
        one_by_one_duplicates += one_by_one.add_videos({path}).duplicates;
    const QueueModel::Added added = model.add_videos(paths);
    QCOMPARE(output_names(model), outputs);
    QCOMPARE(output_names(one_by_one), outputs);
    QCOMPARE(added.duplicates, duplicates);
    QCOMPARE(one_by_one_duplicates, duplicates);
    for (int row = 0; row < model.size(); ++row) {
        const QueueItem &item = model.item(row);
        QCOMPARE(QFileInfo(item.output_path).path(), dir.path());
        // A row is reported as numbered or beside_other exactly when its output differs from the
        // plain path. For a.mov and a.mp4, row 0 keeps the plain name and must be in neither list,
        // while row 1 has " (2)" and must be in one of them.
        QCOMPARE(added.numbered.contains(row) || added.beside_other.contains(row),
                 item.output_path != compressed_output_path(item.input_path));
        QCOMPARE(item.state, QueueState::Waiting);
    }
}

// In every row trip_compressed_10x.mp4 is already on disk when trip.mp4 is added. The plain name
// may be reused just when the record names trip.mp4 as the maker and the file has not changed
// since.
void TestQueueUnits::others_outputs_are_kept_data()
{
    QTest::addColumn<QString>("maker"); // the input the record says made trip_compressed_10x.mp4; empty: none
    QTest::addColumn<bool>("changed");  // the file was written over since
    QTest::addColumn<QString>("output");
    QTest::newRow("made from another input") << "trip.mov" << false << "trip_compressed_10x (2).mp4";
    QTest::newRow("not made by this app") << QString() << false << "trip_compressed_10x (2).mp4";
    QTest::newRow("its own, unchanged") << "trip.mp4" << false << "trip_compressed_10x.mp4";
    QTest::newRow("its own, written over since") << "trip.mp4" << true << "trip_compressed_10x (2).mp4";
}

// trip.mov's result is never replaced by trip.mp4's, in a queue as in the single flow
// (which asks choose_output_path directly); a re-run of trip.mp4 replaces its own.
void TestQueueUnits::others_outputs_are_kept()
{
    QFETCH(QString, maker);
    QFETCH(bool, changed);
    QFETCH(QString, output);
    QTemporaryDir dir;
    const QString record = QDir(dir.path()).filePath("data/outputs.json");
    const QString input = touch(dir.path(), "trip.mp4", mp4_head());
    const QString existing = touch(dir.path(), "trip_compressed_10x.mp4", "made earlier");
    QVERIFY(!input.isEmpty() && !existing.isEmpty());
    // With an empty maker the record file is not written at all, which covers a first run with no
    // record yet. Otherwise the started and ended calls together leave a finished entry for the
    // existing file.
    if (!maker.isEmpty()) {
        const QString made_from = QDir(dir.path()).filePath(maker);
        record_output_started(record, existing, made_from);
        record_output_ended(record, existing, made_from, true);
    }
    // This has to follow record_output_ended: the entry then describes the earlier content, and
    // the file on disk no longer matches it.
    if (changed)
        QVERIFY(write_file(existing, "someone else's edit"));

    QCOMPARE(QFileInfo(choose_output_path(read_output_record(record), compressed_output_path(input), input)).fileName(),
             output);
    QueueModel model;
    model.set_output_record(record);
    // other.mp4 has no earlier output in its way. Its plain name shows that a conflict on row 0
    // does not affect the row after it.
    const QueueModel::Added added = model.add_videos({input, touch(dir.path(), "other.mp4", mp4_head())});
    QCOMPARE(output_names(model), (QStringList{output, "other_compressed_10x.mp4"}));
    // The name moved because of a file on disk, not because two queued rows share a stem, so row 0
    // belongs in beside_other and numbered stays empty.
    QCOMPARE(added.beside_other, output.contains("(2)") ? QVector<int>{0} : QVector<int>{});
    QVERIFY(added.numbered.isEmpty());
    // Choosing a name must not touch the file, even where trip.mp4 may replace its own earlier
    // result: replacing is left to the encode.
    QCOMPARE(read_file(existing), QByteArray(changed ? "someone else's edit" : "made earlier"));
}

// Two uploads are cut off, one after its body was sent and one before. After the restart the first
// must not be sent again without the user asking, since the server may already hold it, while the
// second can simply continue.
void TestQueueUnits::interrupted_upload_resumes_failed()
{
    QueueModel model;
    QTemporaryDir dir;
    model.add_videos({touch(dir.path(), "a.mp4"), touch(dir.path(), "b.mp4")});
    model.set_compressed(0, 9.0);
    model.set_compressed(1, 9.0);
    model.set_state(0, QueueState::Uploading);
    model.set_body_sent(0);
    model.set_state(1, QueueState::Uploading); // killed before its body had left
    QVector<QueueItem> read;
    QString problem;
    // Writing the items to text and parsing them again plays the part of a restart. The body_sent
    // mark must survive this, because the choice below depends on it.
    QVERIFY(parse_queue(serialize_queue(model.items()), &read, &problem));
    QCOMPARE(read[0].body_sent, true);
    // The result tells whether the row was turned into a failed one: true for row 0, whose body
    // had left, and false for row 1, which goes back to Compressed.
    QCOMPARE(resume_item(&read[0]), true);
    QCOMPARE(resume_item(&read[1]), false);
    QVERIFY(queue_state_text(read[0]).endsWith("upload failed: interrupted — it may already be on the server"));
    QCOMPARE(read[1].state, QueueState::Compressed); // nothing reached the server: sent again
    // Retry, asked for by the user, sends it again.
    model.replace_all(read);
    // Retrying a failed upload leads to Compressed and not to Waiting, so the finished encode is
    // kept and just the upload is repeated. Row 1 has not failed, so retry refuses it.
    QVERIFY(model.retry(0));
    QCOMPARE(model.item(0).state, QueueState::Compressed);
    QVERIFY(!model.retry(1));
}

// Queue items killed mid-encode left their hidden outputs and locks beside the videos: the
// next start removes those whose process is gone, and keeps a live process's, still pending.
void TestQueueUnits::start_sweeps_only_dead_encodes_leftovers()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString record = QDir(dir.path()).filePath("data/outputs.json");
    const QString dead = QDir(dir.path()).filePath("a_compressed_10x.mp4");
    const QString live = QDir(dir.path()).filePath("b_compressed_10x.mp4");
    record_output_started(record, dead, QDir(dir.path()).filePath("a.mp4"));
    record_output_started(record, live, QDir(dir.path()).filePath("b.mp4"));
    QCOMPARE(read_output_record(record).size(), 2); // two outputs not written yet are two entries
    QString error;
    const QString dead_temporary = create_temporary_output(dead, &error);
    const QString live_temporary = create_temporary_output(live, &error);
    QVERIFY2(!dead_temporary.isEmpty() && !live_temporary.isEmpty(), qPrintable(error));
    // This process holds one lock; the other is the same lock as an ended process leaves it.
    QLockFile live_lock(temporary_output_lock_path(live_temporary));
    // A timeout of 0 makes tryLock give up at once. The lock object lives to the end of the test,
    // so the lock is still held while the sweep runs and when the files are checked.
    QVERIFY(live_lock.tryLock(0));
    const QString dead_lock = temporary_output_lock_path(dead_temporary);
    {
        QLockFile held(dead_lock);
        QVERIFY(held.tryLock(0));
        // Read while the lock is held, because unlock() deletes the lock file. A real lock's
        // content is needed: QLockFile writes the process id on the first line and details such as
        // the host name after it, and uses them to judge whether the holder is still there.
        const QByteArray mine = read_file(dead_lock);
        held.unlock();
        QProcess gone;
        // The program true exits at once, which leaves a process id with nothing running behind
        // it.
        gone.start("true", QStringList());
        QVERIFY(gone.waitForFinished(10000));
        // Swaps the first line and keeps the rest from its newline on: "4711" followed by the
        // other lines becomes the ended process's id followed by the same lines. 999999 is used
        // when processId() gives 0, as it does once no process is running.
        QVERIFY(write_file(dead_lock, QByteArray::number(gone.processId() > 0 ? gone.processId() : 999999) +
                                          mine.mid(mine.indexOf('\n'))));
    }

    const LeftoverSweep swept = sweep_leftovers(record);
    QCOMPARE(swept.outputs, 1);
    QVERIFY(!QFileInfo::exists(dead_temporary));
    QVERIFY(!QFileInfo::exists(dead_lock));
    QVERIFY(QFileInfo::exists(live_temporary));
    QVERIFY(QFileInfo::exists(temporary_output_lock_path(live_temporary)));
    QStringList pending;
    const QVector<OutputRecordEntry> entries = read_output_record(record);
    for (const OutputRecordEntry &entry : entries) {
        if (entry.pending)
            pending.append(entry.output);
    }
    // The live output must still be pending, so that a later sweep can find it if its process
    // dies. The dead one may be gone from the record or merely no longer pending; both pass here.
    QCOMPARE(pending, QStringList{live});
}

void TestQueueUnits::only_waiting_rows_move_or_go()
{
    QTemporaryDir dir;
    QueueModel model;
    model.add_videos({touch(dir.path(), "a.mp4"), touch(dir.path(), "b.mp4"), touch(dir.path(), "c.mp4"),
                      touch(dir.path(), "d.mp4")});
    // Set before the spy is created, so this change of state is not among the signals counted
    // below.
    model.set_state(0, QueueState::Compressing);
    QSignalSpy saved(&model, &QueueModel::changed);

    QVERIFY(!model.move_waiting(0, 1)); // running
    QVERIFY(!model.move_waiting(3, 1)); // already last
    QVERIFY(!model.move_waiting(1, 2)); // one place at a time
    // The two moves turn a b c d into a b d c and then a d b c. The second call names row 1, which
    // is still b, because the first move touched just the last two rows.
    QVERIFY(model.move_waiting(3, -1)); // d above c
    QVERIFY(model.move_waiting(1, 1));  // b below d
    auto inputs = [&model] {
        QStringList out;
        for (const QueueItem &item : model.items())
            out.append(QFileInfo(item.input_path).fileName());
        return out;
    };
    QCOMPARE(inputs(), (QStringList{"a.mp4", "d.mp4", "b.mp4", "c.mp4"}));
    // One signal for each move that was made and none for the three refused ones, so a refused
    // move causes no save.
    QCOMPARE(saved.count(), 2);

    // The running row stays whatever is asked; the waiting ones among the rows go.
    QVERIFY(model.remove_waiting({0, 3, 1, 3}));
    QCOMPARE(inputs(), (QStringList{"a.mp4", "b.mp4"}));
    // Row 0 is running, 7 is past the end and -1 is below the start. With nothing left to remove
    // the call returns false and emits no signal.
    QVERIFY(!model.remove_waiting({0, 7, -1}));
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(saved.count(), 3);

    // Percentages are shown but not saved.
    model.set_percent(0, 40);
    // The count stays at 3, so set_percent did not emit changed, although the text of the state
    // column follows the new value.
    QCOMPARE(saved.count(), 3);
    QVERIFY(model.data(model.index(0, QueueModel::StateColumn)).toString().endsWith("compressing 40 %"));
}

// Puts seven rows into different states, then checks the amounts of work left, the totals, the row
// texts and what is cleared against that one set.
void TestQueueUnits::left_and_counts_follow_states()
{
    QTemporaryDir dir;
    QueueModel model;
    QStringList paths;
    for (int i = 0; i < 7; ++i)
        paths.append(touch(dir.path(), QStringLiteral("v%1.mp4").arg(i)));
    model.add_videos(paths);
    model.set_compressed(0, 10.0);
    model.set_uploaded(0, "https://example.com/v0");
    model.set_compressed(1, 9.5); // not uploaded yet
    model.set_compressed(2, 8.0);
    // Failing after set_compressed keeps the ratio, which marks this as a failed upload. Row 3
    // fails without having been compressed, so its encode is what failed.
    model.set_failed(2, "Upload failed: 500 - oops");
    model.set_failed(3, "Could not determine video duration");
    model.set_state(4, QueueState::Cancelled);
    model.set_state(5, QueueState::Compressing);
    // 6 waits.
    QCOMPARE(model.left(false), 2);
    QCOMPARE(model.left(true), 3);
    const QueueCounts counts = model.counts();
    // The totals overlap: rows 0, 1 and 2 have a compressed result, and of these row 0 also counts
    // as uploaded and row 2 as failed. The totals therefore need not add up to the number of rows.
    QCOMPARE(counts.compressed, 3);
    QCOMPARE(counts.uploaded, 1);
    QCOMPARE(counts.failed, 2);
    QCOMPARE(counts.cancelled, 1);
    QCOMPARE(model.first_in(QueueState::Waiting), 6);
    QCOMPARE(model.first_in(QueueState::Uploading), -1);
    const QString upload_failed = model.data(model.index(2, QueueModel::StateColumn)).toString();
    QVERIFY2(upload_failed.contains("8.0x") && upload_failed.endsWith("upload failed: Upload failed: 500 - oops"),
             qPrintable(upload_failed));
    QVERIFY(
        model.data(model.index(0, QueueModel::StateColumn)).toString().endsWith("uploaded: https://example.com/v0"));
    // The link is in the row's tooltip in full, however narrow the column.
    QVERIFY(model.data(model.index(0, QueueModel::NameColumn), Qt::ToolTipRole)
                .toString()
                .split('\n')
                .contains("https://example.com/v0"));

    // Clear Finished: what has ended goes, what is left to do stays (a result still to upload, too).
    const auto names = [&model] {
        QStringList out;
        for (const QueueItem &item : model.items())
            out.append(QFileInfo(item.input_path).fileName());
        return out;
    };
    QueueModel uploading;
    // Copies the items before the first model is trimmed, so both calls of remove_finished start
    // from the same seven rows. With uploads wanted, v1 stays beside v5 and v6, which makes three;
    // without them it counts as ended and goes.
    uploading.replace_all(model.items());
    QVERIFY(uploading.remove_finished(true));
    QVERIFY(model.remove_finished(false));
    QCOMPARE(names(), (QStringList{"v5.mp4", "v6.mp4"}));
    // A second call finds nothing that has ended and must report that no row was removed.
    QVERIFY(!model.remove_finished(false));
    QCOMPARE(uploading.size(), 3);
    QCOMPARE(QFileInfo(uploading.item(0).input_path).fileName(), QString("v1.mp4"));
}

void TestQueueUnits::queue_file_round_trip()
{
    QTemporaryDir dir;
    QueueModel model;
    // The rows are chosen to strain the format: a size of 3000 that differs from the others, two
    // inputs of one stem so that one output carries " (2)", and a name with characters outside
    // ASCII.
    model.add_videos({touch(dir.path(), "a.mov", QByteArray(3000, 'x')), touch(dir.path(), "a.mp4"),
                      touch(dir.path(), "naïve clip ✓.mkv")});
    model.set_compressed(0, 12.25);
    model.set_uploaded(0, "https://example.com/f/a");
    // The quotes and the line break must be escaped in the JSON text and come back unchanged.
    model.set_failed(1, "Compression error: \"quoted\"\nline two");
    // Neither sub nor sub/dir exists yet, so writing the queue has to create both.
    const QString path = QDir(dir.path()).filePath("sub/dir/queue.json");
    // An empty string means success; otherwise the function returns the text of the problem.
    QCOMPARE(write_queue_file(path, model.items()), QString());
    const QueueFileRead read = read_queue_file(path);
    QCOMPARE(read.problem, QString());
    QCOMPARE(read.items.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QueueItem &a = model.item(i);
        const QueueItem &b = read.items.at(i);
        QCOMPARE(b.input_path, a.input_path);
        QCOMPARE(b.output_path, a.output_path);
        QCOMPARE(b.size_bytes, a.size_bytes);
        QCOMPARE(b.state, a.state);
        QCOMPARE(b.ratio, a.ratio);
        QCOMPARE(b.compressed, a.compressed);
        QCOMPARE(b.link, a.link);
        QCOMPARE(b.reason, a.reason);
    }
    // Replaced in one step: no temporary file is left beside it.
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files), QStringList{"queue.json"});
}

// Each row is wrong in one respect, so a check that is dropped from the parser shows up under its
// own name.
void TestQueueUnits::bad_queue_file_is_set_aside_data()
{
    QTest::addColumn<QByteArray>("content");
    // The part of an item that is valid. The rows below add a size and a state to it, one of which
    // is wrong, so the refusal cannot come from the other fields.
    const QByteArray item = R"("input": "/v/a.mp4", "output": "/v/a_compressed_10x.mp4", "ratio": 0)";
    QTest::newRow("not JSON") << QByteArray("{\"version\": 1, \"items\": [");
    // The length is needed since the content starts with a zero byte. The 12 bytes are the eleven
    // written ones and the string's closing zero.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe garbage", 12);
    QTest::newRow("an array") << QByteArray("[1, 2]");
    QTest::newRow("version as text") << QByteArray("{\"version\": \"1\", \"items\": []}");
    // A file with a higher version is refused even though its list is empty and would parse: its
    // fields may mean something else.
    QTest::newRow("a newer version") << QByteArray("{\"version\": 2, \"items\": []}");
    QTest::newRow("items not a list") << QByteArray("{\"version\": 1, \"items\": {}}");
    QTest::newRow("item not an object") << QByteArray("{\"version\": 1, \"items\": [\"a.mp4\"]}");
    QTest::newRow("unknown state") << "{\"version\": 1, \"items\": [{" + item + ", \"size\": 1, \"state\": \"done\"}]}";
    QTest::newRow("no output") << QByteArray(
        "{\"version\": 1, \"items\": [{\"input\": \"/v/a.mp4\", \"size\": 1, \"state\": \"waiting\"}]}");
    QTest::newRow("negative size") << "{\"version\": 1, \"items\": [{" + item +
                                          ", \"size\": -5, \"state\": \"waiting\"}]}";
    // 1e300 is a valid JSON number but fits no 64-bit integer. Converting such a double is
    // undefined in C++, so the range has to be checked before the conversion.
    QTest::newRow("size beyond any file")
        << "{\"version\": 1, \"items\": [{" + item + ", \"size\": 1e300, \"state\": \"waiting\"}]}";
    QTest::newRow("size as text") << "{\"version\": 1, \"items\": [{" + item +
                                         ", \"size\": \"12\", \"state\": \"waiting\"}]}";
}

void TestQueueUnits::bad_queue_file_is_set_aside()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("queue.json");
    QVERIFY(write_file(path, content));
    // An older set-aside file is already in the way. QFile::rename does not replace an existing
    // target, so setting aside has to deal with that case, and the newest bad file is the one
    // kept.
    QVERIFY(write_file(path + ".bad", "an older bad file"));
    const QueueFileRead read = read_queue_file(path);
    QVERIFY(read.items.isEmpty());
    QVERIFY(!read.problem.isEmpty());
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(read_file(path + ".bad"), content);
    // What was set aside is not read again.
    QCOMPARE(read_queue_file(path).problem, QString());
}

void TestQueueUnits::missing_queue_file_is_empty()
{
    QTemporaryDir dir;
    const QueueFileRead read = read_queue_file(QDir(dir.path()).filePath("queue.json"));
    QVERIFY(read.items.isEmpty());
    QCOMPARE(read.problem, QString());
    // Reading must leave the folder as it was, without creating a queue file or a ".bad" one.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

// Checks that the choice is off when the file is missing or unreadable, and that writing it
// changes its own key alone. The first write also has to create the conf folder.
void TestQueueUnits::options_keep_other_keys()
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("conf/queue_options.json");
    QVERIFY(!read_upload_each(path));
    QCOMPARE(write_upload_each(path, true), QString());
    QVERIFY(read_upload_each(path));
    // Replaces the file with one holding a key that the writer does not know. The next write must
    // read the object, change upload_each and write the rest back, or later_choice would be lost.
    QVERIFY(write_file(path, R"({"version": 1, "upload_each": true, "later_choice": "kept"})"));
    QCOMPARE(write_upload_each(path, false), QString());
    QVERIFY(!read_upload_each(path));
    QCOMPARE(QJsonDocument::fromJson(read_file(path)).object().value("later_choice").toString(), QString("kept"));
    QVERIFY(write_file(path, "not json"));
    QVERIFY(!read_upload_each(path));
}

void TestQueueUnits::folder_gives_its_videos_in_name_order()
{
    QTemporaryDir dir;
    const QString folder = QDir(dir.path()).filePath("day");
    // The names test the sorting and the filter: Clip1 before clip2 needs case to be ignored, and
    // 2 before 10 needs digits compared as numbers. The hidden file and the one in a subfolder are
    // left out and do not count as skipped.
    for (const char *name : {"clip10.mp4", "clip2.mov", "Clip1.mkv", ".hidden.mp4", "sub/deep.mp4"})
        QVERIFY(!touch(folder, name, mp4_head()).isEmpty());
    QVERIFY(!touch(folder, "notes.txt", "Just some notes.\n").isEmpty());
    const QString empty = QDir(dir.path()).filePath("empty");
    // This folder holds a file, but no video. It must still be reported as empty, since what
    // counts is what the queue can take from it.
    QVERIFY(!touch(empty, "README.mp4", "Not a video, whatever its name.\n").isEmpty());
    const QString loose = touch(dir.path(), "loose.webm", mp4_head());
    const QString missing = QDir(dir.path()).filePath("gone.mp4");
    int probes = 0;
    const Intake intake = expand_intake({loose, folder, missing, QString(), empty}, [&probes] {
        ++probes;
        return ffprobe();
    });
    // The order of the given paths is kept, and sorting applies within a folder: loose.webm comes
    // first because it was named first, though Clip1.mkv would sort before it.
    QCOMPARE(names(intake.videos), (QStringList{"loose.webm", "Clip1.mkv", "clip2.mov", "clip10.mp4"}));
    // notes.txt, the missing file, the empty path (a URL that is no local file) and README.mp4.
    QCOMPARE(intake.skipped, 4);
    QCOMPARE(intake.empty_folders, QStringList{empty});
    QCOMPARE(probes, 0); // every kind was known from the first bytes
}

// Suffixes and contents are mixed on purpose: the answer must follow the content when the suffix
// is missing, says nothing or points to the wrong kind.
void TestQueueUnits::video_detection_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("make"); // "clip", "picture", "text", "audio with cover"
    QTest::addColumn<bool>("video");
    QTest::newRow("mp4 clip") << "a.mp4"
                              << "clip" << true;
    QTest::newRow("clip without a suffix") << "recording"
                                           << "clip" << true;
    QTest::newRow("clip with a wrong suffix") << "clip.dat"
                                              << "clip" << true;
    QTest::newRow("JPEG") << "photo.jpg"
                          << "picture" << false;
    QTest::newRow("JPEG without a suffix") << "photo"
                                           << "picture" << false;
    QTest::newRow("text") << "notes.txt"
                          << "text" << false;
    QTest::newRow("text without a suffix") << "README"
                                           << "text" << false;
    QTest::newRow("text named as a video") << "notes.mp4"
                                           << "text" << false;
    // A cover picture shows up as a video stream in ffprobe, so the presence of such a stream is
    // not enough to call a file a video.
    QTest::newRow("audio with a cover picture") << "song.bin"
                                                << "audio with cover" << false;
}

void TestQueueUnits::video_detection()
{
    QFETCH(QString, name);
    QFETCH(QString, make);
    QFETCH(bool, video);
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(name);
    if (make == "clip") {
        // MPEG-TS written under any name: only ffprobe can tell.
        QCOMPARE(run_ffmpeg({"-v", "error", "-f", "lavfi", "-i", "testsrc2=size=160x120:rate=10", "-t", "1", "-c:v",
                             "libx264", "-f", "mpegts", "-y", path}),
                 QString());
    } else if (make == "picture") {
        // The output format and codec are named outright because ffmpeg otherwise picks them from
        // the suffix, and one of the pictures has none.
        QCOMPARE(run_ffmpeg({"-v", "error", "-f", "lavfi", "-i", "testsrc2=size=160x120", "-frames:v", "1", "-f",
                             "image2", "-c:v", "mjpeg", "-y", path}),
                 QString());
    } else if (make == "audio with cover") {
        const QString cover = QDir(dir.path()).filePath("cover.png");
        QCOMPARE(run_ffmpeg({"-v", "error", "-f", "lavfi", "-i", "testsrc2=size=64x64", "-frames:v", "1", "-y", cover}),
                 QString());
        // Maps the tone from input 0 and the picture from input 1 into one MP3. The attached_pic
        // disposition is what marks the picture as a cover and not as moving video.
        QCOMPARE(run_ffmpeg({"-v",
                             "error",
                             "-f",
                             "lavfi",
                             "-i",
                             "sine=duration=1",
                             "-i",
                             cover,
                             "-map",
                             "0",
                             "-map",
                             "1",
                             "-c:a",
                             "libmp3lame",
                             "-c:v",
                             "copy",
                             "-disposition:v",
                             "attached_pic",
                             "-f",
                             "mp3",
                             "-y",
                             path}),
                 QString());
    } else {
        QVERIFY(write_file(path, "Just some notes.\nNothing to see.\n"));
    }
    // The function ffprobe itself is handed over, not its result, so the program is asked for just
    // when the check needs it.
    QCOMPARE(is_video_file(path, ffprobe), video);
}

// Seconds are rounded up: 125.2 becomes 126, shown as 2:06, and 0.4 becomes 0:01, so the line does
// not say 0:00 while work remains. From an hour on, hours are added: 3725 is 3600 + 120 + 5, shown
// as 1:02:05.
void TestQueueUnits::texts_data()
{
    QTest::addColumn<int>("done");
    QTest::addColumn<int>("total");
    QTest::addColumn<double>("seconds"); // negative: no estimate
    QTest::addColumn<QString>("line");
    QTest::newRow("no basis yet") << 0 << 3 << -1.0 << "0 of 3";
    QTest::newRow("minutes") << 2 << 10 << 125.2 << "2 of 10 · 2:06 left";
    QTest::newRow("an hour on") << 1 << 40 << 3725.0 << "1 of 40 · 1:02:05 left";
    QTest::newRow("nearly done") << 9 << 10 << 0.4 << "9 of 10 · 0:01 left";
}

void TestQueueUnits::texts()
{
    QFETCH(int, done);
    QFETCH(int, total);
    QFETCH(double, seconds);
    QFETCH(QString, line);
    // The table holds a plain double, so a negative value is turned into an empty optional here,
    // for which the line has no time part.
    QCOMPARE(queue_status_text(done, total, seconds < 0 ? std::nullopt : std::optional<double>(seconds)), line);
}

void TestQueueUnits::resume_names_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("line");
    QTest::newRow("one") << QStringList{"a.mp4"} << "a.mp4";
    QTest::newRow("three, all named") << QStringList{"a.mp4", "b.mp4", "c.mp4"} << "a.mp4, b.mp4, c.mp4";
    // Three names are written out and the rest counted: 5 - 3 gives "and 2 more". Exactly three
    // names get no count.
    QTest::newRow("five: three and the count")
        << QStringList{"a.mp4", "b.mp4", "c.mp4", "d.mp4", "e.mp4"} << "a.mp4, b.mp4, c.mp4 and 2 more";
}

void TestQueueUnits::resume_names()
{
    QFETCH(QStringList, names);
    QFETCH(QString, line);
    QCOMPARE(first_names_text(names), line);
}

void TestQueueUnits::time_left_follows_the_pace_data()
{
    QTest::addColumn<QueuePace>("pace");
    QTest::addColumn<double>("expected"); // negative: no estimate
    // Rows in MB and s: at 2 s a MB, then at 1 s a MB.
    QTest::newRow("after one, two of that size waiting") << QueuePace{10, 20, 0, 0, 0, 20} << 40.0;
    // Half of 10 MB took 10 s, again 2 s a MB. The other 5 MB of this video and the 10 MB waiting
    // make 15 MB, or 30 s.
    QTest::newRow("halfway through the first") << QueuePace{0, 0, 10, 0.5, 10, 10} << 30.0;
    // The finished video and the running one share one pace: 20 + 10 s for 10 + 5 MB is 2 s a MB,
    // and the remaining 5 MB take 10 s.
    QTest::newRow("both together") << QueuePace{10, 20, 10, 0.5, 10, 0} << 10.0;
    QTest::newRow("nothing encoded yet") << QueuePace{0, 0, 10, 0.0, 3, 30} << -1.0;
    // Comparisons with NaN are false, so a plain test for a fraction of 0 or less would let it
    // through and the estimate would be NaN too.
    QTest::newRow("not a fraction") << QueuePace{0, 0, 10, std::nan(""), 3, 30} << -1.0;
    // Zero is a real estimate and differs from having none: a pace is known and no work remains.
    QTest::newRow("all done") << QueuePace{10, 20, 0, 0, 0, 0} << 0.0;
}

void TestQueueUnits::time_left_follows_the_pace()
{
    QFETCH(QueuePace, pace);
    QFETCH(double, expected);
    const std::optional<double> left = queue_seconds_left(pace);
    if (expected < 0) {
        QVERIFY(!left);
        return;
    }
    QVERIFY(left);
    QVERIFY2(std::abs(*left - expected) < 1e-9, qPrintable(QString::number(*left)));
}

// Creates a QCoreApplication and no GUI, so these tests run without a display. A test that needs
// widgets cannot be added here.
QTEST_GUILESS_MAIN(TestQueueUnits)
#include "test_queue_units.moc"
