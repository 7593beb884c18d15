#pragma once

class QCoreApplication;

// Installs the app's translation for the user's language (LANGUAGE, then LC_ALL,
// LC_MESSAGES and LANG, as Linux desktops set them), and Qt's own for its standard
// buttons. English, the source language, installs nothing. Returns whether one was found.
bool install_translations(QCoreApplication &app);
