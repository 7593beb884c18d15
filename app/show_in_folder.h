#pragma once

#include <QString>

class QWidget;

// Opens the file manager on the folder that holds `file_path`, with the file selected
// where the desktop's file manager offers that (org.freedesktop.FileManager1); else
// opens the folder. Returns at once; the file manager answers later. When nothing can
// show the folder, a warning box on `box_parent` (while it lives) says so and names
// the folder; without a parent the failure goes unshown.
void show_in_folder(const QString &file_path, QWidget *box_parent = nullptr);

// The warning's text: no file manager, and where the file is.
QString show_in_folder_failure_text(const QString &file_path);
