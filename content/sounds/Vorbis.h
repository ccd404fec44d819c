#pragma once

#include <string>

#include "content/sounds/Wave.h"

namespace Content {

/// The bytes of an Ogg Vorbis file. The same wave always gives the same bytes.
std::string EncodeVorbis(const Wave& wave);
Wave DecodeVorbis(const std::string& bytes);

}  // namespace Content
