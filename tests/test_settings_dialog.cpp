/*
 * Drives the settings dialog both alone and through the main window's open_settings, and checks
 * what it shows, returns, saves and refuses to change. Tests that go through the window prepare
 * the settings file and the credential store first, then let a ModalWatcher callback fill in and
 * close the dialog while open_settings is still running. The destination tests build a catalog,
 * put a chooser into the dialog and look at how the address and token fields follow the choice.
 * Each row gets its own temporary home from init().
 */
#include "app/video_compressor_app.h"
#include "settings/destination_catalog.h"
#include "settings/destination_chooser.h"
#include "settings/settings_dialog.h"
#include "support/modal_watcher.h"
#include "support/test_env.h"
#include "support/token_store_sync.h"
#include "support/window_log.h"

#include <QComboBox>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QUrl>
#include <QtTest>

#include <memory>

namespace {
QStringList combo_items(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    return items;
}

// What the dialog showed when open_settings ran it.
struct Shown {
    // Counted so that a test fails if the dialog never opened or opened twice; without the count,
    // a callback that never ran would go unnoticed.
    int dialogs = 0;
    QString url;
    QString token;
    QString preset;
};

// A settings file as an earlier version wrote it, token included.
QByteArray old_settings_file(const QString &preset)
{
    // The address and token here are the ones confirming_saves_and_applies expects to see in the
    // dialog; only the preset varies, put in for %1.
    return QStringLiteral("{\n  \"server_url\": \"http://old.example.net/api/upload\",\n  \"auth_token\": "
                          "\"file-token\",\n  \"compression_preset\": \"%1\"\n}")
        .arg(preset)
        .toUtf8();
}
// A catalog holding one imported destination named `name`, or none for an empty name.
std::unique_ptr<DestinationCatalog> catalog_with(const QString &home, const QString &name)
{
    auto catalog = std::make_unique<DestinationCatalog>();
    catalog->load();
    if (name.isEmpty())
        return catalog;
    // A minimal uploader description: a multipart POST to one address. The name is what the
    // chooser later displays, so it goes in unchanged, markup and all.
    QJsonObject sxcu{{"Version", "15.0.0"},         {"Name", name},
                     {"RequestMethod", "POST"},     {"RequestURL", "https://media.example.com/api/upload"},
                     {"Body", "MultipartFormData"}, {"FileFormName", "file"}};
    const QString path = QDir(home).filePath(QStringLiteral("host.sxcu"));
    // Null tells the caller that the file could not be written; the tests check for it before they
    // use the catalog.
    if (!write_file(path, QJsonDocument(sxcu).toJson()))
        return nullptr;
    QString problem;
    // An import is chosen only once the user agrees; these rows start with it chosen.
    if (const std::optional<QString> id = catalog->import_file(path, &problem))
        catalog->set_current(*id);
    else
        qWarning("not imported: %s", qPrintable(problem));
    // After a failed import the catalog comes back without the destination; destination_row
    // notices this by comparing the number of destinations.
    return catalog;
}
} // namespace

class TestSettingsDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void shows_the_fields();
    void selects_the_current_preset_data();
    void selects_the_current_preset();
    void get_settings_takes_texts_as_they_are();
    void address_without_scheme_is_marked_data();
    void address_without_scheme_is_marked();
    void confirming_saves_and_applies_data();
    void confirming_saves_and_applies();
    void cancelling_changes_nothing();
    void destination_row_data();
    void destination_row();
    void address_without_scheme_asks_data();
    void address_without_scheme_asks();

private:
    // Made anew in init() and dropped in cleanup(), which Qt Test runs around each data row, so no
    // row sees the settings file of the one before.
    std::unique_ptr<TemporaryHome> home_;
    QString video_; // 10 MiB, so the estimates are round figures
};

void TestSettingsDialog::init()
{
    home_ = std::make_unique<TemporaryHome>();
    video_ = QDir(home_->path()).filePath(QStringLiteral("holiday.mov"));
    QFile file(video_);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Resizing sets the length without writing any content. The file holds no real video; the
    // texts checked below need just its name and its 10485760 bytes.
    QVERIFY(file.resize(qint64(10) * 1024 * 1024));
}

void TestSettingsDialog::cleanup()
{
    home_.reset();
}

void TestSettingsDialog::shows_the_fields()
{
    SettingsDialog dialog(nullptr, QStringLiteral("http://127.0.0.1/up"), QStringLiteral("tok"),
                          QStringLiteral("balanced"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Settings"));
    // The order counts as well as the names: the first entry is the fallback for unknown keys, and
    // another test picks "balanced" by index 3.
    QCOMPARE(combo_items(dialog.preset_combo), (QStringList{QStringLiteral("extreme"), QStringLiteral("ultra_fast"),
                                                            QStringLiteral("fast"), QStringLiteral("balanced")}));
    QVERIFY(!dialog.preset_combo->isEditable());
    QCOMPARE(dialog.url_input->text(), QStringLiteral("http://127.0.0.1/up"));
    QCOMPARE(dialog.token_input->text(), QStringLiteral("tok"));

    // The example address is checked by its parts, so its host may change as long as it remains a
    // full https address with the upload path.
    const QUrl example(dialog.url_input->placeholderText());
    QVERIFY2(example.isValid() && example.scheme() == QLatin1String("https") && !example.host().isEmpty(),
             qPrintable(dialog.url_input->placeholderText()));
    QCOMPARE(example.path(), QStringLiteral("/api/upload"));
    QCOMPARE(dialog.token_input->placeholderText(), QStringLiteral("Optional bearer token"));
    QCOMPARE(dialog.token_input->echoMode(), QLineEdit::Password);
    QCOMPARE(dialog.url_input->echoMode(), QLineEdit::Normal);
}

void TestSettingsDialog::selects_the_current_preset_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("selected");

    for (const char *key : {"extreme", "ultra_fast", "fast", "balanced"})
        QTest::newRow(key) << key << key;
    // A key must match exactly, case included. Anything else falls back to the first entry,
    // "extreme", and so do a display name and an empty key.
    QTest::newRow("unknown key") << "turbo"
                                 << "extreme";
    QTest::newRow("display name, not key") << "Ultra Fast"
                                           << "extreme";
    QTest::newRow("key in upper case") << "FAST"
                                       << "extreme";
    QTest::newRow("empty") << ""
                           << "extreme";
}

void TestSettingsDialog::selects_the_current_preset()
{
    QFETCH(QString, current);
    QFETCH(QString, selected);
    SettingsDialog dialog(nullptr, QString(), QString(), current);
    QCOMPARE(dialog.preset_combo->currentText(), selected);
    // The fallback is also what the dialog returns: "turbo" comes out as "extreme", so the unknown
    // key does not survive a confirmed dialog.
    QCOMPARE(dialog.get_settings().value(QStringLiteral("compression_preset")), selected);
}

void TestSettingsDialog::get_settings_takes_texts_as_they_are()
{
    SettingsDialog dialog(nullptr, QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("fast"));
    // The fields are changed after construction, which shows that get_settings reads the widgets
    // and not the constructor's arguments. The spaces and the tab must come through untrimmed.
    dialog.url_input->setText(QStringLiteral("  https://media.example.org/api/upload\t"));
    dialog.token_input->setText(QStringLiteral(" token with spaces "));
    dialog.preset_combo->setCurrentIndex(3);

    const SettingsRecord expected{
        {QStringLiteral("server_url"), QStringLiteral("  https://media.example.org/api/upload\t")},
        {QStringLiteral("auth_token"), QStringLiteral(" token with spaces ")},
        {QStringLiteral("compression_preset"), QStringLiteral("balanced")}};
    QCOMPARE(dialog.get_settings().entries(), expected.entries());
}

void TestSettingsDialog::address_without_scheme_is_marked_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("marked");
    QTest::newRow("host and path") << "media.example.com/api/upload" << true;
    QTest::newRow("host and port") << "127.0.0.1:8080/up" << true;
    QTest::newRow("other scheme") << "ftp://media.example.com/up" << true;
    QTest::newRow("scheme half typed") << "https:/media.example.com" << true;
    QTest::newRow("https") << "https://media.example.com/api/upload" << false;
    QTest::newRow("http") << "http://127.0.0.1:8080/up" << false;
    // Letter case in the scheme and spaces around the address do not count against it, and an
    // empty field is no mistake either.
    QTest::newRow("upper case scheme") << "HTTPS://media.example.com/up" << false;
    QTest::newRow("surrounding spaces") << "  https://media.example.com/up " << false;
    QTest::newRow("empty") << "" << false;
}

void TestSettingsDialog::address_without_scheme_is_marked()
{
    QFETCH(QString, typed);
    QFETCH(bool, marked);
    // Starting from a good address makes sure the label is hidden at first, so a visible label
    // later comes from the typing.
    SettingsDialog dialog(nullptr, QStringLiteral("https://old.example.net/api/upload"));
    // isVisible() is true only for a widget whose window is shown, so without this the label would
    // look hidden in each row.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *label = dialog.findChild<QLabel *>(QStringLiteral("url_problem_label"));
    QVERIFY(label);
    QVERIFY(!label->isVisible());

    dialog.url_input->clear();
    // Keys arrive one at a time, so even a good address passes through unfinished states such as
    // "htt". The mark has to follow and be right for the final text. In the empty row no key is
    // sent and clear() alone decides.
    QTest::keyClicks(dialog.url_input, typed);
    QCOMPARE(dialog.url_input->text(), typed);
    QCOMPARE(label->isVisible(), marked);
    // The field has a style sheet of its own just while it is marked; going back to a good address
    // must remove it.
    QCOMPARE(dialog.url_input->styleSheet().isEmpty(), !marked);
    if (marked) {
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY2(label->text().contains("https://") && label->text().contains("http://"), qPrintable(label->text()));
    }
    // Marked, never refused: the address is kept as typed.
    QCOMPARE(dialog.get_settings().value(QStringLiteral("server_url")), typed);
}

void TestSettingsDialog::confirming_saves_and_applies_data()
{
    QTest::addColumn<QString>("file_preset"); // in the settings file the window starts from
    QTest::addColumn<QString>("store_token"); // in the credential store before; empty for none
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("choice"); // empty: the list is left as shown
    QTest::addColumn<QString>("shown_preset");
    QTest::addColumn<QString>("stored_preset");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("estimate");

    // The estimates are the file's 10 MB divided by the factor of the level: 10 / 8 = 1.25 here,
    // and 10 / 17 = 0.588, shown as 0.59, for "extreme".
    QTest::newRow("everything changed") << "fast"
                                        << ""
                                        << "https://media.example.org/api/upload"
                                        << "tok-42"
                                        << "balanced"
                                        << "fast"
                                        << "balanced"
                                        << "Balanced"
                                        << "Estimated: ~1.25 MB (8x compression)";
    // Nothing is edited, yet confirming still moves the token from the file to the store and logs
    // the update.
    QTest::newRow("confirmed without changes") << "ultra_fast"
                                               << ""
                                               << "http://old.example.net/api/upload"
                                               << "file-token"
                                               << ""
                                               << "ultra_fast"
                                               << "ultra_fast"
                                               << "Ultra Fast"
                                               << "Estimated: ~0.83 MB (12x compression)";
    // The file says "turbo", the dialog shows "extreme", and confirming writes "extreme" in its
    // place.
    QTest::newRow("unknown key in the file") << "turbo"
                                             << ""
                                             << "http://old.example.net/api/upload"
                                             << "file-token"
                                             << ""
                                             << "extreme"
                                             << "extreme"
                                             << "Extreme"
                                             << "Estimated: ~0.59 MB (17x compression)";
    // The one row with tokens in both places. The dialog must show "store-token", and clearing the
    // field must leave the store with no token at all.
    QTest::newRow("address and token cleared") << "balanced"
                                               << "store-token"
                                               << ""
                                               << ""
                                               << "fast"
                                               << "balanced"
                                               << "fast"
                                               << "Fast"
                                               << "Estimated: ~1.00 MB (10x compression)";
}

void TestSettingsDialog::confirming_saves_and_applies()
{
    QFETCH(QString, file_preset);
    QFETCH(QString, store_token);
    QFETCH(QString, url);
    QFETCH(QString, token);
    QFETCH(QString, choice);
    QFETCH(QString, shown_preset);
    QFETCH(QString, stored_preset);
    QFETCH(QString, display);
    QFETCH(QString, estimate);

    QVERIFY(write_file(home_->settings_path(), old_settings_file(file_preset)));
    // write_token returns an error text, empty on success. File and store are both filled before
    // the window exists, because the window picks up its settings from them.
    QCOMPARE(token_store::write_token(store_token), QString());
    VideoCompressorApp window;
    // The store answers some time after the window is built. Opening the dialog earlier could show
    // "file-token" where "store-token" is expected.
    QTRY_VERIFY(token_read_answered(window));
    window.load_file(video_);
    // Loading the file has already written to the log; the count lets the checks below look at
    // just what confirming added.
    const int log_before = log_messages(window).size();

    ModalWatcher watcher;
    Shown shown;
    // Must be set before open_settings, which does not return until the dialog is closed. The
    // callback runs in the meantime, so capturing the locals by reference is fine.
    watcher.on_dialog = [&](QWidget *modal) {
        auto *dialog = qobject_cast<SettingsDialog *>(modal);
        if (!dialog)
            return;
        ++shown.dialogs;
        // What the dialog showed is noted before the fields are overwritten; the other order would
        // compare the test's own input.
        shown.url = dialog->url_input->text();
        shown.token = dialog->token_input->text();
        shown.preset = dialog->preset_combo->currentText();
        dialog->url_input->setText(url);
        dialog->token_input->setText(token);
        // The list is not editable, so setCurrentText selects the entry with this text. An empty
        // choice leaves the preset the dialog came up with.
        if (!choice.isEmpty())
            dialog->preset_combo->setCurrentText(choice);
        dialog->accept();
    };
    window.open_settings();

    QCOMPARE(shown.dialogs, 1);
    QCOMPARE(shown.url, QStringLiteral("http://old.example.net/api/upload"));
    // A stored token wins over one left in the file.
    QCOMPARE(shown.token, store_token.isEmpty() ? QStringLiteral("file-token") : store_token);
    QCOMPARE(shown.preset, shown_preset);
    // Confirming must raise no message box, not even with an empty address.
    QCOMPARE(watcher.boxes.size(), 0);

    const SettingsRecord expected{{QStringLiteral("server_url"), url},
                                  {QStringLiteral("auth_token"), token},
                                  {QStringLiteral("compression_preset"), stored_preset}};
    // In memory the settings still include the token, while the file compared next must be without
    // it.
    QCOMPARE(window.settings.entries(), expected.entries());

    // The token moves from the file to the credential store, once the store has taken it.
    QTRY_COMPARE(read_file(home_->settings_path()),
                 QStringLiteral("{\n  \"server_url\": \"%1\",\n  \"compression_preset\": \"%2\"\n}")
                     .arg(url, stored_preset)
                     .toUtf8());
    const token_store::ReadResult stored = token_store::read_token();
    QCOMPARE(stored.error, QString());
    // An empty token counts as removed: the store has to report Absent, not Found with an empty
    // text.
    QCOMPARE(stored.outcome, token.isEmpty() ? token_store::ReadResult::Absent : token_store::ReadResult::Found);
    QCOMPARE(stored.token, token);

    QCOMPARE(window.preset_label->text(), QStringLiteral("⚙️ Compression Level: ") + display);
    // The file is announced as loaded again because its estimate depends on the level just
    // changed. Three messages are expected, with the text of the first two compared; value() gives
    // an empty string for a missing entry, where indexing would assert.
    const QStringList added = log_messages(window).mid(log_before);
    QCOMPARE(added.size(), 3);
    QCOMPARE(added.value(0), QStringLiteral("⚙️ Settings updated - Level: ") + display);
    QCOMPARE(added.value(1), QStringLiteral("📁 Loaded: holiday.mov (10.00 MB)"));
    QVERIFY2(window.file_label->text().endsWith(QStringLiteral("Size: 10.00 MB → ") + estimate),
             qPrintable(window.file_label->text()));
    QVERIFY(window.compress_btn->isEnabled());
}

void TestSettingsDialog::cancelling_changes_nothing()
{
    QVERIFY(write_file(home_->settings_path(), old_settings_file(QStringLiteral("fast"))));
    QCOMPARE(token_store::write_token(QStringLiteral("store-token")), QString());
    VideoCompressorApp window;
    window.load_file(video_);
    // Once the store has answered, its token has replaced the file's, and the file's copy is gone.
    QTRY_COMPARE(window.settings.value(QStringLiteral("auth_token")), QStringLiteral("store-token"));
    // The snapshots wait until the store has answered. Taken sooner, they would hold the file's
    // token and the old file, and the late answer would look like a change made by cancelling.
    const SettingsRecord settings_before = window.settings;
    const QByteArray file_before = read_file(home_->settings_path());
    const QString level_before = window.preset_label->text();
    const QString estimate_before = window.file_label->text();
    const QStringList log_before = log_messages(window);

    ModalWatcher watcher;
    int dialogs = 0;
    watcher.on_dialog = [&](QWidget *modal) {
        auto *dialog = qobject_cast<SettingsDialog *>(modal);
        if (!dialog)
            return;
        ++dialogs;
        // All three fields get new values before the rejection, so a change that slips through in
        // any of them shows up below.
        dialog->url_input->setText(QStringLiteral("https://elsewhere.example/api/upload"));
        dialog->token_input->setText(QStringLiteral("new-token"));
        dialog->preset_combo->setCurrentText(QStringLiteral("extreme"));
        dialog->reject();
    };
    window.open_settings();

    QCOMPARE(dialogs, 1);
    QCOMPARE(window.settings.entries(), settings_before.entries());
    QCOMPARE(window.settings.value(QStringLiteral("auth_token")), QStringLiteral("store-token"));
    QCOMPARE(read_file(home_->settings_path()), file_before);
    // The store is read directly as well, since a token written there would not show in the
    // window's settings or in the file.
    QCOMPARE(token_store::read_token().token, QStringLiteral("store-token"));
    QCOMPARE(window.preset_label->text(), level_before);
    QCOMPARE(window.file_label->text(), estimate_before);
    QCOMPARE(log_messages(window), log_before);
}

void TestSettingsDialog::destination_row_data()
{
    QTest::addColumn<QString>("imported"); // a destination's name; empty for none
    QTest::addColumn<bool>("chosen");      // that destination is the current one
    QTest::addColumn<QString>("language"); // empty for the English source texts
    QTest::newRow("your server") << "" << false << "";
    QTest::newRow("your server, German") << "" << false << "de";
    QTest::newRow("your server, another one imported") << "Media host" << false << "";
    QTest::newRow("a destination chosen") << "Media host" << true << "";
    // This name has 166 characters (37 + 120 + 9), well past the 100 at which destination_row
    // expects a shortened text. Its tags also test that markup is shown and not rendered.
    QTest::newRow("a very long name chosen")
        << QString("Media <b>host</b> of the photo club, ") + QString(120, 'x') + " (mirror)" << true << "";
}

void TestSettingsDialog::destination_row()
{
    QFETCH(QString, imported);
    QFETCH(bool, chosen);
    QFETCH(QString, language);
    QTranslator translator;
    if (!language.isEmpty()) {
        // Resources linked in from a static library are not registered by themselves, and without
        // this the load below could fail to find the translation.
        Q_INIT_RESOURCE(vantor_translations);
        QVERIFY(translator.load(":/i18n/vantor_" + language));
        // Installed before the dialog and chooser are built, so they pick up German texts. The
        // translator's destructor takes it out again, which keeps later rows in English.
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    // Declared before the dialog and so destroyed after it: the chooser inside the dialog works
    // with a plain pointer to this catalog.
    const std::unique_ptr<DestinationCatalog> catalog = catalog_with(home_->path(), imported);
    QVERIFY(catalog);
    QCOMPARE(catalog->destinations().size(), imported.isEmpty() ? 0 : 1);
    // catalog_with leaves an imported destination chosen; an empty id switches back to the user's
    // own server.
    if (!chosen)
        catalog->set_current(QString());
    SettingsDialog dialog(nullptr, QStringLiteral("https://old.example.net/api/upload"), QStringLiteral("tok"));
    // The dialog is the parent and deletes the chooser.
    auto *chooser = new DestinationChooser(catalog.get(), &dialog);
    dialog.add_destination_row(chooser);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Lets pending layout work finish, as the widths measured below are not final before that.
    QApplication::processEvents();

    QComboBox *combo = chooser->destination_combo;
    // Looked up with the chooser's own context and source text, so the same line gives the
    // expected name in English and in German.
    const QString full =
        chosen ? imported : QCoreApplication::translate("DestinationChooser", "Your server (address and token below)");
    // The chooser reports the full name even where the combo shows a shortened one.
    QCOMPARE(chooser->current_name(), full);
    // The combo gets the room its text needs; only a name too long for any dialog is cut, and then in the middle.
    QVERIFY2(combo->width() >= combo->sizeHint().width(),
             qPrintable(QString("%1 of %2 px").arg(combo->width()).arg(combo->sizeHint().width())));
    QVERIFY2(combo->width() >= combo->fontMetrics().horizontalAdvance(combo->currentText()),
             qPrintable(combo->currentText()));
    if (full.size() > 100) {
        QVERIFY(combo->currentText() != full);
        // 0x2026 is the ellipsis. With the first five characters, "Media", and the closing
        // "(mirror)" both still there, the cut must lie in between.
        QVERIFY(combo->currentText().contains(QChar(0x2026)));
        QVERIFY(combo->currentText().startsWith(full.left(5)) && combo->currentText().endsWith("(mirror)"));
    } else {
        QCOMPARE(combo->currentText(), full);
    }
    // The whole name is a hover away, as text: markup in a name stays visible.
    QVERIFY2(combo->toolTip().contains(full.toHtmlEscaped()), qPrintable(combo->toolTip()));

    // Another destination's uploads use neither the address nor the token: greyed, and said so.
    QCOMPARE(dialog.url_input->isEnabled(), !chosen);
    QCOMPARE(dialog.token_input->isEnabled(), !chosen);
    QCOMPARE(dialog.destination_note_label->isVisible(), chosen);
    if (chosen) {
        QCOMPARE(dialog.destination_note_label->textFormat(), Qt::PlainText);
        QVERIFY(dialog.destination_note_label->text().contains(imported));
    }
    // Choosing the other entry turns both round.
    if (!imported.isEmpty()) {
        // Entry 0 is the user's server and entry 1 the imported destination. With the choice
        // reversed, the expected states are those above with chosen negated.
        combo->setCurrentIndex(chosen ? 0 : 1);
        QCOMPARE(dialog.url_input->isEnabled(), chosen);
        QCOMPARE(dialog.destination_note_label->isVisible(), !chosen);
    }
    // The fields keep their values for when the server is chosen again.
    QCOMPARE(dialog.get_settings().value("server_url"), QStringLiteral("https://old.example.net/api/upload"));
}

void TestSettingsDialog::address_without_scheme_asks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("custom");    // another destination is chosen: the address is greyed
    QTest::addColumn<QString>("answer"); // the question's button; empty when no question is expected
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("stored");
    QTest::newRow("host and path, yes") << "media.example.com/api/upload" << false << "Use http://" << true
                                        << "http://media.example.com/api/upload";
    QTest::newRow("host and port, spaces, yes")
        << " 127.0.0.1:8080/up " << false << "Use http://" << true << "http://127.0.0.1:8080/up";
    // Going back keeps the dialog open and the text as typed.
    QTest::newRow("host, back to editing")
        << "media.example.com/up" << false << "Edit Address" << false << "media.example.com/up";
    QTest::newRow("https") << "https://media.example.com/up" << false << "" << true << "https://media.example.com/up";
    QTest::newRow("another scheme: marked, not guessed")
        << "ftp://media.example.com/up" << false << "" << true << "ftp://media.example.com/up";
    QTest::newRow("empty") << "" << false << "" << true << "";
    // The same address as in the editing row, but no question, since a chosen destination does not
    // use it.
    QTest::newRow("greyed by a destination") << "media.example.com/up" << true << "" << true << "media.example.com/up";
}

void TestSettingsDialog::address_without_scheme_asks()
{
    QFETCH(QString, typed);
    QFETCH(bool, custom);
    QFETCH(QString, answer);
    QFETCH(bool, accepted);
    QFETCH(QString, stored);
    const std::unique_ptr<DestinationCatalog> catalog =
        catalog_with(home_->path(), custom ? QStringLiteral("Media host") : QString());
    QVERIFY(catalog);
    SettingsDialog dialog(nullptr, typed);
    dialog.add_destination_row(new DestinationChooser(catalog.get(), &dialog));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    ModalWatcher watcher;
    // Set before accept(), because the question is asked and answered inside that call.
    watcher.answer_button = answer;
    dialog.accept();
    QCOMPARE(watcher.boxes.size(), answer.isEmpty() ? 0 : 1);
    if (!answer.isEmpty()) {
        // The question quotes the address without its outer spaces, just as it would be stored.
        QCOMPARE(watcher.boxes[0].text, QString("Use http://%1?").arg(typed.trimmed()));
        QCOMPARE(watcher.boxes[0].format, Qt::PlainText);
    }
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    // A dialog that was never finished also has a result other than Accepted; that it is still
    // visible proves it went back to editing and did not close.
    QCOMPARE(dialog.isVisible(), !accepted);
    QCOMPARE(dialog.get_settings().value("server_url"), stored);
}

// Widgets need a full QApplication, which this main provides.
QTEST_MAIN(TestSettingsDialog)
#include "test_settings_dialog.moc"
