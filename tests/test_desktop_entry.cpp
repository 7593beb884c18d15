// The desktop entry that file managers read for "Open with": it must validate, take
// any number of files (%F) and name the video types by the names the MIME database uses.

#include <QMimeDatabase>
#include <QProcess>
#include <QtTest>

namespace {
const QString entry_path = QStringLiteral(VANTOR_SOURCE_DIR "/data/com.vantor.VideoCompressor.desktop");

// The value of `key` in the [Desktop Entry] group, or a null string.
QString entry_value(const QString &key)
{
    QFile file(entry_path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1);
    }
    return QString();
}
} // namespace

class TestDesktopEntry : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void validates();
    void takes_files();
    void names_video_types();
};

void TestDesktopEntry::validates()
{
    QProcess validate;
    validate.setProcessChannelMode(QProcess::MergedChannels);
    validate.start(QStringLiteral("desktop-file-validate"), {entry_path});
    QVERIFY2(validate.waitForFinished(30000), qPrintable(validate.errorString()));
    const QString output = QString::fromUtf8(validate.readAll());
    QVERIFY2(validate.exitCode() == 0, qPrintable(output));
    QVERIFY2(output.trimmed().isEmpty(), qPrintable(output)); // not even a hint
}

void TestDesktopEntry::takes_files()
{
    const QStringList exec = entry_value(QStringLiteral("Exec")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QCOMPARE(exec, (QStringList{"vantor-video-compressor", "%F"}));
}

void TestDesktopEntry::names_video_types()
{
    const QString value = entry_value(QStringLiteral("MimeType"));
    QVERIFY(value.endsWith(QLatin1Char(';')));
    const QStringList types = value.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QMimeDatabase db;
    // Each a video type under its own name (not an alias), once.
    for (const QString &type : types) {
        QVERIFY2(type.startsWith("video/"), qPrintable(type));
        QCOMPARE(db.mimeTypeForName(type).name(), type);
        QCOMPARE(types.count(type), 1);
    }
    // What the file dialog's filter offers is among them.
    for (const char *suffix : {"mp4", "avi", "mov", "mkv", "flv", "wmv", "webm", "m4v"}) {
        const QString type = db.mimeTypeForFile(QStringLiteral("clip.") + suffix, QMimeDatabase::MatchExtension).name();
        QVERIFY2(types.contains(type), qPrintable(QStringLiteral("%1 (%2)").arg(type, suffix)));
    }
}

QTEST_GUILESS_MAIN(TestDesktopEntry)
#include "test_desktop_entry.moc"
