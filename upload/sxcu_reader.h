#pragma once

#include "upload/upload_destination.h"

#include <QByteArray>
#include <QString>

#include <optional>

// What reading a custom-uploader (.sxcu) file gave: a destination, or why there is none.
struct SxcuReadResult {
    std::optional<UploadDestination> destination;
    QString problem; // names the key or expression that is not supported; empty on success
};

// The largest file read; a custom-uploader file is a few hundred bytes.
constexpr int sxcu_size_limit = 256 * 1024;

// Reads the JSON text of a custom-uploader file. Takes what can carry a file in a way
// we fully understand (POST, PUT or PATCH; a multipart form or the raw file) and
// refuses everything else by name: a request only half understood is never sent.
SxcuReadResult read_sxcu(const QByteArray &content);
