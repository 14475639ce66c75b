/*
 * Splits seconds into whole minutes and a remainder and joins the parts above zero, so zero
 * seconds give an empty text.
 */
#include "connect/challenge/short_time_format.h"

namespace ly {

namespace {

// Replaces only the first placeholder; a format without one comes back unchanged.
std::string Fill(const std::string& format, int number) {
    std::string text = format;
    if (const auto at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, std::to_string(number));
    return text;
}

}  // namespace

std::string ShortTimeFormat::Format(int seconds) const {
    const int minutes = seconds / 60;
    const int rest = seconds - 60 * minutes;
    std::string text;
    if (minutes > 0) text += Fill(minuteFormat, minutes);
    if (rest > 0) text += Fill(secondFormat, rest);
    return text;
}

void ShortTimeFormat::Setup(int seconds) { setTextAction.Raise(Format(seconds)); }

}  // namespace ly
