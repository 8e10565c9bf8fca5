// The names of the window's controls and of the properties the game touches.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// Every control of the window, in one list so that the enum and the printable
// names cannot drift apart.
// clang-format off
#define GAME_CONTROLS(X)                                                                  \
    X(Form1)                                                                              \
    X(Picture1) X(Picture2) X(Picture3) X(Picture4) X(Picture5)                           \
    X(Text1) X(Text2) X(Text3)                                                            \
    X(Label1) X(Label2) X(Label3) X(Label4) X(Label5) X(Label6) X(Label7)                 \
    X(Label8) X(Label9) X(Label10) X(Label11) X(Label12) X(Label13)                       \
    X(Command1) X(Command2) X(Command3) X(Command4)                                       \
    X(Timer1)
// clang-format on

enum class Control : std::uint8_t {
#define GAME_CONTROL_ENUMERATOR(name) name,
    GAME_CONTROLS(GAME_CONTROL_ENUMERATOR)
#undef GAME_CONTROL_ENUMERATOR
};

std::string_view controlName(Control control);

// Picture1, Picture2 and Picture3 are control arrays: one name, many members.
constexpr bool isArray(Control control) {
    return control == Control::Picture1 || control == Control::Picture2 ||
           control == Control::Picture3;
}

// A control, or one member of a control array.
struct ControlId {
    Control control = Control::Form1;
    int index = NotAnArray;

    static constexpr int NotAnArray = -1;

    friend constexpr bool operator==(ControlId, ControlId) = default;
    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads the defaulted comparison.
    friend constexpr auto operator<=>(ControlId, ControlId) = default;
};

// "Picture1(7)", "Text1".
std::string controlName(ControlId id);

enum class Property : std::uint8_t { BackColor, Picture, Visible, Text, Caption, Interval };

std::string_view propertyName(Property property);

// "Picture1(7).BackColor": how a failing test or a log names one property.
std::string propertyPath(ControlId id, Property property);

// The controls as the handlers address them.
inline constexpr ControlId Form1{Control::Form1};
constexpr ControlId Picture1(int index) {
    return {Control::Picture1, index};
}
constexpr ControlId Picture2(int index) {
    return {Control::Picture2, index};
}
constexpr ControlId Picture3(int index) {
    return {Control::Picture3, index};
}
inline constexpr ControlId Picture4{Control::Picture4};
inline constexpr ControlId Picture5{Control::Picture5};
inline constexpr ControlId Text1{Control::Text1};
inline constexpr ControlId Text2{Control::Text2};
inline constexpr ControlId Text3{Control::Text3};
inline constexpr ControlId Label3{Control::Label3};
inline constexpr ControlId Command1{Control::Command1};
inline constexpr ControlId Command2{Control::Command2};
inline constexpr ControlId Command3{Control::Command3};
inline constexpr ControlId Command4{Control::Command4};
inline constexpr ControlId Timer1{Control::Timer1};

// The board has 16 cells, row-major: index = 4 * row + column, row 0 at the top.
inline constexpr int CellCount = 16;
// Picture2(0) to Picture2(3) are the piece tiles; Picture2(9) is the selection box.
inline constexpr int TileCount = 4;
inline constexpr int SelectionBox = 9;

} // namespace game
