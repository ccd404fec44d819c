#pragma once

#include <memory>

namespace Engine {

/// Has `end` called when the application ends, the latest registration first.
void AtEndOfRun(void (*end)());
/// For the application alone.
void EndRun();

/// The one `T` of this run: made on first use and destroyed with the `Application`, after every scene object.
/// Whatever would be a mutable static lives here instead, so that the next run in the same process starts clean.
/// Main thread only.
template <class T>
T& PerRun() {
    static constinit T* current = nullptr;
    if (!current) [[unlikely]] {
        current = std::make_unique<T>().release();
        AtEndOfRun([] {
            std::default_delete<T>()(current);
            current = nullptr;
        });
    }
    return *current;
}

}  // namespace Engine
