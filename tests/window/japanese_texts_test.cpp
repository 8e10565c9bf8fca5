// Qt's own texts in the window, such as the text boxes' context menu, read in Japanese.
#include "tests/support/window/window_driver.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>

namespace window::testing {
namespace {

// An action's text without its shortcut (after the tab) and without its mnemonic
// in brackets, "(&U)", which Japanese texts keep in Latin letters.
QString wordsOf(const QAction& action) {
    static const QRegularExpression mnemonic(QStringLiteral("\\(&.\\)"));
    QString text = action.text().section(QLatin1Char('\t'), 0, 0);
    text.remove(mnemonic);
    return text.remove(QLatin1Char('&'));
}

TEST(QtsOwnTexts, ReadInJapaneseInTheTextBoxesContextMenu) {
    const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFileInfo::exists(translations + QStringLiteral("/qtbase_ja.qm"))) {
        GTEST_SKIP() << "Qt's Japanese translation (qt6-translations-l10n) is not installed in "
                     << toUtf8(translations) << ": Qt's own texts stay in English";
    }
    WindowDriver driver;
    const QRegularExpression englishWord(QStringLiteral("[A-Za-z]{2,}"));
    for (const game::TextBoxId box : {game::PuzzleNumberBox, game::MissCountBox, game::TimeBox}) {
        const std::unique_ptr<QMenu> menu(driver.view().textBox(box)->createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator()) {
                continue;
            }
            texts.append(action->text().section(QLatin1Char('\t'), 0, 0));
            const QString words = wordsOf(*action);
            EXPECT_FALSE(words.isEmpty()) << toUtf8(action->text());
            EXPECT_FALSE(words.contains(englishWord)) << toUtf8(action->text());
        }
        for (const char* standard : {"&Undo", "&Copy", "&Paste", "Select All"}) {
            const QString translated = QCoreApplication::translate("QLineEdit", standard);
            EXPECT_NE(toUtf8(translated), standard);
            EXPECT_TRUE(texts.contains(translated)) << standard;
        }
    }
}

} // namespace
} // namespace window::testing
