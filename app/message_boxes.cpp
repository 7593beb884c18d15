#include "app/message_boxes.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>

namespace {
// A box is as wide as its text, and the window manager cuts a longer title short
// ("Compression Err..."): keep room for the title beside the title bar's buttons.
void make_room_for_title(QMessageBox &box)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    QFont title_font = box.font();
    title_font.setBold(true);
    const int width = QFontMetrics(title_font).horizontalAdvance(box.windowTitle()) + 160;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

// Without a window manager (a kiosk session, Xvfb) nothing keeps a box above its window: a
// window raised over it hides the box, which still blocks every click, so the window seems
// dead. The window is exposed when that happens, and the box is raised back above it.
class KeepAbove : public QObject
{
public:
    KeepAbove(QWidget *box, QWidget *parent) : box_(box)
    {
        if (parent && parent->window()->windowHandle()) {
            watched_ = parent->window()->windowHandle();
            watched_->installEventFilter(this);
        }
    }
    ~KeepAbove() override
    {
        if (watched_)
            watched_->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && box_->isVisible())
            box_->raise();
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *box_;
    QPointer<QWindow> watched_;
};

void set_informative(QMessageBox &box, const QString &text)
{
    if (text.isEmpty())
        return;
    box.setInformativeText(text);
    // QMessageBox leaves its informative label to guess the format, with links enabled.
    if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        label->setTextFormat(Qt::PlainText);
    else
        box.setInformativeText(Qt::convertFromPlainText(text));
}
} // namespace

QString show_message_box(QWidget *parent, const BoxContent &content)
{
    QMessageBox box(content.icon, content.title, QString(), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setText(content.text);
    set_informative(box, content.informative);
    box.setDefaultButton(QMessageBox::Ok);
    for (const QString &action : content.actions) {
        QPushButton *button = box.addButton(action, QMessageBox::ActionRole);
        if (action == content.default_action)
            box.setDefaultButton(button);
    }
    // With an action beside it QMessageBox finds no escape button of its own, and Esc did nothing.
    box.setEscapeButton(QMessageBox::Ok);
    make_room_for_title(box);
    const KeepAbove keep_above(&box, parent);
    box.exec();
    QAbstractButton *clicked = box.clickedButton();
    if (!clicked || clicked == box.button(QMessageBox::Ok))
        return QString();
    return content.actions.contains(clicked->text()) ? clicked->text() : QString();
}

void show_message_box(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    BoxContent content;
    content.icon = icon;
    content.title = title;
    content.text = text;
    show_message_box(parent, content);
}

void post_message_box(QWidget *parent, const BoxContent &content, const std::function<void(const QString &)> &on_action)
{
    QTimer::singleShot(0, parent, [parent, content, on_action] {
        const QString action = show_message_box(parent, content);
        if (!action.isEmpty() && on_action)
            on_action(action);
    });
}

void post_message_box(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    BoxContent content;
    content.icon = icon;
    content.title = title;
    content.text = text;
    post_message_box(parent, content);
}

bool ask_question(QWidget *parent, const QString &title, const QString &text, const QString &yes_text,
                  const QString &no_text, bool yes_default)
{
    QMessageBox box(QMessageBox::Question, title, QString(), QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    QPushButton *yes = box.addButton(yes_text, QMessageBox::AcceptRole);
    QPushButton *no = box.addButton(no_text, QMessageBox::RejectRole);
    box.setDefaultButton(yes_default ? yes : no);
    box.setEscapeButton(no);
    make_room_for_title(box);
    const KeepAbove keep_above(&box, parent);
    box.exec();
    return box.clickedButton() == yes;
}

QString open_settings_action()
{
    return QCoreApplication::translate("MessageBoxes", "Open Settings");
}

bool show_no_server_url_box(QWidget *parent)
{
    BoxContent content;
    content.icon = QMessageBox::Warning;
    content.title = QCoreApplication::translate("MessageBoxes", "No Server URL");
    content.text =
        QCoreApplication::translate("MessageBoxes", "Please configure the server URL in Settings before uploading.");
    content.actions = QStringList{open_settings_action()};
    content.default_action = open_settings_action();
    return show_message_box(parent, content) == open_settings_action();
}
