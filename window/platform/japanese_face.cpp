// Saying which package to install when no installed face draws the window's texts.
#include "window/platform/japanese_face.h"

#include "game/layout.h"
#include "window/look/conversions.h"
#include "window/look/style.h"

#include <cstdio>

namespace window {

void warnWithoutJapaneseFace() {
    // Each row with its own font: a face may have its regular cut but lack a bold one.
    for (const game::ControlLayout& row : game::layout()) {
        if (!missingCharacters(layoutFont(row.font), {toQString(row.text)}).isEmpty()) {
            std::fputs("日本語のフォントがありません。No Japanese font: the window's texts cannot "
                       "be drawn; install the Debian package fonts-ipafont-gothic.\n",
                       stderr);
            return;
        }
    }
}

} // namespace window
