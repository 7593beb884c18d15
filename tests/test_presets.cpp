/*
 * Checks the FFmpeg argument list that build_compression_command makes from a level key, a dynamic
 * range and a source's shape, and the titles made from keys. Rows flow from a data slot into the
 * test slot it is named after, which builds the command and compares it whole or at fixed
 * positions. The list holds 47 arguments, with the input at index 2, the filter at 4 and the
 * output last, and the tests lean on those places. No process is started, and the tests share no
 * state.
 */
#include "common/preset_names.h"
#include "compression/presets.h"

#include <QtTest>

// Lets the enum travel in a QVariant, which addColumn and QFETCH need for the range column.
Q_DECLARE_METATYPE(DynamicRange)

class TestPresets : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs slots by name: the one ending in _data fills the table, and its partner then
    // runs once per row.
    void command_line_data();
    void command_line();
    void source_shape_data();
    void source_shape();
    void paths_pass_unchanged_data();
    void paths_pass_unchanged();
    void unknown_key_fails_with_key_data();
    void unknown_key_fails_with_key();
    void display_name_data();
    void display_name();
};

void TestPresets::command_line_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<DynamicRange>("range");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("crf");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QString>("video_rate");
    QTest::addColumn<QString>("bufsize");
    QTest::addColumn<QString>("audio_rate");

    // Resized first to the size the scale then keeps: the frame's width for a wider source, its
    // height for a taller one, never more than the source's own.
    const auto tone_map = [](const char *w, const char *h) {
        // Compares aspect ratios by cross-multiplying, so no division rounds. For 640x360 and a
        // 1920x1080 source, 1920*360 and 1080*640 are both 691200, so an equal ratio takes the
        // width branch.
        const QString wider = QString("gte(iw*%1,ih*%2)").arg(h, w);
        // The side given as -2 follows from the other, keeping the aspect ratio and an even number
        // of pixels. The single quotes keep the commas inside if() and min() from ending the
        // filter.
        return QString("zscale=w='if(%1,min(%2,iw),-2)':h='if(%1,-2,min(%3,ih))':f=spline36,format=gbrp16le,"
                       "zscale=t=linear:npl=100,format=gbrpf32le,zscale=p=bt709,tonemap=tonemap=hable:desat=0,"
                       "format=gbrp16le,zscale=t=bt709:m=bt709:r=tv,format=yuv420p,")
            .arg(wider, w, h);
    };
    // The chain is the SDR filter; the HDR row reuses w and h to build what goes in front of it.
    struct Level {
        const char *key, *w, *h, *chain, *crf, *speed, *video_rate, *bufsize, *audio_rate;
    };
    const Level levels[] = {
        {"extreme", "426", "240",
         "scale=426:240:force_original_aspect_ratio=decrease,pad=426:240:(ow-iw)/2:(oh-ih)/2,fps=15,"
         "hqdn3d=1.5:1.5:6:6,format=yuv420p",
         "42", "ultrafast", "150k", "300k", "24k"},
        {"ultra_fast", "480", "270",
         "scale=480:270:force_original_aspect_ratio=decrease,pad=480:270:(ow-iw)/2:(oh-ih)/2,fps=20,"
         "hqdn3d=1.5:1.5:6:6,format=yuv420p",
         "40", "ultrafast", "200k", "400k", "32k"},
        {"fast", "640", "360",
         "scale=640:360:force_original_aspect_ratio=decrease,pad=640:360:(ow-iw)/2:(oh-ih)/2,fps=24,"
         "hqdn3d=1.5:1.5:6:6,format=yuv420p",
         "38", "veryfast", "300k", "600k", "48k"},
        {"balanced", "854", "480",
         "scale=854:480:force_original_aspect_ratio=decrease,pad=854:480:(ow-iw)/2:(oh-ih)/2,fps=25,"
         "hqdn3d=1.5:1.5:6:6,format=yuv420p",
         "36", "fast", "400k", "800k", "64k"},
    };
    // Each level yields an SDR and an HDR row, so a new entry in the table is tested both ways.
    for (const Level &l : levels) {
        QTest::addRow("%s SDR", l.key) << l.key << DynamicRange::Sdr << QString(l.chain) << l.crf << l.speed
                                       << l.video_rate << l.bufsize << l.audio_rate;
        // HDR is tone-mapped first; everything after the filter stays as for SDR.
        QTest::addRow("%s HDR", l.key) << l.key << DynamicRange::Hdr << tone_map(l.w, l.h) + l.chain << l.crf << l.speed
                                       << l.video_rate << l.bufsize << l.audio_rate;
    }
}

void TestPresets::command_line()
{
    QFETCH(QString, key);
    QFETCH(DynamicRange, range);
    QFETCH(QString, filter);
    QFETCH(QString, crf);
    QFETCH(QString, speed);
    QFETCH(QString, video_rate);
    QFETCH(QString, bufsize);
    QFETCH(QString, audio_rate);

    // clang-format off
    const QStringList expected{
        "/opt/ff/ffmpeg", "-i", "/in/clip.mov", "-vf", filter, "-c:v", "libx264", "-crf", crf, "-preset", speed,
        "-tune", "grain", "-profile:v", "baseline", "-level", "3.0", "-b:v", video_rate, "-maxrate", video_rate,
        "-bufsize", bufsize, "-c:a", "aac", "-b:a", audio_rate, "-ar", "22050", "-ac", "1", "-movflags",
        "+faststart", "-max_muxing_queue_size", "1024", "-map_metadata", "-1", "-fflags", "+bitexact", "-flags:v",
        "+cgop", "-g", "250", "-sc_threshold", "0", "-y", "/out/clip_compressed_10x.mp4"};
    // clang-format on
    const QStringList actual =
        build_compression_command("/opt/ff/ffmpeg", "/in/clip.mov", "/out/clip_compressed_10x.mp4", key, range);
    // Checked before the lists, so that a dropped or added argument shows up as a wrong count.
    QCOMPARE(actual.size(), 47);
    QCOMPARE(actual, expected);
    // Leaving out the range must mean SDR, so the shorter call is compared on SDR rows only.
    if (range == DynamicRange::Sdr)
        QCOMPARE(build_compression_command("/opt/ff/ffmpeg", "/in/clip.mov", "/out/clip_compressed_10x.mp4", key),
                 expected);
    // A landscape source at least as large as the frame, and as fast, gets the very same command.
    for (const QSize size : {QSize(1920, 1080), QSize(3840, 2160), QSize(1440, 1080), QSize(854, 480)}) {
        // 854x480 is exactly the largest frame, that of balanced, so it tests the equal case;
        // 1440x1080 tests a narrower picture that is still landscape.
        SourceInfo source;
        source.width = size.width();
        source.height = size.height();
        // 30000/1001 is about 29.97, above the highest level rate of 25, so the level's own rate
        // stays in the filter.
        source.fps_num = 30000;
        source.fps_den = 1001;
        // Half a turn leaves width and height in place, so the frame must stay landscape.
        source.rotation = 180;
        QCOMPARE(build_compression_command("/opt/ff/ffmpeg", "/in/clip.mov", "/out/clip_compressed_10x.mp4", key, range,
                                           source),
                 expected);
    }
}

void TestPresets::source_shape_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QSize>("coded");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("chain"); // the filter up to the denoiser

    const QString fit_fast = "scale=640:360:force_original_aspect_ratio=decrease,pad=640:360:(ow-iw)/2:(oh-ih)/2";
    const QString upright_fast = "scale=360:640:force_original_aspect_ratio=decrease,pad=360:640:(ow-iw)/2:(oh-ih)/2";
    // Rounds each side down to an even number, as yuv420p halves both: 321x181 becomes 320x180.
    const QString own_size = "scale=trunc(iw/2)*2:trunc(ih/2)*2";
    // 320x180 fits inside 640x360, so there is no scaling to the frame and no padding. 15 is below
    // the level's 24, so the source's rate is kept, written as a fraction.
    QTest::newRow("small and slow lecture") << "fast" << QSize(320, 180) << 0 << "15/1" << own_size + ",fps=15/1";
    QTest::newRow("odd size") << "fast" << QSize(321, 181) << 0 << "30/1" << own_size + ",fps=24";
    // 24000/1001 is about 23.976, just under 24, so the exact fraction must survive and not be
    // rounded up to the level's rate.
    QTest::newRow("NTSC film rate") << "fast" << QSize(1920, 1080) << 0 << "24000/1001" << fit_fast + ",fps=24000/1001";
    // An equal rate counts as the level's: the result is 25, not 25/1.
    QTest::newRow("same rate") << "balanced" << QSize(1920, 1080) << 0 << "25/1"
                               << "scale=854:480:force_original_aspect_ratio=decrease,pad=854:480:(ow-iw)/2:(oh-ih)/2"
                                  ",fps=25";
    // One side over the frame is enough to use the frame. The scale is the smaller of 640/1280 and
    // 360/200, so the picture shrinks to 640x100 and is padded.
    QTest::newRow("wide but short: no enlargement")
        << "fast" << QSize(1280, 200) << 0 << "30/1" << fit_fast + ",fps=24";
    // The height already equals the frame's, so the scale is 1 and only the sides are padded.
    QTest::newRow("narrow but tall: no enlargement")
        << "fast" << QSize(400, 360) << 0 << "30/1" << fit_fast + ",fps=24";
    // A quarter turn shows 1920x1080 as 1080x1920, so the frame's sides are swapped to 360x640.
    QTest::newRow("phone, display matrix") << "fast" << QSize(1920, 1080) << 270 << "30/1" << upright_fast + ",fps=24";
    QTest::newRow("phone, turned the other way")
        << "fast" << QSize(1920, 1080) << 90 << "30/1" << upright_fast + ",fps=24";
    QTest::newRow("portrait as coded") << "extreme" << QSize(1080, 1920) << 0 << "60/1"
                                       << "scale=240:426:force_original_aspect_ratio=decrease,"
                                          "pad=240:426:(ow-iw)/2:(oh-ih)/2,fps=15";
    // Turned, the picture is 180x320, which fits in 360x640, so it keeps its own size.
    QTest::newRow("small portrait") << "fast" << QSize(320, 180) << 90 << "30/1" << own_size + ",fps=24";
    QTest::newRow("square is landscape") << "fast" << QSize(1080, 1080) << 0 << "30/1" << fit_fast + ",fps=24";
    // A size of 0x0 must not pass for a small picture: the level's landscape frame is used, while
    // the known rate still counts.
    QTest::newRow("unknown size, slow") << "fast" << QSize(0, 0) << 0 << "10/1" << fit_fast + ",fps=10/1";
}

void TestPresets::source_shape()
{
    QFETCH(QString, key);
    QFETCH(QSize, coded);
    QFETCH(int, rotation);
    QFETCH(QString, rate);
    QFETCH(QString, chain);
    SourceInfo source;
    source.width = coded.width();
    source.height = coded.height();
    source.rotation = rotation;
    // The rate column holds "num/den", split here at the slash: "24000/1001" gives 24000 and 1001.
    source.fps_num = rate.section('/', 0, 0).toInt();
    source.fps_den = rate.section('/', 1, 1).toInt();
    const QStringList command =
        build_compression_command("ffmpeg", "in.mp4", "out.mp4", key, DynamicRange::Sdr, source);
    QCOMPARE(command.size(), 47);
    QCOMPARE(command.at(4), chain + ",hqdn3d=1.5:1.5:6:6,format=yuv420p");
    // Only the filter follows the source.
    QStringList plain = build_compression_command("ffmpeg", "in.mp4", "out.mp4", key);
    // With the filter copied over, any difference left is an argument that wrongly depends on the
    // source.
    plain[4] = command.at(4);
    QCOMPARE(command, plain);
}

void TestPresets::paths_pass_unchanged_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("spaces") << "/tmp/my holiday clip.mp4";
    QTest::newRow("quotes") << "/tmp/it's a \"clip\".mp4";
    // Looks like an FFmpeg option, yet must stay the plain value after -i.
    QTest::newRow("leading dash") << "-y";
    // Each path is one list element, so no quoting or escaping may be added to it.
    QTest::newRow("shell characters") << "/tmp/$(rm -rf x);|&.mp4";
    QTest::newRow("non-ASCII") << "/tmp/видео 🎬.mkv";
}

void TestPresets::paths_pass_unchanged()
{
    QFETCH(QString, input);
    // Built from the input, so the same odd characters are tested in the output's place too.
    const QString output = input + "_out.mp4";
    const QStringList args = build_compression_command("ffmpeg", input, output, "fast");
    QCOMPARE(args.size(), 47);
    QCOMPARE(args.at(2), input);
    QCOMPARE(args.last(), output);
}

void TestPresets::unknown_key_fails_with_key_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("other word") << "turbo";
    // Keys are matched exactly, with no folding of case.
    QTest::newRow("wrong case") << "Fast";
    QTest::newRow("display name") << "Ultra Fast";
    QTest::newRow("empty") << "";
}

void TestPresets::unknown_key_fails_with_key()
{
    QFETCH(QString, key);
    try {
        build_compression_command("ffmpeg", "in.mp4", "out.mp4", key);
        // Reached only if nothing was thrown; without it a silently accepted key would pass.
        QFAIL("an unknown key was accepted");
    } catch (const UnknownPresetError &e) {
        // The message is the key in single quotes and nothing else: turbo gives 'turbo', and an
        // empty key gives just the two quotes.
        QCOMPARE(QString::fromStdString(e.what()), "'" + key + "'");
    }
}

void TestPresets::display_name_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("display");
    QTest::newRow("extreme") << "extreme"
                             << "Extreme";
    QTest::newRow("ultra_fast") << "ultra_fast"
                                << "Ultra Fast";
    QTest::newRow("balanced") << "balanced"
                              << "Balanced";
    // The first letter of a word is raised and the rest are lowered, whatever case they came in.
    QTest::newRow("mixed case") << "sUPER_fAST"
                                << "Super Fast";
    // A letter after anything that isn't a letter starts a word, so 2pass becomes 2Pass. The
    // apostrophe row follows the same rule.
    QTest::newRow("letter after digit") << "x264_2pass"
                                        << "X264 2Pass";
    QTest::newRow("apostrophe") << "it's"
                                << "It'S";
    QTest::newRow("empty") << ""
                           << "";
}

void TestPresets::display_name()
{
    QFETCH(QString, key);
    QFETCH(QString, display);
    QCOMPARE(preset_display_name(key), display);
}

// Runs without an application object, which is enough here as the tests only build and compare
// values.
QTEST_APPLESS_MAIN(TestPresets)
#include "test_presets.moc"
