#pragma once

#include <QString>

// Opens the file manager on the folder that holds `file_path`, with the file selected
// where the desktop's file manager offers that (org.freedesktop.FileManager1); else
// opens the folder. Returns at once; the file manager answers later.
void show_in_folder(const QString &file_path);
