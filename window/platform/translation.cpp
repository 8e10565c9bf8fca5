// Loading Qt's Japanese translation.
#include "window/platform/translation.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace window {

// The application owns the translator as its parent and keeps it once installed; if loading or
// installing fails, it is deleted at once.
bool useJapaneseQtTexts(QCoreApplication& app) {
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_ja"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator)) {
        return true;
    }
    delete translator;
    return false;
}

} // namespace window
