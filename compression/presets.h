#pragma once

#include "compression/source_info.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <stdexcept>

struct Preset {
    QString resolution;
    QString crf;
    QString preset;
    QString video_bitrate;
    QString audio_bitrate;
    QString fps;
};

// The fixed table of the four compression levels, keyed by preset key.
const QMap<QString, Preset> &presets();

// Thrown for a key outside the table; what() is the key in single quotes.
class UnknownPresetError : public std::runtime_error
{
public:
    explicit UnknownPresetError(const QString &key);
};

// How the source's picture is to be read: SDR as it is, HDR (PQ or HLG) tone-mapped to BT.709 first.
enum class DynamicRange { Sdr, Hdr };

// The front of an HDR source's -vf chain: resized to `width` x `height` (zscale expressions,
// quoted for the filter graph) as coded, then tone-mapped to BT.709 8-bit 4:2:0: through the
// table `tone_map_lut` (a .cube file from tone_map_cube()) or, without one, in float RGB.
QString hdr_to_sdr_filter(const QString &width, const QString &height, const QString &tone_map_lut = QString());

// The -vf chain of a preset. Every source ends as 8-bit 4:2:0, the only format the baseline profile takes.
// The picture is never enlarged: a source smaller than the frame in both directions keeps its size
// (made even) and is not padded. A portrait source gets the frame turned upright, and the frame rate
// never rises above the source's. A source of unknown size or rate is treated as large and fast.
QString video_filter(const Preset &preset, DynamicRange range, const SourceInfo &source = SourceInfo(),
                     const QString &tone_map_lut = QString());

// The whole argument list of one encode, the program first (47 entries). Handed to
// the launcher as a list, so paths need no quoting. Throws UnknownPresetError.
QStringList build_compression_command(const QString &ffmpeg_path, const QString &input_path, const QString &output_path,
                                      const QString &compression_preset, DynamicRange range = DynamicRange::Sdr,
                                      const SourceInfo &source = SourceInfo(), const QString &tone_map_lut = QString());
