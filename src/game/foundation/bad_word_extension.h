// A profanity filter that ignores case and sees through punctuation: "bad" also catches "B.A.D".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/prelude.h"

namespace Corvel::Utils::BadWordExtension {

inline constexpr std::string_view CensoredText = "*beep*";
inline constexpr std::string_view PatternTemplate = R"({0}(["!#$%&'()*+,./:;<=>?@\^_`~-]*))";
inline constexpr std::string_view ACCEPT_CHARS =
    " 0123456789AÁÀẢÃẠÂẤẦẨẪẬĂẮẰẲẴẶBCDĐEÉÈẺẼẸÊẾỀỂỄỆFGHIÍÌỈĨỊJKLMNOÓÒỎÕỌÔỐỒỔỖ"
    "ỘƠỚỜỞỠỢPQRSTUÚÙỦŨỤƯỨỪỬỮỰVWXYÝỲỶỸỴZ^_aáàảãạâầấẩẫậăắằẳẵặbcdđeéèẻẽẹêếềểễệ"
    "fghiíìỉĩịjklmnoóòỏõọôốồổỗộơớờởỡợpqrstuúùủũụưứừửữựvwxyýỳỷỹỵz~";

// Replaces the list of words; an empty list changes nothing. Until then no text is bad.
void Init(const std::vector<std::string>& badWords);
bool initialized();

// The pattern of one word. It must start a word of the text, but need not end one.
std::string AddRegex(const std::string& word);

bool IsContainBadwords(const std::string& input);
std::string FilterBadwords(const std::string& input);
bool IsMatchAcceptChars(const std::string& input);

}  // namespace Corvel::Utils::BadWordExtension
