// Scripts read these classes' process-wide fields by type name (`GameEnum::totalCoins`,
// `SETTINGUTILS::music`) although no object carries them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/TypeInfo.h"
#include "progress/GameEnum.h"
#include "menu/SETTINGUTILS.h"

namespace {

// Asks the registry for a type by name and has its process-wide fields reported to a record
// reader, then flattens the record into name and text pairs. A string value is taken as it stands
// and other kinds go through print(), so a bool comes out as "true" or "false". An unregistered
// name adds a failure and returns an empty list before the null pointer is used.
std::vector<std::pair<std::string, std::string>> stringFields(const char* type) {
    std::vector<std::pair<std::string, std::string>> out;
    const eng::TypeInfo* info = eng::TypeRegistry::find(type);
    if (!info) {
        ADD_FAILURE() << type << " is not registered";
        return out;
    }
    eng::RecordReader reader;
    info->inspectStatics(reader);
    for (const auto& [name, value] : reader.record)
        out.emplace_back(name, value.as<std::string>() ? *value.as<std::string>() : value.print());
    return out;
}

}  // namespace

TEST(ProcessWideFields, GameEnumListsItsKeysInDeclaredOrder) {
    const std::vector<std::pair<std::string, std::string>> want{
        {"totalCoins", "totalCoins"},
        {"vehiclePurchased", "vehiclePurchased"},
        {"levelUnlocked_twoPlayers", "levelUnlocked_twoPlayers"},
        {"levelUnlocked_fourPlayers", "levelUnlocked_fourPlayers"},
        {"levelUnlocked_sixPlayers", "levelUnlocked_sixPlayers"},
        {"isShareDone", "isShareDone"},
        {"latestbikeUnlocked", "latestCarUnlock"},
        {"latestCarUnlock2", "latestCarUnlock2"},
    };
    // The whole lists are compared, so a field added, dropped or moved fails here. The name and
    // the key it holds may differ: latestbikeUnlocked holds "latestCarUnlock".
    EXPECT_EQ(stringFields("GameEnum"), want);
}

TEST(ProcessWideFields, SettingsFlagsCanBeReadAndWritten) {
    SETTINGUTILS::music = true;
    SETTINGUTILS::Hint = false;
    const std::vector<std::pair<std::string, std::string>> want{
        {"music", "true"},        {"sound", "false"},     {"Notification", "false"},
        {"Hint", "false"},        {"musicKEY", "mkey"},   {"soundKEY", "skey"},
        {"NotifKey", "NotifKey"}, {"HintKEY", "Hintkey"}, {"LIVES_KEY", "GameLifes"},
    };
    SETTINGUTILS::sound = SETTINGUTILS::Notification = false;
    EXPECT_EQ(stringFields("SETTINGUTILS"), want);

    // Writing goes through the same inspectStatics as reading: the writer waits for the field with
    // its name, and found tells that it came by.
    eng::FieldWriter writer("Hint", eng::Value(true));
    eng::TypeRegistry::find("SETTINGUTILS")->inspectStatics(writer);
    EXPECT_TRUE(writer.found);
    EXPECT_TRUE(SETTINGUTILS::Hint);

    eng::FieldWriter constant("LIVES_KEY", eng::Value(std::string("x")));
    eng::TypeRegistry::find("SETTINGUTILS")->inspectStatics(constant);
    EXPECT_TRUE(constant.readOnlyField);
    EXPECT_EQ(SETTINGUTILS::LIVES_KEY, "GameLifes");
    // The flags outlive the test, so those still on are switched off for whatever runs next in
    // this process.
    SETTINGUTILS::music = SETTINGUTILS::Hint = false;
}
