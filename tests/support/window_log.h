#pragma once

#include <QStringList>

class VideoCompressorApp;

// The window's log, one entry a line, each without its "[HH:MM:SS] " stamp.
QStringList log_messages(const VideoCompressorApp &window);

// True once the credential store has answered the window's read of the token, so a
// test can start from a window that knows what the store holds.
bool token_read_answered(const VideoCompressorApp &window);
