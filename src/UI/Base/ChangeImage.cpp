/*
 * Picks a sprite or material from a list by index and puts it on an image.
 */
#include "UI/Base/ChangeImage.h"

#include "Engine/Core/Log.h"

namespace quintrel {

void ChangeImage::SetImage(int index) {
    if (index < 0 || index >= Count(ChangeList)) {
        LogWarning("set changeImage failed, index {0} is out of range!", index);
        // The empty sprite goes through the other overload, so Index() still gives the last valid
        // index.
        SetImage(Sprite{});
        return;
    }
    mIndex = index;
    SetImage(ChangeList[index]);
}

void ChangeRawImage::SetGray(int value) const {
    // With fewer than two materials there is no grey look to switch to, and the image is left
    // alone.
    if (Count(MaterialList) >= 2 && value >= 0 && value < Count(MaterialList)) {
        ImageComponent().Look = MaterialList[value];
    }
}

void ChangeMaterial::SetMaterial(int index) const {
    if (index >= 0 && index < Count(MaterialList)) UIImage->Look = MaterialList[index];
}

}  // namespace quintrel
