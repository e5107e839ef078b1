/*
 * Checks the table of built-in backends: that each is complete and has a name of its own, and that
 * selecting one by name changes the active backend only when the name is known. The choice is
 * global state, so the second test depends on the order of its calls and ends on headless.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/backend_table.h"
#include "platform/headless/headless.h"

namespace {

using namespace platform;

// A backend that leaves an entry empty would crash at its first use of it.
TEST(BackendTable, EveryBuiltInBackendFillsEveryEntryUnderItsOwnName) {
    std::set<std::string> names;
    for (const Backend* backend : BuiltInBackends()) {
        ASSERT_NE(nullptr, backend->Name);
        SCOPED_TRACE(backend->Name);
        // The second member is false for a name already in the set, so a duplicate fails here.
        EXPECT_TRUE(names.insert(backend->Name).second);
        EXPECT_TRUE(backend->OpenScreen && backend->CloseScreen && backend->Poll &&
                    backend->WaitForInput && backend->InputEnded && backend->ThinkingChanged &&
                    backend->PointerPlaced && backend->Sound && backend->NoSound &&
                    backend->Delay && backend->Bell && backend->TimeOfDay && backend->ArmBreakKey &&
                    backend->PrinterCopy);
        EXPECT_GE(backend->ReadKeyPatience, 0);
    }
    EXPECT_TRUE(names.count("headless") && names.count("sdl"));
}

TEST(BackendTable, SelectedByNameAndAnUnknownNameLeavesTheChoice) {
    ASSERT_EQ(1, SelectBackend("sdl"));
    EXPECT_STREQ("sdl", ActiveBackend().Name);
    EXPECT_EQ(0, SelectBackend("vga"));
    EXPECT_STREQ("sdl", ActiveBackend().Name);
    UseHeadless();
    EXPECT_STREQ("headless", ActiveBackend().Name);
}

}  // namespace
