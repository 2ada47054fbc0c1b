// Switches the picture, or the material, of the image beside it among those of a list.
#pragma once

#include "Engine/Ui/Image.h"

namespace quintrel {

class ChangeImage : public Component {
public:
    std::vector<Sprite> ChangeList;

    Image& ImageComponent() const { return *GetNode().Get<Image>(); }
    /// The last index that was set.
    int Index() const { return mIndex; }
    /// An index outside the list is logged, and shows no picture.
    void SetImage(int index);
    void SetImage(Sprite sprite) const { ImageComponent().Source = std::move(sprite); }
    void SetNativeSize() const { ImageComponent().SetNativeSize(); }

private:
    int mIndex = 0;
};

class ChangeRawImage : public ChangeImage {
public:
    /// The plain look, then the grey one.
    std::vector<Material> MaterialList;

    void SetGray(int value) const;
};

class ChangeMaterial : public Component {
public:
    Image* UIImage = nullptr;
    std::vector<Material> MaterialList;

    void SetMaterial(int index) const;
};

}  // namespace quintrel
