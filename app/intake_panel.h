#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class AppSession;
class QDragEnterEvent;
class QDropEvent;
class QEvent;
class QFrame;
class QPushButton;
class QVBoxLayout;
class QWidget;

// Where videos come in: the title, the drop zone with its Select button, and the file
// dialog. Custom-uploader files become destinations of the session; the rest are handed
// on as videos.
class IntakePanel : public QObject
{
    Q_OBJECT
public:
    // The widgets go into `parent`; boxes and dialogs open over `window`.
    IntakePanel(AppSession *session, QWidget *parent, QWidget *window);

    // The heading and subtitle, for the window's layout.
    QVBoxLayout *title_rows() const { return title_rows_; }
    QFrame *drop_zone = nullptr;
    QPushButton *select_btn = nullptr;

    void drag_enter_event(QDragEnterEvent *event);
    void drop_event(QDropEvent *event);
    // Takes paths in as a drop does: custom-uploader files become destinations, the rest videos.
    void open_paths(const QStringList &paths);
    // The file dialog, opened in the folder of `last_input` when there is one.
    void select_file(const QString &last_input);
    // Adds the custom-uploader file at `path` as a destination and makes it current;
    // false when it was refused (the log says why).
    bool import_destination(const QString &path);

Q_SIGNALS:
    // Paths to take in as videos.
    void videos(const QStringList &paths);
    // A line for the activity log.
    void log_line(const QString &message);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AppSession *session_;
    QWidget *window_;
    QVBoxLayout *title_rows_ = nullptr;
};
