/*
 * Checks how command-line words are turned into a mode, a set of options or a refusal, without
 * compressing anything. Each test slot runs once for each row its matching _data slot adds, splits
 * the row's line at spaces and compares what parse_command_line returns with the row's other
 * columns. Lines are first put to wants_command_line where it matters whether the window or the
 * command line takes them. Clock times go straight to parse_clock_time, whose forms the --keep
 * ranges also use. No state passes between rows, so a row can be added or moved freely.
 */
#include "app/headless_options.h"

#include <QtTest>

#include <cmath>

// Qt Test stores table cells by meta type, so this lets a column hold the mode. The macro has to
// stand outside any namespace and before the first addColumn or QTEST that uses the type.
Q_DECLARE_METATYPE(CommandLine::Mode)

class TestHeadlessOptions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void good_forms_data();
    void good_forms();
    void usage_errors_data();
    void usage_errors();
    void window_arguments_stay_the_windows_data();
    void window_arguments_stay_the_windows();
    void clock_times_data();
    void clock_times();
};

namespace {
// Unset as -1, so that a row can name it.
double or_unset(const std::optional<double> &value)
{
    // Zero could not mark an unset value, since a range kept from the start really begins at 0.0.
    return value ? *value : -1.0;
}
} // namespace

void TestHeadlessOptions::good_forms_data()
{
    // Each row streams its cells in the order of these columns and with exactly their types: a
    // limit has to be written 10.0, not 10, or Qt Test stops on the mismatch.
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("level");
    QTest::addColumn<double>("fit_mb");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<bool>("upload");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("output_dir");
    QTest::addColumn<bool>("json");
    QTest::addColumn<QStringList>("inputs");

    // Everything unset: the saved choices hold for this run.
    QTest::newRow("saved choices") << "--headless a.mp4"
                                   << "" << -1.0 << -1.0 << -1.0 << false << ""
                                   << "" << false << QStringList{"a.mp4"};
    // The times come out in seconds: 0:30 is 30.0 and 1:30.5 is 60 + 30.5 = 90.5. The inputs keep
    // their order, and a folder's name is passed on like a file's.
    QTest::newRow("every option") << "--headless --level extreme --fit-under 9.5 --keep 0:30-1:30.5 --upload "
                                     "--destination Mine --output-dir /tmp/out --json a.mp4 dir"
                                  << "extreme" << 9.5 << 30.0 << 90.5 << true << "Mine"
                                  << "/tmp/out" << true << QStringList{"a.mp4", "dir"};
    QTest::newRow("= forms") << "--headless --level=balanced --fit-under=10 a.mp4"
                             << "balanced" << 10.0 << -1.0 << -1.0 << false << ""
                             << "" << false << QStringList{"a.mp4"};
    // With nothing after the dash the end stays unset, while the start is 60.0.
    QTest::newRow("keep to the end") << "--headless --keep 1:00- a.mp4"
                                     << "" << -1.0 << 60.0 << -1.0 << false << ""
                                     << "" << false << QStringList{"a.mp4"};
    // The value itself begins with a dash and must still be read as the value of --keep. Its start
    // is a definite 0.0, not unset.
    QTest::newRow("keep from the start") << "--headless --keep -0:20 a.mp4"
                                         << "" << -1.0 << 0.0 << 20.0 << false << ""
                                         << "" << false << QStringList{"a.mp4"};
    // 1:02:03.5 is 3600 + 120 + 3.5 = 3723.5 seconds.
    QTest::newRow("keep in hours") << "--headless --keep 1:00:00-1:02:03.5 a.mp4"
                                   << "" << -1.0 << 3600.0 << 3723.5 << false << ""
                                   << "" << false << QStringList{"a.mp4"};
    // After a bare -- even a known option's name is an input, and the level stays empty.
    QTest::newRow("a file named like an option") << "--headless -- --level"
                                                 << "" << -1.0 << -1.0 << -1.0 << false << ""
                                                 << "" << false << QStringList{"--level"};
    // 0.1 is the least the window's spin box takes and is itself accepted; 0.05 is among the
    // refused limits.
    QTest::newRow("limits at the spin box's ends") << "--headless --fit-under 0.1 a.mp4"
                                                   << "" << 0.1 << -1.0 << -1.0 << false << ""
                                                   << "" << false << QStringList{"a.mp4"};
}

void TestHeadlessOptions::good_forms()
{
    QFETCH(QString, line);
    // There is no shell quoting here, so a row cannot hold a path with a space or an empty
    // argument. The program's name is not part of the list.
    const CommandLine parsed = parse_command_line(line.split(QLatin1Char(' '), Qt::SkipEmptyParts));
    QCOMPARE(parsed.mode, CommandLine::Mode::Headless);
    QVERIFY2(parsed.error.isEmpty(), qPrintable(parsed.error));
    QTEST(parsed.options.level, "level");
    QTEST(or_unset(parsed.options.fit_under_mb), "fit_mb");
    QTEST(or_unset(parsed.options.keep_from_s), "from");
    QTEST(or_unset(parsed.options.keep_to_s), "to");
    QTEST(parsed.options.upload, "upload");
    QTEST(parsed.options.destination, "destination");
    QTEST(parsed.options.output_dir, "output_dir");
    QTEST(parsed.options.json, "json");
    QTEST(parsed.options.inputs, "inputs");
}

void TestHeadlessOptions::usage_errors_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("named"); // a word the reason must hold

    QTest::newRow("no input") << "--headless --level fast"
                              << "FILE";
    QTest::newRow("unknown option") << "--headless --speed a.mp4"
                                    << "speed";
    QTest::newRow("unknown level") << "--headless --level tiny a.mp4"
                                   << "tiny";
    QTest::newRow("level without value") << "--headless a.mp4 --level"
                                         << "level";
    QTest::newRow("limit not a number") << "--headless --fit-under ten a.mp4"
                                        << "ten";
    QTest::newRow("limit too small") << "--headless --fit-under 0.05 a.mp4"
                                     << "0.05";
    QTest::newRow("limit too large") << "--headless --fit-under 200000 a.mp4"
                                     << "200000";
    QTest::newRow("limit not finite") << "--headless --fit-under inf a.mp4"
                                      << "inf";
    QTest::newRow("limit NaN") << "--headless --fit-under nan a.mp4"
                               << "nan";
    QTest::newRow("keep without dash") << "--headless --keep 0:30 a.mp4"
                                       << "0:30";
    // The start has one digit of seconds, 0:3, and the reason has to quote the whole range as
    // typed.
    QTest::newRow("keep malformed") << "--headless --keep 0:3-1:00 a.mp4"
                                    << "0:3-1:00";
    QTest::newRow("keep end before start") << "--headless --keep 1:30-0:30 a.mp4"
                                           << "0:30";
    // Equal ends are refused as well as reversed ones, since 30 to 30 keeps nothing.
    QTest::newRow("keep empty range") << "--headless --keep 0:30-0:30 a.mp4"
                                      << "0:30";
    // The reason must name the option that is missing, not only the one given.
    QTest::newRow("destination without upload") << "--headless --destination Mine a.mp4"
                                                << "--upload";
    QTest::newRow("option twice") << "--headless --level fast --level extreme a.mp4"
                                  << "level";
    QTest::newRow("option without --headless") << "--level fast a.mp4"
                                               << "--headless";
    QTest::newRow("upload without --headless") << "--upload a.mp4"
                                               << "--headless";
    QTest::newRow("a choice the window makes") << "--headless --add-to-window --level fast a.mp4"
                                               << "level";
    QTest::newRow("upload from the window") << "--headless --upload --add-to-window a.mp4"
                                            << "upload";
}

void TestHeadlessOptions::usage_errors()
{
    QFETCH(QString, line);
    QFETCH(QString, named);
    const QStringList arguments = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // A faulty line must still be claimed for the command line, or its error would never be
    // reported and the window would open instead.
    QVERIFY(wants_command_line(arguments));
    const CommandLine parsed = parse_command_line(arguments);
    QCOMPARE(parsed.mode, CommandLine::Mode::UsageError);
    // The match is case-sensitive, so the row without an input needs FILE in capitals.
    QVERIFY2(parsed.error.contains(named), qPrintable(parsed.error));
    QVERIFY(!parsed.error.contains(QLatin1Char('\n')));
}

void TestHeadlessOptions::window_arguments_stay_the_windows_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("ours");
    QTest::addColumn<CommandLine::Mode>("mode");

    QTest::newRow("no arguments") << "" << false << CommandLine::Mode::Window;
    QTest::newRow("paths") << "a.mp4 b.sxcu" << false << CommandLine::Mode::Window;
    // Qt's own options go to the application object, as ever.
    QTest::newRow("Qt's options") << "-platform offscreen a.mp4" << false << CommandLine::Mode::Window;
    QTest::newRow("a path after --") << "-- --headless" << false << CommandLine::Mode::Window;
    QTest::newRow("help") << "--help" << true << CommandLine::Mode::Help;
    QTest::newRow("version") << "--version" << true << CommandLine::Mode::Version;
    // Help wins even where the rest of the line would be a valid run.
    QTest::newRow("help in a headless line") << "--headless --help a.mp4" << true << CommandLine::Mode::Help;
}

void TestHeadlessOptions::window_arguments_stay_the_windows()
{
    QFETCH(QString, line);
    const QStringList arguments = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QTEST(wants_command_line(arguments), "ours");
    // Only claimed lines are parsed, so in rows with false the mode just fills its column and is
    // not compared.
    if (wants_command_line(arguments))
        QTEST(parse_command_line(arguments).mode, "mode");
}

void TestHeadlessOptions::clock_times_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("seconds"); // -1: refused

    QTest::newRow("seconds") << "90" << 90.0;
    QTest::newRow("tenths") << "7.5" << 7.5;
    QTest::newRow("m:ss") << "1:30" << 90.0;
    QTest::newRow("m:ss.s") << "0:30.5" << 30.5;
    // Without hours the minutes may pass 59: 75 × 60 = 4500. Under hours the same 75 is refused.
    QTest::newRow("long minutes") << "75:00" << 4500.0;
    QTest::newRow("h:mm:ss") << "1:02:03" << 3723.0;
    QTest::newRow("one-digit seconds") << "1:5" << -1.0;
    QTest::newRow("seconds past 59") << "1:75" << -1.0;
    QTest::newRow("minutes past 59 under hours") << "1:75:00" << -1.0;
    QTest::newRow("negative") << "-5" << -1.0;
    QTest::newRow("words") << "soon" << -1.0;
    QTest::newRow("empty") << "" << -1.0;
    QTest::newRow("comma") << "0:30,5" << -1.0;
}

void TestHeadlessOptions::clock_times()
{
    QFETCH(QString, text);
    QFETCH(double, seconds);
    const std::optional<double> parsed = parse_clock_time(text);
    // A refusal and a parsed -1 would look alike here, so no row may use -1 as its text; -5 would
    // show up as -5 if it were accepted.
    QCOMPARE(parsed ? *parsed : -1.0, seconds);
}

// Runs on a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestHeadlessOptions)
#include "test_headless_options.moc"
