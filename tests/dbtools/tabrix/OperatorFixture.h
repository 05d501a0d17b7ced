#pragma once

#include "dbtools/tabrix/logic/OperatorStore.h"

#include "common/db/OperatorPassword.h"

#include "tests/support/DataFolder.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

namespace talvo::test {

// A current data folder whose users.db holds the operators a test adds.
class OperatorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(MakeCurrentDataFolder(folder.path(), dialogs), QString());
        dialogs.clear();
    }
    void add(const QString& name, const QString& password, tabrix::OperatorRights rights) {
        store.insert({name, db::EncodeOperatorPassword(password), rights});
    }
    void addStored(const QString& name, const QString& storedPassword,
                   tabrix::OperatorRights rights) {
        store.insert({name, storedPassword, rights});
    }

    TestFolder folder;
    ScriptedDialogs dialogs;
    tabrix::OperatorStore store{folder.path()};
};

}  // namespace talvo::test
