// Which characters of the window's texts a font cannot draw: the check behind the missing-font
// warning.
#include "tests/support/window/window_driver.h"
#include "window/look/conversions.h"
#include "window/look/style.h"

#include <QFont>
#include <QFontInfo>

#include <gtest/gtest.h>

namespace window::testing {
namespace {

// A Latin face that every Debian machine with Qt has (fonts-dejavu-core), alone:
// without merging, what it lacks is not drawn from another face.
QFont latinFaceAlone() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

TEST(TheLayoutsFonts, DrawEveryTextOfTheWindowOnAMachineWithTheJapaneseFont) {
    for (const game::ControlLayout& row : game::layout()) {
        EXPECT_EQ(missingCharacters(layoutFont(row.font), {toQString(row.text)}), QString())
            << game::controlName(row.id);
    }
}

TEST(ALatinFace, LacksTheJapaneseCharactersEachNamedOnceInTheOrderTheyCome) {
    const QFont font = latinFaceAlone();
    ASSERT_EQ(QFontInfo(font).family(), QStringLiteral("DejaVu Sans"));
    const QStringList texts{QStringLiteral("第1問"), QStringLiteral("Text 問\nヨルベナ"),
                            QStringLiteral("ヨルベナ (10)")};
    EXPECT_EQ(missingCharacters(font, texts), QStringLiteral("第問ヨルベナ"));
}

TEST(ALatinFace, LacksACharacterBeyondTheBasicPlaneAsOneCharacterNotTwoHalves) {
    const QString beyond = QString::fromUcs4(U"\U00020BB7");
    ASSERT_EQ(beyond.size(), 2);
    EXPECT_EQ(missingCharacters(latinFaceAlone(), {QStringLiteral("A") + beyond + beyond}), beyond);
}

TEST(ALatinFace, DrawsLatinTextWholeAndNeverCountsALineBreakAsMissing) {
    EXPECT_EQ(missingCharacters(latinFaceAlone(), {QStringLiteral("Miss count: 10\nTime\t0:00")}),
              QString());
    EXPECT_EQ(missingCharacters(latinFaceAlone(), {}), QString());
}

} // namespace
} // namespace window::testing
