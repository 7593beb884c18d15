#pragma once

#include "settings/settings_record.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class DestinationCatalog;
class TokenLoader;
class UploadWorker;

// What every front end shares, with no widget of its own: the settings, the token the
// credential store holds for them, and the upload destinations. The window creates one
// and passes it to the job runner; a front end without a display can do the same.
class AppSession : public QObject
{
    Q_OBJECT
public:
    // Reads the settings file and starts asking the store for the token; its answer
    // comes through the event loop.
    explicit AppSession(QObject *parent = nullptr);

    SettingsRecord settings;
    // Files of ours found unreadable and set aside while starting, each in a sentence:
    // for the front end to say once it can.
    QStringList load_problems;

    TokenLoader *token_loader() const { return token_loader_; }
    DestinationCatalog *destinations() const { return destinations_; }
    // The compression level the settings name.
    QString preset_key() const;

    // Where uploads go: the current destination, else the server address with the token.
    bool upload_target_set() const;
    // Where uploads go, in a few words: the destination's name and host, or the server's
    // host (and port); empty when nothing is set.
    QString upload_target_name() const;
    // The worker that sends `file` there, not started. `done` gets it, or none and why
    // not; it runs from the event loop when a destination's credentials must come first.
    using UploadReady = std::function<void(UploadWorker *worker, const QString &problem)>;
    void make_upload_worker(const QString &file, const UploadReady &done);
    // Adds a finished upload to the history; a failure is logged.
    void record_upload(const UploadWorker &worker);

    enum class TokenSave {
        IfKnown,   // store the token, unless the store has not said yet what it holds
        Changed,   // the user has just set it
        Unchanged, // leave the store's entry as it is
    };
    // Writes the file now; the store answers later, and only a failure is logged. Never
    // writes a token that is not known, which would replace or remove the stored one.
    void save_settings(TokenSave token = TokenSave::IfKnown);

Q_SIGNALS:
    // A line for the activity log.
    void log_line(const QString &message);

private:
    TokenLoader *token_loader_ = nullptr;
    DestinationCatalog *destinations_ = nullptr;
};
