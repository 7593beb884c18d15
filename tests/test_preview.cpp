/*
 * Tests the preview of a compression, from the choice of sample to the dialog that shows it. The
 * first tests are tables over plain functions: where the sample pieces lie, how they move to
 * keyframes, how a full size is predicted and how FFmpeg's and the probe's output is read. The
 * later ones run real encodes on clips generated here, through the window or a PreviewWorker
 * directly, and check the results, the cancelling and the leftovers. They share one clip, made
 * once before the first test. Child processes are counted through /proc, so that part needs Linux.
 */
#include "app/preview_dialog.h"
#include "app/preview_launcher.h"
#include "app/single_video_flow.h"
#include "app/video_compressor_app.h"
#include "compression/fit_planner.h"
#include "compression/fit_report.h"
#include "compression/preview_plan.h"
#include "compression/preview_worker.h"
#include "compression/quality_worker.h"
#include "support/modal_watcher.h"
#include "support/test_env.h"
#include "support/window_log.h"

#include <QDirIterator>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>
#include <limits>

#include <unistd.h>

namespace {
// The processes whose parent is this one.
// This process's children, as "pid name state", so that a failure says which is left.
QStringList child_processes()
{
    QStringList found;
    const QString me = QString::number(getpid());
    QDirIterator it(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        QFile stat(it.filePath() + QStringLiteral("/stat"));
        // Some directories in /proc have no such file, and a process may end between the listing
        // and the open; both are skipped.
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(stat.readAll());
        // "pid (comm) state ppid ...": the name may hold spaces, so read after its closing parenthesis.
        const int close = text.lastIndexOf(QLatin1Char(')'));
        // Skips the parenthesis and the space after it. "42 (my prog) S 7 1" leaves "S 7 1", so
        // field 0 is the state and field 1 the parent.
        const QStringList fields = text.mid(close + 2).split(QLatin1Char(' '));
        if (fields.size() > 1 && fields.at(1) == me) {
            // The first opening and the last closing parenthesis bound the name, so a name with
            // parentheses of its own comes out whole. A child that has ended but was not waited
            // for is listed too, with state Z.
            const int open = text.indexOf(QLatin1Char('('));
            found.append(
                QStringLiteral("%1 %2 %3").arg(it.fileName(), text.mid(open + 1, close - open - 1), fields.at(0)));
        }
    }
    return found;
}
} // namespace

class TestPreview : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void sample_window_data();
    void sample_window();
    void keyframe_start_data();
    void keyframe_start();
    void quality_samples_data();
    void quality_samples();
    void size_prediction_data();
    void size_prediction();
    void sample_listing();
    void ssim_words_data();
    void ssim_words();
    void filter_summaries_data();
    void filter_summaries();
    void preview_of_a_real_clip();
    void preview_of_a_kept_part();
    void cancel_leaves_nothing();
    void quality_line_after_a_real_encode();

private:
    // Set up once in initTestCase and kept until the test object goes, as the later tests read the
    // clip from the work directory.
    std::unique_ptr<TemporaryHome> home_;
    std::unique_ptr<QTemporaryDir> work_;
    // A path inside work_, so the file lasts only as long as that directory object.
    QString clip_;
};

void TestPreview::initTestCase()
{
    home_ = std::make_unique<TemporaryHome>();
    work_ = std::make_unique<QTemporaryDir>();
    QVERIFY(work_->isValid());
    // Long enough to be sampled, not previewed whole.
    clip_ = work_->filePath(QStringLiteral("clip.mp4"));
    // An empty string means success; otherwise the comparison prints the text that came back. At
    // 24 s the clip is over the 20 s from which a video is sampled in pieces.
    QCOMPARE(make_clip(clip_, 24, QStringLiteral("640x480"), 25, true), QString());
}

void TestPreview::sample_window_data()
{
    QTest::addColumn<double>("duration");
    QTest::addColumn<double>("keep_from");
    QTest::addColumn<double>("keep_to");
    QTest::addColumn<double>("first_start");
    QTest::addColumn<double>("piece");
    QTest::addColumn<int>("pieces");
    QTest::addColumn<bool>("whole");
    // A keep_to of 0 means up to the end, so two zeros keep the whole video.
    QTest::newRow("short video whole") << 12.0 << 0.0 << 0.0 << 0.0 << 12.0 << 1 << true;
    QTest::newRow("just under the bound whole") << 19.9 << 0.0 << 0.0 << 0.0 << 19.9 << 1 << true;
    // Exactly 20 s is already sampled. A thirtieth would be 0.67 s, so the least total of 5 s
    // applies. Each piece of 1 s sits in the middle of a 4 s share: 2 - 0.5 = 1.5.
    QTest::newRow("20 s: 5 s in five pieces") << 20.0 << 0.0 << 0.0 << 1.5 << 1.0 << 5 << false;
    // 240/30 = 8 s in five pieces of 1.6 s. The shares are 48 s long, so the first piece starts at
    // 24 - 0.8 = 23.2.
    QTest::newRow("4 min: a thirtieth") << 240.0 << 0.0 << 0.0 << 23.2 << 1.6 << 5 << false;
    QTest::newRow("10 min: at most 10 s") << 600.0 << 0.0 << 0.0 << 59.0 << 2.0 << 5 << false;
    // The kept 300 s count, not the 600: 300/30 = 10 s, shares of 60 s, and a first start at 100 +
    // 30 - 1 = 129.
    QTest::newRow("kept 5 min of 10") << 600.0 << 100.0 << 400.0 << 129.0 << 2.0 << 5 << false;
    QTest::newRow("kept to the end") << 600.0 << 500.0 << 0.0 << 509.5 << 1.0 << 5 << false;
    QTest::newRow("short kept part whole") << 60.0 << 30.0 << 45.0 << 30.0 << 15.0 << 1 << true;
    // A range that runs past the end gives no sample at all; it is not cut down to fit.
    QTest::newRow("kept part outside") << 60.0 << 50.0 << 70.0 << 0.0 << 0.0 << 0 << false;
    QTest::newRow("no duration") << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0 << false;
    // NaN makes every ordered comparison false, so a plain "duration <= 0" check would let it
    // through.
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0.0 << 0.0 << 0.0 << 0.0 << 0 << false;
}

void TestPreview::sample_window()
{
    QFETCH(double, duration);
    QFETCH(double, keep_from);
    QFETCH(double, keep_to);
    QFETCH(double, first_start);
    QFETCH(double, piece);
    QFETCH(int, pieces);
    QFETCH(bool, whole);
    const FitTrim keep{keep_from, keep_to};
    const PreviewSample sample = preview_sample(duration, keep);
    QCOMPARE(sample.starts.size(), pieces);
    QCOMPARE(sample.whole, whole);
    // The starts are empty here, so first() below would have nothing to return.
    if (pieces == 0)
        return;
    QCOMPARE(sample.starts.first(), first_start);
    QVERIFY(std::abs(sample.piece - piece) < 1e-9);
    // The pieces lie in the kept part, in order, and are centred on its middle.
    const double from = keep_from;
    // Reads keep_to as the rows mean it: 0 stands for the end of the video.
    const double to = keep_to > 0.0 ? keep_to : duration;
    double centres = 0.0;
    for (int i = 0; i < sample.starts.size(); ++i) {
        QVERIFY(sample.starts.at(i) >= from);
        // The small slack allows for rounding in the sum of start and piece.
        QVERIFY(sample.starts.at(i) + sample.piece <= to + 1e-9);
        if (i > 0)
            QVERIFY(sample.starts.at(i) >= sample.starts.at(i - 1) + sample.piece);
        centres += sample.starts.at(i) + sample.piece / 2.0;
    }
    // The mean of the pieces' centres must be the middle of the range. For 20 s the centres are 2,
    // 6, 10, 14 and 18, with a mean of 10. A sample leaning to one end would fail.
    QVERIFY(std::abs(centres / pieces - (from + to) / 2.0) < 1e-6);
}

void TestPreview::keyframe_start_data()
{
    QTest::addColumn<double>("keep_from");
    QTest::addColumn<double>("keep_to");
    QTest::addColumn<QVector<double>>("keyframes");
    QTest::addColumn<QVector<double>>("starts");
    // A minute: five pieces of 1 s, ideally from 5.5, 17.5, 29.5, 41.5 and 53.5 s, each within a 12 s share.
    const QVector<double> ideal{5.5, 17.5, 29.5, 41.5, 53.5};
    // 44.0 is taken for 41.5 although it is 2.5 s late: its piece ends at 45, still inside the
    // share from 36 to 48.
    QTest::newRow("nearest keyframe per piece") << 0.0 << 0.0 << QVector<double>{0, 5.0, 16.0, 30.0, 44.0, 53.0}
                                                << QVector<double>{5.0, 16.0, 30.0, 44.0, 53.0};
    // Both keyframes are 5.5 s from the first ideal start, and 11.0 is 6.5 s from the second. That
    // is too far, so the starts stay as they were.
    QTest::newRow("beyond the reach") << 0.0 << 0.0 << QVector<double>{0.0, 11.0} << ideal;
    // A piece from 11.5 would end at 12.5, over the border between the first two shares at 12.
    QTest::newRow("between two shares") << 0.0 << 0.0 << QVector<double>{11.5} << ideal;
    // A piece from 59.5 would run to 60.5, past the end of the video.
    QTest::newRow("too late to hold the piece") << 0.0 << 0.0 << QVector<double>{59.5} << ideal;
    QTest::newRow("no keyframes known") << 0.0 << 0.0 << QVector<double>{} << ideal;
    // Kept 20-50 s: pieces ideally from 22.5, 28.5, ... within 6 s shares; none before the range.
    QTest::newRow("kept part") << 20.0 << 50.0 << QVector<double>{19.0, 22.0, 26.0, 40.0}
                               << QVector<double>{22.0, 26.0, 34.5, 40.0, 46.5};
}

void TestPreview::keyframe_start()
{
    QFETCH(double, keep_from);
    QFETCH(double, keep_to);
    QFETCH(QVector<double>, keyframes);
    QFETCH(QVector<double>, starts);
    const FitTrim keep{keep_from, keep_to};
    // In the kept row the ideal starts are 22.5, 28.5, 34.5, 40.5 and 46.5. 22, 26 and 40 replace
    // the ones near them, 19 lies before the range, and the third and fifth find no keyframe and
    // stay.
    const PreviewSample snapped = snap_to_keyframes(preview_sample(60.0, keep), keyframes, 60.0, keep);
    QCOMPARE(snapped.starts, starts);
    // Snapping moves the pieces but must not change their length.
    QCOMPARE(snapped.piece, 1.0);
    // A whole video stays whole.
    QCOMPARE(snap_to_keyframes(preview_sample(12.0), keyframes, 12.0).starts, QVector<double>{0.0});
}

void TestPreview::quality_samples_data()
{
    QTest::addColumn<QVector<double>>("keyframes");
    QTest::addColumn<int>("count");
    QTest::addColumn<QVector<double>>("avoid");
    QTest::addColumn<QVector<double>>("times");
    const QVector<double> every_two{0, 2, 4, 6, 8, 10, 12, 14};
    // With no more keyframes than asked for, each is returned, sorted even if the input was not.
    QTest::newRow("all when few") << QVector<double>{8.0, 0.0, 4.0} << 5 << QVector<double>{}
                                  << QVector<double>{0.0, 4.0, 8.0};
    // Eight keyframes in four groups of two; the second of each group is taken, so the picks cover
    // the whole length and do not bunch at the start.
    QTest::newRow("spread over many") << every_two << 4 << QVector<double>{} << QVector<double>{2, 6, 10, 14};
    // The result's keyframes every 8 s, the first printed a hair late.
    QTest::newRow("not at the result's keyframes")
        << every_two << 8 << QVector<double>{0.001, 7.98, 16.0} << QVector<double>{2, 4, 6, 10, 12, 14};
    // 9.9 is only 0.1 s from the avoided 10.0, within the 0.2 s the test passes, so it is dropped.
    QTest::newRow("a keyframe just inside the stretch")
        << QVector<double>{0.0, 5.0, 9.9} << 3 << QVector<double>{10.0} << QVector<double>{0.0, 5.0};
    // Avoiding gives way when it would leave nothing to measure: the only keyframe is used after
    // all.
    QTest::newRow("nothing else left") << QVector<double>{0.0} << 3 << QVector<double>{0.0} << QVector<double>{0.0};
    QTest::newRow("no keyframes") << QVector<double>{} << 3 << QVector<double>{0.0} << QVector<double>{};
}

void TestPreview::quality_samples()
{
    QFETCH(QVector<double>, keyframes);
    QFETCH(int, count);
    QFETCH(QVector<double>, avoid);
    QFETCH(QVector<double>, times);
    QCOMPARE(quality_sample_times(keyframes, count, avoid, 0.2), times);
}

void TestPreview::size_prediction_data()
{
    QTest::addColumn<int>("key_frames");
    QTest::addColumn<int>("other_frames");
    QTest::addColumn<double>("length");
    QTest::addColumn<int>("audio_bitrate");
    QTest::addColumn<qint64>("expected");
    // Keyframes of 8000 bytes, other frames of 1000, at 20 fps with a keyframe every 250 frames.
    QTest::newRow("five pieces, one keyframe each, over a minute")
        << 5 << 95 << 60.0 << 0 << qint64(5 * 8000 + 1195 * 1000) + mp4_overhead_bytes(1200, 0);
    // 32000 bits per second over 60 s is 240000 bytes. The container's overhead grows too, as it
    // counts the audio packets.
    QTest::newRow("with audio at its rate")
        << 5 << 95 << 60.0 << 32000
        << qint64(5 * 8000 + 1195 * 1000 + 240000) + mp4_overhead_bytes(1200, aac_packet_count(60.0));
    // 600 s at 20 fps is 12000 frames, and one keyframe in 250 makes 48. The sample's own share of
    // 5 in 200 must not be scaled up, or keyframes would count far too much.
    QTest::newRow("ten minutes") << 5 << 195 << 600.0 << 0
                                 << qint64(48 * 8000 + 11952 * 1000) + mp4_overhead_bytes(12000, 0);
    // With no other frames measured, the keyframes' mean of 8000 bytes stands in for all 600
    // frames.
    QTest::newRow("keyframes only: their mean")
        << 3 << 0 << 30.0 << 0 << qint64(600 * 8000) + mp4_overhead_bytes(600, 0);
}

void TestPreview::size_prediction()
{
    QFETCH(int, key_frames);
    QFETCH(int, other_frames);
    QFETCH(double, length);
    QFETCH(int, audio_bitrate);
    QFETCH(qint64, expected);
    // Totals are built from fixed sizes per frame, so the means are exactly 8000 and 1000 bytes
    // whatever the row's counts.
    SampleCoding coded;
    coded.fps = 20.0;
    coded.key_frames = key_frames;
    coded.key_bytes = 8000LL * key_frames;
    coded.other_frames = other_frames;
    coded.other_bytes = 1000LL * other_frames;
    QCOMPARE(predicted_full_bytes(coded, length, 20.0, 250, audio_bitrate), expected);
    // The output's rate, when known, over the listing's.
    QCOMPARE(predicted_full_bytes(coded, length, 0.0, 250, audio_bitrate), expected);
    // Nothing to go by gives nothing, never a wild number.
    QCOMPARE(predicted_full_bytes(SampleCoding{}, length, 20.0, 250, audio_bitrate), qint64(0));
    // A length that is not finite has to be caught before the result is turned into an integer,
    // where it would have no defined value.
    QCOMPARE(predicted_full_bytes(coded, std::numeric_limits<double>::infinity(), 20.0, 250, audio_bitrate), qint64(0));
    QCOMPARE(predicted_full_bytes(coded, std::numeric_limits<double>::quiet_NaN(), 20.0, 250, audio_bitrate),
             qint64(0));

    const PreviewSample sample = preview_sample(length);
    // The spread is shown to the user as a ± percentage and must stay within 3 and 15 for each
    // length in the table.
    QVERIFY(prediction_spread_percent(sample, length) >= 3);
    QVERIFY(prediction_spread_percent(sample, length) <= 15);
    // The time taken by the sample grows by the ratio of the full length to the sample's, in a
    // straight line.
    QCOMPARE(predicted_full_seconds(2.0, sample, length), 2.0 * length / sample.length());
}

void TestPreview::sample_listing()
{
    const QByteArray listing = "packet|pts_time=0.000000|size=9000|flags=K_\n"
                               "packet|pts_time=0.041708|size=1200|flags=__\n"
                               "packet|pts_time=0.083417|size=800|flags=__\n"
                               "packet|pts_time=10.427083|size=7000|flags=K_\n"
                               "packet|pts_time=N/A|size=garbage|flags=K_\n"
                               "stream|width=640|height=360|r_frame_rate=24000/1001\n"
                               "format|duration=30.001000\n";
    // Packets, stream and format are told apart by the first word of each line. The packet with
    // N/A and garbage is flagged as a keyframe but must not be counted, or there would be three.
    const SampleCoding coded = sample_coding_from_probe(listing);
    // The extra parentheses keep the macro from splitting the braces at their comma.
    QCOMPARE(coded.keyframes, (QVector<double>{0.0, 10.427083}));
    QCOMPARE(coded.duration, 30.001);
    QCOMPARE(coded.width, 640);
    QCOMPARE(coded.height, 360);
    QVERIFY(std::abs(coded.fps - 23.976) < 0.001);
    QCOMPARE(coded.key_frames, 2);
    // 9000 + 7000 from the two keyframes; the other two packets give 1200 + 800 = 2000.
    QCOMPARE(coded.key_bytes, qint64(16000));
    QCOMPARE(coded.other_frames, 2);
    QCOMPARE(coded.other_bytes, qint64(2000));
    // A rate of 0/0 is no rate.
    QCOMPARE(sample_coding_from_probe("stream|width=2|height=2|r_frame_rate=0/0\n").fps, 0.0);
}

void TestPreview::ssim_words_data()
{
    QTest::addColumn<double>("ssim");
    QTest::addColumn<QString>("word");
    QTest::newRow("identical") << 1.0 << "nearly identical";
    // The bounds 0.98, 0.95 and 0.90 belong to the better word, and the rows just below each must
    // get the next one.
    QTest::newRow("0.98 is nearly identical") << 0.98 << "nearly identical";
    QTest::newRow("just below 0.98") << 0.9799 << "good";
    QTest::newRow("0.95 is good") << 0.95 << "good";
    QTest::newRow("just below 0.95") << 0.9499 << "visibly softer";
    QTest::newRow("0.90 is visibly softer") << 0.90 << "visibly softer";
    QTest::newRow("just below 0.90") << 0.8999 << "heavily degraded";
    QTest::newRow("nothing alike") << 0.0 << "heavily degraded";
}

void TestPreview::ssim_words()
{
    QFETCH(double, ssim);
    QFETCH(QString, word);
    QCOMPARE(ssim_word(ssim), word);
}

void TestPreview::filter_summaries_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<double>("ssim");
    QTest::addColumn<double>("psnr");
    // The figure wanted is the one after All, not the first on the line, which is for Y alone. -1
    // stands for a line without that measure.
    QTest::newRow("ssim") << "[Parsed_ssim_6 @ 0x55] SSIM Y:0.960706 (14.05) U:0.968262 (14.98) V:0.977480 (16.47) "
                             "All:0.964761 (14.529767)"
                          << 0.964761 << -1.0;
    QTest::newRow("psnr") << "[Parsed_psnr_7 @ 0x55] PSNR y:34.95 u:35.12 v:34.62 average:34.924936 min:34.07 max:36.4"
                          << -1.0 << 34.924936;
    // Identical pictures have an infinite PSNR, which is reported as 100 so that it stays an
    // ordinary number.
    QTest::newRow("identical pictures") << "[Parsed_psnr_7 @ 0x55] PSNR y:inf u:inf v:inf average:inf min:inf max:inf"
                                        << -1.0 << 100.0;
    // Has an All value as well, but it belongs to a single frame and must not be taken for the
    // summary.
    QTest::newRow("per-frame line") << "n:1 Y:0.957201 U:0.962607 V:0.973992 All:0.960901 (14.078290)" << -1.0 << -1.0;
    QTest::newRow("other output") << "frame=  120 fps=0.0 q=-0.0 Lsize=N/A time=00:00:04.80" << -1.0 << -1.0;
}

void TestPreview::filter_summaries()
{
    QFETCH(QString, line);
    QFETCH(double, ssim);
    QFETCH(double, psnr);
    // Both readers get each line, so one that accepts the other's summary fails as well.
    QCOMPARE(ssim_from_log(line), ssim);
    QCOMPARE(psnr_from_log(line), psnr);
}

void TestPreview::preview_of_a_real_clip()
{
    VideoCompressorApp window;
    // Set before the click, as the sample is made with the level chosen at that time; the size
    // check below relies on the 640x360 frame of "fast".
    window.settings.insert(QStringLiteral("compression_preset"), QStringLiteral("fast"));
    window.load_file(clip_);
    QVERIFY(window.preview_btn->isEnabled());
    window.preview_btn->click();
    // The work goes on in the background after the click. Either it still runs or, if it was
    // quick, the dialog is already there.
    QVERIFY(window.preview_launcher()->running() || window.preview_launcher()->dialog());
    QTRY_VERIFY_WITH_TIMEOUT(window.preview_launcher()->dialog() != nullptr, 120000);
    PreviewDialog *dialog = window.preview_launcher()->dialog();
    QCOMPARE(dialog->objectName(), QStringLiteral("preview_dialog"));
    QTRY_VERIFY(dialog->isVisible());

    // The sample is made as the level makes it: in the level's frame.
    QVERIFY(dialog->frame_count() >= 2);
    const QSize result_size = dialog->result_image(0).size();
    // Only an upper bound, so the test does not depend on whether the picture is padded to the
    // frame.
    QVERIFY(result_size.width() <= 640 && result_size.height() <= 360);
    QVERIFY(!result_size.isEmpty());
    for (int i = 0; i < dialog->frame_count(); ++i) {
        // Both sides must have the same size, or the two pictures could not be compared point by
        // point.
        QCOMPARE(dialog->original_image(i).size(), result_size);
        QCOMPARE(dialog->result_image(i).size(), result_size);
    }
    QVERIFY2(dialog->original_image(0) != dialog->result_image(0), "the two sides show the same picture");

    const QRegularExpression size(QStringLiteral("^Expected size: \\d+\\.\\d\\d MB \\(±\\d+ %\\)$"));
    QVERIFY2(size.match(dialog->preview_size_label->text()).hasMatch(), qPrintable(dialog->preview_size_label->text()));
    // The number has three decimals and cannot pass 1.000; the second group catches the word after
    // the dash.
    const QRegularExpression quality(QString::fromUtf8("^Quality: SSIM (0\\.\\d{3}|1\\.000) — (.+)$"));
    const QRegularExpressionMatch q = quality.match(dialog->preview_quality_label->text());
    QVERIFY2(q.hasMatch(), qPrintable(dialog->preview_quality_label->text()));
    // The word is worked out again from the printed number, so the two cannot disagree at a bound
    // after rounding.
    QCOMPARE(q.captured(2), ssim_word(q.captured(1).toDouble()));
    QVERIFY(dialog->preview_time_label->text().contains(QRegularExpression(QStringLiteral("\\d+:\\d\\d"))));

    // The arrow keys step, and stop at the ends.
    QTest::keyClick(dialog, Qt::Key_Right);
    QCOMPARE(dialog->current_frame(), 1);
    QTest::keyClick(dialog, Qt::Key_Left);
    // One step more than there are frames to the left: the position must stay at 0 and not wrap
    // round to the last frame.
    QTest::keyClick(dialog, Qt::Key_Left);
    QCOMPARE(dialog->current_frame(), 0);

    // Compress from the dialog starts the real encode.
    ModalWatcher watcher;
    dialog->preview_compress_btn->click();
    // The click only starts the encode, so the window's worker is waited for before its completion
    // box.
    QTRY_VERIFY(window.compression_worker != nullptr);
    QVERIFY(watcher.wait_for_boxes(1, 120000));
    QCOMPARE(watcher.boxes[0].title, QStringLiteral("Compression Complete!"));
}

void TestPreview::preview_of_a_kept_part()
{
    // 3-9 s of the clip: short enough to be encoded whole, from the range's start.
    PreviewWorker worker(clip_, QStringLiteral("extreme"), QStringLiteral("ffmpeg"), 0.0);
    // 6 s is under the 20 s bound, so the sample is one piece that starts at the range's own
    // start, 3.0.
    worker.keep = FitTrim{3.0, 9.0};
    // The spy must exist before the start to catch the signal. It records in the thread that
    // emits, so the blocking wait below needs no event loop.
    QSignalSpy finished(&worker.signals, &WorkerSignals::finished);
    worker.start();
    QVERIFY(worker.wait(120000));
    QCOMPARE(finished.size(), 1);
    // Read only after wait() has returned, when the worker's thread no longer writes to it.
    const PreviewResult &result = worker.result;
    QCOMPARE(result.length, 6.0);
    QVERIFY(result.sample.whole);
    QCOMPARE(result.sample.starts, QVector<double>{3.0});
    QVERIFY(result.expected_bytes > 0);
    QVERIFY(result.full_seconds > 0.0);
    QVERIFY(!result.results.isEmpty());

    // A range the encode would refuse is refused here with the same words.
    PreviewWorker outside(clip_, QStringLiteral("extreme"), QStringLiteral("ffmpeg"), 0.0);
    // Starts inside the 24 s clip but ends after it, which is enough to be refused.
    outside.keep = FitTrim{20.0, 30.0};
    QSignalSpy errors(&outside.signals, &WorkerSignals::error);
    outside.start();
    QVERIFY(outside.wait(60000));
    QCOMPARE(errors.size(), 1);
    // The text is built with the duration the worker itself found, so the message must name the
    // real length and not the asked range.
    QCOMPARE(errors.at(0).at(0).toString(), trim_problem_text(TrimProblem::Outside, outside.result.duration));
}

void TestPreview::cancel_leaves_nothing()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    PreviewWorker worker(clip_, QStringLiteral("balanced"), QStringLiteral("ffmpeg"), 0.0);
    // A directory of the test's own, so that whatever the worker leaves behind can be seen by
    // listing it.
    worker.work_root = root.path();
    // Cancelled as the encode starts, from the worker's own thread, so FFmpeg is surely running.
    connect(
        &worker.signals, &WorkerSignals::status, &worker.signals, [&worker] { worker.cancel(); }, Qt::DirectConnection);
    QSignalSpy errors(&worker.signals, &WorkerSignals::error);
    QSignalSpy finished(&worker.signals, &WorkerSignals::finished);
    worker.start();
    QVERIFY(worker.wait(60000));
    // A cancelled run ends with the error signal, once, and must not report a finish as well.
    QCOMPARE(finished.size(), 0);
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("Preview cancelled"));
    QCOMPARE(child_processes(), QStringList());
    // Hidden entries are listed too, so a leftover whose name starts with a dot also fails the
    // test.
    QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());

    // The window's Cancel, through the progress box.
    VideoCompressorApp window;
    window.load_file(clip_);
    // Loading probes the video on a thread of its own, one child after another: once it has
    // ended, every child is the preview's, and none comes and goes while they are counted.
    QTRY_VERIFY_WITH_TIMEOUT(!window.flow()->looking_up(), 30000);
    // Sets the starting point: with no child left from loading, those counted later belong to the
    // preview.
    QCOMPARE(child_processes(), QStringList());
    window.preview_btn->click();
    QVERIFY(window.preview_launcher()->progress());
    // At once: the worker sees the flag wherever it is, and a sample this short takes little longer.
    QPushButton *cancel = window.preview_launcher()->progress()->findChild<QPushButton *>();
    // Stops here if the box has no button, before the null pointer would be used.
    QVERIFY(cancel);
    cancel->click();
    // The click only asks for the stop; the worker ends some time later, so its state is polled
    // while events are handled.
    QTRY_VERIFY_WITH_TIMEOUT(!window.preview_launcher()->running(), 30000);
    // Polled as well, since a child can stay in the process table for a moment after the launcher
    // has stopped.
    QTRY_COMPARE(child_processes(), QStringList());
    // A cancelled preview must not open its dialog.
    QVERIFY(!window.preview_launcher()->dialog());
}

void TestPreview::quality_line_after_a_real_encode()
{
    const QString input = work_->filePath(QStringLiteral("quality.mp4"));
    QCOMPARE(make_clip(input, 6, QStringLiteral("960x540"), 25, true), QString());
    VideoCompressorApp window;
    // Made before the compression starts, so that the completion box is caught when it comes up.
    ModalWatcher watcher;
    window.load_file(input);
    window.start_compression();
    QVERIFY(watcher.wait_for_boxes(1, 120000));
    QCOMPARE(watcher.boxes[0].title, QStringLiteral("Compression Complete!"));
    // Anchored at both ends, so a log message that merely contains these words does not count.
    const QRegularExpression line(
        QString::fromUtf8("^🎯 Quality: SSIM (\\d\\.\\d{3}) \\((.+)\\), PSNR (\\d+\\.\\d) dB$"));
    QRegularExpressionMatch match;
    // Searches the whole log anew on each call and leaves the hit in match, which the checks below
    // read. If nothing is found, match holds a failed search, so it may be read only after this
    // has returned true.
    const auto quality_logged = [&] {
        const QStringList messages = log_messages(window);
        for (const QString &message : messages) {
            match = line.match(message);
            if (match.hasMatch())
                return true;
        }
        return false;
    };
    // The quality line may come after the completion box, so it is waited for on its own.
    QTRY_VERIFY_WITH_TIMEOUT(quality_logged(), 60000);
    const double ssim = match.captured(1).toDouble();
    QVERIFY2(ssim >= 0.0 && ssim <= 1.0, qPrintable(match.captured(0)));
    // As in the dialog, the word has to fit the number as printed.
    QCOMPARE(match.captured(2), ssim_word(ssim));
    // After the specified lines, as the last one.
    QCOMPARE(log_messages(window).constLast(), match.captured(0));
    // Measuring the quality must leave no child process behind either.
    QTRY_COMPARE(child_processes(), QStringList());
}

// Creates an application object, which the windows, dialogs and key events in these tests need.
QTEST_MAIN(TestPreview)
#include "test_preview.moc"
