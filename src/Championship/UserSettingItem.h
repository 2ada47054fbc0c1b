// The player's portrait and name in the settings dialog, where both can be changed.
#pragma once

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/TextInput.h"

namespace quintrel {

class UserSettingItem : public Component {
public:
    Button* ProfileBtn = nullptr;
    Image* ProfileImg = nullptr;
    TextInput* PlayerNameLabel = nullptr;
    Button* EditBtn = nullptr;

    void UpdateUI() const;

private:
    void OnStart() override;
    /// A name that is blank or too long is dropped.
    void OnEndEdit(const std::string& typed) const;
};

}  // namespace quintrel
