#pragma once

#include <string>

namespace Velkor::Platform {

/// One of the phone's own words, from assets/phone/words.json, in the language of the phone's locale, as a phone's own
/// screens speak it whatever the app's language; in English where the phone does not speak that one. Templates of
/// assets/phone name them with `words: close`.
std::string PhoneWord(const std::string& key);
/// The same, with `value` in place of the word's `{}`.
std::string PhoneWord(const std::string& key, const std::string& value);

}  // namespace Velkor::Platform
