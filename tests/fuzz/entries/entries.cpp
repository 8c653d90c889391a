/*
 * Maps the name of each fuzz entry to the function that takes its raw input, in one table built on
 * the first call and handed out by reference.
 */
#include "fuzz/entries.h"

namespace Velkor::Fuzz {

const std::map<std::string, Entry>& Entries() {
    static const std::map<std::string, Entry> entries{{"answers", &DecodeAnswer},
                                                      {"notifications", &ReadNotification},
                                                      {"rich_text", &LayOutRichText},
                                                      {"service_answers", &ServeAnswer},
                                                      {"store_lines", &ReadStoreListings}};
    return entries;
}

}  // namespace Velkor::Fuzz
