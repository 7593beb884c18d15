#pragma once

#include <QIcon>
#include <QString>

// The reverse-DNS id that names the desktop entry, the icon and the AppStream metadata.
QString app_id();

// The application's icon in every rendered size, from the resource built into the core
// library. Windows and the dialogs parented to them show it.
QIcon app_icon();
