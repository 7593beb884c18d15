#pragma once

#include "common/worker_signals.h"
#include "compression/fit_command.h"
#include "compression/fit_planner.h"
#include "compression/presets.h"
#include "compression/source_info.h"

#include <QString>
#include <QThread>

#include <atomic>
#include <functional>
#include <optional>

// One encode on a thread of its own: probes the source with ffprobe, runs FFmpeg
// with the preset's command line and turns its output into progress. Every run
// ends with exactly one finished(output_path) or error(message) on `signals`.
// FFmpeg writes to a hidden name beside output_path, which takes the final name
// only when FFmpeg has succeeded; on every other end it is removed.
class CompressionWorker : public QThread
{
    Q_OBJECT
public:
    CompressionWorker(const QString &input_path, const QString &output_path, const QString &compression_preset,
                      const QString &ffmpeg_path = QStringLiteral("ffmpeg"), QObject *parent = nullptr);

    // Safe from any thread; FFmpeg is killed within a poll interval.
    void cancel();
    // The error a cancelled run ends with, in the language in use: what the window
    // compares an error with to tell a cancel from a failure.
    static QString cancelled_text();

    const QString input_path;
    const QString output_path;
    const QString compression_preset;
    const QString ffmpeg_path;
    WorkerSignals signals;
    std::atomic<bool> is_cancelled{false};
    // Time limit of the ffprobe calls; after it the duration counts as not determined.
    int probe_timeout_ms = 30 * 1000;
    // When set before start: what a probe of input_path just found (with a duration), so
    // the run starts FFmpeg without probing again.
    std::optional<SourceInfo> known_source;
    // When FFmpeg failed: up to five of its messages (no progress lines), each cut at 300
    // characters, those that say why first, then the last ones. Written before the error
    // signal; read it after that arrived.
    QStringList ffmpeg_messages;

    // When above 0: the result must come out under this many MB (1 MB = 1,000,000 bytes).
    // Set before start. The encode is then planned for the limit and made in two passes,
    // measured, and retried once at a lower rate if it came out over; a result over the
    // limit never takes output_path.
    double fit_under_mb = 0.0;
    // When set before start: only this part of the source is encoded, with or without a limit.
    // A range outside the video or an empty one ends the run with an error before FFmpeg starts.
    FitTrim trim;
    // What the run planned and did, for whoever reads it after the outcome arrived.
    FitPlan fit_plan;
    bool fit_retried = false;
    // Pass 2 ran again at a higher rate to fill the limit; the rate it ran at, in bit/s.
    int fit_redo_bitrate = 0;
    // When a fit was refused: the longest part from the start that fits, in whole seconds (0: none).
    int fit_longest_seconds = 0;
    // When set before start: the record of which input made each output (see
    // output_record.h), which learns of this encode as it begins and ends.
    QString output_record_path;

protected:
    void run() override;

private:
    double _get_video_duration();
    static double _time_to_seconds(const QString &time_str);
    // Which part of the whole job one FFmpeg run is: its seconds of video count `weight`
    // each, after `start` seconds' worth of the earlier runs.
    struct RunSpan {
        double start = 0.0;
        double weight = 1.0;
        QString status;    // "{status} {percent}%"
        bool hold = false; // the bar stays where it is (a run nobody planned for)
    };
    // Where one encode writes and how it reads the source, set up once for either kind.
    struct Encode {
        QString output;                // the hidden temporary output
        QString work_dir;              // a private folder that goes with the run: pass log, tone-mapping table
        DynamicRange range;            // how the source's picture is read
        QString tone_map_lut;          // the table for an HDR source; empty for SDR, or to tone-map in float
        QString analysis_luma_curve;   // an HDR source's tone curve for a first pass
        std::function<void()> started; // for _run_ffmpeg(): takes the output's lock
    };
    DynamicRange _dynamic_range() const;
    // Plans (and refuses) a fit, sets up the temporary output and its folder, runs the encode
    // and gives its result the output name.
    void _encode_any(double duration);
    QString _write_tone_map_lut(const QString &folder) const;
    // Each runs FFmpeg into encode.output; true when it holds a result to deliver, else the error is out.
    bool _encode(double duration, const Encode &encode);
    bool _encode_fit(double duration, const Encode &encode);
    FitSource _fit_source(double duration) const;
    // Runs one FFmpeg command to its end, calling `started` once it runs. False when it failed
    // or was cancelled: the error is out then.
    bool _run_ffmpeg(const QStringList &command, double duration, const RunSpan &span,
                     const std::function<void()> &started, bool failure_is_error = true);
    // After a result of `first` bytes that fits: pass 2 again into a file of its own when the
    // limit left room, keeping whichever fits and is larger. False only when cancelled.
    bool _fill_the_room(double duration, const Encode &encode, qint64 first,
                        const std::function<QStringList(const QString &, FitPass, int)> &command_to);
    void _handle_line(const QString &line, double duration, const RunSpan &span);
    void _keep_message(const QString &line);

    SourceInfo source_;            // from the probe
    double source_duration_ = 0.0; // the whole source's, for the trim's arguments
    QStringList last_messages_;    // FFmpeg's latest lines that are not progress
    QStringList reason_messages_;  // its latest lines that say why it failed
    QString temporary_path_;       // where FFmpeg writes; shown to the user as output_path
};
