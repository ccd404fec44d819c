#pragma once

#include <string>

namespace Engine {

/// A name from the compiler as the source spells it.
std::string Demangled(const char* symbol);

/// The calls that led here, one a line, the latest first. A function that the program does not export is given by its
/// offset in the file, which `addr2line` can look up.
std::string StackTrace();

}  // namespace Engine
