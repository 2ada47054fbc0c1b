/*
 * Runs the whole game for a test, from a prepared save to pictures of its screens. The constructor
 * turns the options and the tour's environment into the setup and then opens the game. OnOpening
 * fills the store at a start, and AfterFrame does its work between frames. IsBusy and Reads answer
 * for a control in mid-animation and for a label's words in English. The steps return the player,
 * so that calls can be chained.
 */
#include "Support/Player.h"

#include <gmock/gmock.h>

#include "Championship/ChampionshipData.h"
#include "Championship/UIGoldLeagueFinishPanel.h"
#include "Data/DataManager.h"
#include "Engine/Services/Store.h"
#include "Rooms/UIAreaPanel.h"
#include "Rooms/UIRoomPanel.h"
#include "Rooms/UIRoomTipPanel.h"
#include "Scenes/GameScenes.h"
#include "UI/Daily/UIDailyChallenge.h"
#include "UI/Framework/UILoadingPanel.h"
#include "UI/Framework/UIManager.h"
#include "UI/UIMainPanel.h"

namespace quintrel {
namespace {

/// The tour is told its screen, its language and where its pictures go through the environment.
std::string TourSetting(const std::string& name) {
    // getenv answers null for an unset variable, and a string cannot be made from null.
    const char* value = std::getenv(("QUINTREL_TOUR_" + name).c_str());
    return value ? value : "";
}

}  // namespace

// The base is built unopened, because mSetup has to be filled in before Open.
Player::Player(Save save, PlayerOptions options)
    : Driver(Unopened{}, std::make_shared<ManualClock>(options.Now)),
      mFirstSave(std::move(save)),
      mOptions(std::move(options)) {
    mSetup.Scenes = GameScenes();
    mSetup.Host = mHost;
    mSetup.Screen = mOptions.Screen;
    mSetup.Seed = mOptions.Seed;
    if (!mOptions.ContentFolder.empty()) mSetup.ContentFolder = mOptions.ContentFolder;
    if (!mOptions.DataFolder.empty()) mSetup.DataFolder = mOptions.DataFolder;
    mSetup.ContentServer = mOptions.ContentServer;

    // Takes the letter between the two numbers: "1080x1920" gives x 1080, times 'x' and y 1920.
    char times = 0;
    if (const std::string size = TourSetting("SIZE"); !size.empty()) {
        std::istringstream(size) >> mSetup.ScreenSize.x >> times >> mSetup.ScreenSize.y;
    }
    // Comes after the tour's size, so that a test which needs a certain screen keeps it.
    if (mOptions.ScreenSize) mSetup.ScreenSize = *mOptions.ScreenSize;
    if (LocalizationType language{}; FromName(TourSetting("LANGUAGE"), language)) {
        // emplace leaves an entry that is already there, so a language in the test's own save wins
        // over the tour's.
        mFirstSave.emplace("Localization", static_cast<int>(language));
    }
    Open();
    Frames();
    // Until this constructor ends, virtual calls reach Player's AfterFrame and not that of a
    // derived class. ServedPlayer, which must serve its server between frames, therefore turns
    // this off and waits in its own constructor.
    if (mOptions.WaitForStart) WaitForStart();
}

void Player::AfterFrame() {
    // Long enough for a test to tap Continue itself.
    constexpr int kFramesToLook = 10;
    const auto* result = UIManager::Exists() ? Screens().GoldLeagueFinishPanel : nullptr;
    const bool offered = !mOptions.MindsLeague && result && result->IsShown() && !result->PlayAnima();
    mFramesOnLeagueResult = offered ? mFramesOnLeagueResult + 1 : 0;
    // Equality raises the click once per showing: the count goes on to 11 and beyond while the
    // panel stays, and drops to 0 when it is hidden or animates. A count of 10 also means that
    // result is not null.
    if (mFramesOnLeagueResult == kFramesToLook) result->ContinueBtn->OnClick.Raise();
}

void Player::OnOpening() {
    if (!mOptions.MindsLeague) ChampionshipData::ShowChampionshipStart.Set(true);
    // The exchange leaves mFirstSave empty, so only the first opening writes it. A restart goes on
    // from what the game itself has stored.
    for (const auto& [key, value] : std::exchange(mFirstSave, {})) {
        if (const int* number = std::get_if<int>(&value)) {
            App().GetStore().SetInt(key, *number);
        } else {
            App().GetStore().SetText(key, std::get<std::string>(value));
        }
    }
    // Last, so that it can change what the save has just set.
    Call(mOptions.BeforeStart, *mHost);
}

bool Player::Reads(const Label& label, std::string_view words) const {
    if (label.Text == words) return true;
    const auto* text = label.GetNode().Get<CustomText>();
    const LocalizationData* row =
        text && text->Key > 0 ? DataManager::GetLocalizationData(text->Key) : nullptr;
    // Compares addresses, not words: when the current language's text is the English one itself,
    // the comparison at the top has already decided.
    if (!row || &row->GetText() == &row->GetText(LocalizationType::en)) return false;
    return FormatText(row->GetText(LocalizationType::en), text->CurParams) == words;
}

bool Player::IsBusy(const Node& control) const {
    if (const auto* map = control.GetInParents<UIAreaPanel>()) return !map->TakesInput();
    if (const auto* room = control.GetInParents<UIRoomPanel>()) {
        // A room that is animating still counts as free while its tip panel is shown.
        return room->PlayAnima && !Screens().RoomTipPanel->IsShown();
    }
    const auto* home = control.GetInParents<UIMainPanel>();
    const auto* calendar = control.GetInParents<UIDailyChallenge>();
    const auto* league = control.GetInParents<LeagueView>();
    return (home && home->PlayAnima) || (calendar && calendar->PlayAnima()) ||
           (league && league->PlayAnima());
}

int Player::Saved(std::string_view key) {
    return App().GetStore().GetInt(key);
}

std::string Player::SavedText(std::string_view key) {
    return App().GetStore().GetText(key);
}

// Driver does the work here and in the next four; they are repeated to return a Player, so that
// its own steps can follow in a chain.
Player& Player::Tap(std::string_view target) {
    Driver::Tap(target);
    return *this;
}

Player& Player::Tap(const Node& node) {
    Driver::Tap(node);
    return *this;
}

Player& Player::Wait(float seconds) {
    Driver::Wait(seconds);
    return *this;
}

Player& Player::WaitFor(std::string_view target) {
    Driver::WaitFor(target);
    return *this;
}

Player& Player::WaitUntilGone(std::string_view target) {
    Driver::WaitUntilGone(target);
    return *this;
}

Player& Player::WaitForStart() {
    const auto started = [] {
        // The manager's existence is asked first, which keeps the other two conditions from being
        // evaluated without it.
        return UIManager::Exists() && UILoadingPanel::curprogress() == UILoadingPanel::kFull &&
               !Screens().LoadPanel->IsShown();
    };
    WaitUntil(started, "the loading screen to go");
    return *this;
}

Player& Player::Restart(TimeSpan away) {
    Close();
    // The clock moves while the game is closed, so the game meets the whole absence at its next
    // start.
    WallClock().Advance(away);
    Open();
    return WaitForStart();
}

Player& Player::CheckLabels() {
    constexpr float kSmallestFont = 30;
    // Lets texts that were just changed reach the screen before they are measured.
    Frames();
    for (Label* label : VisibleLabels()) {
        const std::string which = fmt::format("\"{}\" at {}", label->Text, label->GetNode().Path());
        EXPECT_TRUE(label->Fits()) << which;
        EXPECT_FALSE(label->BreaksWord()) << which;
        EXPECT_FALSE(label->HasMissingGlyphs()) << which;
        EXPECT_GE(label->DrawnFontSize(), kSmallestFont) << which;
    }
    EXPECT_THAT(Log().Problems(), testing::IsEmpty());
    return *this;
}

Player& Player::TryTexts(CustomText& label, const std::vector<int>& ids) {
    // CheckLabels looks at visible labels only, so texts tried in a hidden one would pass unseen.
    EXPECT_THAT(VisibleLabels(), testing::Contains(&label.CurText()));
    const int own = label.Key;
    for (const int id : ids) {
        label.SetText(id, label.CurParams);
        CheckLabels();
    }
    label.SetText(own, label.CurParams);
    return *this;
}

Player& Player::Shot(std::string_view name) {
    // Names the picture in any failure that the label checks report.
    SCOPED_TRACE(name);
    CheckLabels();
    if (const std::filesystem::path folder = TourSetting("FOLDER"); !folder.empty()) {
        EXPECT_TRUE(
            Files::Write(Files::Place(folder, fmt::format("{}.png", name)), Screenshot().EncodePng()));
    }
    return *this;
}

}  // namespace quintrel
