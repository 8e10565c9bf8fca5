// A parameterised test's name made from words: GoogleTest takes letters, digits and underscores.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace support {

// "board cell 7" becomes "board_cell_7".
inline std::string testName(std::string_view words) {
    std::string name{words};
    for (char& c : name) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
            c = '_';
        }
    }
    return name;
}

} // namespace support
