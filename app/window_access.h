#pragma once

#include <QObject>

class QProgressBar;
class QWidget;
class VideoCompressorApp;

// What keyboard and screen-reader users need of the main window: names and
// descriptions for its controls, the tab order from top to bottom, the shortcuts that
// the buttons do not carry, and announcements of progress milestones and outcomes.
class WindowAccess : public QObject
{
    Q_OBJECT
public:
    explicit WindowAccess(VideoCompressorApp *window);

    // Tells assistive technology about a result or a problem shown in `widget`.
    static void announce(QWidget *widget);

private:
    void _name_controls();
    void _order_tabs();
    void _add_shortcuts();
    void _watch_progress(QProgressBar *bar);

    VideoCompressorApp *window_;
};
