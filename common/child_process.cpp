#include "common/child_process.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

void start_child_process(QProcess &process, const QString &program, const QStringList &arguments)
{
#ifdef Q_OS_WIN
    // Added to Qt's own flags: clearing STARTF_USESTDHANDLES would cut the pipes.
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments *args) {
        args->flags |= CREATE_NO_WINDOW;
        args->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        args->startupInfo->wShowWindow = SW_HIDE;
    });
#endif
    process.start(program, arguments);
}
