// An application with a small content tree of its own: two rooms that share a bundle.
#pragma once

#include "Bundles/BundleNames.h"
#include "Data/DataFixture.h"
#include "DataPacker/ContentTree.h"
#include "DataPacker/CsvSource.h"
#include "Download/LoopbackServer.h"
#include "Engine/Graphics/Picture.h"
#include "Engine/Services/Http.h"
#include "Engine/Services/Json.h"
#include "Support/Process.h"

namespace quintrel {

inline ContentBundle TextBundle(const std::string& name, std::string_view text,
                                std::vector<std::string> dependencies = {}) {
    return {name, {{name, Bytes(text.begin(), text.end())}}, std::move(dependencies)};
}

class ContentFixture : public DataFixture {
protected:
    ContentFixture() {
        const Bytes png = Picture{{2, 1}, Bytes(8, 255)}.EncodePng();
        Put(TextBundle("RoomThemeData.txt",
                       StoredTable({{"ID", "ThemeResourceName"}, {"1", "den"}, {"2", "loft"}})));
        Put(TextBundle("LocalizationArea.txt", StoredTable({{"ID"}, {"19999"}})));
        Put(TextBundle("shared.txt", "shared"));
        for (const char* picture : {"loading.png", "coming_soon.png", "den.png", "loft.png"}) {
            Put(TextBundle(picture, AsText(png)));
        }
        for (const std::string room : {"den", "loft"}) {
            Put(TextBundle(room + ".prefab", Json{{"name", room}}.dump(), {"shared.txt"}));
            Put(TextBundle(room + "_lock.txt", "locks"));
        }
        Publish();
        mSetup.ContentFolder = mFolder / "www/Quintrel";
        mSetup.PackagedFolder = mFolder / "packaged";
        Restart();
    }

    /// Adds the bundle to what the next Publish writes, or replaces the one of its name.
    void Put(ContentBundle bundle) {
        std::erase_if(mBundles, [&](const ContentBundle& old) { return old.ShortName == bundle.ShortName; });
        mBundles.push_back(std::move(bundle));
    }

    void Publish(int dataFolder = 1) {
        ASSERT_TRUE(WriteContentTree(mFolder / "www/Quintrel", mBundles, dataFolder));
    }
    std::filesystem::path Published(std::string_view path) const {
        return mFolder / "www/Quintrel/Android/RES_Test" / path;
    }

    void UseServer(const std::string& url) {
        mSetup.ContentServer = url + "/Quintrel/";
        Restart();
    }

    /// Frames that take next to no game time, so that no timer runs out however slow the machine.
    void RunUntil(const std::function<bool()>& condition) {
        const auto step = [&] {
            RunFrames(1, 0);
            mServer.Serve();
            for (LoopbackServer& server : mMoreServers) server.Serve();
            return condition();
        };
        AwaitRealTime(step, "the content machinery");
    }

    /// Until nothing has been under way for a while.
    void Settle() {
        int idleFrames = 0;
        RunUntil([&] { return (idleFrames = App().GetHttp().IsBusy() ? 0 : idleFrames + 1) > 10; });
    }

    std::vector<ContentBundle> mBundles;
    LoopbackServer mServer{mFolder / "www"};
    /// Served at every frame as `mServer` is.
    std::list<LoopbackServer> mMoreServers;
};

/// An index in the line form, with records given as their lines joined by "|".
inline std::string LineIndex(const std::vector<std::string>& records) {
    return ReplaceAll(fmt::format("ABDT|{}||", fmt::join(records, "||")), "|", "\r\n");
}

inline Bytes IndexFile(std::string_view index) {
    return *Bundle::Write(TextBundle(std::string(BundleNames::kIndexEntry), index).Entries);
}

}  // namespace quintrel
