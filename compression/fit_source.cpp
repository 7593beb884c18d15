#include "compression/fit_source.h"

FitSource fit_source_of(const SourceInfo &source, double duration, qint64 file_size)
{
    FitSource fit;
    fit.duration = duration;
    fit.width = source.display_width();
    fit.height = source.display_height();
    fit.fps = source.fps();
    fit.video_bitrate = static_cast<double>(source.video_bitrate);
    // The file's rate less its video's is the audio's (and a little container).
    if (source.bitrate > source.video_bitrate && source.video_bitrate > 0)
        fit.audio_bitrate = static_cast<double>(source.bitrate - source.video_bitrate);
    fit.has_audio = source.has_audio;
    fit.file_size = source.size > 0 ? source.size : file_size;
    return fit;
}
