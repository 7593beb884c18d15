#include "compression/fit_planner.h"

#include <QtTest>

#include <cmath>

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

QTEST_GUILESS_MAIN(TestFitPlanner)
#include "test_fit_planner.moc"
