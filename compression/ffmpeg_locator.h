#pragma once

#include <QString>

// The FFmpeg program to run: "./ffmpeg" ("./ffmpeg.exe" on Windows) when an entry
// named ffmpeg or ffmpeg.exe is in the working directory, else "ffmpeg" when
// `ffmpeg -version` on the search path exits with 0, else an empty string.
QString find_ffmpeg();
