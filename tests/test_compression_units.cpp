#include "common/size_format.h"
#include "compression/compression_report.h"
#include "compression/ffmpeg_filters.h"
#include "compression/ffmpeg_output.h"
#include "compression/line_splitter.h"
#include "compression/source_info.h"

#include <QtTest>

#include <cmath>
#include <limits>

using ByteChunks = QList<QByteArray>;
using LinesPerFeed = QList<QStringList>;
Q_DECLARE_METATYPE(ByteChunks)
Q_DECLARE_METATYPE(LinesPerFeed)

class TestCompressionUnits : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void time_parser_data();
    void time_parser();
    void duration_parser_data();
    void duration_parser();
    void probe_output_data();
    void probe_output();
    void end_packets_data();
    void end_packets();
    void filter_listing_data();
    void filter_listing();
    void speed_and_statistics_lines_data();
    void speed_and_statistics_lines();
    void progress_time_data();
    void progress_time();
    void line_splitter_data();
    void line_splitter();
    void percent_data();
    void percent();
    void output_name_data();
    void output_name();
    void ratio_verdict_data();
    void ratio_verdict();
    void summary_texts();
    void empty_original_stays_finite();
    void ffprobe_path_data();
    void ffprobe_path();
};

void TestCompressionUnits::time_parser_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("seconds");
    QTest::newRow("minutes and fraction") << "00:01:30.50" << 90.5;
    QTest::newRow("one hour") << "01:00:00.00" << 3600.0;
    QTest::newRow("N/A") << "N/A" << 0.0;
    QTest::newRow("plain seconds") << "12.5" << 0.0;
    QTest::newRow("fourth field ignored") << "1:2:3:4" << 3723.0;
    QTest::newRow("two fields") << "01:30" << 0.0;
    QTest::newRow("field not a number") << "00:xx:10.00" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("overflows to infinity") << "1e308:1e308:0" << 0.0;
}

void TestCompressionUnits::time_parser()
{
    QFETCH(QString, text);
    QFETCH(double, seconds);
    QCOMPARE(time_to_seconds(text), seconds);
}

void TestCompressionUnits::duration_parser_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<double>("seconds");
    QTest::newRow("ffprobe style") << "12.345000\n" << 12.345;
    QTest::newRow("surrounding space") << "  60 \r\n" << 60.0;
    QTest::newRow("N/A") << "N/A\n" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("nan") << "nan\n" << 0.0;
    QTest::newRow("inf") << "inf\n" << 0.0;
    QTest::newRow("too large") << "1e400" << 0.0;
    QTest::newRow("negative") << "-3.5\n" << 0.0;
    QTest::newRow("two lines") << "12.0\n13.0\n" << 0.0;
}

void TestCompressionUnits::duration_parser()
{
    QFETCH(QString, output);
    QFETCH(double, seconds);
    QCOMPARE(parse_duration(output), seconds);
}

void TestCompressionUnits::probe_output_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("size"); // display size, "w x h"; "0x0" when unknown
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QString>("rate"); // "num/den"
    QTest::addColumn<bool>("audio");
    QTest::addColumn<QString>("transfer");
    QTest::addColumn<bool>("hdr");
    QTest::addColumn<qint64>("bitrate"); // of the whole file

    const auto probe = [](const QByteArray &streams, const QByteArray &format) {
        return "{\n    \"programs\": [\n\n    ],\n    \"streams\": [" + streams + "],\n    \"format\": {" + format +
               "}\n}\n";
    };
    const QByteArray video = R"({"codec_type": "video", "width": 1920, "height": 1080, "r_frame_rate": "30/1",
                                 "avg_frame_rate": "30/1", "duration": "10.000000", "bit_rate": "4000000")";
    const QByteArray audio = R"({"codec_type": "audio", "r_frame_rate": "0/0", "avg_frame_rate": "0/0",
                                 "duration": "10.020000"})";
    const QByteArray format = R"("start_time": "0.000000", "duration": "10.020000", "size": "6262500",
                                 "bit_rate": "5000000")";

    QTest::newRow("HLG") << probe(video + R"(, "color_transfer": "arib-std-b67"}, )" + audio, format) << 10.02
                         << "1920x1080" << 0 << "30/1" << true << "arib-std-b67" << true << qint64(5000000);
    QTest::newRow("PQ") << probe(video + R"(, "color_transfer": "smpte2084"})", format) << 10.02 << "1920x1080" << 0
                        << "30/1" << false << "smpte2084" << true << qint64(5000000);
    QTest::newRow("SDR") << probe(video + R"(, "color_transfer": "bt709"})", format) << 10.02 << "1920x1080" << 0
                         << "30/1" << false << "bt709" << false << qint64(5000000);
    QTest::newRow("case matters") << probe(video + R"(, "color_transfer": "SMPTE2084"})", format) << 10.02
                                  << "1920x1080" << 0 << "30/1" << false << "SMPTE2084" << false << qint64(5000000);
    QTest::newRow("no video stream") << probe(audio, format) << 10.02 << "0x0" << 0 << "0/0" << true << "" << false
                                     << qint64(5000000);
    // Browser recordings: the container has no length, the streams do.
    QTest::newRow("longest stream") << probe(video + "}, " + audio, R"("start_time": "0.000000")") << 10.02
                                    << "1920x1080" << 0 << "30/1" << true << "" << false << qint64(0);
    QTest::newRow("Matroska duration tag")
        << probe(R"({"codec_type": "video", "width": 640, "height": 360, "avg_frame_rate": "25/1",
                     "tags": {"DURATION": "00:01:02.500000000"}})",
                 R"("size": "1000000")")
        << 62.5 << "640x360" << 0 << "25/1" << false << "" << false << qint64(128000);
    QTest::newRow("no duration anywhere") << probe(R"({"codec_type": "video", "width": 320, "height": 180,
                                                       "r_frame_rate": "15/1", "avg_frame_rate": "15/1"})",
                                                   R"("start_time": "-0.007000")")
                                          << 0.0 << "320x180" << 0 << "15/1" << false << "" << false << qint64(0);
    QTest::newRow("nan and negative durations")
        << probe(R"({"codec_type": "video", "duration": "nan"}, {"codec_type": "audio", "duration": "-3"})",
                 R"("duration": "inf", "bit_rate": "nan")")
        << 0.0 << "0x0" << 0 << "0/0" << true << "" << false << qint64(0);
    QTest::newRow("display matrix turns it upright")
        << probe(R"({"codec_type": "video", "width": 1920, "height": 1080, "avg_frame_rate": "30000/1001",
                     "side_data_list": [{"rotation": -90}]})",
                 format)
        << 10.02 << "1080x1920" << 270 << "30000/1001" << false << "" << false << qint64(5000000);
    QTest::newRow("rotate tag") << probe(R"({"codec_type": "video", "width": 640, "height": 360,
                                             "tags": {"rotate": "90"}})",
                                         format)
                                << 10.02 << "360x640" << 90 << "0/0" << false << "" << false << qint64(5000000);
    QTest::newRow("upside down stays landscape")
        << probe(R"({"codec_type": "video", "width": 640, "height": 360, "side_data_list": [{"rotation": 180}]})",
                 format)
        << 10.02 << "640x360" << 180 << "0/0" << false << "" << false << qint64(5000000);
    // A variable rate counts at its peak, so a burst is never thinned out.
    QTest::newRow("variable rate") << probe(R"({"codec_type": "video", "width": 640, "height": 360,
                                                "r_frame_rate": "30/1", "avg_frame_rate": "2997/200"})",
                                            format)
                                   << 10.02 << "640x360" << 0 << "30/1" << false << "" << false << qint64(5000000);
    QTest::newRow("cover picture skipped")
        << probe(R"({"codec_type": "video", "width": 600, "height": 600, "disposition": {"attached_pic": 1}},
                    {"codec_type": "video", "width": 854, "height": 480, "avg_frame_rate": "24/1",
                     "disposition": {"attached_pic": 0}})",
                 format)
        << 10.02 << "854x480" << 0 << "24/1" << false << "" << false << qint64(5000000);
    QTest::newRow("absurd numbers") << probe(R"({"codec_type": "video", "width": 1e300, "height": -5,
                                                 "avg_frame_rate": "1/0", "r_frame_rate": "x/y",
                                                 "side_data_list": [{"rotation": 1e308}]})",
                                             R"("duration": "1e400", "size": "-1", "start_time": "nan")")
                                    << 0.0 << "0x0" << 0 << "0/0" << false << "" << false << qint64(0);
    QTest::newRow("nothing") << QByteArray() << 0.0 << "0x0" << 0 << "0/0" << false << "" << false << qint64(0);
    QTest::newRow("not JSON") << QByteArray("duration=12.5\n") << 0.0 << "0x0" << 0 << "0/0" << false << "" << false
                              << qint64(0);
}

void TestCompressionUnits::probe_output()
{
    QFETCH(QByteArray, json);
    QFETCH(double, seconds);
    QFETCH(QString, size);
    QFETCH(int, rotation);
    QFETCH(QString, rate);
    QFETCH(bool, audio);
    QFETCH(QString, transfer);
    QFETCH(bool, hdr);
    QFETCH(qint64, bitrate);
    const SourceInfo info = SourceInfo::from_probe_json(json);
    QCOMPARE(info.duration, seconds);
    QCOMPARE(QStringLiteral("%1x%2").arg(info.display_width()).arg(info.display_height()), size);
    QCOMPARE(info.is_portrait(), info.display_height() > info.display_width());
    QCOMPARE(info.rotation, rotation);
    QCOMPARE(QStringLiteral("%1/%2").arg(info.fps_num).arg(info.fps_den), rate);
    QCOMPARE(info.has_audio, audio);
    QCOMPARE(info.color_transfer, transfer);
    QCOMPARE(is_hdr_transfer(info.color_transfer), hdr);
    QCOMPARE(info.bitrate, bitrate);
}

void TestCompressionUnits::end_packets_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<double>("start_time");
    QTest::addColumn<double>("seconds");
    QTest::newRow("last packet's end") << QByteArray(
                                              R"({"packets": [{"pts_time": "597.340000", "duration_time": "0.066000"},
                                      {"pts_time": "599.994000", "duration_time": "0.020000"},
                                      {"pts_time": "599.400000", "duration_time": "0.066000"}]})")
                                       << 0.0 << 600.014;
    QTest::newRow("after the start") << QByteArray(R"({"packets": [{"pts_time": "11.4", "duration_time": "0.1"}]})")
                                     << 1.5 << 10.0;
    QTest::newRow("codec delay") << QByteArray(R"({"packets": [{"pts_time": "6.0"}]})") << -0.007 << 6.007;
    QTest::newRow("decode time when no pts")
        << QByteArray(R"({"packets": [{"dts_time": "4.0", "duration_time": "0.5"}]})") << 0.0 << 4.5;
    QTest::newRow("no packets, negative start") << QByteArray(R"({"packets": []})") << -0.007 << 0.0;
    QTest::newRow("no times") << QByteArray(R"({"packets": [{"duration_time": "0.5"}]})") << 0.0 << 0.0;
    QTest::newRow("infinite") << QByteArray(R"({"packets": [{"pts_time": "1e308", "duration_time": "1e308"}]})") << 0.0
                              << 0.0;
    QTest::newRow("before the start") << QByteArray(R"({"packets": [{"pts_time": "1.0"}]})") << 2.0 << 0.0;
    QTest::newRow("not JSON") << QByteArray("packet,1.0") << 0.0 << 0.0;
}

void TestCompressionUnits::end_packets()
{
    QFETCH(QByteArray, json);
    QFETCH(double, start_time);
    QFETCH(double, seconds);
    QCOMPARE(SourceInfo::end_from_packets_json(json, start_time), seconds);
}

void TestCompressionUnits::filter_listing_data()
{
    QTest::addColumn<QString>("listing");
    QTest::addColumn<bool>("has_tone_mapping");
    const QString legend = "Filters:\n  T.. = Timeline support\n  V = Video input/output\n"
                           "  | = Source or sink filter\n";
    QTest::newRow("both") << legend + " ... scale  V->V  Scale the input video size.\n"
                                      " .S. tonemap           V->V       Conversion to/from different dynamic ranges.\n"
                                      " .SC zscale            V->V       Apply resizing, colorspace and bit depth.\n"
                          << true;
    QTest::newRow("no zscale") << legend + " .S. tonemap  V->V  Conversion to/from different dynamic ranges.\n"
                               << false;
    QTest::newRow("named only in a description")
        << legend + " ... scale  V->V  Unlike zscale or tonemap, always there.\n"
        << false;
    QTest::newRow("prefix of a longer name") << legend + " ... tonemap_opencl  V->V  OpenCL.\n ... zscale  V->V  z.\n"
                                             << false;
    QTest::newRow("empty") << "" << false;
}

void TestCompressionUnits::filter_listing()
{
    QFETCH(QString, listing);
    QFETCH(bool, has_tone_mapping);
    QCOMPARE(filter_listing_has(listing, {"zscale", "tonemap"}), has_tone_mapping);
}

void TestCompressionUnits::speed_and_statistics_lines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<double>("speed");
    QTest::addColumn<bool>("progress");
    QTest::newRow("stats line") << "frame=  48 fps=0.0 q=28.0 size=0kB time=00:00:01.92 bitrate=N/A speed=3.84x" << 3.84
                                << true;
    QTest::newRow("space after marker") << "frame=1 time=00:00:01.00 speed= 0.5x" << 0.5 << true;
    QTest::newRow("N/A") << "frame=1 time=N/A speed=N/A" << -1.0 << true;
    QTest::newRow("no speed") << "size=   12kB time=00:00:02.00 bitrate= 48.0kbits/s" << -1.0 << true;
    QTest::newRow("zero") << "frame=1 time=00:00:00.00 speed=0x" << -1.0 << true;
    QTest::newRow("an error message") << "/tmp/out.mp4: File name too long" << -1.0 << false;
    QTest::newRow("stream mapping") << "  Stream #0:0 -> #0:0 (h264 (native) -> h264 (libx264))" << -1.0 << false;
}

void TestCompressionUnits::speed_and_statistics_lines()
{
    QFETCH(QString, line);
    QFETCH(double, speed);
    QFETCH(bool, progress);
    QCOMPARE(progress_speed(line), speed);
    QCOMPARE(is_progress_line(line), progress);
}

void TestCompressionUnits::progress_time_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("time_text");
    QTest::newRow("progress line") << "frame=  48 fps=0.0 q=28.0 size=0kB time=00:00:01.92 bitrate=N/A" << true
                                   << "00:00:01.92";
    QTest::newRow("space after marker") << "time=   00:00:02.00 speed=1x" << true << "00:00:02.00";
    QTest::newRow("tab ends the time") << "time=00:00:03.00\tbitrate" << true << "00:00:03.00";
    QTest::newRow("first marker wins") << "time=1 x time=2" << true << "1";
    QTest::newRow("N/A") << "size=N/A time=N/A bitrate=N/A" << true << "N/A";
    QTest::newRow("nothing after marker") << "frame=1 time=" << false << "";
    QTest::newRow("only space after marker") << "frame=1 time=   " << false << "";
    QTest::newRow("no marker") << "Input #0, mov,mp4,m4a,3gp,3g2,mj2, from 'a.mp4':" << false << "";
}

void TestCompressionUnits::progress_time()
{
    QFETCH(QString, line);
    QFETCH(bool, found);
    QFETCH(QString, time_text);
    const std::optional<QString> got = progress_time_text(line);
    QCOMPARE(got.has_value(), found);
    if (found)
        QCOMPARE(*got, time_text);
}

void TestCompressionUnits::line_splitter_data()
{
    // Lines must come out of the feed that completes them: progress follows FFmpeg live.
    QTest::addColumn<ByteChunks>("chunks");
    QTest::addColumn<LinesPerFeed>("per_feed");
    QTest::addColumn<QStringList>("at_end");

    QTest::newRow("LF") << ByteChunks{"a\nb\n"} << LinesPerFeed{{"a", "b"}} << QStringList{};
    QTest::newRow("CR only") << ByteChunks{"time=1\rtime=2\r"} << LinesPerFeed{{"time=1", "time=2"}} << QStringList{};
    QTest::newRow("CR LF") << ByteChunks{"a\r\nb\r\n"} << LinesPerFeed{{"a", "b"}} << QStringList{};
    QTest::newRow("CR LF across feeds") << ByteChunks{"a\r", "\nb\n"} << LinesPerFeed{{"a"}, {"b"}} << QStringList{};
    QTest::newRow("line across feeds") << ByteChunks{"fra", "me=1\r"} << LinesPerFeed{{}, {"frame=1"}} << QStringList{};
    QTest::newRow("UTF-8 across feeds") << ByteChunks{"caf\xc3", "\xa9 \xe6\x97", "\xa5\n"}
                                        << LinesPerFeed{{}, {}, {QString::fromUtf8("café 日")}} << QStringList{};
    QTest::newRow("empty lines kept") << ByteChunks{"\n\r\r\n"} << LinesPerFeed{{"", "", ""}} << QStringList{};
    QTest::newRow("CR then CR LF") << ByteChunks{"a\r\r\n"} << LinesPerFeed{{"a", ""}} << QStringList{};
    QTest::newRow("unterminated tail") << ByteChunks{"a\nrest"} << LinesPerFeed{{"a"}} << QStringList{"rest"};
    QTest::newRow("pending CR is no tail") << ByteChunks{"a\r"} << LinesPerFeed{{"a"}} << QStringList{};

    // Of an overlong line only its last max_line_bytes are kept, where the progress fields are.
    const int limit = LineSplitter::max_line_bytes;
    const QByteArray filler(limit + 4000, 'x');
    const QString kept = QString::fromLatin1((filler + "time=00:00:01.00").right(limit));
    QTest::newRow("overlong line keeps its tail")
        << ByteChunks{filler + "time=00:00:01.00\r"} << LinesPerFeed{{kept}} << QStringList{};
    QTest::newRow("overlong line across feeds")
        << ByteChunks{filler.left(limit - 10), filler.mid(limit - 10), "time=00:00:01.00", "\n"}
        << LinesPerFeed{{}, {}, {}, {kept}} << QStringList{};
    QTest::newRow("overlong unterminated tail")
        << ByteChunks{"a\n" + filler + "time=00:00:01.00"} << LinesPerFeed{{"a"}} << QStringList{kept};
    QTest::newRow("exactly the limit") << ByteChunks{QByteArray(limit, 'y') + "\n"}
                                       << LinesPerFeed{{QString(limit, 'y')}} << QStringList{};
}

void TestCompressionUnits::line_splitter()
{
    QFETCH(ByteChunks, chunks);
    QFETCH(LinesPerFeed, per_feed);
    QFETCH(QStringList, at_end);
    LineSplitter splitter;
    for (int i = 0; i < chunks.size(); ++i)
        QCOMPARE(splitter.feed(chunks.at(i)), per_feed.at(i));
    QCOMPARE(splitter.finish(), at_end);
}

void TestCompressionUnits::percent_data()
{
    constexpr int int_max = std::numeric_limits<int>::max();
    constexpr int int_min = std::numeric_limits<int>::min();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::addColumn<double>("part");
    QTest::addColumn<double>("whole");
    QTest::addColumn<int>("percent");
    QTest::newRow("half") << 30.0 << 60.0 << 50;
    QTest::newRow("truncated, not rounded") << 59.99 << 60.0 << 99;
    QTest::newRow("past the whole") << 62.0 << 60.0 << 103;
    QTest::newRow("negative truncates toward zero") << -0.3 << 60.0 << 0;
    QTest::newRow("negative") << -30.0 << 60.0 << -50;
    QTest::newRow("NaN part") << nan << 60.0 << 0;
    QTest::newRow("zero by zero") << 0.0 << 0.0 << 0;
    QTest::newRow("huge") << 1e300 << 1e-300 << int_max;
    QTest::newRow("just past int") << 21474837.0 << 1.0 << int_max;
    QTest::newRow("by zero") << 1.0 << 0.0 << int_max;
    QTest::newRow("huge negative") << -1e20 << 1.0 << int_min;
}

void TestCompressionUnits::percent()
{
    QFETCH(double, part);
    QFETCH(double, whole);
    QFETCH(int, percent);
    QCOMPARE(truncated_percent(part, whole), percent);
}

void TestCompressionUnits::output_name_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::newRow("suffix dropped") << "/videos/clip.mov"
                                    << "/videos/clip_compressed_10x.mp4";
    QTest::newRow("last suffix only") << "/v/a.tar.mkv"
                                      << "/v/a.tar_compressed_10x.mp4";
    QTest::newRow("leading dot is no suffix") << "/v/.hidden"
                                              << "/v/.hidden_compressed_10x.mp4";
    QTest::newRow("no suffix") << "/v/notes"
                               << "/v/notes_compressed_10x.mp4";
    QTest::newRow("dot in directory only") << "/v.d/notes"
                                           << "/v.d/notes_compressed_10x.mp4";
    QTest::newRow("trailing dot") << "/v/trailing."
                                  << "/v/trailing._compressed_10x.mp4";
    QTest::newRow("already compressed") << "/v/clip_compressed_10x.mp4"
                                        << "/v/clip_compressed_10x_compressed_10x.mp4";
    QTest::newRow("spaces and non-ASCII")
        << QString::fromUtf8("/v/my clip ü.final.MP4") << QString::fromUtf8("/v/my clip ü.final_compressed_10x.mp4");
    QTest::newRow("under the root") << "/clip.mp4"
                                    << "/clip_compressed_10x.mp4";
}

void TestCompressionUnits::output_name()
{
    QFETCH(QString, input);
    QFETCH(QString, output);
    QCOMPARE(compressed_output_path(input), output);
}

void TestCompressionUnits::ratio_verdict_data()
{
    constexpr qint64 mb = 1048576;
    QTest::addColumn<qint64>("original");
    QTest::addColumn<qint64>("compressed");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QString>("reduction");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("50 MB to 4 MB") << 50 * mb << 4 * mb << "12.5"
                                   << "92.0" << QString::fromUtf8("🎉 EXCELLENT! Achieved 12.5x compression!");
    QTest::newRow("exactly 10") << 10 * mb << mb << "10.0"
                                << "90.0" << QString::fromUtf8("🎉 EXCELLENT! Achieved 10.0x compression!");
    // Shown rounded up to 10.0, judged unrounded.
    QTest::newRow("9.96") << qint64(9960000) << qint64(1000000) << "10.0"
                          << "90.0" << QString::fromUtf8("👍 GOOD! Achieved 10.0x compression!");
    QTest::newRow("exactly 8") << 8 * mb << mb << "8.0"
                               << "87.5" << QString::fromUtf8("👍 GOOD! Achieved 8.0x compression!");
    QTest::newRow("7.99") << qint64(7990000) << qint64(1000000) << "8.0"
                          << "87.5" << QString::fromUtf8("⚠️ Only 8.0x compression. Try 'Extreme' mode for more!");
    QTest::newRow("empty output") << 3 * mb << qint64(0) << "0.0"
                                  << "100.0"
                                  << QString::fromUtf8("⚠️ Only 0.0x compression. Try 'Extreme' mode for more!");
}

void TestCompressionUnits::ratio_verdict()
{
    QFETCH(qint64, original);
    QFETCH(qint64, compressed);
    QFETCH(QString, ratio);
    QFETCH(QString, reduction);
    QFETCH(QString, verdict);
    const CompressionSummary s = summarize_compression(original, compressed);
    QCOMPARE(fixed(s.ratio, 1), ratio);
    QCOMPARE(fixed(s.reduction, 1), reduction);
    QCOMPARE(compression_result_line(s.ratio), verdict);
}

void TestCompressionUnits::summary_texts()
{
    const CompressionSummary s = summarize_compression(50 * 1048576LL, 4 * 1048576LL);
    QCOMPARE(compression_status_text(s),
             QString::fromUtf8("✅ Complete! 50.00 MB → 4.00 MB (12.5x smaller, 92.0% reduction)"));
    QCOMPARE(compression_log_text(s), QString::fromUtf8("✅ Compression complete: 4.00 MB (12.5x compression)"));
    QCOMPARE(compression_dialog_text(s, "clip_compressed_10x.mp4"),
             QString::fromUtf8("🎉 EXCELLENT! Achieved 12.5x compression!\n\nOriginal: 50.00 MB\nCompressed: 4.00 MB\n"
                               "Compression: 12.5x smaller (92.0% reduction)\n\nSaved to: clip_compressed_10x.mp4\n\n"
                               "Note: Quality has been reduced for maximum compression."));
}

void TestCompressionUnits::empty_original_stays_finite()
{
    // An input emptied while it was encoded: the reduction has no meaning, but nothing may show nan or inf.
    for (const qint64 compressed : {qint64(0), qint64(1048576)}) {
        const CompressionSummary s = summarize_compression(0, compressed);
        QVERIFY(std::isfinite(s.ratio));
        QVERIFY(std::isfinite(s.reduction));
        const QString all = compression_status_text(s) + compression_log_text(s) + compression_dialog_text(s, "x.mp4");
        QVERIFY2(!all.contains("nan", Qt::CaseInsensitive) && !all.contains("inf", Qt::CaseInsensitive),
                 qPrintable(all));
        QCOMPARE(fixed(s.ratio, 1), QStringLiteral("0.0"));
    }
}

void TestCompressionUnits::ffprobe_path_data()
{
    QTest::addColumn<QString>("ffmpeg");
    QTest::addColumn<QString>("ffprobe");
    QTest::newRow("working directory, Windows") << "./ffmpeg.exe"
                                                << "./ffprobe.exe";
    QTest::newRow("working directory") << "./ffmpeg"
                                       << "./ffprobe";
    QTest::newRow("search path") << "ffmpeg"
                                 << "ffprobe";
    QTest::newRow("beside the app, in a folder named after FFmpeg") << "/opt/ffmpeg/bin/ffmpeg"
                                                                    << "/opt/ffmpeg/bin/ffprobe";
    QTest::newRow("Windows folder") << "C:\\ffmpeg\\bin\\ffmpeg.exe"
                                    << "C:\\ffmpeg\\bin\\ffprobe.exe";
    QTest::newRow("every occurrence in the name") << "ffmpeg-ffmpeg"
                                                  << "ffprobe-ffprobe";
}

void TestCompressionUnits::ffprobe_path()
{
    QFETCH(QString, ffmpeg);
    QFETCH(QString, ffprobe);
    QCOMPARE(ffprobe_path_for(ffmpeg), ffprobe);
}

QTEST_APPLESS_MAIN(TestCompressionUnits)
#include "test_compression_units.moc"
