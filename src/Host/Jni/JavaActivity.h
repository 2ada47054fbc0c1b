// The host activity as a Java object, called through JNI by method name and signature. Java answers
// through its native method `postToGame`. docs/android-host.md is the contract for the Java side.
#pragma once

#include <jni.h>

#include <map>

#include "Engine/Services/HostActivity.h"

namespace quintrel {

class JavaActivity final : public HostActivity {
public:
    /// Keeps `activity` from being collected, and takes its messages from now on: only one lives at a
    /// time. The thread that runs the game, and destroys this, must be attached to the virtual machine.
    JavaActivity(JNIEnv& env, jobject activity);
    ~JavaActivity() override;

    /// A method that is missing or throws is logged, and answers nothing; so does a null text.
    std::optional<HostValue> Invoke(std::string_view method, const HostArguments& arguments,
                                    HostType result) override;

private:
    /// Null on a thread that is not attached.
    JNIEnv* Env() const;
    jmethodID FindMethod(JNIEnv& env, const std::string& name, const std::string& signature);

    JavaVM* mMachine = nullptr;
    jobject mActivity;
    /// By name and signature. Null stands for a method that is missing, which is logged only once.
    std::map<std::string, jmethodID> mMethods;
};

}  // namespace quintrel
