#include "common/time_left.h"

#include <QtTest>

#include <limits>

using Samples = QVector<ProgressSample>;
Q_DECLARE_METATYPE(Samples)

namespace {
// Samples every half second of a job doing `rate` units per second.
Samples steady(double rate, double seconds, double speed = -1.0)
{
    Samples samples;
    for (double t = 0.5; t <= seconds + 1e-9; t += 0.5)
        samples.append({t, rate * t, speed});
    return samples;
}
} // namespace

class TestTimeLeft : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void format_data();
    void format();
    void compression_text_data();
    void compression_text();
    void upload_text_data();
    void upload_text();
    void estimate_does_not_jump();
};

void TestTimeLeft::format_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "0:00";
    QTest::newRow("rounded up") << 0.2 << "0:01";
    QTest::newRow("minutes") << 83.0 << "1:23";
    QTest::newRow("just under an hour") << 3599.0 << "59:59";
    QTest::newRow("an hour") << 3600.0 << "1:00:00";
    QTest::newRow("past an hour") << 3723.0 << "1:02:03";
    QTest::newRow("negative") << -5.0 << "0:00";
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << "0:00";
    QTest::newRow("infinite is capped") << std::numeric_limits<double>::infinity() << "100:00:00";
}

void TestTimeLeft::format()
{
    QFETCH(double, seconds);
    QFETCH(QString, text);
    QCOMPARE(format_time_left(seconds), text);
}

void TestTimeLeft::compression_text_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<Samples>("samples");
    QTest::addColumn<double>("total");
    QTest::addColumn<QString>("text");
    QTest::newRow("no samples") << 0 << Samples() << 60.0 << "0%";
    QTest::newRow("too early") << 5 << Samples{{0.5, 3.0, 6.0}} << 60.0 << "5%";
    // FFmpeg's speed wins: 30 s of video left at 2x is 15 s.
    QTest::newRow("from speed=") << 50 << steady(3.0, 10, 2.0) << 60.0 << QString::fromUtf8("50% · 0:15 left");
    // No speed field: 3 units per second, 30 left.
    QTest::newRow("from the rate") << 50 << steady(3.0, 10) << 60.0 << QString::fromUtf8("50% · 0:10 left");
    QTest::newRow("past an hour") << 1 << steady(1.0, 10) << 3700.0 << QString::fromUtf8("1% · 1:01:30 left");
    QTest::newRow("no progress yet") << 0 << steady(0.0, 10) << 60.0 << "0%";
    QTest::newRow("past the total") << 99 << steady(7.0, 10) << 60.0 << QString::fromUtf8("99% · 0:00 left");
    QTest::newRow("hopeless estimate") << 0 << steady(1e-6, 10) << 3600.0 << "0%";
    QTest::newRow("no total") << 0 << steady(3.0, 10) << 0.0 << "0%";
    QTest::newRow("NaN total") << 0 << steady(3.0, 10) << std::numeric_limits<double>::quiet_NaN() << "0%";
}

void TestTimeLeft::compression_text()
{
    QFETCH(int, percent);
    QFETCH(Samples, samples);
    QFETCH(double, total);
    QFETCH(QString, text);
    QCOMPARE(compression_bar_text(percent, samples, total), text);
}

void TestTimeLeft::upload_text_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<Samples>("samples");
    QTest::addColumn<double>("total");
    QTest::addColumn<QString>("text");
    const double mib = 1048576.0;
    QTest::newRow("no basis") << 0 << Samples{{0.2, mib, -1}} << 100 * mib << "0%";
    QTest::newRow("steady") << 20 << steady(2.5 * mib, 8) << 100 * mib
                            << QString::fromUtf8("20% · 2.5 MB/s · 0:32 left");
    QTest::newRow("a long upload") << 1 << steady(0.5 * mib, 4) << 4096 * mib
                                   << QString::fromUtf8("1% · 0.5 MB/s · 2:16:28 left");
}

void TestTimeLeft::upload_text()
{
    QFETCH(int, percent);
    QFETCH(Samples, samples);
    QFETCH(double, total);
    QFETCH(QString, text);
    QCOMPARE(upload_bar_text(percent, samples, total), text);
}

void TestTimeLeft::estimate_does_not_jump()
{
    // One stalled report followed by a burst, as a bursty link gives: the estimate
    // moves by a little, not to nothing and back.
    Samples samples = steady(10.0, 20);
    const double before = *estimate_seconds_left(samples, 1000.0);
    samples.append({20.5, samples.constLast().done, -1});
    const double stalled = *estimate_seconds_left(samples, 1000.0);
    samples.append({21.0, samples.constLast().done + 10.0, -1});
    const double burst = *estimate_seconds_left(samples, 1000.0);
    QVERIFY2(qAbs(stalled - before) < 0.1 * before, qPrintable(QString("%1 -> %2").arg(before).arg(stalled)));
    QVERIFY2(qAbs(burst - before) < 0.1 * before, qPrintable(QString("%1 -> %2").arg(before).arg(burst)));
}

QTEST_APPLESS_MAIN(TestTimeLeft)
#include "test_time_left.moc"
