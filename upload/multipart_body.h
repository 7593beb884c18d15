#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The multipart/form-data framing around one file part. The file's bytes go between
// prefix() and suffix(), read piece by piece while they are sent.
class MultipartBody
{
public:
    MultipartBody(const QString &field_name, const QString &file_name, const QByteArray &content_type);

    const QByteArray &boundary() const { return boundary_; }
    // The request's Content-Type value, with the boundary parameter.
    QByteArray content_type() const;
    const QByteArray &prefix() const { return prefix_; }
    const QByteArray &suffix() const { return suffix_; }
    qint64 size(qint64 file_size) const { return prefix_.size() + file_size + suffix_.size(); }

private:
    QByteArray boundary_;
    QByteArray prefix_;
    QByteArray suffix_;
};
