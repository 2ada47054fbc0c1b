// Runs the loading scene: quality and language, the wait for the host, the tables, then the main scene.
#pragma once

#include "Engine/Ui/Slider.h"
#include "UI/Base/ChangeImage.h"
#include "UI/Base/CustomText.h"

namespace quintrel {

class GameInit : public Component {
public:
    static constexpr int kMainScene = 1;
    static constexpr Vec2 kLogoAnchor{0.5f, 0.722375f};
    static constexpr Vec2 kLogoPosition{48, 0};

    Slider* slider = nullptr;
    CustomText* LoadingLabel = nullptr;
    Node* LogoTran = nullptr;
    ChangeImage* LogoImg = nullptr;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    Routine Load();

    float mProgress = 0;
    /// The bar runs to the first mark, and creeps towards the second while the main scene loads.
    float mRandomMid = 0, mRandomTop = 0;
};

}  // namespace quintrel
