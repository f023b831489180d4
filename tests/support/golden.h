// Golden screenshots: a 640 x 480 frame compared pixel for pixel with a
// reviewed PNG under tests/data/golden/. With VK_UPDATE_GOLDEN=1 in the
// environment the frame is written there instead (review it before committing).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

// On a mismatch the frame is also written to golden-actual/NAME.png in the
// working folder (the build folder under ctest), and the message gives the
// number of differing pixels and the first of them.
testing::AssertionResult matches_golden(const std::string& name, const uint32_t* frame);

// Why the screenshots cannot use the game's own art: empty when every
// generated picture archive is there.
std::string missing_generated_archives();

// Points dat/ in the working folder at the generated data files.
void link_generated_data();
