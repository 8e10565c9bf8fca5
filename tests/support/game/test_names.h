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

// Names each case of a parameterised test by its `name` member, made a test name:
// the one name generator the suites give INSTANTIATE_TEST_SUITE_P.
inline constexpr auto ByName = [](const auto& info) { return testName(info.param.name); };

} // namespace support
