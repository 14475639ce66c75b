// What only the JSON store does: no file for a fresh install, and its file's text form.

#include <gtest/gtest.h>

#include "foundation/save/store_test_fixture.h"
#include "platform/engine/log.h"

namespace ly {
namespace {

using JsonDataStorageTest = StoreFixture<JsonDataStorage>;

TEST_F(JsonDataStorageTest, MissingFileGivesAnEmptyStoreAndCreatesNoFile) {
    auto& store = NewStore();
    EXPECT_EQ(store.GetData("Level", 2), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Json Loaded Default Data!"));
    EXPECT_FALSE(FileExists());
}

TEST_F(JsonDataStorageTest, FileIsUtf8JsonWithAByteOrderMarkAndVisibleKinds) {
    auto& store = NewStore();
    store.SetData("Level", 3);
    store.SetData("Name", "Zoë");
    store.SaveData();
    std::string text = FileBytes();
    EXPECT_TRUE(text.starts_with("\xEF\xBB\xBF{"));
    EXPECT_NE(text.find("\"type\": \"int\""), std::string::npos);
    EXPECT_NE(text.find("Zoë"), std::string::npos);
    EXPECT_EQ(NewStore().GetData("Name", std::string()), "Zoë");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Json Loaded Data:" + Path()));
}

}  // namespace
}  // namespace ly
