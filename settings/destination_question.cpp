#include "settings/destination_question.h"

#include "app/message_boxes.h"
#include "common/one_line.h"
#include "settings/destination_catalog.h"
#include "settings/destination_file.h"

#include <QCoreApplication>
#include <QUrl>

QString destination_question(const UploadDestination &destination)
{
    const QString address = address_without_credentials(destination.request_url);
    QString host = QUrl(address).host();
    if (host.isEmpty())
        host = address;
    return QCoreApplication::translate("DestinationQuestion", "Upload to %1 (%2) from now on?")
        .arg(one_line(destination.name), one_line(host));
}

bool ask_to_make_current(QWidget *parent, DestinationCatalog *catalog, const QString &id)
{
    const UploadDestination *destination = catalog->find(id);
    if (!destination)
        return false;
    if (!ask_question(parent, QCoreApplication::translate("DestinationQuestion", "New Destination"),
                      destination_question(*destination),
                      QCoreApplication::translate("DestinationQuestion", "Upload There"),
                      QCoreApplication::translate("DestinationQuestion", "Keep the Current One")))
        return false;
    catalog->set_current(id);
    return true;
}
