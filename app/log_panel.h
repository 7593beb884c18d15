#pragma once

#include <QObject>
#include <QString>

class QHBoxLayout;
class QTextEdit;
class QWidget;

// The activity log: its caption row and the read-only text, newest line last.
class LogPanel : public QObject
{
    Q_OBJECT
public:
    explicit LogPanel(QWidget *parent);

    // The caption row, where the window adds the buttons that sit above the log.
    QHBoxLayout *caption_row() const { return caption_row_; }
    QTextEdit *log_text = nullptr;
    // Keeps room for a few lines of log however small the window; called once the window's
    // style sheets apply, as they set its font.
    void keep_least_lines();

public Q_SLOTS:
    // One line with the time, as plain text; outcomes and problems are announced.
    void log(const QString &message);

private:
    QHBoxLayout *caption_row_ = nullptr;
};
