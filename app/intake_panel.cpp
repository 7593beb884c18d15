/*
 * Takes in paths from a drop on the zone or from the file dialog and passes them on through the
 * videos signal. The panel is a plain QObject, so it watches the zone through an event filter,
 * which leads to drag_enter_event() and drop_event(). A drop goes on to open_paths(), which sends
 * custom-uploader files to import_destination() and emits the rest. Paths picked in select_file()
 * are emitted directly. The panel keeps no list of videos: whoever receives the signal decides
 * what becomes of them.
 */
#include "app/intake_panel.h"

#include "app/app_session.h"
#include "app/button_styles.h"
#include "app/job_rows.h"
#include "settings/destination_catalog.h"
#include "settings/destination_question.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {
QFont arial(int point_size, bool bold = false)
{
    QFont font(QStringLiteral("Arial"), point_size);
    font.setBold(bold);
    return font;
}
} // namespace

IntakePanel::IntakePanel(AppSession *session, QWidget *parent, QWidget *window)
    : QObject(parent), session_(session), window_(window)
{
    // The layout has no parent until the caller of title_rows() places it. The labels belong to
    // `parent` from the start.
    title_rows_ = new QVBoxLayout();
    title_rows_->setSpacing(2);
    auto *heading = plain_label(tr("Vantor Video Compressor"), parent);
    heading->setFont(arial(18, true));
    heading->setAlignment(Qt::AlignCenter);
    title_rows_->addWidget(heading);

    auto *subtitle = plain_label(tr("Extreme compression: 10-20x smaller files (quality will be reduced)"), parent);
    subtitle->setFont(arial(10));
    subtitle->setAlignment(Qt::AlignCenter);
    subtitle->setWordWrap(true);
    subtitle->setStyleSheet(QStringLiteral("QLabel { color: #d32f2f; font-weight: bold; }"));
    title_rows_->addWidget(subtitle);

    drop_zone = new QFrame(parent);
    drop_zone->setObjectName(QStringLiteral("drop_zone"));
    drop_zone->setFrameStyle(QFrame::StyledPanel);
    // Without this flag Qt sends the zone no drag or drop events, and the filter installed next
    // would have none to handle.
    drop_zone->setAcceptDrops(true);
    drop_zone->installEventFilter(this);
    // Scoped to the zone by name: a plain QFrame selector also matches the QLabel inside it.
    drop_zone->setStyleSheet(QStringLiteral("QFrame#drop_zone { border: 2px dashed #FF5722; border-radius: 10px; "
                                            "background-color: #fff3e0; min-height: 120px; } "
                                            "QFrame#drop_zone:hover { background-color: #ffe0b2; "
                                            "border-color: #E64A19; }"));
    auto *drop_layout = new QVBoxLayout(drop_zone);
    auto *drop_label = plain_label(tr("📹 Drag & Drop Video Here\nor"), drop_zone);
    drop_label->setFont(arial(12));
    drop_label->setAlignment(Qt::AlignCenter);
    drop_layout->addWidget(drop_label);
    select_btn = new QPushButton(tr("Select Video File"), drop_zone);
    select_btn->setObjectName(QStringLiteral("select_btn"));
    // The plain QPushButton rule also matches a disabled button, so the rule for that state is
    // appended to set it apart.
    select_btn->setStyleSheet(
        QStringLiteral("QPushButton { padding: 10px 20px; font-size: 12px; background-color: #FF5722; color: white; "
                       "border: none; border-radius: 5px; } QPushButton:hover { background-color: #E64A19; }") +
        disabled_button_rule());
    drop_layout->addWidget(select_btn, 0, Qt::AlignCenter);
}

// The event type decides the cast, so each cast must stay under its own check. Returning true ends
// the handling here; other events go on to the frame, which still does its own painting and hover
// effect.
bool IntakePanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == drop_zone) {
        if (event->type() == QEvent::DragEnter) {
            drag_enter_event(static_cast<QDragEnterEvent *>(event));
            return true;
        }
        if (event->type() == QEvent::Drop) {
            drop_event(static_cast<QDropEvent *>(event));
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// Qt delivers a drop only if the drag was accepted on entry, so this decides what can reach
// drop_event(). Any URL counts at this point, local or not.
void IntakePanel::drag_enter_event(QDragEnterEvent *event)
{
    if (event->mimeData() && event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void IntakePanel::drop_event(QDropEvent *event)
{
    if (!event->mimeData())
        return;
    QStringList paths;
    const QList<QUrl> urls = event->mimeData()->urls();
    for (const QUrl &url : urls)
        paths.append(url.toLocalFile()); // empty for a URL that is not a local file
    // The drop is accepted whatever the paths turn out to be; sorting them is left to
    // open_paths().
    event->acceptProposedAction();
    open_paths(paths);
}

// Dropping clip.mp4, a web link and my.sxcu gives three paths, the second one empty. The third is
// imported, and videos carries clip.mp4 and the empty string, in that order, so receivers must
// cope with empty paths. A folder named x.sxcu is not a regular file and goes to the videos as
// well.
void IntakePanel::open_paths(const QStringList &paths)
{
    // Custom-uploader files become destinations; everything else is taken in as videos.
    // Only a regular file is read as one: a pipe or a device could block for good.
    QStringList videos_in;
    for (const QString &path : paths) {
        if (path.endsWith(QLatin1String(".sxcu"), Qt::CaseInsensitive) && QFileInfo(path).isFile())
            import_destination(path);
        else
            videos_in.append(path);
    }
    // Emitted after the loop, so a destination from the same drop is already in the catalog when
    // the videos arrive. The list is empty when every path was a custom-uploader file.
    Q_EMIT videos(videos_in);
}

void IntakePanel::select_file(const QString &last_input)
{
    // Cameras write the newer kinds in capitals, and some file dialogs match case.
    static const QString patterns =
        QStringLiteral("*.mp4 *.avi *.mov *.mkv *.flv *.wmv *.webm *.m4v *.mts *.m2ts *.3gp *.ts *.mpg "
                       "*.mpeg *.mxf *.MTS *.M2TS *.3GP *.TS *.MPG *.MPEG *.MXF");
    // The patterns are filled in through %1, which keeps them out of the translated text.
    const QString filter =
        tr("Video Files (%1)").arg(patterns) + QStringLiteral(";;") + tr("All Files (%1)").arg(QStringLiteral("*.*"));
    const QString last_folder = last_input.isEmpty() ? QString() : QFileInfo(last_input).absolutePath();
    // For a last input of /media/trip/clip.mp4 the dialog starts in /media/trip. If that folder is
    // gone, or there was no last input, it starts in the home folder.
    const QString start = !last_folder.isEmpty() && QFileInfo(last_folder).isDir() ? last_folder : QDir::homePath();
    const QStringList paths = QFileDialog::getOpenFileNames(window_, tr("Select Video File"), start, filter);
    // A cancelled dialog returns no paths, so receivers get an empty list. Chosen files skip
    // open_paths() and count as videos whatever their suffix.
    Q_EMIT videos(paths);
}

// The result tells only whether the file was added; the answer to the question about making it
// current does not change it. open_paths() ignores the result, so one refused file does not stop
// the others, and the log line is where the user learns of it.
bool IntakePanel::import_destination(const QString &path)
{
    QString problem;
    DestinationCatalog *destinations = session_->destinations();
    const std::optional<QString> id = destinations->import_file(path, &problem);
    if (!id) {
        Q_EMIT log_line(tr("⚠️ Destination not added (%1): %2").arg(QFileInfo(path).fileName(), problem));
        return false;
    }
    Q_EMIT log_line(tr("🔌 Destination added: %1").arg(destinations->find(*id)->name));
    ask_to_make_current(window_, destinations, *id);
    return true;
}
