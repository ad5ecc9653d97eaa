#include <cstdlib>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    // A proxy would come between the tests and their loopback servers, and another key would not open their saves.
    for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY", "no_proxy",
                             "NO_PROXY", "STRUMWELL_FILE_KEY"}) {
        unsetenv(name);
    }
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
