#include "common/child_process.h"

#include <QCoreApplication>

#ifdef Q_OS_WIN
#include <windows.h>
#endif
#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN
namespace {
// One job for the app's life. When the last handle to it closes, which the system
// does when the app ends, every process in it is killed.
HANDLE kill_on_close_job()
{
    static const HANDLE job = [] {
        HANDLE handle = CreateJobObjectW(nullptr, nullptr);
        if (!handle)
            return HANDLE(nullptr);
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        if (!SetInformationJobObject(handle, JobObjectExtendedLimitInformation, &limits, sizeof(limits))) {
            CloseHandle(handle);
            return HANDLE(nullptr);
        }
        return handle;
    }();
    return job;
}

void join_kill_on_close_job(qint64 pid)
{
    const HANDLE job = kill_on_close_job();
    if (!job)
        return;
    const HANDLE process = OpenProcess(PROCESS_SET_QUOTA | PROCESS_TERMINATE, FALSE, static_cast<DWORD>(pid));
    if (!process)
        return;
    AssignProcessToJobObject(job, process);
    CloseHandle(process);
}
} // namespace
#endif

ChildProcess::ChildProcess(QObject *parent) : QProcess(parent)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // Qt 6 replaced the virtual setupChildProcess() with this hook.
    setChildProcessModifier([this] { _prepare_child(); });
#endif
#ifdef Q_OS_WIN
    // Added to Qt's own flags: clearing STARTF_USESTDHANDLES would cut the pipes.
    setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments *args) {
        args->flags |= CREATE_NO_WINDOW;
        args->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        args->startupInfo->wShowWindow = SW_HIDE;
    });
    connect(
        this, &QProcess::started, this, [this] { join_kill_on_close_job(processId()); }, Qt::DirectConnection);
#endif
}

void ChildProcess::start_child(const QString &program, const QStringList &arguments)
{
    parent_pid_ = QCoreApplication::applicationPid();
    start(program, arguments);
}

void ChildProcess::kill_and_reap()
{
    if (state() == QProcess::NotRunning)
        return;
    kill();
    waitForFinished(-1);
}

bool ChildProcess::finish_within(int timeout_ms)
{
    if (!waitForStarted(timeout_ms))
        return false;
    // waitForFinished() is false also for a child that ended before the call.
    if (!waitForFinished(timeout_ms) && state() != QProcess::NotRunning) {
        kill_and_reap();
        return false;
    }
    return true;
}

void ChildProcess::_prepare_child() const
{
#ifdef Q_OS_LINUX
    // Runs in the child between fork and exec: only async-signal-safe calls here.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The parent may have died before the line above took effect.
    if (static_cast<qint64>(::getppid()) != parent_pid_)
        ::_exit(127);
#endif
}
