#pragma once

#include <QStringList>

class VideoCompressorApp;

// The window's log, one entry a line, each without its "[HH:MM:SS] " stamp.
QStringList log_messages(const VideoCompressorApp &window);
