#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Velkor::Fuzz {

/// Takes any bytes and handles them as the game handles that input. Input that the game refuses ends in an Error, and
/// the entry gives false; any other exception, a crash, a hang or a sanitizer's report is a fault.
using Entry = bool (*)(std::string_view bytes);

/// The first byte picks the model of the record and whether the body is gzipped; the rest is the server's answer.
bool DecodeAnswer(std::string_view bytes);
/// The text that a pushed or a local notification carries, as far as the notification that the scenes hear.
bool ReadNotification(std::string_view bytes);
/// The first byte picks the box and the settings; the rest is markup, parsed, shaped and laid out.
bool LayOutRichText(std::string_view bytes);
/// The store's listings file, read and handed over to the game as the simulated store does.
bool ReadStoreListings(std::string_view bytes);
/// The first byte picks a service's call; the rest is the record of the answer that the call gets, from a game booted
/// once against the local server. The entry gives whether the call's response was ok. A call that ends in anything but
/// its response, an Error included, throws an exception that is not an Error.
bool ServeAnswer(std::string_view bytes);
/// Shuts down the game that ServeAnswer booted; the next input boots another.
void EndServedGame();

/// By the name of the fuzzer, which is also that of its corpus: tests/fuzz/corpus/<name>/.
const std::map<std::string, Entry>& Entries();

}  // namespace Velkor::Fuzz
