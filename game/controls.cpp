// Printable names and roles of controls and properties.
#include "game/controls.h"

#include <array>
#include <ostream>

namespace game {

// Turns controls and properties into text by using the enum value as an index into a constant
// table. The control tables expand the same macro list as the enum, so their order and length
// agree with it. Longer names, for an id or a property's path, are joined from these pieces.
std::string_view controlName(Control control) {
    static constexpr std::array names{
#define GAME_CONTROL_NAME(name, kind, printable, role) std::string_view{printable},
        GAME_CONTROLS(GAME_CONTROL_NAME)
#undef GAME_CONTROL_NAME
    };
    return names.at(static_cast<std::size_t>(control));
}

std::string_view controlRole(Control control) {
    static constexpr std::array roles{
#define GAME_CONTROL_ROLE(name, kind, printable, role) std::string_view{role},
        GAME_CONTROLS(GAME_CONTROL_ROLE)
#undef GAME_CONTROL_ROLE
    };
    return roles.at(static_cast<std::size_t>(control));
}

std::string controlName(ControlId id) {
    std::string name{controlName(id.control)};
    if (isArray(id.control)) {
        name += ' ' + std::to_string(id.index);
    }
    return name;
}

std::ostream& operator<<(std::ostream& out, ControlId id) {
    return out << controlName(id);
}

std::string_view propertyName(Property property) {
    // Written by hand in the order of Property's enumerators: a new property needs its name at the
    // same position.
    static constexpr std::array names{std::string_view{"background"}, std::string_view{"picture"},
                                      std::string_view{"visible"},    std::string_view{"text"},
                                      std::string_view{"caption"},    std::string_view{"interval"}};
    return names.at(static_cast<std::size_t>(property));
}

std::string propertyPath(ControlId id, Property property) {
    return controlName(id) + ' ' + std::string{propertyName(property)};
}

} // namespace game
