/*
 * Prepares the environment before GoogleTest starts, then returns its result as the exit code.
 */
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    PrepareTestEnvironment();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
