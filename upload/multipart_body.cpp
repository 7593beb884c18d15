#include "upload/multipart_body.h"

#include "upload/upload_texts.h"

#include <QRandomGenerator>

MultipartBody::MultipartBody(const QString &field_name, const QString &file_name, const QByteArray &content_type)
{
    // 96 random bits: a file cannot be made to contain the boundary by chance.
    boundary_ = "vantor-" + QByteArray::number(QRandomGenerator::system()->generate64(), 16) +
                QByteArray::number(QRandomGenerator::system()->generate(), 16);
    prefix_ = "--" + boundary_ + "\r\nContent-Disposition: form-data; name=\"" + quoted_filename(field_name) +
              "\"; filename=\"" + quoted_filename(file_name) + "\"\r\nContent-Type: " + content_type + "\r\n\r\n";
    suffix_ = "\r\n--" + boundary_ + "--\r\n";
}

QByteArray MultipartBody::content_type() const
{
    return "multipart/form-data; boundary=" + boundary_;
}
