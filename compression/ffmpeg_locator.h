#pragma once

#include <QString>

// The FFmpeg program to run, looked for in this order:
//  1. the working directory: "./ffmpeg" ("./ffmpeg.exe" on Windows), when that is a
//     regular file the user may execute;
//  2. the application's own directory: the same name there, as an absolute path;
//  3. the search path: "ffmpeg", when `ffmpeg -version` exits with 0.
// An empty string when none of them has it.
QString find_ffmpeg();

// The same with `app_dir` as the application's directory.
QString find_ffmpeg(const QString &app_dir);
