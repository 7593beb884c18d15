#pragma once

#include "compression/source_info.h"

#include <QString>

#include <atomic>

// Asks ffprobe about `input_path`: one call, and a second that reads the last packets
// only when neither the container nor a stream states a duration (browser and
// streamed recordings). Both together get `timeout_ms`; a probe that takes longer,
// fails to start or sees `cancelled` set is killed, and the duration stays 0.
// Runs on the calling thread and waits there.
SourceInfo probe_source(const QString &ffprobe_path, const QString &input_path, int timeout_ms,
                        const std::atomic<bool> &cancelled);
