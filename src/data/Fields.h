#pragma once

#include <string_view>

/// Lists the members of a class that are stored, in the order of the file. Reading, writing and the debug text all
/// follow from this list (see JsonFields.h).
#define FIELDS(...)                                  \
    static constexpr std::string_view FieldNames() { \
        return #__VA_ARGS__;                         \
    }                                                \
    template <class Visit>                           \
    void VisitFields(Visit&& visit) {                \
        visit(__VA_ARGS__);                          \
    }                                                \
    template <class Visit>                           \
    void VisitFields(Visit&& visit) const {          \
        visit(__VA_ARGS__);                          \
    }                                                \
    static_assert(true)
