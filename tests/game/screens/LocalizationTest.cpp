/*
 * Guards the translations: each key found in use must be in Localization.json, and each entry
 * there must have a text in every supported language. Keys come from two places, the marked labels
 * of the loaded scene and regular expressions run over the source folders. The other tests check
 * the fallback between languages and the relabelling of nodes when the language changes.
 */
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "game/screens/LocalizationId.h"
#include "game/screens/LocalizationUIController.h"
#include "support/GameTest.h"

namespace tavolux {
namespace {

using testing::EndsWith;
using Localization = GameTest;

// The pattern needs a capturing group, since group 1 is what goes into the set. A failed
// ASSERT_TRUE leaves just this function, not the calling test, and requires it to return void.
void CollectKeys(const char* folder, const QString& pattern, std::set<std::string>& keys) {
    const QRegularExpression expression(pattern);
    QDirIterator files(QString(TAVOLUX_SOURCE_DIR "/") + folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        for (const auto& match : expression.globalMatch(QString::fromUtf8(file.readAll()))) {
            keys.insert(match.captured(1).toStdString());
        }
    }
}

// Looking into a panel loads it.
void CollectMarkedLabels(const Node& node, std::set<std::string>& keys) {
    if (LocalizationId::IsOn(node)) keys.insert(node.Name());
    for (const Node& child : node.Children()) CollectMarkedLabels(child, keys);
}

TEST_F(Localization, EveryKeyInUseHasAllThreeLanguages) {
    Launch();
    std::set<std::string> keys;
    CollectMarkedLabels(Scene::instance->Root(), keys);
    CollectKeys("src", R"re("(STR_\w+)")re", keys);
    CollectKeys("src", R"re(Localized\(\s*"(\w+)")re", keys);
    // The lookahead at the end skips a literal followed by " +", because that is merely the first
    // piece of a key put together at run time.
    CollectKeys("scene", R"re((?:caption:|Caption \{\s*objectName:) "(\w+)"(?! \+))re", keys);
    // Guards against patterns that match nothing: with an empty set the loop over the keys would
    // pass without checking a thing.
    ASSERT_TRUE(keys.contains("STR_MSG_Loading_Text") && keys.contains("TMP_Globle_Close_Button"));

    auto table = nlohmann::json::parse(ReadAsset("Localization.json").value());
    for (const auto& key : keys) EXPECT_TRUE(table.contains(key)) << key;
    // This covers unused entries as well. A missing language yields the default "", so it fails
    // just as an empty text does.
    for (const auto& entry : table.items()) {
        for (const auto language : LocalizationManager::languages_Array) {
            EXPECT_NE(entry.value().value(language, ""), "") << entry.key() << " lacks " << language;
        }
    }
}

TEST_F(Localization, FallsBackToEnglishAndThenToNothing) {
    Preset("Language", "Spanish");
    Launch();
    // "gap" has an empty Spanish text and falls back to English, while "odd" holds a number
    // instead of a set of languages and gives nothing.
    const LocalizationManager texts(
        R"({"both": {"English": "one", "Spanish": "uno"}, "gap": {"English": "two", "Spanish": ""}, "odd": 3})");
    EXPECT_EQ(texts.GetLocalizedValue("both"), "uno");
    EXPECT_EQ(texts.GetLocalizedValue("gap"), "two");
    for (const auto* key : {"odd", "missing", ""}) EXPECT_EQ(texts.GetLocalizedValue(key), "");
    // The first text breaks off in the middle of the JSON; the second is valid JSON but an array,
    // so it has no keys.
    for (const auto* file : {"{\"both\":", "[1]"})
        EXPECT_EQ(LocalizationManager(file).GetLocalizedValue("both"), "");
}

TEST_F(Localization, AChangeRelabelsShownHiddenAndUnbuiltLabels) {
    Launch();
    const Node heading = Scene::Find("SafeArea/MainMenu_Screen/Friends_Button/TMP_Globle_Friends");
    const Node offline = Scene::Find("SafeArea/MainMenu_Screen/Offline_Button/TMP_MainMenu_Offline_Button");
    // Hidden before the change, to show that labels out of sight are relabelled too.
    offline.Hide();

    LocalizationUIController::SetLanguage(2);
    EXPECT_EQ(heading.Text(), "الأصدقاء");
    EXPECT_THAT(heading.GetText("fontAsset"), EndsWith("Arabic/NotoSansArabic_SDF_Shadow_For_Title"));
    EXPECT_THAT(offline.GetText("fontAsset"), EndsWith("Arabic/NotoSansArabic_SDF_Pink_Out_Line"));
    // First looked up after the change, so this panel's label is built when Arabic is already
    // chosen.
    const Node close = Scene::Find("Message_Panel/BG/Close_Button/TMP_Globle_Close_Button");
    EXPECT_EQ(close.Text(), "إغلاق");
    EXPECT_THAT(close.GetText("fontAsset"), EndsWith("Arabic/NotoSansArabic_SDF_Black"));

    LocalizationUIController::SetLanguage(1);
    EXPECT_THAT(offline.GetText("fontAsset"), EndsWith("English/Nunito-Black_SDF_Pink_Out_Line"));
    // The choice of language 1 has to survive the restart.
    Restart();
    EXPECT_EQ(LocalizationUIController::SetSelectedLanguageInSetting(), "Española");
    EXPECT_EQ(Text("TMP_Globle_Friends"), "Amigos");
}

}  // namespace
}  // namespace tavolux
