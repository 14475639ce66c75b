#pragma once
// Device facts of a desktop machine: a digest of the machine id (never the id itself), the OS
// name and release, language and region from the locale variables, and the build version.

#include "platform/device.h"

namespace ly {

DeviceFacts DetectDesktopFacts();

}  // namespace ly
