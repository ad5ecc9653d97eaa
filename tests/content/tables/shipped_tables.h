// A fixture with the shipped tables loaded.
#pragma once

#include "data/tables/csv_data_manager.h"
#include "support/fixtures/engine_test.h"

class ShippedTables : public support::EngineTest {
protected:
    void SetUp() override {
        tables.DefaultLoadCSVData();
        tables.LoadCSVData();
        // A fatal failure here keeps the test body from running, so the tests themselves need not
        // ask whether loading worked.
        ASSERT_TRUE(tables.DefaultLoadedDone() && tables.LoadedDone());
    }

    SW::CSVDataManager& tables = SW::CSVDataManager::Instance();
};
