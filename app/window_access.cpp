#include "app/window_access.h"

#include "app/video_compressor_app.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTextEdit>

#include <memory>

namespace {
struct Naming {
    const char *object_name;
    const char *name;
    const char *description;
};

// The buttons' own texts carry emoji, which screen readers spell out or skip; these say the action.
const Naming namings[] = {
    {"drop_zone", QT_TRANSLATE_NOOP("WindowAccess", "Drop zone for a video file"),
     QT_TRANSLATE_NOOP("WindowAccess", "Drop a video file here, or use Select Video File")},
    {"select_btn", QT_TRANSLATE_NOOP("WindowAccess", "Select Video File"),
     QT_TRANSLATE_NOOP("WindowAccess", "Opens a file dialog (Ctrl+O)")},
    {"file_label", QT_TRANSLATE_NOOP("WindowAccess", "Selected file"), nullptr},
    {"preset_label", QT_TRANSLATE_NOOP("WindowAccess", "Compression level"), nullptr},
    {"fit_under_check", QT_TRANSLATE_NOOP("WindowAccess", "Fit under a size"), nullptr},
    {"fit_under_spin", QT_TRANSLATE_NOOP("WindowAccess", "Size limit in MB"), nullptr},
    {"fit_preset_combo", QT_TRANSLATE_NOOP("WindowAccess", "Size limit presets"), nullptr},
    {"keep_check", QT_TRANSLATE_NOOP("WindowAccess", "Keep only a part"), nullptr},
    {"keep_from_edit", QT_TRANSLATE_NOOP("WindowAccess", "Start of the part to keep"), nullptr},
    {"keep_to_edit", QT_TRANSLATE_NOOP("WindowAccess", "End of the part to keep"), nullptr},
    {"compress_progress", QT_TRANSLATE_NOOP("WindowAccess", "Compression progress"), nullptr},
    {"compress_cancel_btn", QT_TRANSLATE_NOOP("WindowAccess", "Cancel compression"),
     QT_TRANSLATE_NOOP("WindowAccess", "Stops the running compression (Esc)")},
    {"compress_status", QT_TRANSLATE_NOOP("WindowAccess", "Compression status"), nullptr},
    {"upload_progress", QT_TRANSLATE_NOOP("WindowAccess", "Upload progress"), nullptr},
    {"upload_cancel_btn", QT_TRANSLATE_NOOP("WindowAccess", "Cancel upload"),
     QT_TRANSLATE_NOOP("WindowAccess", "Stops the running upload (Esc)")},
    {"upload_status", QT_TRANSLATE_NOOP("WindowAccess", "Upload status"), nullptr},
    {"compress_btn", QT_TRANSLATE_NOOP("WindowAccess", "Compress"),
     QT_TRANSLATE_NOOP("WindowAccess", "Compresses the selected video (Ctrl+Return)")},
    {"preview_btn", QT_TRANSLATE_NOOP("WindowAccess", "Preview"),
     QT_TRANSLATE_NOOP("WindowAccess", "Encodes a few seconds and shows them beside the original")},
    {"upload_btn", QT_TRANSLATE_NOOP("WindowAccess", "Upload to server"),
     QT_TRANSLATE_NOOP("WindowAccess", "Sends the compressed video to the server set in Settings (Ctrl+U)")},
    {"settings_btn", QT_TRANSLATE_NOOP("WindowAccess", "Settings"),
     QT_TRANSLATE_NOOP("WindowAccess", "Compression level, server address and token (Ctrl+,)")},
    {"history_btn", QT_TRANSLATE_NOOP("WindowAccess", "Upload history"), nullptr},
    {"auto_upload_check", QT_TRANSLATE_NOOP("WindowAccess", "Upload each result"), nullptr},
    {"queue_view", QT_TRANSLATE_NOOP("WindowAccess", "Queue of videos"), nullptr},
    {"log_text", QT_TRANSLATE_NOOP("WindowAccess", "Activity log"),
     QT_TRANSLATE_NOOP("WindowAccess", "What the compressor and the upload have done, newest line last")},
};
} // namespace

WindowAccess::WindowAccess(VideoCompressorApp *window) : QObject(window), window_(window)
{
    _name_controls();
    _order_tabs();
    _add_shortcuts();
    _watch_progress(window_->compress_progress);
    _watch_progress(window_->upload_progress);
}

void WindowAccess::announce(QWidget *widget)
{
    if (!widget || !QAccessible::isActive())
        return;
    QAccessibleEvent event(widget, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

void WindowAccess::_name_controls()
{
    for (const Naming &naming : namings) {
        auto *widget = window_->findChild<QWidget *>(QLatin1String(naming.object_name));
        if (!widget)
            continue;
        widget->setAccessibleName(tr(naming.name));
        if (naming.description)
            widget->setAccessibleDescription(tr(naming.description));
    }
}

void WindowAccess::_order_tabs()
{
    // Top to bottom as the window shows them; widgets a build lacks are left out.
    QWidget *previous = nullptr;
    for (const Naming &naming : namings) {
        auto *widget = window_->findChild<QWidget *>(QLatin1String(naming.object_name));
        if (!widget || widget->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void WindowAccess::_add_shortcuts()
{
    // A click, so a shortcut does just what its button does, and nothing while it is disabled.
    const auto click_on = [this](const QKeySequence &keys, QAbstractButton *button) {
        auto *shortcut = new QShortcut(keys, window_);
        connect(shortcut, &QShortcut::activated, button, [button] {
            if (button->isEnabled() && button->isVisible())
                button->click();
        });
    };
    click_on(QKeySequence(QStringLiteral("Ctrl+Return")), window_->compress_btn);
    click_on(QKeySequence(QStringLiteral("Ctrl+Enter")), window_->compress_btn);
    click_on(QKeySequence(QStringLiteral("Ctrl+U")), window_->upload_btn);
    click_on(QKeySequence(QStringLiteral("Ctrl+,")), window_->settings_btn);
}

void WindowAccess::_watch_progress(QProgressBar *bar)
{
    // Every quarter is announced once per job; a bar that starts again at 0 starts over.
    auto last = std::make_shared<int>(-1);
    connect(bar, &QProgressBar::valueChanged, this, [bar, last](int value) {
        const int quarter = value / 25;
        if (value <= 0)
            *last = 0;
        else if (quarter > *last) {
            *last = quarter;
            announce(bar);
        }
    });
}
