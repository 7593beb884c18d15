#include "compression/fit_command.h"
#include "compression/fit_planner.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>

Q_DECLARE_METATYPE(FitSource)

namespace {
FitSource source(double seconds, int width, int height, double fps, double video_bps, bool audio, qint64 file_size = 0)
{
    FitSource s;
    s.duration = seconds;
    s.width = width;
    s.height = height;
    s.fps = fps;
    s.video_bitrate = video_bps;
    s.audio_bitrate = audio ? 128000 : 0;
    s.has_audio = audio;
    s.file_size = file_size;
    return s;
}

// What the plan's streams and container add up to, in bytes.
double planned_bytes(const FitSource &s, const FitPlan &plan)
{
    return (plan.video_bitrate + plan.audio_bitrate) * s.duration / 8.0 +
           static_cast<double>(plan.expected_overhead_bytes);
}

// The limit in MB at which a video-only source gets exactly `video_bps` at `picture`.
double limit_for_video(double seconds, double video_bps, double fps)
{
    const qint64 frames = static_cast<qint64>(std::ceil(seconds * fps));
    const double bytes = video_bps * seconds / 8.0 + static_cast<double>(mp4_overhead_bytes(frames, 0));
    return bytes / (1.0 - fit_margin_for(seconds)) / fit_bytes_per_mb;
}

// x264 first-pass statistics for frames whose texture bits are `tex` (display order), listed
// in coding order: each B-frame pair after the frame that follows it, as x264 writes them.
QByteArray first_pass_stats(const QVector<int> &tex)
{
    QByteArray text = "#options: 852x480 fps=30/1 bframes=2 rc=abr mbtree=0\n";
    const auto line = [&](int in, int out) {
        text += QStringLiteral("in:%1 out:%2 type:P dur:2 cpbdur:2 q:30.00 aq:29.00 tex:%3 mv:%4 misc:120 imb:0 "
                               "pmb:10 smb:0 d:- ref:0 ;\n")
                    .arg(in)
                    .arg(out)
                    .arg(tex.at(in))
                    .arg(tex.at(in) / 5)
                    .toLatin1();
    };
    int out = 0;
    for (int in = 0; in < tex.size(); in += 3) {
        const int anchor = std::min<int>(in + 2, tex.size() - 1);
        line(anchor, out++);
        for (int b = in; b < anchor; ++b)
            line(b, out++);
    }
    return text;
}

// `frames` frames, quiet (`quiet` texture bits) but for `busy_frames` busy ones from `busy_from`.
QVector<int> detail(int frames, int busy_from, int busy_frames, int quiet = 0, int busy = 6000)
{
    QVector<int> tex(frames, quiet);
    for (int i = busy_from; i < std::min(frames, busy_from + busy_frames); ++i)
        tex[i] = busy;
    return tex;
}
} // namespace

class TestFitPlanner : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void plans_data();
    void plans();
    void refusal_names_the_least_workable_limit_data();
    void refusal_names_the_least_workable_limit();
    void overhead_grows_with_frames_and_packets();
    void retry_lowers_the_rate_below_the_overshoot();
    void short_clips_keep_a_wider_margin();
    void trims_data();
    void trims();
    void longest_part_that_fits_data();
    void longest_part_that_fits();
    void redo_rate_data();
    void redo_rate();
    void peak_rate_factor_data();
    void peak_rate_factor();
    void source_that_fits_is_never_refused();
};

void TestFitPlanner::plans_data()
{
    QTest::addColumn<FitSource>("src");
    QTest::addColumn<double>("limit_mb");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("fps");
    QTest::addColumn<QString>("level");
    QTest::addColumn<bool>("capped");

    const double over = limit_for_video(60, fit_min_bits_per_pixel * 1280 * 720 * 30 * 1.02, 30);
    const double under = limit_for_video(60, fit_min_bits_per_pixel * 1280 * 720 * 30 * 0.98, 30);

    QTest::newRow("3 s 720p under 1 MB keeps 720p")
        << source(3, 1280, 720, 30, 4e6, true) << 1.0 << 1280 << 720 << 30.0 << "3.1" << false;
    QTest::newRow("3 s 1080p without audio under 1.5 MB keeps 1080p")
        << source(3, 1920, 1080, 30, 8e6, false) << 1.5 << 1920 << 1080 << 30.0 << "4.0" << false;
    QTest::newRow("2 h 1080p under 100 MB drops to 240p15")
        << source(7200, 1920, 1080, 30, 8e6, true) << 100.0 << 426 << 238 << 15.0 << "3.0" << false;
    QTest::newRow("10 min under 25 MB drops to 360p24")
        << source(600, 1920, 1080, 30, 8e6, true) << 25.0 << 640 << 360 << 24.0 << "3.0" << false;
    QTest::newRow("just above the threshold keeps 720p")
        << source(60, 1280, 720, 30, 8e6, false) << over << 1280 << 720 << 30.0 << "3.1" << false;
    QTest::newRow("just below the threshold drops to 480p")
        << source(60, 1280, 720, 30, 8e6, false) << under << 852 << 480 << 30.0 << "3.1" << false;
    QTest::newRow("portrait source gets a portrait frame")
        << source(20, 1080, 1920, 30, 6e6, true) << 5.0 << 720 << 1280 << 30.0 << "3.1" << false;
    QTest::newRow("small source is never enlarged")
        << source(20, 320, 240, 30, 2e6, true) << 50.0 << 320 << 240 << 30.0 << "3.0" << true;
    QTest::newRow("frame rate never above the source's")
        << source(20, 1280, 720, 23.976, 4e6, true) << 10.0 << 1280 << 720 << 23.976 << "3.1" << false;
    QTest::newRow("huge limit is capped by the source's bitrate")
        << source(60, 1920, 1080, 30, 5e6, true) << 100000.0 << 1920 << 1080 << 30.0 << "4.0" << true;
    QTest::newRow("limit above the source's size stays under the source")
        << source(10, 640, 360, 24, 300e3, true, 420000) << 50.0 << 640 << 360 << 24.0 << "3.0" << false;
}

void TestFitPlanner::plans()
{
    QFETCH(FitSource, src);
    QFETCH(double, limit_mb);

    const FitPlan plan = plan_fit_under(src, limit_mb);
    QVERIFY(plan.possible);
    QTEST(plan.width, "width");
    QTEST(plan.height, "height");
    QFETCH(double, fps);
    QVERIFY(std::abs(plan.fps - fps) < 1e-9);
    QTEST(plan.level, "level");
    QTEST(plan.source_capped, "capped");
    QCOMPARE(plan.profile, QStringLiteral("high"));

    // Whatever the row, the plan fits its target with the margin to spare, and never exceeds the source.
    QVERIFY(plan.target_bytes <= plan.limit_bytes);
    QCOMPARE(plan.limit_bytes, static_cast<qint64>(std::ceil(limit_mb * 1000000.0)));
    if (src.file_size > 0)
        QVERIFY(plan.target_bytes <= src.file_size);
    QVERIFY(planned_bytes(src, plan) <= plan.target_bytes * (1.0 - fit_margin_for(src.duration)) + 1.0);
    QVERIFY(plan.video_bitrate <= src.video_bitrate);
    QVERIFY(plan.video_bitrate >= fit_min_video_bitrate);
    QCOMPARE(plan.audio_bitrate > 0, src.has_audio);
    if (src.has_audio)
        QVERIFY(plan.audio_bitrate <= src.audio_bitrate && plan.audio_bitrate >= fit_min_audio_bitrate);
    // When the limit (not the source) decides, nearly all of it goes to the streams.
    if (!plan.source_capped)
        QVERIFY(planned_bytes(src, plan) >=
                plan.target_bytes * (1.0 - fit_margin_for(src.duration)) - 8.0 * src.duration);
}

void TestFitPlanner::refusal_names_the_least_workable_limit_data()
{
    QTest::addColumn<FitSource>("src");
    QTest::addColumn<double>("limit_mb");
    QTest::addColumn<bool>("possible");

    QTest::newRow("62 min with audio under 5 MB") << source(62 * 60, 1920, 1080, 30, 8e6, true) << 5.0 << false;
    QTest::newRow("2 h without audio under 10 MB") << source(7200, 1280, 720, 25, 3e6, false) << 10.0 << false;
    QTest::newRow("10 min under 1 MB") << source(600, 854, 480, 30, 1e6, true) << 1.0 << false;
    QTest::newRow("3 s under 0.1 MB still works") << source(3, 1280, 720, 30, 3e6, true) << 0.1 << true;
}

void TestFitPlanner::refusal_names_the_least_workable_limit()
{
    QFETCH(FitSource, src);
    QFETCH(double, limit_mb);

    const FitPlan plan = plan_fit_under(src, limit_mb);
    QTEST(plan.possible, "possible");
    if (plan.possible)
        return;
    // The floor is 25 kbit/s of video and 16 kbit/s of audio, plus the container.
    const double floor_bytes = (fit_min_video_bitrate + (src.has_audio ? fit_min_audio_bitrate : 0)) * src.duration / 8;
    QVERIFY(plan.minimum_limit_bytes > plan.limit_bytes);
    QVERIFY(plan.minimum_limit_bytes > floor_bytes);
    // The minimum it names works, and a little less does not.
    const double minimum_mb = static_cast<double>(plan.minimum_limit_bytes) / fit_bytes_per_mb;
    const FitPlan at_minimum = plan_fit_under(src, minimum_mb);
    QVERIFY(at_minimum.possible);
    QCOMPARE(at_minimum.width, 426);
    QVERIFY(!plan_fit_under(src, minimum_mb * 0.99).possible);
}

void TestFitPlanner::overhead_grows_with_frames_and_packets()
{
    // Each added frame or packet costs table space; interleaving two streams costs more again.
    QVERIFY(mp4_overhead_bytes(1000, 0) > mp4_overhead_bytes(100, 0));
    QVERIFY(mp4_overhead_bytes(1000, 1000) > mp4_overhead_bytes(1000, 0) + mp4_overhead_bytes(0, 1000) - 1024);
    QCOMPARE(aac_packet_count(0.0), 0);
    QVERIFY(aac_packet_count(10.0) >= 10.0 * fit_audio_sample_rate / 1024.0);
    // Nonsense never reaches the arithmetic.
    QVERIFY(!plan_fit_under(source(std::nan(""), 640, 360, 30, 1e6, true), 10).possible);
    QVERIFY(!plan_fit_under(source(10, 640, 360, 30, 1e6, true), std::numeric_limits<double>::infinity()).possible);
    QVERIFY(!plan_fit_under(source(10, 640, 360, 30, 1e6, true), -1).possible);
}

void TestFitPlanner::retry_lowers_the_rate_below_the_overshoot()
{
    // 5 % over: the retry asks for 5 % less, and the margin below that.
    const int retried = retry_video_bitrate(1000000, 1000000, 1050000);
    QVERIFY(retried < 1000000 / 1.05);
    QVERIFY(retried > 1000000 / 1.05 * (1.0 - 2 * fit_safety_margin));
    QCOMPARE(retry_video_bitrate(1000000, 1000000, 0), 0);
}

void TestFitPlanner::short_clips_keep_a_wider_margin()
{
    QCOMPARE(fit_margin_for(60.0), fit_safety_margin);
    QVERIFY(fit_margin_for(3.0) > fit_margin_for(6.0));
    QVERIFY(fit_margin_for(6.0) > fit_margin_for(10.0));
    QCOMPARE(fit_margin_for(1.0), fit_margin_for(3.0));
    QCOMPARE(fit_margin_for(std::nan("")), fit_margin_for(3.0));
}

void TestFitPlanner::trims_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<int>("problem");
    QTest::addColumn<double>("length");

    // A 600 s source throughout.
    const int none = static_cast<int>(TrimProblem::None);
    const int empty = static_cast<int>(TrimProblem::Empty);
    const int outside = static_cast<int>(TrimProblem::Outside);
    QTest::newRow("no trim") << 0.0 << 0.0 << none << 600.0;
    QTest::newRow("0:30 to 1:30") << 30.0 << 90.0 << none << 60.0;
    QTest::newRow("from 9:00 to the end") << 540.0 << 0.0 << none << 60.0;
    QTest::newRow("to the probe's rounded end") << 0.0 << 600.004 << none << 600.0;
    QTest::newRow("to equal to from") << 30.0 << 30.0 << empty << 600.0;
    QTest::newRow("to before from") << 90.0 << 30.0 << empty << 600.0;
    QTest::newRow("from past the end") << 700.0 << 0.0 << empty << 600.0;
    QTest::newRow("to past the end") << 30.0 << 601.0 << outside << 600.0;
    QTest::newRow("negative from") << -1.0 << 30.0 << outside << 600.0;
    QTest::newRow("NaN") << std::nan("") << 30.0 << outside << 600.0;
}

void TestFitPlanner::trims()
{
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(double, length);
    const FitTrim trim{from, to};
    QTEST(static_cast<int>(trim_problem(trim, 600.0)), "problem");
    QCOMPARE(trimmed_duration(trim, 600.0), length);

    // The plan is made on the part: its share of the file, at the same rates.
    const FitSource whole = source(600, 1280, 720, 30, 2e6, true, 160000000);
    const FitSource part = trimmed_source(whole, trim);
    QCOMPARE(part.duration, length);
    QCOMPARE(part.video_bitrate, whole.video_bitrate);
    QVERIFY(std::abs(static_cast<double>(part.file_size) - 160000000.0 * length / 600.0) <= 1.0);
}

void TestFitPlanner::longest_part_that_fits_data()
{
    QTest::addColumn<FitSource>("src");
    QTest::addColumn<double>("limit_mb");

    QTest::newRow("20 min under 4 MB") << source(1200, 1920, 1080, 30, 8e6, true) << 4.0;
    QTest::newRow("2 h silent under 5 MB") << source(7200, 1280, 720, 25, 3e6, false) << 5.0;
    QTest::newRow("62 min under 0.5 MB") << source(62 * 60, 854, 480, 30, 1e6, true) << 0.5;
}

void TestFitPlanner::longest_part_that_fits()
{
    QFETCH(FitSource, src);
    QFETCH(double, limit_mb);
    QVERIFY(!plan_fit_under(src, limit_mb).possible);

    const int longest = longest_fitting_seconds(src, limit_mb);
    QVERIFY(longest > 0);
    QVERIFY(longest < src.duration);
    // Exactly the edge: that part fits, a second more does not.
    const auto fits = [&](int seconds) {
        return plan_fit_under(trimmed_source(src, FitTrim{0.0, static_cast<double>(seconds)}), limit_mb).possible;
    };
    QVERIFY(fits(longest));
    QVERIFY(!fits(longest + 1));
    // A source that fits whole is kept whole.
    QCOMPARE(longest_fitting_seconds(trimmed_source(src, FitTrim{0.0, static_cast<double>(longest)}), limit_mb),
             longest);
}

void TestFitPlanner::redo_rate_data()
{
    QTest::addColumn<double>("fill");
    QTest::addColumn<double>("ceiling_bps");
    QTest::addColumn<bool>("redone");

    QTest::newRow("77 % full") << 0.77 << 0.0 << true;
    QTest::newRow("half full") << 0.5 << 0.0 << true;
    QTest::newRow("just under 85 %") << 0.849 << 0.0 << true;
    QTest::newRow("85 % full") << 0.85 << 0.0 << false;
    QTest::newRow("97 % full") << 0.97 << 0.0 << false;
    QTest::newRow("source rate no higher") << 0.5 << 0.5e6 << false;
    QTest::newRow("source rate caps it") << 0.5 << 0.7e6 << true;
}

void TestFitPlanner::redo_rate()
{
    QFETCH(double, fill);
    QFETCH(double, ceiling_bps);
    const FitPlan plan = plan_fit_under(source(120, 1280, 720, 30, 8e6, true, 200000000), 10);
    QVERIFY(plan.possible && !plan.source_capped && !plan.source_fits);
    const qint64 actual = static_cast<qint64>(fill * static_cast<double>(plan.target_bytes));

    const int rate = fill_video_bitrate(plan, actual, ceiling_bps);
    QTEST(rate > 0, "redone");
    if (rate == 0)
        return;
    // Scaled to the room, the margin kept: the same spending per bit lands under the target.
    QVERIFY(rate > plan.video_bitrate);
    const double expected_bytes = static_cast<double>(actual) * rate / plan.video_bitrate;
    QVERIFY(expected_bytes <= static_cast<double>(plan.target_bytes) * (1.0 - fit_safety_margin) + 1.0);
    if (ceiling_bps > 0)
        QVERIFY(rate <= ceiling_bps);
    else
        QVERIFY(expected_bytes >= static_cast<double>(plan.target_bytes) * (1.0 - 2 * fit_safety_margin));

    // Never for a plan the source's own size or rate decided.
    FitPlan capped = plan;
    capped.source_capped = true;
    QCOMPARE(fill_video_bitrate(capped, actual), 0);
    FitPlan fits = plan;
    fits.source_fits = true;
    QCOMPARE(fill_video_bitrate(fits, actual), 0);
}

void TestFitPlanner::peak_rate_factor_data()
{
    QTest::addColumn<QByteArray>("stats");
    QTest::addColumn<double>("buffer_frames");
    QTest::addColumn<double>("need");

    // `need`: the highest share of the bits any stretch of w frames takes, less the buffer,
    // as a rate over w; the factor is it with a tenth to spare, within its bounds.
    QTest::newRow("even detail") << first_pass_stats(detail(900, 0, 900)) << 60.0 << (480.0 - 60.0) / 480.0;
    QTest::newRow("black, then busy") << first_pass_stats(detail(900, 450, 450)) << 60.0 << (900.0 - 60.0) / 480.0;
    QTest::newRow("busy last third") << first_pass_stats(detail(900, 600, 300)) << 60.0 << (240.0 * 3.0 - 60.0) / 240.0;
    QTest::newRow("busy first third") << first_pass_stats(detail(900, 0, 300)) << 60.0 << (240.0 * 3.0 - 60.0) / 240.0;
    QTest::newRow("a short burst") << first_pass_stats(detail(900, 810, 90)) << 60.0 << (600.0 - 60.0) / 60.0;
    QTest::newRow("no longer than the buffer") << first_pass_stats(detail(50, 25, 25)) << 60.0 << 0.0;
    QTest::newRow("no frames") << QByteArray("#options: 852x480\n") << 60.0 << 0.0;
    QTest::newRow("not statistics") << QByteArray("in:x out:y q:- tex:nan mv:-3\n\x01\xff") << 60.0 << 0.0;
    QTest::newRow("no buffer") << first_pass_stats(detail(900, 450, 450)) << 0.0 << 0.0;
    QTest::newRow("NaN buffer") << first_pass_stats(detail(900, 450, 450)) << std::numeric_limits<double>::quiet_NaN()
                                << 0.0;
}

void TestFitPlanner::peak_rate_factor()
{
    QFETCH(QByteArray, stats);
    QFETCH(double, buffer_frames);
    QFETCH(double, need);
    const double factor = fit_peak_rate_factor(stats, buffer_frames);
    const double expected = std::clamp(need * 1.1, fit_min_peak_rate_factor, fit_max_peak_rate_factor);
    QVERIFY2(std::abs(factor - expected) < 0.02, qPrintable(QStringLiteral("%1 against %2").arg(factor).arg(expected)));

    // What the factor sets: pass 2's cap, never below the default's 1.5 or above the most.
    FitPlan plan = plan_fit_under(source(30, 1280, 720, 30, 8e6, false, 30000000), 3);
    QVERIFY(plan.possible);
    plan.peak_rate_factor = factor;
    const QStringList command =
        build_fit_command(QStringLiteral("ffmpeg"), QStringLiteral("in.mp4"), QStringLiteral("out.mp4"), plan, 700000,
                          FitPass::Encode, QStringLiteral("x264"));
    const int maxrate = command.indexOf(QStringLiteral("-maxrate"));
    QVERIFY(maxrate > 0);
    QCOMPARE(command.at(maxrate + 1), QString::number(static_cast<qint64>(700000 * expected)));
}

void TestFitPlanner::source_that_fits_is_never_refused()
{
    // A small, low-rate source under a large limit: at its own size even the least audio would not fit.
    const FitSource small = source(600, 640, 360, 15, 4000, true, 400000);
    const FitPlan plan = plan_fit_under(small, 2);
    QVERIFY(plan.possible);
    QVERIFY(plan.source_fits);
    // Planned at the limit, or copied when not even that works.
    QVERIFY(plan.copy_source || planned_bytes(small, plan) <= 2e6);
    const FitPlan tiny_limit = plan_fit_under(source(7200, 640, 360, 15, 1000, true, 900000), 1);
    QVERIFY(tiny_limit.possible);
    QVERIFY(tiny_limit.copy_source);
}

QTEST_GUILESS_MAIN(TestFitPlanner)
#include "test_fit_planner.moc"
