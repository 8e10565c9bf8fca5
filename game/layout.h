// The window as it is created: every control's place, look and initial values.
#pragma once

#include "game/colour.h"
#include "game/controls.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

enum class Align : std::uint8_t { Left, Centre };

// Every font has this face; the window asks for Japanese Gothic substitutes
// where the machine lacks it.
inline constexpr std::string_view FontFace = "ＭＳ Ｐゴシック";

struct Font {
    // 0 means the window's default font.
    double points = 0;
    bool bold = false;
    bool italic = false;
};

// Outer position and size in twips (15 to the pixel at 96 dpi), relative to the
// inner area of the parent. For the window, the position on the screen.
struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The asset names of the pictures.
namespace assets {
inline constexpr std::string_view BirdOfPrey = "bird-of-prey";
inline constexpr std::string_view Owl = "owl";
inline constexpr std::string_view CrestedKingfisher = "crested-kingfisher";
inline constexpr std::string_view Kingfisher = "kingfisher";
inline constexpr std::string_view Decoration = "decoration";
} // namespace assets

struct ControlLayout {
    ControlId id{};
    Twips at{};
    Colour back = DefaultColour;
    Colour fore = DefaultColour;
    // The caption of a window, label or button; the text of a text box.
    std::string text{};
    Font font{};
    Align align = Align::Left;
    // An asset name; empty for no picture.
    std::string_view picture{};
    ControlId parent = TheWindow;
    // Timers only: the interval in milliseconds they are created with.
    int interval = 0;

    [[nodiscard]] Kind kind() const { return kindOf(id.control); }
};

// Every control of the window, the window first, parents before their children.
const std::vector<ControlLayout>& layout();

// The row of one control; throws std::out_of_range for a control the window lacks.
const ControlLayout& layoutOf(ControlId id);

// The order in which the Tab key moves the focus.
const std::vector<ControlId>& focusOrder();

} // namespace game
