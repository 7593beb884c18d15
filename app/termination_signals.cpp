#include "app/termination_signals.h"

#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {
int pipe_fds[2] = {-1, -1};
const int watched[] = {SIGTERM, SIGINT, SIGHUP};

// Nothing but write(2) here: the handler may interrupt any code.
void on_signal(int signal_number)
{
    const unsigned char byte = static_cast<unsigned char>(signal_number);
    const int saved_errno = errno;
    [[maybe_unused]] const ssize_t written = ::write(pipe_fds[1], &byte, 1);
    errno = saved_errno;
}
} // namespace
#endif

TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent)
{
#ifdef Q_OS_UNIX
    if (::pipe(pipe_fds) != 0)
        return;
    for (const int fd : pipe_fds) {
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    notifier_ = new QSocketNotifier(pipe_fds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::_read_pipe);
    struct sigaction action {
    };
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal_number : watched)
        ::sigaction(signal_number, &action, nullptr);
#endif
}

TerminationSignals::~TerminationSignals()
{
#ifdef Q_OS_UNIX
    if (!notifier_)
        return;
    for (const int signal_number : watched)
        ::signal(signal_number, SIG_DFL);
    delete notifier_;
    ::close(pipe_fds[0]);
    ::close(pipe_fds[1]);
    pipe_fds[0] = pipe_fds[1] = -1;
#endif
}

void TerminationSignals::_read_pipe()
{
#ifdef Q_OS_UNIX
    unsigned char byte = 0;
    while (::read(pipe_fds[0], &byte, 1) == 1)
        Q_EMIT received(byte);
#endif
}
