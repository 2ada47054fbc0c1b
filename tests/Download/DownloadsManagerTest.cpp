/*
 * Puts requests into the download queue against the loopback server and checks the order of their
 * reports, which `Note` gathers in `mReports`. The files are served from "www" and saved beside
 * it, and nothing moves until a test runs frames or settles.
 */
#include "Download/ContentFixture.h"
#include "Download/DownloadsManager.h"

namespace quintrel {
namespace {

using testing::ElementsAre;

class DownloadsManagerTest : public ContentFixture {
protected:
    DownloadsManagerTest() {
        mServer.Start();
        for (const char* name : {"www/a", "www/b"}) mFolder.Write(name, "four");
    }

    DownloadUrlInfo File(const std::string& name) const {
        // The size, 4, is the length of the "four" that the constructor writes.
        return {mServer.Url() + "/" + name, mFolder.Below(name), 4};
    }
    DownloadCallback Note(std::string name) {
        return [=, this](bool success) { mReports.push_back(name + (success ? " done" : " failed")); };
    }
    static DownloadsManager& Queue() { return *DownloadsManager::Instance(); }

    std::vector<std::string> mReports;
};

TEST_F(DownloadsManagerTest, EachRequestReportsOnceAndAnAddressIsFetchedOnceForAllWhoWait) {
    mHost->Answer("getAPILevel", 19);
    const DownloadPtr list =
        Queue().DownloadAsset("list", {File("a"), File("missing"), File("b")}, 16, Note("list"));
    Queue().DownloadAsset("one", File("a"), Note("one"));
    Queue().DownloadAsset("empty", {}, 0, Note("empty"));
    EXPECT_THAT(mReports, ElementsAre());
    Settle();
    // Even the empty request reports only once frames run, not inside the call. "one" shares the
    // transfer of a with the list and is done when a arrives, while the list waits for all its
    // files and fails for the missing one.
    EXPECT_THAT(mReports, ElementsAre("empty done", "one done", "list failed"));
    EXPECT_THAT(mServer.Requests, ElementsAre("a", "missing", "b"));
    EXPECT_EQ(*Files::ReadText(mFolder / "b"), "four");
    // Two files of 4 bytes arrived, out of the 16 given as the total: 8 / 16.
    EXPECT_EQ(list->GetDownloadProgress(), 0.5f);
}

TEST_F(DownloadsManagerTest, AStalledTransferHoldsItsPlaceUntilItTimesOut) {
    EXPECT_EQ(DownloadLoader({.size = 1 << 20}, 0).ExpectDownloadTime, 205);
    EXPECT_EQ(DownloadLoader({.size = 102400}, 0).ExpectDownloadTime, 30);

    mHost->Answer("getAPILevel", 19);
    mServer.Misbehave(Fault::Stall, "/a");
    Queue().DownloadAsset("a", File("a"), Note("a"), 0.5f);
    Queue().DownloadAsset("b", File("b"), Note("b"));
    Settle();
    EXPECT_THAT(mReports, ElementsAre("a failed", "b done"));
}

TEST_F(DownloadsManagerTest, AStoppedRequestNeverReportsAndTheQueueGoesOn) {
    Queue().DownloadAsset("a", File("a"), Note("a"));
    RunFrames(1);
    Queue().StopAllDownload();
    // Asks for the same address again, so a leftover of the stopped transfer would swallow this
    // request.
    Queue().DownloadAsset("again", File("a"), Note("again"));
    Settle();
    EXPECT_THAT(mReports, ElementsAre("again done"));
}

}  // namespace
}  // namespace quintrel
