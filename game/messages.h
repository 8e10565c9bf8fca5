// The texts the handlers show in the message line.
#pragma once

#include <string>
#include <string_view>

namespace game {

inline constexpr std::string_view MissLimitReminder = "お手つきは１０回までです。";
inline constexpr std::string_view FailureMessage = "お手つきを１０回したのでやり直しです。";

inline constexpr std::string_view SuccessOpening = "正解です。時間は";
inline constexpr std::string_view SuccessClosing = "でした。";

// "正解です。時間は" + the time text + "でした。"
inline std::string successMessage(std::string_view timeText) {
    return std::string{SuccessOpening} + std::string{timeText} + std::string{SuccessClosing};
}

// Whether a caption is a success message, whatever time it states.
inline bool isSuccessMessage(std::string_view caption) {
    return caption.size() >= SuccessOpening.size() + SuccessClosing.size() &&
           caption.starts_with(SuccessOpening) && caption.ends_with(SuccessClosing);
}

// The time text a success message states; empty for any other caption.
inline std::string_view timeInSuccessMessage(std::string_view caption) {
    if (!isSuccessMessage(caption)) {
        return {};
    }
    caption.remove_prefix(SuccessOpening.size());
    caption.remove_suffix(SuccessClosing.size());
    return caption;
}

} // namespace game
