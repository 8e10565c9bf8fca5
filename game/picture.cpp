// Printable picture references.
#include "game/picture.h"

namespace game {

std::string pictureName(const Picture& picture) {
    return picture ? std::string{picture->assetName()} : std::string{"(none)"};
}

} // namespace game
