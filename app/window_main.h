#pragma once

// The windowed program: hands its paths to a running window when one owns the queue,
// otherwise opens the window and runs until it closes. Returns the exit status.
int run_window(int argc, char *argv[]);
