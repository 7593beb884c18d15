#include "app/headless_options.h"

#include "compression/presets.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>

namespace {
// The limits the window's Fit under spin box takes.
constexpr double min_fit_mb = 0.1;
constexpr double max_fit_mb = 100000.0;

const QStringList &own_options()
{
    static const QStringList names = {
        QStringLiteral("headless"),   QStringLiteral("level"),   QStringLiteral("fit-under"),
        QStringLiteral("keep"),       QStringLiteral("upload"),  QStringLiteral("destination"),
        QStringLiteral("output-dir"), QStringLiteral("json"),    QStringLiteral("add-to-window"),
        QStringLiteral("help"),       QStringLiteral("version"),
    };
    return names;
}

// The option's name when `argument` is one of ours ("--level" or "--level=x"), else empty.
QString own_option(const QString &argument)
{
    if (!argument.startsWith(QLatin1String("--")))
        return QString();
    const QString name = argument.mid(2).section(QLatin1Char('='), 0, 0);
    return own_options().contains(name) ? name : QString();
}

CommandLine usage_error(const QString &reason)
{
    CommandLine line;
    line.mode = CommandLine::Mode::UsageError;
    line.error = reason;
    return line;
}
} // namespace

bool wants_command_line(const QStringList &arguments)
{
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("--"))
            return false;
        if (!own_option(argument).isEmpty())
            return true;
    }
    return false;
}

std::optional<double> parse_clock_time(const QString &text)
{
    // Up to two colons; every field but the first has two digits, as a clock shows it.
    static const QRegularExpression form(QStringLiteral("\\A(?:(\\d{1,3}):)?" // split, so that "??(" is no trigraph
                                                        "?(?:(\\d{1,5}):)?(\\d{1,6}(?:\\.\\d{1,6})?)\\z"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const QString hours = match.captured(1);
    const QString minutes = match.captured(2);
    const QString seconds = match.captured(3);
    if (!minutes.isEmpty() && seconds.section(QLatin1Char('.'), 0, 0).size() != 2)
        return std::nullopt;
    if (!hours.isEmpty() && minutes.size() != 2)
        return std::nullopt;
    const double value = hours.toDouble() * 3600.0 + minutes.toDouble() * 60.0 + seconds.toDouble();
    if (!std::isfinite(value) || value < 0.0)
        return std::nullopt;
    if (!minutes.isEmpty() && seconds.toDouble() >= 60.0)
        return std::nullopt;
    if (!hours.isEmpty() && minutes.toDouble() >= 60.0)
        return std::nullopt;
    return value;
}

CommandLine parse_command_line(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption headless(QStringLiteral("headless"));
    const QCommandLineOption level(QStringLiteral("level"), QString(), QStringLiteral("level"));
    const QCommandLineOption fit_under(QStringLiteral("fit-under"), QString(), QStringLiteral("MB"));
    const QCommandLineOption keep(QStringLiteral("keep"), QString(), QStringLiteral("FROM-TO"));
    const QCommandLineOption upload(QStringLiteral("upload"));
    const QCommandLineOption destination(QStringLiteral("destination"), QString(), QStringLiteral("NAME"));
    const QCommandLineOption output_dir(QStringLiteral("output-dir"), QString(), QStringLiteral("DIR"));
    const QCommandLineOption json(QStringLiteral("json"));
    const QCommandLineOption add_to_window(QStringLiteral("add-to-window"));
    const QCommandLineOption help(QStringLiteral("help"));
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOptions(
        {headless, level, fit_under, keep, upload, destination, output_dir, json, add_to_window, help, version});
    // The parser takes the program's name first.
    if (!parser.parse(QStringList{QStringLiteral("vantor-video-compressor")} + arguments))
        return usage_error(parser.errorText());

    CommandLine line;
    if (parser.isSet(help)) {
        line.mode = CommandLine::Mode::Help;
        return line;
    }
    if (parser.isSet(version)) {
        line.mode = CommandLine::Mode::Version;
        return line;
    }
    if (!parser.isSet(headless)) {
        for (const QString &argument : arguments) {
            const QString name = own_option(argument);
            if (!name.isEmpty())
                return usage_error(QCoreApplication::translate("CommandLine", "--%1 needs --headless").arg(name));
        }
        return line; // the window's own arguments
    }
    for (const QCommandLineOption &single : {level, fit_under, keep, destination, output_dir}) {
        if (parser.values(single).size() > 1)
            return usage_error(QCoreApplication::translate("CommandLine", "--%1 is given more than once")
                                   .arg(single.names().constFirst()));
    }

    // The window compresses and uploads with its own choices: an option here would be ignored.
    if (parser.isSet(add_to_window)) {
        for (const QCommandLineOption &choice : {level, fit_under, keep, upload, destination, output_dir, json}) {
            if (parser.isSet(choice))
                return usage_error(QCoreApplication::translate("CommandLine", "--%1 cannot go with --add-to-window")
                                       .arg(choice.names().constFirst()));
        }
    }

    HeadlessOptions &options = line.options;
    if (parser.isSet(level)) {
        options.level = parser.value(level);
        if (!presets().contains(options.level))
            return usage_error(QCoreApplication::translate(
                                   "CommandLine", "Unknown level '%1': choose extreme, ultra_fast, fast or balanced")
                                   .arg(options.level));
    }
    if (parser.isSet(fit_under)) {
        bool ok = false;
        const double mb = parser.value(fit_under).toDouble(&ok);
        if (!ok || !std::isfinite(mb) || mb < min_fit_mb || mb > max_fit_mb)
            return usage_error(QCoreApplication::translate(
                                   "CommandLine", "--fit-under takes a size in MB from 0.1 to 100000, not '%1'")
                                   .arg(parser.value(fit_under)));
        options.fit_under_mb = mb;
    }
    if (parser.isSet(keep)) {
        const QString range = parser.value(keep);
        const QStringList ends = range.split(QLatin1Char('-'));
        const std::optional<double> from =
            ends.size() == 2 ? (ends[0].trimmed().isEmpty() ? std::optional<double>(0.0) : parse_clock_time(ends[0]))
                             : std::nullopt;
        const std::optional<double> to =
            ends.size() == 2 && !ends[1].trimmed().isEmpty() ? parse_clock_time(ends[1]) : std::optional<double>();
        if (!from || (ends.size() == 2 && !ends[1].trimmed().isEmpty() && !to))
            return usage_error(
                QCoreApplication::translate("CommandLine", "--keep takes FROM-TO as m:ss.s-m:ss.s, not '%1'")
                    .arg(range));
        if (to && *to <= *from)
            return usage_error(
                QCoreApplication::translate("CommandLine", "--keep: the end (%1) must come after the start (%2)")
                    .arg(ends[1].trimmed(), ends[0].trimmed()));
        options.keep_from_s = from;
        options.keep_to_s = to;
    }
    options.upload = parser.isSet(upload);
    if (parser.isSet(destination)) {
        options.destination = parser.value(destination);
        if (!options.upload)
            return usage_error(QCoreApplication::translate("CommandLine", "--destination needs --upload"));
        if (options.destination.trimmed().isEmpty())
            return usage_error(QCoreApplication::translate("CommandLine", "--destination needs a destination's name"));
    }
    if (parser.isSet(output_dir)) {
        options.output_dir = parser.value(output_dir);
        if (options.output_dir.isEmpty())
            return usage_error(QCoreApplication::translate("CommandLine", "--output-dir needs a folder"));
    }
    options.json = parser.isSet(json);
    options.add_to_window = parser.isSet(add_to_window);
    options.inputs = parser.positionalArguments();
    if (options.inputs.isEmpty())
        return usage_error(
            QCoreApplication::translate("CommandLine", "No video given: name at least one FILE or FOLDER"));
    line.mode = CommandLine::Mode::Headless;
    return line;
}

QString command_line_help()
{
    return QCoreApplication::translate(
        "CommandLine", "Usage: vantor-video-compressor [FILE|FOLDER...]\n"
                       "       vantor-video-compressor --headless [OPTION...] FILE|FOLDER...\n"
                       "\n"
                       "Without --headless, opens the window; each FILE is taken in as a drop would be.\n"
                       "With --headless, compresses (and uploads) without a window, one video at a time,\n"
                       "with the saved level, server and destination unless an option says otherwise.\n"
                       "\n"
                       "  --level LEVEL        extreme, ultra_fast, fast or balanced\n"
                       "  --fit-under MB       make each result fit under MB (1 MB = 1,000,000 bytes)\n"
                       "  --keep FROM-TO       keep only this part, as m:ss.s-m:ss.s (FROM- keeps to the end)\n"
                       "  --upload             upload each result when it is compressed\n"
                       "  --destination NAME   upload there instead of the current destination\n"
                       "  --output-dir DIR     write the results into DIR instead of beside each input\n"
                       "  --json               print one JSON object per video instead of a line\n"
                       "  --add-to-window      hand the files to a running window's queue instead\n"
                       "  --help               show this text\n"
                       "  --version            show the version\n"
                       "\n"
                       "Standard output gets one line per video: the output path, then a tab and the link\n"
                       "when it was uploaded. Progress and errors go to standard error.\n"
                       "Exit status: 0 when every video succeeded, 1 when any failed, 2 for a usage error,\n"
                       "130 when interrupted.\n");
}
