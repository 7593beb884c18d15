#include "app/command_line_main.h"
#include "app/headless_options.h"
#include "app/window_main.h"

#include <QString>
#include <QStringList>

#include <curl/curl.h>

int main(int argc, char *argv[])
{
    curl_global_init(CURL_GLOBAL_DEFAULT); // before any thread exists
    // Decided before any application object, and before the lock: the command line's forms
    // need no display, and a --help must not take the queue from a running window.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (wants_command_line(arguments))
        return run_command_line(argc, argv);
    return run_window(argc, argv);
}
