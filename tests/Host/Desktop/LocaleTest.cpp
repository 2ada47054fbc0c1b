/*
 * Starts the whole game once for each locale and reads its first screen, then opens the video card
 * over it. The locale goes in through the environment, so the path from the host's answer to the
 * drawn text is tested, along with the fit and the glyphs of the labels.
 */
#include <gmock/gmock.h>

#include "Engine/Ui/Label.h"
#include "Host/Desktop/DesktopActivity.h"
#include "Platform/Platform.h"
#include "Scenes/GameScenes.h"
#include "Support/Driver.h"

namespace quintrel {
namespace {

class GameInLocale : public Driver {
public:
    explicit GameInLocale(const std::string& locale) : Driver(Unopened{}) {
        // Both variables outrank `LANG`, so a value from the machine's own setup would hide the
        // locale under test. They are cleared before Open(), because the game picks its language
        // as it starts.
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        setenv("LANG", (locale + ".UTF-8").c_str(), 1);
        mSetup.Host = std::make_shared<DesktopActivity>();
        mSetup.Scenes = GameScenes();
        Open();
        Frames(2);
    }
};

TEST(Locale, TheGameSpeaksItsLanguageOrElseEnglish) {
    // Chinese has two entries with different words, so the country counts as well as the language.
    // Greek and `C` show the fall back to English.
    const std::pair<const char*, const char*> cases[]{
        {"zh_CN", "加载中"},      {"en_GB", "Loading"},    {"es_MX", "Cargando"},     {"fr_FR", "Chargement"},
        {"ar_EG", "جارٍ التحميل"}, {"de_DE", "Lädt"},       {"it_IT", "Caricamento"},  {"pt_BR", "Carregando"},
        {"ru_RU", "Загрузка"},    {"sv_SE", "Laddar"},     {"uk_UA", "Завантаження"}, {"da_DK", "Indlæser"},
        {"zh_TW", "載入中"},      {"ja_JP", "読み込み中"}, {"ko_KR", "로딩 중"},      {"tr_TR", "Yükleniyor"},
        {"vi_VN", "Đang tải"},    {"fi_FI", "Ladataan"},   {"pl_PL", "Wczytywanie"},  {"nl_NL", "Laden"},
        {"th_TH", "กำลังโหลด"},    {"id_ID", "Memuat"},     {"el_GR", "Loading"},      {"C", "Loading"},
    };
    for (const auto& [locale, word] : cases) {
        GameInLocale game(locale);
        EXPECT_THAT(game.VisibleLabels(),
                    testing::Contains(testing::Field(&Label::Text, testing::StartsWith(word))))
            << locale;

        // The video card is the desktop's own, so no tour comes by it.
        Platform::ShowVideoAds();
        game.Wait(1);
        EXPECT_TRUE(game.Sees("VideoCard"));
        for (Label* label : game.VisibleLabels())
            EXPECT_TRUE(label->Fits() && !label->HasMissingGlyphs()) << label->Text;
    }
}

}  // namespace
}  // namespace quintrel
