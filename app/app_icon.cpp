#include "app/app_icon.h"

#include <QDir>

QString app_id()
{
    return QStringLiteral("com.vantor.VideoCompressor");
}

QIcon app_icon()
{
    // The resource sits in a static library: without this reference the linker drops it.
    Q_INIT_RESOURCE(vantor_icons);
    QIcon icon;
    const QDir renders(QStringLiteral(":/icons"));
    const QStringList names = renders.entryList(QDir::Files);
    for (const QString &name : names)
        icon.addFile(renders.filePath(name));
    return icon;
}
