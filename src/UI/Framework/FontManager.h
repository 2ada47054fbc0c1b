// Holds the interface language, which is chosen once at start-up.
#pragma once

#include "Base/SingletonDontDestory.h"
#include "Data/LocalizationType.h"

namespace quintrel {

class FontManager : public SingletonDontDestory<FontManager> {
public:
    /// Every label refreshes on this.
    Event<> OnLanguageChanged;
    LocalizationType CurLocalizationType = LocalizationType::en;

    bool HasInit() const { return mHasInit; }
    /// Only the first call has any effect, or calls back.
    void LoadLanguage(LocalizationType type, const Action& onComplete = {});

private:
    bool mHasInit = false;
};

}  // namespace quintrel
