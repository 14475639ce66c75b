#pragma once
// Reads a binary save stream (ours or the platform serializer's) into a DataDict. Anything
// damaged, hostile or unknown throws NrbfError or SavedTypeError; the store then starts empty.

#include <memory>
#include <string_view>

#include "foundation/save/data_dict.h"

namespace ly {

std::unique_ptr<DataDict> ReadNrbfStore(std::string_view bytes);

}  // namespace ly
