// A row of the downloaded table of rooms.
#pragma once

#include "Data/Column.h"

namespace quintrel {

struct RoomThemeData {
    int ID = 0;
    /// The base name of the room's scene, picture and lock file.
    std::string ThemeResourceName;

    static ColumnList<RoomThemeData> Columns() {
        return {{"ID", &RoomThemeData::ID}, {"ThemeResourceName", &RoomThemeData::ThemeResourceName}};
    }
};

}  // namespace quintrel
