#pragma once

#include <jni.h>

#include "engine/platform/AndroidBridge.h"

namespace Engine {

/// The bridge on JNI. `env` is the main thread's, and `activity` is the running activity. Its class declares
///
///     static native void SendMessage(String object, String method, String argument);
///
/// which any Java thread may call.
std::unique_ptr<AndroidBridge> MakeJniBridge(JNIEnv& env, jobject activity);

}  // namespace Engine
