// The check, once the window is shown, that its fonts can draw its Japanese texts.
#pragma once

namespace window {

// Without a Japanese face every text of the window is drawn as empty boxes:
// if the layout's fonts cannot draw its texts, says on standard error which
// package to install. The game goes on either way.
void warnWithoutJapaneseFace();

} // namespace window
