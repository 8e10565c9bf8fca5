// Pictures as the game sees them: shared references to images, compared by identity.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace game {

// An image owned by whoever shows it. The game never looks inside: it only
// passes references on and compares them, so two cells hold "the same piece"
// when they refer to the same image, never because two images look alike.
class Image {
public:
    Image() = default;
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    Image(Image&&) = delete;
    Image& operator=(Image&&) = delete;
    virtual ~Image() = default;

    // The asset the image was made from ("owl"), for messages and tests.
    [[nodiscard]] virtual std::string_view assetName() const = 0;
};

// A shared reference to an image; empty (null) is the empty picture.
using Picture = std::shared_ptr<const Image>;

// The asset name, or "(none)" for the empty picture.
std::string pictureName(const Picture& picture);

} // namespace game
