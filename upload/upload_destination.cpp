#include "upload/upload_destination.h"

#include <QCoreApplication>

bool UploadDestination::is_success(long status_code) const
{
    if (custom)
        return status_code >= 200 && status_code <= 299;
    return status_code == 200 || status_code == 201;
}

UploadDestination default_destination(const QString &server_url, const QString &auth_token)
{
    UploadDestination destination;
    destination.name = QCoreApplication::translate("UploadDestination", "Your server");
    destination.request_url = server_url;
    destination.file_type = "video/mp4";
    if (!auth_token.isEmpty())
        destination.headers.append(
            {QStringLiteral("Authorization"), QStringLiteral("Bearer ") + auth_token, QString()});
    return destination;
}

bool is_secret_name(const QString &name)
{
    const QString lower = name.toLower();
    if (lower == QLatin1String("authorization") || lower == QLatin1String("cookie"))
        return true;
    for (const char *word : {"token", "key", "secret", "password", "auth"}) {
        if (lower.contains(QLatin1String(word)))
            return true;
    }
    return false;
}
