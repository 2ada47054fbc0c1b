/*
 * Carries calls from the game to the Java activity, and messages from Java back to the game.
 * Invoke() derives a JNI signature from the C++ arguments, looks the method up once, converts the
 * arguments, calls, and turns a Java exception into a logged empty answer. In the other direction
 * PostToGame() runs on whichever Java thread calls it and reaches the living activity through a
 * global pointer under a mutex.
 */
#include "Host/Jni/JavaActivity.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Types.h"
#include "Engine/Core/Utf8.h"

namespace quintrel {
namespace {

/// By the alternatives of HostArgument, and by HostType.
constexpr std::array kArgumentCodes{"Ljava/lang/String;", "I", "Ljava/lang/Object;"};
// SignatureOf() indexes this with the enumerator's value, so the order must follow HostType. A new
// type needs its code here and its case in CallMethod().
constexpr std::array kResultCodes{"V", "Z", "I", "J", "F", "Ljava/lang/String;"};

/// Java's threads may post while the activity is being destroyed.
std::mutex gReceiverMutex;
// Set by the constructor, cleared by the destructor and read by PostToGame(), each time under the
// mutex above.
HostActivity* gReceiver = nullptr;

/// The game's thread never returns to Java, which is when local references would be freed.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv& env) : mEnv(env) { mEnv.PushLocalFrame(kReferences); }
    // With nullptr no reference outlives the frame, so texts must be copied into C++ strings
    // before it ends.
    ~LocalFrame() { mEnv.PopLocalFrame(nullptr); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    static constexpr jint kReferences = 16;

    JNIEnv& mEnv;
};

// Texts cross as UTF-16: JNI's own "UTF" functions speak a dialect that garbles emoji.

constexpr char32_t kHighSurrogates = 0xD800, kLowSurrogates = 0xDC00, kSurrogateCount = 0x400;
constexpr char32_t kFirstPaired = 0x10000, kReplacement = 0xFFFD;

// A point from 0x10000 up becomes a surrogate pair. U+1F600 leaves 0xF600 after the subtraction:
// 0xF600 / 0x400 = 0x3D gives 0xD83D, and the remainder 0x200 gives 0xDE00. The low half can skip
// the subtraction because 0x10000 is a multiple of 0x400.
jstring ToJava(JNIEnv& env, std::string_view text) {
    std::basic_string<char16_t> units;
    for (const char32_t point : utf8::Decode(text)) {
        if (point < kFirstPaired) {
            units += static_cast<char16_t>(point);
        } else {
            units += static_cast<char16_t>(kHighSurrogates + (point - kFirstPaired) / kSurrogateCount);
            units += static_cast<char16_t>(kLowSurrogates + point % kSurrogateCount);
        }
    }
    return env.NewString(reinterpret_cast<const jchar*>(units.data()), Count(units));
}

std::optional<std::string> FromJava(JNIEnv& env, jobject text) {
    if (!text) return std::nullopt;
    const jsize length = env.GetStringLength(static_cast<jstring>(text));
    // The extra unit stays zero, so looking one past the last character is within bounds and
    // cannot complete a pair.
    std::vector<jchar> units(length + 1);
    env.GetStringRegion(static_cast<jstring>(text), 0, length, units.data());
    std::u32string points;
    for (jsize at = 0; at < length; ++at) {
        // Unsigned subtraction wraps, so a unit below the range becomes a huge number and one
        // comparison tests both ends.
        const char32_t high = units[at] - kHighSurrogates, low = units[at + 1] - kLowSurrogates;
        if (high < kSurrogateCount && low < kSurrogateCount) {
            points += static_cast<char32_t>(kFirstPaired + high * kSurrogateCount + low);
            ++at;
        } else {
            // Half a pair on its own, high or low, lies in the 0x800 units from 0xD800 and becomes
            // U+FFFD.
            points += high < 2 * kSurrogateCount ? kReplacement : char32_t{units[at]};
        }
    }
    return utf8::Encode(points);
}

/// Clears the pending exception and answers its description; nothing when there is none.
std::optional<std::string> TakeException(JNIEnv& env) {
    const jthrowable thrown = env.ExceptionOccurred();
    if (!thrown) return std::nullopt;
    // Cleared before toString is called, since JNI forbids most calls while an exception is
    // pending. The second clearing is for toString itself throwing, which leaves a null
    // description and the words "an exception".
    env.ExceptionClear();
    const jmethodID toString =
        env.GetMethodID(env.GetObjectClass(thrown), "toString", "()Ljava/lang/String;");
    const jobject description = env.CallObjectMethod(thrown, toString);
    env.ExceptionClear();
    return FromJava(env, description).value_or("an exception");
}

jvalue ToJava(JNIEnv& env, const HostArgument& argument) {
    if (const auto* text = std::get_if<std::string>(&argument))
        return {.l = ToJava(env, std::string_view(*text))};
    if (const auto* number = std::get_if<std::int32_t>(&argument)) return {.i = *number};
    // A boxed number crosses as a java.lang.Integer, to match the Object in its signature.
    const jclass integer = env.FindClass("java/lang/Integer");
    return {.l = env.NewObject(integer, env.GetMethodID(integer, "<init>", "(I)V"),
                               std::get<BoxedInt>(argument).Value)};
}

// A text and an int with a Bool result give "(Ljava/lang/String;I)Z". Java's method must have
// exactly these types, or the lookup fails.
std::string SignatureOf(const HostArguments& arguments, HostType result) {
    std::string signature = "(";
    for (const HostArgument& argument : arguments) signature += kArgumentCodes[argument.index()];
    return signature + ")" + kResultCodes[static_cast<std::size_t>(result)];
}

/// An exception is left pending.
std::optional<HostValue> CallMethod(JNIEnv& env, jobject object, jmethodID method, const jvalue* values,
                                    HostType result) {
    switch (result) {
        case HostType::Bool: return env.CallBooleanMethodA(object, method, values) != JNI_FALSE;
        case HostType::Int: return std::int32_t{env.CallIntMethodA(object, method, values)};
        case HostType::Long: return std::int64_t{env.CallLongMethodA(object, method, values)};
        case HostType::Float: return env.CallFloatMethodA(object, method, values);
        case HostType::Text: {
            const jobject text = env.CallObjectMethodA(object, method, values);
            // The text may not be read while an exception is pending. The other cases need no
            // check, as Invoke() drops their result when something was thrown.
            return env.ExceptionCheck() ? std::nullopt : FromJava(env, text);
        }
        case HostType::Void: env.CallVoidMethodA(object, method, values);
    }
    return HostValue();
}

void JNICALL PostToGame(JNIEnv* env, jobject /*activity*/, jstring name, jstring text) {
    // Held through Post(), so the destructor waits for a message in progress before the activity
    // goes. A null name becomes an empty one, while a null text stays distinct from an empty text.
    const std::scoped_lock lock(gReceiverMutex);
    if (gReceiver) gReceiver->Post(FromJava(*env, name).value_or(""), FromJava(*env, text));
}

}  // namespace

JavaActivity::JavaActivity(JNIEnv& env, jobject activity) : mActivity(env.NewGlobalRef(activity)) {
    env.GetJavaVM(&mMachine);
    {
        // The receiver is in place before Java can call the native method, so the first message
        // finds it.
        const std::scoped_lock lock(gReceiverMutex);
        gReceiver = this;
    }
    const LocalFrame frame(env);
    // The desktop's header asks for texts that it could change.
    char name[] = "postToGame", signature[] = "(Ljava/lang/String;Ljava/lang/String;)V";
    const JNINativeMethod post{name, signature, reinterpret_cast<void*>(&PostToGame)};
    env.RegisterNatives(env.GetObjectClass(activity), &post, 1);
    if (const auto thrown = TakeException(env)) LogError("The host cannot send messages: {}", *thrown);
}

JavaActivity::~JavaActivity() {
    if (JNIEnv* env = Env()) env->DeleteGlobalRef(mActivity);
    const std::scoped_lock lock(gReceiverMutex);
    // A newer activity may have taken the pointer already, and its messages must go on.
    if (gReceiver == this) gReceiver = nullptr;
}

// A JNIEnv belongs to one thread, so the machine is kept instead and asked at each use.
JNIEnv* JavaActivity::Env() const {
    void* env = nullptr;
    if (mMachine->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) LogError("This thread is not attached to Java");
    return static_cast<JNIEnv*>(env);
}

jmethodID JavaActivity::FindMethod(JNIEnv& env, const std::string& name, const std::string& signature) {
    const auto [entry, isNew] = mMethods.try_emplace(name + signature);
    if (isNew) {
        entry->second = env.GetMethodID(env.GetObjectClass(mActivity), name.c_str(), signature.c_str());
        // The failed lookup leaves an exception that must be cleared before further JNI calls. The
        // null entry stays in the map, which spares later calls the lookup.
        if (TakeException(env)) LogWarning("The host has no method {}", entry->first);
    }
    return entry->second;
}

std::optional<HostValue> JavaActivity::Invoke(std::string_view method, const HostArguments& arguments,
                                              HostType result) {
    JNIEnv* env = Env();
    if (!env) return std::nullopt;
    const LocalFrame frame(*env);
    const jmethodID found = FindMethod(*env, std::string(method), SignatureOf(arguments, result));
    if (!found) return std::nullopt;

    std::vector<jvalue> values;
    for (const HostArgument& argument : arguments) values.push_back(ToJava(*env, argument));
    std::optional<HostValue> answer;
    // Converting an argument can itself throw, for instance when Java is out of memory; the method
    // is then not called.
    if (!env->ExceptionCheck()) answer = CallMethod(*env, mActivity, found, values.data(), result);
    const std::optional<std::string> thrown = TakeException(*env);
    if (thrown) LogWarning("The host's {} threw {}", method, *thrown);
    return thrown ? std::nullopt : answer;
}

}  // namespace quintrel
