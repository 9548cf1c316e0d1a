/*
 * Checks case mapping and last-character removal on text in several scripts.
 */
#include "engine/core/unicode.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Unicode, MapsCaseBeyondAscii) {
  // Upper-casing ß gives two letters, SS, so text can gain characters.
  EXPECT_EQ(ToUpper("Thời gian, время, süß, 時間"), "THỜI GIAN, ВРЕМЯ, SÜSS, 時間");
  EXPECT_EQ(ToLower("ÉTÉ, УРОВЕНЬ"), "été, уровень");
  EXPECT_EQ(ToLower("Level 12: Ready? [OK]@Z"), "level 12: ready? [ok]@z");
}

TEST(Unicode, RemovesAWholeCharacterWithItsMarks) {
  // The accent is a code point of its own, and goes with its e.
  EXPECT_EQ(WithoutLastCharacter("cafe\u0301"), "caf");
  EXPECT_EQ(WithoutLastCharacter("猫"), "");
  EXPECT_EQ(WithoutLastCharacter(""), "");
}

}  // namespace
}  // namespace Engine
