/*
 * An empty test that passes as soon as this source compiles and links with GoogleTest.
 */
#include <gtest/gtest.h>
TEST(PlatformPlaceholder, Builds) {}
