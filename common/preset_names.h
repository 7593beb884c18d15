#pragma once

#include <QString>

// "ultra_fast" -> "Ultra Fast": underscores become spaces, a letter that starts the
// text or follows a non-letter is upper case, every other letter lower case.
QString preset_display_name(const QString &key);
