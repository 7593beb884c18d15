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

// ffprobe's compact listing ("packet|size=..|flags=K_") of the first video stream of
// `input_path`: `entries` as -show_entries takes them ("stream=width:packet=size,flags"), over
// `intervals` as -read_intervals takes them, or the whole file when that is empty. Packets are
// read, not decoded. Empty when ffprobe failed or `cancelled` was set (it is killed then).
QByteArray list_packets(const QString &ffprobe_path, const QString &input_path, const QString &entries,
                        const QString &intervals, const std::atomic<bool> &cancelled);
