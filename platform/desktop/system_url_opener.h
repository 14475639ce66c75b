#pragma once
// Opens a link in the system's browser. SDL hands the link to the desktop's opener program and
// cannot tell whether that program exists, so a missing one is checked for first: the caller then
// hears of the failure instead of nothing happening.

#include <string>

namespace ly {

bool OpenUrlInSystemBrowser(const std::string& url);

}  // namespace ly
