/*
 * Carries calls between the engine and Java through JNI. JniBridge holds the activity and hands
 * out a JniClass for each bound name, whose calls build a method signature from their arguments
 * and run a static Java method. Each such stretch of work opens a Frame, which checks for
 * exceptions and frees local references; what has to live longer goes through Keep. In the other
 * direction, Java calls ReceiveMessage, which passes its texts to Scene::PostMessage. A JNIEnv
 * belongs to one thread, so the bridge and its classes stay on the thread of their env, while
 * ReceiveMessage uses the one it is given.
 */
#include "engine/platform/android/JniBridge.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Scene.h"

namespace Engine {
namespace {

/// A stretch of JNI calls: it turns Java's exceptions into ours, and frees its local references when it ends.
class Frame {
public:
    explicit Frame(JNIEnv& env) : env(env) { env.PushLocalFrame(32); }
    Frame(const Frame&) = delete;
    ~Frame() { env.PopLocalFrame(nullptr); }

    // The exception is cleared before toString is called, since JNI allows hardly any call while
    // one is pending. Should toString throw as well, CallObject comes back here and reports that
    // exception instead.
    void Check() {
        const jthrowable thrown = env.ExceptionOccurred();
        if (!thrown) return;
        env.ExceptionClear();
        throw JavaError(Text(CallObject(thrown, "toString", "()Ljava/lang/String;")));
    }
    // The JNI call is the argument, so it has already run when Check looks for its exception. The
    // result is handed on only if there was none.
    template <class T>
    T Checked(T result) {
        Check();
        return result;
    }

    jclass Class(const char* name) { return Checked(env.FindClass(name)); }

    // JNI does not compare the arguments with the signature, so the caller must pass exactly the
    // types that it lists.
    jobject New(const char* className, const char* signature, auto... arguments) {
        const jclass type = Class(className);
        return Checked(env.NewObject(type, Checked(env.GetMethodID(type, "<init>", signature)), arguments...));
    }
    jobject CallObject(jobject object, const char* method, const char* signature, auto... arguments) {
        // The method is looked up on the object's actual class, and a missing one throws before
        // the call is made.
        const jmethodID id = Checked(env.GetMethodID(env.GetObjectClass(object), method, signature));
        return Checked(env.CallObjectMethod(object, id, arguments...));
    }
    jfieldID Field(jobject object, const char* name, const char* signature) {
        return Checked(env.GetFieldID(env.GetObjectClass(object), name, signature));
    }

    // Texts cross as bytes, since JNI's own "modified" UTF-8 garbles everything beyond the basic plane.
    jobject String(const std::string& text) {
        const auto size = static_cast<jsize>(text.size());
        const jbyteArray bytes = Checked(env.NewByteArray(size));
        env.SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
        // NewStringUTF will do for the charset's name, which is plain ASCII.
        return New("java/lang/String", "([BLjava/lang/String;)V", bytes, env.NewStringUTF("UTF-8"));
    }
    std::string Text(jobject string) {
        // A null string from Java becomes an empty text.
        if (!string) return {};
        const auto bytes = static_cast<jbyteArray>(
            CallObject(string, "getBytes", "(Ljava/lang/String;)[B", env.NewStringUTF("UTF-8")));
        // The length comes from the array, so zero bytes inside the text survive.
        std::string text(env.GetArrayLength(bytes), '\0');
        env.GetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()), reinterpret_cast<jbyte*>(text.data()));
        return text;
    }

    /// A reference that outlives the frame.
    std::shared_ptr<_jobject> Keep(jobject object) {
        // The deleter captures the address of the JNIEnv and not of this frame, which may be long
        // gone. The last copy must be dropped on the thread of that env.
        return {env.NewGlobalRef(object), [env = &env](jobject kept) { env->DeleteGlobalRef(kept); }};
    }

private:
    JNIEnv& env;
};

class JniClass final : public JavaClass {
public:
    // FindClass wants slashes, so "java.util.HashMap" is looked up as "java/util/HashMap". An
    // unknown class throws here and not at the first call.
    JniClass(JNIEnv& env, std::string name) : env(env) {
        std::ranges::replace(name, '.', '/');
        Frame frame(env);
        type = frame.Keep(frame.Class(name.c_str()));
    }

    void Call(const char* method, JavaArguments arguments) override {
        Frame frame(env);
        Invoke(frame, &JNIEnv::CallStaticVoidMethodA, method, arguments, "V");
        // There is no result to pass through Checked, so the exception is looked for separately.
        frame.Check();
    }
    bool CallBool(const char* method, JavaArguments arguments) override {
        Frame frame(env);
        return frame.Checked(Invoke(frame, &JNIEnv::CallStaticBooleanMethodA, method, arguments, "Z"));
    }
    int CallInt(const char* method, JavaArguments arguments) override {
        Frame frame(env);
        return frame.Checked(Invoke(frame, &JNIEnv::CallStaticIntMethodA, method, arguments, "I"));
    }
    std::string CallText(const char* method, JavaArguments arguments) override {
        Frame frame(env);
        // The text is copied out before the frame ends and takes the Java string's reference with
        // it.
        return frame.Text(
            frame.Checked(Invoke(frame, &JNIEnv::CallStaticObjectMethodA, method, arguments, "Ljava/lang/String;")));
    }

private:
    // `call` is the JNIEnv function that fits the result, and `resultType` must name the same
    // type. An int and a text with the result "Z" give the signature "(ILjava/lang/String;)Z". An
    // exception from the Java method is left pending for the caller to check.
    template <class Result>
    Result Invoke(Frame& frame, Result (JNIEnv::*call)(jclass, jmethodID, const jvalue*), const char* method,
                  JavaArguments arguments, const char* resultType) {
        std::string signature = "(";
        std::vector<jvalue> values;
        for (const JavaArgument& argument : arguments) {
            if (const auto* number = std::get_if<int>(&argument)) {
                signature += "I";
                values.push_back({.i = *number});
            } else if (const auto* text = std::get_if<std::string>(&argument)) {
                signature += "Ljava/lang/String;";
                // The string is a local reference of the caller's frame, which therefore has to
                // last until the call is over.
                values.push_back({.l = frame.String(*text)});
            } else {
                signature += "Ljava/util/HashMap;";
                // The map stays owned by the argument; only its reference is lent to the call.
                values.push_back({.l = static_cast<jobject>(std::get<JavaMap>(argument).reference.get())});
            }
        }
        signature = signature + ")" + resultType;
        const auto owner = static_cast<jclass>(type.get());
        // The method id is checked while the arguments are evaluated, so a missing method or a
        // wrong signature throws before the call.
        return (env.*call)(owner, frame.Checked(env.GetStaticMethodID(owner, method, signature.c_str())),
                           values.data());
    }

    JNIEnv& env;
    std::shared_ptr<_jobject> type;
};

void JNICALL ReceiveMessage(JNIEnv* env, jclass, jstring object, jstring method, jstring argument) {
    try {
        // The frame lies inside the try, so it is gone before the handler raises the Java
        // exception.
        Frame frame(*env);
        Scene::PostMessage(frame.Text(object), frame.Text(method), frame.Text(argument));
    } catch (const std::exception& error) {
        // Ours must not unwind through Java's frames.
        env->ThrowNew(env->FindClass("java/lang/RuntimeException"), error.what());
    }
}

class JniBridge final : public AndroidBridge {
public:
    JniBridge(JNIEnv& env, jobject runningActivity) : env(env) {
        Frame frame(env);
        // The reference passed in may be a local one, so a global one is kept for later calls.
        activity = frame.Keep(runningActivity);
        char name[] = "SendMessage";
        char signature[] = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
        // Name and signature must match the native method that the activity's class declares, or
        // the registration throws. From then on Java's SendMessage ends up in ReceiveMessage.
        const JNINativeMethod method{name, signature, reinterpret_cast<void*>(ReceiveMessage)};
        frame.Checked(env.RegisterNatives(env.GetObjectClass(runningActivity), &method, 1));
    }

    std::unique_ptr<JavaClass> Bind(const std::string& name) override { return std::make_unique<JniClass>(env, name); }

    JavaMap MakeMap(const TextMap& entries) override {
        Frame frame(env);
        const jobject map = frame.New("java/util/HashMap", "()V");
        for (const auto& [key, value] : entries) {
            // A frame for each entry frees its references, about ten, at once; otherwise they
            // would pile up with the size of the map. `map` belongs to the outer frame and stays
            // valid here.
            Frame entry(env);
            entry.CallObject(map, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;", entry.String(key),
                             entry.String(value));
        }
        // Kept as a global reference, since the local one ends with the frame on return.
        return {frame.Keep(map)};
    }

    PackageInfo OwnPackage() override {
        Frame frame(env);
        const jobject manager =
            frame.CallObject(activity.get(), "getPackageManager", "()Landroid/content/pm/PackageManager;");
        const jobject name = frame.CallObject(activity.get(), "getPackageName", "()Ljava/lang/String;");
        const jobject info = frame.CallObject(manager, "getPackageInfo",
                                              "(Ljava/lang/String;I)Landroid/content/pm/PackageInfo;", name, 0);
        // These are fields and not methods, so they are read by field id. A package without a
        // version name gives an empty text.
        return {frame.Text(env.GetObjectField(info, frame.Field(info, "versionName", "Ljava/lang/String;"))),
                env.GetIntField(info, frame.Field(info, "versionCode", "I"))};
    }

private:
    JNIEnv& env;
    std::shared_ptr<_jobject> activity;
};

}  // namespace

std::unique_ptr<AndroidBridge> MakeJniBridge(JNIEnv& env, jobject activity) {
    return std::make_unique<JniBridge>(env, activity);
}

}  // namespace Engine
