#include "app/log_panel.h"

#include "app/job_rows.h"
#include "app/window_access.h"
#include "common/one_line.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTime>
#include <QtMath>

LogPanel::LogPanel(QWidget *parent) : QObject(parent)
{
    caption_row_ = new QHBoxLayout();
    caption_row_->setSpacing(10);
    auto *caption = plain_label(tr("Activity Log:"), parent);
    QFont font(QStringLiteral("Arial"), 10);
    font.setBold(true);
    caption->setFont(font);
    caption_row_->addWidget(caption, 1, Qt::AlignBottom);
    log_text = new QTextEdit(parent);
    log_text->setObjectName(QStringLiteral("log_text"));
    log_text->setReadOnly(true);
    log_text->setAcceptRichText(false);
    // The style sheet's padding is margin enough: four lines then fit the smallest window.
    log_text->document()->setDocumentMargin(0);
    log_text->setStyleSheet(QStringLiteral("QTextEdit { background-color: #263238; color: #FFD54F; font-family: "
                                           "'Courier New'; font-size: 10px; padding: 5px; }"));
}

void LogPanel::keep_least_lines()
{
    constexpr int least_lines = 4;
    // Measured on sample lines: an emoji comes from another font, with a taller line.
    QTextDocument sample;
    sample.setDefaultFont(log_text->font());
    sample.setDocumentMargin(log_text->document()->documentMargin());
    QStringList lines;
    for (int i = 0; i < least_lines; ++i)
        lines.append(QStringLiteral("[00:00:00] ✅ ⚠️ 📁 Wg"));
    sample.setPlainText(lines.join(QLatin1Char('\n')));
    const int text = qCeil(sample.size().height());
    // The frame and the style sheet's padding around the text.
    const QMargins margins = log_text->contentsMargins();
    log_text->setMinimumHeight(text + margins.top() + margins.bottom());
}

void LogPanel::log(const QString &message)
{
    // Through a cursor, so the text is never taken for HTML.
    QTextCursor cursor(log_text->document());
    cursor.movePosition(QTextCursor::End);
    if (!log_text->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(
        QStringLiteral("[%1] %2").arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), one_line(message)));
    log_text->verticalScrollBar()->setValue(log_text->verticalScrollBar()->maximum());
    // Outcomes and problems are spoken; the other lines can be read in the log.
    if (message.startsWith(QStringLiteral("✅")) || message.startsWith(QStringLiteral("❌")) ||
        message.startsWith(QStringLiteral("⚠️")))
        WindowAccess::announce(log_text);
}
