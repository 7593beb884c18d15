#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Starts `program` with `arguments` as a list (never through a shell). On Windows
// the child gets no console window. Call waitForStarted() afterwards as usual.
void start_child_process(QProcess &process, const QString &program, const QStringList &arguments);
