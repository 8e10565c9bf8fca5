// The Japanese names of the embedded pictures.
#include "window/widgets/picture_names.h"

#include "game/layout.h"
#include "window/look/conversions.h"

#include <array>
#include <utility>

namespace window {

namespace {

// The bird of each picture, as a player would call it.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> PictureNames{{
    {game::assets::BirdOfPrey, "タカ"},
    {game::assets::Owl, "フクロウ"},
    {game::assets::CrestedKingfisher, "ヤマセミ"},
    {game::assets::Kingfisher, "カワセミ"},
    {game::assets::Decoration, "折り鶴と山の絵"},
}};

} // namespace

QString pictureName(std::string_view asset) {
    for (const auto& [name, japanese] : PictureNames) {
        if (name == asset) {
            return toQString(japanese);
        }
    }
    return toQString(asset);
}

QString pictureDescription(const game::Picture& picture) {
    return picture ? pictureName(picture->assetName()) : QStringLiteral("空き");
}

} // namespace window
