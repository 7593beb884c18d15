#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// Tone-mapping HDR to SDR as one 3D lookup table instead of per-pixel float maths: the
// table maps the source's coded BT.2020 R'G'B' straight to BT.709 R'G'B', so FFmpeg
// needs no linear-light float picture. The maths are those of the float chain it
// replaces (zscale to linear at 100 cd/m² nominal peak, BT.2020 to BT.709 primaries,
// tonemap=hable at FFmpeg's peak for a source without light-level metadata, the
// BT.709 transfer), evaluated once per grid point.

enum class HdrTransfer { Pq, Hlg };

// The transfer of ffprobe's color_transfer: "smpte2084" is PQ, anything else HLG.
HdrTransfer hdr_transfer_of(const QString &color_transfer);

// One colour: coded BT.2020 R'G'B' in [0, 1] to tone-mapped BT.709 R'G'B' in [0, 1].
std::array<double, 3> tone_map_rgb(HdrTransfer transfer, const std::array<double, 3> &coded);

// Points per side of the table: 33 keeps the error of tetrahedral interpolation below
// one 8-bit step on smooth pictures, and FFmpeg reads its 35,937 lines in milliseconds.
constexpr int tone_map_lut_size = 33;

// The table in the .cube text format that FFmpeg's lut3d filter reads.
QByteArray tone_map_cube(HdrTransfer transfer, int size = tone_map_lut_size);

// The tone curve of neutral greys as a lutyuv expression of 8-bit limited-range luma,
// escaped for a filter chain: an analysis pass needs the picture's contrast, not its colours.
QString tone_map_luma_expression(HdrTransfer transfer);

// `path` as a value inside an -vf filter chain: both of FFmpeg's escaping levels.
QString filter_path_value(const QString &path);
