#pragma once

#include "upload/upload_destination.h"

#include <QString>

class DestinationCatalog;
class QWidget;

// The question a dropped or opened custom-uploader file asks before uploads go there:
// an import alone never redirects a running queue.
QString destination_question(const UploadDestination &destination);

// Asks it about the imported destination `id`; on yes it becomes current. True then.
bool ask_to_make_current(QWidget *parent, DestinationCatalog *catalog, const QString &id);
