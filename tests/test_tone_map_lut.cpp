#include "compression/ffmpeg_filters.h"
#include "compression/presets.h"
#include "compression/tone_map_lut.h"
#include "support/test_env.h"

#include <QtTest>

namespace {
// Y PSNR of `a` against `b` as FFmpeg's psnr filter measures it; 0 when it cannot.
double luma_psnr(const QString &a, const QString &b)
{
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    ffmpeg.start("ffmpeg", {"-hide_banner", "-i", a, "-i", b, "-lavfi", "[0][1]psnr", "-f", "null", "-"});
    if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitCode() != 0)
        return 0.0;
    const QString log = QString::fromUtf8(ffmpeg.readAll());
    static const QRegularExpression psnr_line(" PSNR y:([0-9.]+|inf)");
    const QRegularExpressionMatch m = psnr_line.match(log);
    return m.hasMatch() ? (m.captured(1) == "inf" ? 99.0 : m.captured(1).toDouble()) : 0.0;
}

// The source's picture through `chain`, as raw frames.
QString render(const QString &source, const QString &chain, const QString &path)
{
    return run_ffmpeg({"-v", "error", "-i", source, "-vf", chain, "-c:v", "rawvideo", "-f", "nut", "-y", path});
}
} // namespace

class TestToneMapLut : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void matches_float_chain_data();
    void matches_float_chain();
    void table_in_awkward_folder();

private:
    QTemporaryDir dir_;
};

void TestToneMapLut::initTestCase()
{
    QVERIFY(dir_.isValid());
    if (!ffmpeg_has_tone_mapping("ffmpeg"))
        QSKIP("this FFmpeg has no zscale/tonemap to compare with");
}

void TestToneMapLut::matches_float_chain_data()
{
    QTest::addColumn<QString>("transfer");
    QTest::addColumn<double>("min_psnr");
    // Measured 46.7 and 46.6 dB; a table with BT.709's camera curve in place of BT.1886's inverse
    // gives 32.8 dB (HLG).
    QTest::newRow("HLG") << "arib-std-b67" << 45.0;
    QTest::newRow("PQ") << "smpte2084" << 37.0;
}

void TestToneMapLut::matches_float_chain()
{
    // The table must give the picture the float chain gives: a wrong transfer or OOTF costs
    // 3-25 dB here. PQ's steep dark end makes the table's interpolation coarser than HLG's.
    QFETCH(QString, transfer);
    QFETCH(double, min_psnr);
    const QString source = dir_.filePath(transfer + ".mp4");
    QCOMPARE(
        make_encoded_clip(source, 0.5, "640x360",
                          {"-vf", "hue=s=0.6", "-c:v", "libx264", "-preset", "ultrafast", "-qp", "0", "-pix_fmt",
                           "yuv420p", "-color_primaries", "bt2020", "-colorspace", "bt2020nc", "-color_trc", transfer},
                          false),
        QString());
    const QString cube = dir_.filePath(transfer + ".cube");
    QFile file(cube);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(tone_map_cube(hdr_transfer_of(transfer))) > 0);
    file.close();

    const QString with_table = dir_.filePath(transfer + "-lut.nut");
    const QString in_float = dir_.filePath(transfer + "-float.nut");
    const QString sdr = dir_.filePath(transfer + "-untouched.nut");
    QCOMPARE(render(source, hdr_to_sdr_filter("640", "360", cube) + "null", with_table), QString());
    QCOMPARE(render(source, hdr_to_sdr_filter("640", "360") + "null", in_float), QString());
    QCOMPARE(render(source, "format=yuv420p", sdr), QString());
    const double psnr = luma_psnr(with_table, in_float);
    QVERIFY2(psnr >= min_psnr, qPrintable(QString::number(psnr)));
    // The comparison can tell a mapped picture from an unmapped one at all.
    QVERIFY2(luma_psnr(sdr, in_float) < psnr - 6.0, qPrintable(QString::number(luma_psnr(sdr, in_float))));
}

void TestToneMapLut::table_in_awkward_folder()
{
    // A Windows temporary folder has a drive colon; user names bring commas, quotes and brackets.
    const QString folder = dir_.filePath("C:drive, it's [here]; 100%");
    QVERIFY(QDir().mkpath(folder));
    const QString cube = QDir(folder).filePath("tone-map.cube");
    QFile file(cube);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(tone_map_cube(HdrTransfer::Hlg, 5)) > 0);
    file.close();
    const QString source = dir_.filePath("awkward.mp4");
    QCOMPARE(make_encoded_clip(source, 0.2, "320x180",
                               {"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-color_primaries",
                                "bt2020", "-colorspace", "bt2020nc", "-color_trc", "arib-std-b67"},
                               false),
             QString());
    QCOMPARE(render(source, hdr_to_sdr_filter("320", "180", cube) + "null", dir_.filePath("awkward.nut")), QString());
}

QTEST_GUILESS_MAIN(TestToneMapLut)
#include "test_tone_map_lut.moc"
