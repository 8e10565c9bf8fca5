// Qt's own texts in Japanese, whatever the locale says.
#pragma once

#include <QCoreApplication>

namespace window {

// Loads Qt's Japanese translation (the text boxes' context menu and every other
// text Qt itself shows) into the application, from Qt's translations folder.
// Without the translation there, Qt's own texts stay, and false comes back.
bool useJapaneseQtTexts(QCoreApplication& app);

} // namespace window
