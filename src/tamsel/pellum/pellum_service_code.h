/*
 * Gives this module's requests their numbers and addresses, as end points for the API caller and
 * as a full address for the probe.
 */
#pragma once

#include <string>

#include "base/enum.h"
#include "tamsel/service/service_code.h"

namespace Velkor::Tamsel::Pellum {

// Each number is written out, so adding or moving an entry does not shift the others.
NAMED_ENUM(PellumServiceCode, Unknown = 10000, NoContent204 = 10001, CountryList = 10101, LanguageList = 10201);

namespace PellumServiceEndPointCode {

constexpr const char* CountryEndPoint = "country";
constexpr const char* LanguageEndPoint = "language";

constexpr Service::ServiceEndPointCode Country_List{PellumServiceCode::CountryList, CountryEndPoint, "/list"};
constexpr Service::ServiceEndPointCode Language_List{PellumServiceCode::LanguageList, LanguageEndPoint, "/list"};

}  // namespace PellumServiceEndPointCode

namespace PellumServiceUriCode {

constexpr const char* NoContent204Url = "generate_204";

// Always puts a slash between the parts, so baseUrl should not end in one.
inline Service::ServiceUriCode GetNoContent204Url(const std::string& baseUrl) {
    return {PellumServiceCode::NoContent204, baseUrl + "/" + NoContent204Url};
}

}  // namespace PellumServiceUriCode

}  // namespace Velkor::Tamsel::Pellum
