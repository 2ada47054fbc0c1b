// A row of the skin table. The id's digits are version (three, from 100), kind, unlock and serial (two).
#pragma once

#include "Data/Column.h"

namespace quintrel {

struct SkinData {
    static constexpr int START_VERSION = 100;
    enum Kind { Tube, Theme, Ball };
    enum Unlock { ByLevel, ByVideo, ByCoins };

    int ID = 0;
    /// The level to reach, or the price in coins.
    int LimitValue = 0;
    std::string ResourceName;
    std::string ResourceName_Sub01;
    std::string PreviewName;
    /// How a background is drawn.
    int FillMethod = 0;

    int Version() const { return ID / 10000 - START_VERSION; }
    /// A Kind.
    int SkinType() const { return ID % 10000 / 1000; }
    /// An Unlock.
    int LimitType() const { return ID % 1000 / 100; }

    static ColumnList<SkinData> Columns() {
        return {{"ID", &SkinData::ID},
                {"LimitValue", &SkinData::LimitValue},
                {"ResourceName", &SkinData::ResourceName},
                {"ResourceName_Sub01", &SkinData::ResourceName_Sub01},
                {"PreviewName", &SkinData::PreviewName},
                {"FillMethod", &SkinData::FillMethod}};
    }
};

}  // namespace quintrel
